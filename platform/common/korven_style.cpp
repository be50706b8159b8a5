#include "program_style.h"

const ProgramStyle program_style = {
    "korven",
    true,
    1,
    "Usage: korven [MENU-FILE [MENU-NAME]]\n"
    "Shows the menu that MENU-FILE describes and ends with the number of the\n"
    "option chosen (1-26) as its exit status; 0 for Esc or an error.\n"
    "MENU-FILE gets \".mnu\" when its name has no dot; it is looked for in the\n"
    "current directory, then in the directories of PATH. Without MENU-NAME the\n"
    "block between :MENU and :END_MENU is shown.\n"
    "Without arguments, help screens describe the menu file format.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the version\n",
    "korven 1.2\n",
};
