// The host programs' command line: --help and --version, and the
// arguments that plat_argc and plat_argv give the program.
#pragma once

#include <string>

// With arg the only argument: prints usage (for --help or -h) or version
// (for --version) to standard output and gives true when arg asks for one
// of them. The entry passes the program's own texts (platform.h), so that
// the link takes them from the program's library.
bool print_info_option(const char* arg, const char* usage, const char* version);

// Keeps the next argument, as the programs' texts are: UTF-8.
void take_argument(const std::string& arg);
