# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (gcc 12):
# console programs linked statically, without exceptions or RTTI, so
# that they need no DLL beside KERNEL32 and the C runtime.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)  # utf8proc, which is C
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# One section a function, so that the link drops what no one calls (not
# one a variable: MinGW's gcc then keeps zero-filled arrays in the file).
# _GLIBCXX_ASSERTIONS has the strings compiled here, without exceptions,
# instead of linking the library's copy, which was built with them and
# would bring their whole run-time support along.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti -fno-threadsafe-statics -ffunction-sections -D_GLIBCXX_ASSERTIONS")
set(CMAKE_C_FLAGS_INIT "-ffunction-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -s -Wl,--gc-sections")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
