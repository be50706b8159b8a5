# dos_program(target output sources...): links sources with the DOS
# runtime into a real-mode .EXE at output. Included by every list file
# that builds a DOS program; the shared targets are made at the first.

set(DOS_DIR ${CMAKE_CURRENT_LIST_DIR})

# The freestanding 16-bit compile of every DOS object, plus what keeps the
# programs small: register arguments, callee-popped stack arguments, no
# frame pointer, no 16-byte stack alignment, and one section per function
# so that the link drops what no one calls. -Oz picks the shortest
# instruction forms; -malign-data=abi keeps arrays at their own alignment
# rather than 32 bytes. The objects carry GCC's intermediate code (-flto):
# the program is optimized as a whole at the link, where calls across files
# inline and unused arguments and results go. GCC weighs code size by the
# instruction forms of 32-bit code, while here each 32-bit operation and
# address pays a prefix byte: jump tables, hoisting, shrink-wrapping, moved
# loop invariants, saves around calls, the "expensive" passes, forward
# propagation, merged tails, if-conversion and full redundancy elimination
# cost bytes here (measured on both programs together), so they are off.
# No thread-safe statics (no guard calls), and no loops turned into calls
# of memset or memcpy (which would make those call themselves). The
# assembler is short_calls/as (found through -B), which shortens calls,
# memory operands and epilogues; the code is generated at the link, so the
# link depends on it.
set(DOS_CXX_FLAGS -m16 -march=i386 -Oz -ffreestanding -fno-exceptions -fno-rtti -fno-pic
    -fno-asynchronous-unwind-tables -nostdlib -fno-threadsafe-statics
    -fno-tree-loop-distribute-patterns -B${DOS_DIR}/short_calls/ -mregparm=3
    -mpreferred-stack-boundary=2
    -ffunction-sections -fdata-sections -fomit-frame-pointer -mrtd -malign-data=abi
    -fno-jump-tables -fno-expensive-optimizations -fno-caller-saves -fno-move-loop-invariants
    -fno-shrink-wrap -fno-code-hoisting -fno-forward-propagate -fno-tree-tail-merge
    -fno-if-conversion -fno-tree-fre -flto -Wall -Wextra -Werror)

# The link, through the compiler driver so that it runs the link-time
# optimization with the same flags; nothing of the host's start-up files
# or libraries comes in.
set(DOS_LINK ${CMAKE_CXX_COMPILER} ${DOS_CXX_FLAGS} -nostdlib -static -no-pie
    -Wl,-m,elf_i386 -Wl,-T,${DOS_DIR}/dos.ld -Wl,--gc-sections -Wl,--orphan-handling=error
    -Wl,--no-warn-rwx-segments -Wl,--build-id=none)

set(DOS_RUNTIME_SOURCES
  ${DOS_DIR}/process.cpp
  ${DOS_DIR}/heap.cpp
  ${DOS_DIR}/command_line.cpp
  ${DOS_DIR}/clock.cpp
  ${DOS_DIR}/timer.cpp
  ${DOS_DIR}/files.cpp
  ${DOS_DIR}/keyboard.cpp
  ${DOS_DIR}/mouse.cpp
  ${DOS_DIR}/video.cpp
  ${DOS_DIR}/text.cpp
  ${DOS_DIR}/answer.cpp
  ${DOS_DIR}/capitals.cpp
  ${DOS_DIR}/far_memory.cpp
  ${DOS_DIR}/compiler_support.cpp)

find_program(DOS_AS as REQUIRED)
find_program(DOS_OBJCOPY objcopy REQUIRED)

# The start-up and the interrupt calls, in assembly for GNU as: their
# objects join GCC's in the ELF link (the DOS test tools, flat .COM files,
# are nasm's: tests/e2e).
set(DOS_ASM_NAMES start interrupts)
set(DOS_ASM_OBJECTS)
foreach(name ${DOS_ASM_NAMES})
  list(APPEND DOS_ASM_OBJECTS ${CMAKE_BINARY_DIR}/dos/runtime/${name}.o)
endforeach()
function(dos_program target output)
  add_library(${target}_objects OBJECT ${ARGN})
  set_target_properties(${target}_objects PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${target}_objects PRIVATE ${DOS_CXX_FLAGS})
  set(elf ${CMAKE_BINARY_DIR}/dos/${target}.elf)
  get_filename_component(dir ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${DOS_LINK} -Wl,-Map=${elf}.map -o ${elf} ${DOS_ASM_OBJECTS}
            $<TARGET_OBJECTS:dos_runtime> $<TARGET_OBJECTS:${target}_objects>
    COMMAND ${DOS_OBJCOPY} -O binary ${elf} ${output}
    DEPENDS ${DOS_ASM_OBJECTS} ${DOS_DIR}/dos.ld ${DOS_DIR}/short_calls/as
            $<TARGET_OBJECTS:dos_runtime> $<TARGET_OBJECTS:${target}_objects>
    COMMAND_EXPAND_LISTS
    COMMENT "Linking ${output}")
  add_custom_target(${target} ALL DEPENDS ${output})
  # The objects come from other targets, perhaps of other folders.
  add_dependencies(${target} dos_start dos_runtime ${target}_objects)
endfunction()

if(TARGET dos_runtime)
  return()
endif()

foreach(name ${DOS_ASM_NAMES})
  set(object ${CMAKE_BINARY_DIR}/dos/runtime/${name}.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dos/runtime
    COMMAND ${DOS_AS} --32 -o ${object} ${DOS_DIR}/${name}.s
    DEPENDS ${DOS_DIR}/${name}.s
    COMMENT "Assembling ${name}.s for DOS")
endforeach()
add_custom_target(dos_start DEPENDS ${DOS_ASM_OBJECTS})

add_library(dos_runtime OBJECT ${DOS_RUNTIME_SOURCES})
# GCC may emit calls of memcpy and memset while it generates code, after
# the link-time optimizer has settled which functions exist: these come as
# plain machine code, so that they are there whenever such a call is.
set_source_files_properties(${DOS_DIR}/compiler_support.cpp PROPERTIES COMPILE_OPTIONS -fno-lto
  OBJECT_DEPENDS ${DOS_DIR}/short_calls/as)
set_target_properties(dos_runtime PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_compile_options(dos_runtime PRIVATE ${DOS_CXX_FLAGS})

