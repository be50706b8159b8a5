// The console programs' entry: --help and --version, the console, then
// the program. Compiled into each executable beside its ProgramStyle.
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "../common/cp437.h"
#include "../platform.h"
#include "../posix/program_style.h"
#include "console_session.h"
#include "windows_text.h"

namespace {
// The arguments after the program name in UTF-8, text ones in code page 437.
std::vector<std::string> args;

void take_arguments(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = narrow(argv[i]);
        if (i - 1 >= program_style.text_arguments_from) {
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

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 && std::wcscmp(argv[1], L"--help") == 0) {
        std::fputs(program_style.help_text, stdout);
        return 0;
    }
    if (argc == 2 && std::wcscmp(argv[1], L"--version") == 0) {
        std::fputs(program_style.version_text, stdout);
        return 0;
    }
    if (!session_start()) {
        std::fputs(program_style.name, stderr);
        std::fputs(": no console to draw on\n", stderr);
        return 0;
    }
    take_arguments(argc, argv);
    program_main();
    plat_exit(0);
}
