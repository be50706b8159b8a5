// The terminal programs' entry: --help and --version, the terminal, then
// the program. Compiled into each executable beside its ProgramStyle.
#include <cstdio>
#include <cstring>

#include "../platform.h"
#include "program_style.h"
#include "terminal_session.h"

namespace {
char** arg_list = nullptr;
int arg_count = 0;
}  // namespace

std::int16_t plat_argc() { return static_cast<std::int16_t>(arg_count > 1 ? arg_count - 1 : 0); }
const char* plat_argv(std::int16_t index) { return arg_list[index + 1]; }

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(program_style.help_text, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::fputs(program_style.version_text, stdout);
        return 0;
    }
    if (!session_start()) {
        std::fprintf(stderr, "%s: no terminal to draw on\n", program_style.name);
        return 0;
    }
    arg_count = argc;
    arg_list = argv;
    program_main();
    plat_exit(0);
}
