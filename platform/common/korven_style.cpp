#include "program_style.h"

const ProgramStyle program_style = {
    "korven",
    true,
    1,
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
    "  -h, --help  this text\n"
    "  --version   the version\n",
    "korven 1.2\n",
};
