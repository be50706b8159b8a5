// The host programs' command line: --help and --version, and the
// arguments that plat_argc and plat_argv give the program.
#pragma once

#include <string>

// With arg the only argument: prints the help or the version to standard
// output and gives true when arg asks for one of them.
bool print_info_option(const char* arg);

// Keeps the next argument. With utf8, a text argument (from the program
// style's text_arguments_from on) is converted from UTF-8 to code page 437.
void take_argument(const std::string& arg, bool utf8);
