#include "help.h"

#include "../screen/cells.h"
#include "../screen/cursor_keys.h"
#include "../screen/window.h"
#include "version.h"

namespace {

constexpr std::int16_t CENTRED = 0;   // column: centred on column 40

struct Band {
    std::int16_t top, bottom, attr;
};

struct HelpLine {
    std::int16_t row, col;
    const char* text;
};

// Later bands paint over earlier ones (row 16 over rows 6-21).
const Band bands[] = {
    {1, 5, 0x6F}, {6, 21, 0x6E}, {16, 16, 0x6F}, {22, 23, 0x61}, {24, 25, 0x60},
};

// Characters only: each text takes the colour of its band.
const HelpLine lines[] = {
    {3, CENTRED, "ZT.EXE"},
    {4, CENTRED, "Boxed text for batch files"},
    {5, CENTRED, "2026"},
    {7, CENTRED, "Centers up to 5 lines of \"text\" in a window."},
    {8, CENTRED, "The color of each line can be defined separately or as a group."},
    {16, CENTRED, "OPTIONS"},
    {17, 6, "Box:  /f# Foreground (0-15)  /b# Background (0-7)  /t|g# Text (0-15)"},
    {18, 12, "/l# Border (0-2)  /s Shadow  /2 Double Spacing  /0 No Margin"},
    {19, 3, "Screen:  /k#[ ] Clear screen with color (0-7) [char]"},
    {20, 4, "Other:  /r# Row (1-23)  /c# Column (1-80)  /p# Pause  /a Alert  /q... Query"},
    {21, 12, "/h# Here + #  /e# Enhanced text"},
    // The timed query's switches, added later, where row 21 has room.
    {21, 45, "/w# Timer (1-9999)  /dX Default key"},
    {19, 60, "/m Gauge from input"},
    {22, CENTRED, "Defaults: Yellow double line border on a centered blue box with"},
    {23, CENTRED, "white single-spaced text. No Clear Screen or Shadow."},
    {24, CENTRED, "(/fYEL /bblu /gWHI /l2)"},
};

}  // namespace

void show_help() {
    for (const Band& b : bands) scr_fill(b.top, 1, b.bottom, 80, ' ', b.attr);
    for (const HelpLine& l : lines) {
        if (l.col == CENTRED)
            scr_center(l.row, 40, l.text);
        else
            scr_puts(l.row, l.col, l.text);
    }
    // The usage box with its shadow; the version sits on the shadow row.
    win_draw(10, 3, 14, 76, 0x1F, FRAME_DOUBLE, 0x1E);
    scr_paint(11, 77, 14, 78, 0x08);
    scr_paint(15, 5, 15, 78, 0x08);
    scr_center(12, 40,
               "ZT [options] \"text1\" [options] [\"text2\"] [options] [\"text3\"] [options]");
    scr_puts(15, 72, "v " ZT_VERSION);
    kbd_getkey();
}
