// The terminal programs' entry: --help and --version, the terminal, then
// the program. Compiled into each executable beside its ProgramStyle.
#include <cstdio>

#include "../common/program_args.h"
#include "../common/program_style.h"
#include "../platform.h"
#include "terminal_session.h"

int main(int argc, char** argv) {
    if (argc == 2 && print_info_option(argv[1])) return 0;
    if (!session_start()) {
        std::fprintf(stderr, "%s: no terminal to draw on\n", program_style.name);
        return 0;
    }
    for (int i = 1; i < argc; ++i) take_argument(argv[i], session_utf8());
    program_main();
    plat_exit(0);
}
