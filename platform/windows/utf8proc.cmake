# utf8proc for the static Windows programs. Debian packages no MinGW build
# of it, so its source comes from Debian's own tarball, the one the
# host's libutf8proc-dev is built from (the same Unicode tables on both),
# checked against the hash pinned here: a tarball that differs fails the
# build. It is kept under the build folder and fetched only once.
set(UTF8PROC_VERSION 2.8.0)
set(UTF8PROC_URL http://deb.debian.org/debian/pool/main/u/utf8proc/utf8proc_${UTF8PROC_VERSION}.orig.tar.gz)
set(UTF8PROC_SHA256 a0a60a79fe6f6d54e7d411facbfcc867a6e198608f2cd992490e46f04b1bcecc)

set(UTF8PROC_TARBALL ${CMAKE_BINARY_DIR}/downloads/utf8proc_${UTF8PROC_VERSION}.orig.tar.gz)
set(UTF8PROC_SOURCE ${CMAKE_BINARY_DIR}/downloads/utf8proc-${UTF8PROC_VERSION})

set(have_tarball FALSE)
if(EXISTS ${UTF8PROC_TARBALL})
  file(SHA256 ${UTF8PROC_TARBALL} kept_hash)
  if(kept_hash STREQUAL UTF8PROC_SHA256)
    set(have_tarball TRUE)
  endif()
endif()
if(NOT have_tarball)
  message(STATUS "Fetching ${UTF8PROC_URL}")
  file(DOWNLOAD ${UTF8PROC_URL} ${UTF8PROC_TARBALL}.part STATUS fetched EXPECTED_HASH SHA256=${UTF8PROC_SHA256})
  list(GET fetched 0 fetch_error)
  if(NOT fetch_error EQUAL 0)
    file(REMOVE ${UTF8PROC_TARBALL}.part)
    message(FATAL_ERROR "utf8proc's source could not be fetched from ${UTF8PROC_URL}: ${fetched}")
  endif()
  file(RENAME ${UTF8PROC_TARBALL}.part ${UTF8PROC_TARBALL})
  file(REMOVE_RECURSE ${UTF8PROC_SOURCE})
endif()
if(NOT EXISTS ${UTF8PROC_SOURCE}/utf8proc.c)
  file(ARCHIVE_EXTRACT INPUT ${UTF8PROC_TARBALL} DESTINATION ${CMAKE_BINARY_DIR}/downloads
    PATTERNS utf8proc-${UTF8PROC_VERSION}/utf8proc.c utf8proc-${UTF8PROC_VERSION}/utf8proc.h
             utf8proc-${UTF8PROC_VERSION}/utf8proc_data.c utf8proc-${UTF8PROC_VERSION}/LICENSE.md)
endif()

# utf8proc.c includes utf8proc_data.c, its tables. UTF8PROC_STATIC: no
# DLL import marks on its functions.
add_library(utf8proc STATIC ${UTF8PROC_SOURCE}/utf8proc.c)
target_include_directories(utf8proc SYSTEM PUBLIC ${UTF8PROC_SOURCE})
target_compile_definitions(utf8proc PUBLIC UTF8PROC_STATIC)

# Its licence goes into the Windows zip beside the programs that hold it.
configure_file(${UTF8PROC_SOURCE}/LICENSE.md ${CMAKE_BINARY_DIR}/utf8proc-LICENSE.md COPYONLY)
