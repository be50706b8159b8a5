// The console programs' entry: --help and --version, the console, then
// the program. Compiled into each executable beside its ProgramStyle.
// Arguments come as Windows gives them, in UTF-16, whatever the code page.
#include <cstdio>

#include "../common/program_args.h"
#include "../common/program_style.h"
#include "../platform.h"
#include "console_session.h"
#include "windows_text.h"

int wmain(int argc, wchar_t** argv) {
    if (argc == 2 &&
        print_info_option(narrow(argv[1]).c_str(), program_usage_text, program_version_text))
        return 0;
    if (!session_start()) {
        std::fputs(program_style.name, stderr);
        std::fputs(": no console to draw on\n", stderr);
        return 0;
    }
    // The texts are UTF-8 here, as on a terminal.
    for (int i = 1; i < argc; ++i) take_argument(narrow(argv[i]));
    program_main();
    plat_exit(0);
}
