// The terminal programs' entry: --help (or -h) and --version, the
// terminal, then the program. Compiled into each executable beside its
// ProgramStyle.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../common/cp437.h"

#include "../platform.h"
#include "program_style.h"
#include "terminal_session.h"

namespace {
// The arguments after the program name, text ones in code page 437.
std::vector<std::string> args;

void take_arguments(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (session_utf8() && i - 1 >= program_style.text_arguments_from) {
            std::string text;
            utf8_to_cp437(arg.data(), arg.size(), false, text);
            arg = text;
        }
        args.push_back(arg);
    }
}
}  // namespace

std::int16_t plat_argc() {
    return static_cast<std::int16_t>(args.size() > 32767 ? 32767 : args.size());
}
const char* plat_argv(std::int16_t index) { return args[index].c_str(); }

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(program_style.help_text, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(program_style.version_text, stdout);
        return 0;
    }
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
    take_arguments(argc, argv);
    program_main();
    plat_exit(0);
}
