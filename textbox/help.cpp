#include "help.h"

#include "../screen/cells.h"
#include "../screen/cursor_keys.h"
#include "../screen/text.h"
#include "../screen/window.h"
#include "version.h"

namespace {

constexpr std::int16_t CENTRED = 0;   // column: centred on column 40

struct Band {
    std::uint8_t top, bottom, attr;
};

// Later bands paint over earlier ones (row 16 over rows 6-21).
const Band bands[] = {
    {1, 5, 0x6F}, {6, 21, 0x6E}, {16, 16, 0x6F}, {22, 23, 0x61}, {24, 25, 0x60},
};

// Characters only: each text takes the colour beneath it (its band, the
// usage box, the shadow). Each line is its row and its column as bytes
// (CENTRED: centred on column 40), then its text and a NUL; a row of 0
// ends them. One string, as pointers to the texts would take 4 bytes
// each on DOS.
const char lines[] =
    "\x03\x00" "ZT.EXE" "\0"
    "\x04\x00" "Boxed text for batch files" "\0"
    "\x05\x00" "2026" "\0"
    "\x07\x00" "Centers up to 5 lines of \"text\" in a window." "\0"
    "\x08\x00" "The color of each line can be defined separately or as a group." "\0"
    "\x10\x00" "OPTIONS" "\0"
    "\x11\x06" "Box:  /f# Foreground (0-15)  /b# Background (0-7)  /t|g# Text (0-15)" "\0"
    "\x12\x0C" "/l# Border (0-2)  /s Shadow  /2 Double Spacing  /0 No Margin" "\0"
    "\x13\x03" "Screen:  /k#[ ] Clear screen with color (0-7) [char]" "\0"
    "\x14\x04" "Other:  /r# Row (1-23)  /c# Column (1-80)  /p# Pause  /a Alert  /q... Query" "\0"
    "\x15\x0C" "/h# Here + #  /e# Enhanced text" "\0"
    // The timed query's switches, added later, where row 21 has room.
    "\x15\x2D" "/w# Timer (1-9999)  /dX Default key" "\0"
    "\x13\x3C" "/m Gauge from input" "\0"
    // The input line's, on the band's free row above the description.
    "\x06\x00" "Input:  /i[*]# Input line  /v Starting text  /n Variable to set" "\0"
    "\x16\x00" "Defaults: Yellow double line border on a centered blue box with" "\0"
    "\x17\x00" "white single-spaced text. No Clear Screen or Shadow." "\0"
    "\x18\x00" "(/fYEL /bblu /gWHI /l2)" "\0"
    // The usage in its box, the version on the box's shadow row.
    "\x0C\x00" "ZT [options] \"text1\" [options] [\"text2\"] [options] [\"text3\"] [options]" "\0"
    "\x0F\x48" "v " ZT_VERSION "\0";

}  // namespace

void show_help() {
    for (const Band& b : bands) scr_fill(b.top, 1, b.bottom, 80, ' ', b.attr);
    // The usage box with its shadow, before the texts: no other text
    // stands on them, and a shadow's paint would keep the characters.
    win_draw(10, 3, 14, 76, 0x1F, FRAME_DOUBLE, 0x1E);
    scr_paint(11, 77, 14, 78, 0x08);
    scr_paint(15, 5, 15, 78, 0x08);
    for (const char* l = lines; *l != '\0'; l += 3 + str_len(l + 2)) {
        if (l[1] == CENTRED)
            scr_center(l[0], 40, l + 2);
        else
            scr_puts(l[0], l[1], l + 2);
    }
    kbd_getkey();
}
