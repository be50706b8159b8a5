# The package version, defined once: the first entry of debian/changelog.
# The programs get it as PACKAGE_VERSION (a string) for --version and
# their help screens; the packages and their tests take it from here.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog first_entry LIMIT_COUNT 1)
string(REGEX REPLACE "^[^(]*\\(([^)]*)\\).*" "\\1" PACKAGE_VERSION "${first_entry}")
add_compile_definitions(PACKAGE_VERSION="${PACKAGE_VERSION}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog)
