// zt's own version number, which its help screen and --version show
// beside the package's (PACKAGE_VERSION, from the build).
#pragma once

#define ZT_VERSION "3.7"
