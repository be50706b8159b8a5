// korven's --help and --version, as the host platforms print them.
#include "../platform/platform.h"

// Each kind of line of a menu block has its entry in the list: a new
// kind is one more entry.
const char program_usage_text[] =
    "Usage: korven [MENU-FILE [MENU-NAME]]\n"
    "Shows the menu that MENU-FILE describes and ends with the number of the\n"
    "option chosen (1-26) as its exit status; 0 for Esc or an error.\n"
    "MENU-FILE gets \".mnu\" when its last part has no dot; it is looked for in\n"
    "the current directory, then in the directories of PATH, and without its\n"
    "\".mnu\" file anywhere the name is tried as typed (korven <(command) works).\n"
    "MENU-FILE - reads the menu from standard input (a pipe, a here-document);\n"
    "the keys still come from the terminal.\n"
    "Without MENU-NAME the block between :MENU and :END_MENU is shown. An error\n"
    "shows in a box, then on standard error.\n"
    "Without arguments, help screens describe the menu file format.\n"
    "\n"
    "Lines of a menu block, known by how they begin (the word and what follows\n"
    "it up to the first comma or tab: windows, timeouts count too), fields\n"
    "split at commas or tabs; blanks around a number are passed over:\n"
    "  :menu, :NAME           the block starts (MENU-NAME picks :NAME)\n"
    "  window,FIELD,...       a letter a field: f frame, b background, t title,\n"
    "                         o options, h hotkeys, k screen: a colour each\n"
    "                         (0-15 or BLA BLU GRE CYA RED MAG YEL WHI,\n"
    "                         capitals bright); s shadow, c centred labels,\n"
    "                         w two columns, ~ Esc ends the menu, l letter\n"
    "                         prefixes, a automatic hotkeys, e blank edge\n"
    "  title,TEXT             the title, at most 55 characters\n"
    "  option,LABEL[,KEYS]    an option (up to 26), at most 25 characters; its\n"
    "                         hotkey the label's first character in KEYS,\n"
    "                         otherwise its first character\n"
    "  default,N              the bar starts on option N (1-26), or on the\n"
    "                         first option with the hotkey N\n"
    "  timeout,SECONDS        a countdown of 1-9999 seconds, then the option\n"
    "                         under the bar is chosen; the first key stops it\n"
    "                         (a fraction or trailing junk: no countdown)\n"
    "  :end_menu, :end_NAME   the block ends\n"
    "Lines of any other kind are passed over.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n";

// Adjacent string literals join at compile time, so PACKAGE_VERSION has to be a macro that expands
// to a quoted string; a bare number or a variable there doesn't compile. Defined as "1.0" it gives
// "korven 1.0" and a line end: 11 characters, and the array holds 12 bytes with the terminating
// NUL. The array takes its size from the text, so a longer version needs no other change here. A
// const array at namespace scope stays local to its source file unless an extern declaration comes
// before it, so code elsewhere can link to this one only while such a declaration is seen first.
const char program_version_text[] = "korven " PACKAGE_VERSION "\n";
