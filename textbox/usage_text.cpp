// zt's --help and --version, as the host platforms print them.
#include "../platform/platform.h"
#include "version.h"

// One line a switch: a new switch is one more line.
const char program_usage_text[] =
    "Usage: zt [/SWITCH | TEXT]...\n"
    "Draws a framed box with up to five lines of TEXT, and can beep, pause or\n"
    "wait for one key of a list; the box stays on the screen. With /q the\n"
    "exit status is the number of the key pressed, otherwise 0.\n"
    "Without arguments, a help screen lists the switches.\n"
    "\n"
    "Switches act where they stand, in any case; a colour is 0-15 or BLA BLU\n"
    "GRE CYA RED MAG YEL WHI (capitals bright, + after a name blinks):\n"
    "  /fCOLOUR    frame colour (default yellow)\n"
    "  /bCOLOUR    background, 0-7 (default blue)\n"
    "  /tCOLOUR    colour of the next text line (lines 1-3)\n"
    "  /gCOLOUR    colour of all text lines (default white)\n"
    "  /eCOLOUR    colour of the characters marked with ~\n"
    "  /lN         frame: 0 none, 1 single, 2 double (default)\n"
    "  /0          no blank row above and below the text\n"
    "  /2          a blank row between the lines\n"
    "  /s          a shadow\n"
    "  /rROW       top row, 1-23 (default: centred)\n"
    "  /cCOLUMN    left column, 1-80 (default: centred)\n"
    "  /hN         top row N rows below the cursor\n"
    "  /kCOLOUR[C] clear the screen to a colour 0-7 first, with C if given\n"
    "  /a          beep after drawing\n"
    "  /pN         pause N tenths of a second; /p0 waits for a key\n"
    "  /qKEYS      wait for one of KEYS, exit status its number from 1;\n"
    "              a leading ~ lets Esc answer 0\n"
    "  /wSECONDS   count down 1-9999 seconds, then answer the /d key\n"
    "  /dKEY       the key a timed query answers; /w needs /q and /d\n"
    "  /m          a gauge that standard input moves, a line at a time: a\n"
    "              number 0-100 sets the bar, another line replaces the last\n"
    "              text line\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n";

// The package's version first, as korven's; then zt's own number, which
// its help screen shows.
const char program_version_text[] = "zt " PACKAGE_VERSION " (zt " ZT_VERSION ")\n";
