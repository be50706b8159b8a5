// The help screens shown when the program is started without a menu file.
#pragma once

// Never returns: leaving the help ends the program with code 0.
[[noreturn]] void show_help();

// The help menu's actions: one help window each, closed by any key.
void help_keywords();
void help_window_format();
void help_title_format();
void help_option_format();
void help_color_values();
