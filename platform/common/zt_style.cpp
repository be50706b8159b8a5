#include "program_style.h"

const ProgramStyle program_style = {
    "zt",
    false,
    0,
    "Usage: zt [/SWITCH | TEXT]...\n"
    "Draws a framed box with up to five lines of TEXT, and can beep, pause or\n"
    "wait for one key of a list; the box stays on the screen. With /q the\n"
    "exit status is the number of the key pressed, otherwise 0.\n"
    "Without arguments, a help screen lists the switches.\n"
    "/m shows a gauge that standard input moves: a line 0-100 sets the bar,\n"
    "any other line replaces the last text line.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n",
    "zt 3.7\n",
};
