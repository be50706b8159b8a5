// The terminal programs' entry: --help (or -h) and --version, the
// terminal, then the program. Compiled into each executable beside its
// ProgramStyle.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../common/program_args.h"
#include "../common/program_style.h"
#include "../platform.h"
#include "terminal_session.h"

int main(int argc, char** argv) {
    if (argc == 2 && print_info_option(argv[1], program_usage_text, program_version_text)) return 0;
    // A dumb terminal moves no cursor and shows no colour: it is no screen
    // to draw on, and gets the same end as no terminal at all.
    const char* term = std::getenv("TERM");
    if (term != nullptr && std::strcmp(term, "dumb") == 0) {
        std::fprintf(stderr, "%s: TERM=dumb: this terminal cannot show a screen\n", program_style.name);
        return 0;
    }
    if (!session_start()) {
        std::fprintf(stderr, "%s: no terminal to draw on\n", program_style.name);
        return 0;
    }
    // Arguments stay as they came: the texts are UTF-8 here.
    for (int i = 1; i < argc; ++i) take_argument(argv[i]);
    program_main();
    plat_exit(0);
}
