// The help screens shown when the program is started without a menu file.
#pragma once

// Never returns: leaving the help ends the program with code 0.
[[noreturn]] void show_help();
