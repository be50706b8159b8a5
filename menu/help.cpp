#include "help.h"

#include "../screen/cells.h"
#include "../screen/cursor_keys.h"
#include "../screen/dialog.h"
#include "../screen/text.h"
#include "../screen/window.h"
#include "driver.h"
#include "marks.h"
#include "menu_select.h"
#include "window_settings.h"

namespace {

// The help menu's title, which the title page also shows as its example:
// the program's version is the package's.
#define HELP_TITLE "KORVEN " PACKAGE_VERSION " Help"

// One help window: its top row, its columns and its text, centred from
// the top row on: the caption set into the top frame line, then after an
// empty row the lines, one a row. The window ends one row below the last
// line's blank row, so a page grows with its text.
struct HelpPage {
    std::uint8_t top;
    std::uint8_t left;
    std::uint8_t right;
    const char* text;
};

// The help menu's pages, in the order of its items. The keyword lines
// are 47 characters each, so that centring lines them up.
const HelpPage pages[5] = {
    {11, 10, 70,
    "\xB4" " MENU KEYWORDS " "\xC3" "\n\n"
    "    :menu - marks beginning of menu definition \n"
    "   window - colors and other options           \n"
    "    title - string to appear at the top        \n"
    "   option - option string and hotkey position  \n"
    "  default - the bar's option, or a list's marks\n"
    "  timeout - seconds until the bar is chosen    \n"
    " variable - the variable a list's answer sets  \n"
    ":end_menu - marks end of definition            "},
    {12, 17, 62,
    "\xB4" " WINDOW FORMAT " "\xC3" "\n\n"
    "window,fYEL,bblu,tWHI,oCYA,hRED,kyel,s\n"
    "Defines window appearance"},
    {12, 20, 60,
    "\xB4" " TITLE FORMAT " "\xC3" "\n\n"
    "title," HELP_TITLE "\n"
    "Maximum Length 55 Characters"},
    {12, 20, 60,
    "\xB4" " OPTION FORMAT " "\xC3" "\n\n"
    "option,Window Format,w\n"
    "Maximum length 25 Characters"},
    {11, 14, 66,
    "\xB4" " COLOR VALUES " "\xC3" "\n\n"
    "bla - Black           red - Red    \n"
    "blu - Blue            mag - Magenta\n"
    "gre - Green           yel - Yellow \n"
    "cya - Cyan            whi - White  \n"
    "Use all caps for bright colors."},
};

// Centres each line of text (lines end at a newline, and are shorter
// than the screen is wide) on column 40, from row down.
void center_lines(std::int16_t row, const char* text) {
    char line[SCREEN_COLS + 1];
    for (;; ++row) {
        std::int16_t len = 0;
        while (*text != '\0' && *text != '\n' && len < SCREEN_COLS) line[len++] = *text++;
        line[len] = '\0';
        scr_center(row, 40, line);
        if (*text++ != '\n') return;
    }
}

std::int16_t line_count(const char* text) {
    std::int16_t lines = 1;
    for (; *text != '\0'; ++text) lines = static_cast<std::int16_t>(lines + (*text == '\n'));
    return lines;
}

// Each page item's action: its page, closed by any key.
void show_page() {
    const HelpPage& page = pages[chosen_item];
    std::int16_t bottom = static_cast<std::int16_t>(page.top + line_count(page.text) + 1);
    Window* w = win_open(page.top, page.left, bottom, page.right, 1, box_attr, FRAME_SINGLE,
                         box_attr);
    center_lines(page.top, page.text);
    kbd_getkey();
    win_close(w);
}

const Choice help_choices[6] = {
    {"Keywords", 0, show_page, nullptr},
    {"Window Format", 0, show_page, nullptr},
    {"Title Format", 0, show_page, nullptr},
    {"Option Format", 0, show_page, nullptr},
    {"Color Values", 0, show_page, nullptr},
    {"Exit", 1, nullptr, nullptr},
};

}  // namespace

void show_help() {
    scr_fill(1, 1, SCREEN_ROWS, SCREEN_COLS, ' ', 0x6F);
    scr_paint(2, 33, 4, 46, 0x6E);
    center_lines(2,
                 "  KORVEN.EXE  \n"
                 "  by the team \n"
                 "     2026     \n"
                 "\n"
                 " Creates Point & Shoot Menus for your Batch Files! \n"
                 " Up to 26 options per menu.");
    center_lines(23,
                 " Flexible color options.\n"
                 " Sets DOS ERRORLEVEL when choice is made.");
    // The help menu: a title, a shadow, the colours of the start.
    static MenuState menu = {HELP_TITLE,       3, 1, 1, LIST_NONE, START_TITLE_ATTR, START_OPTION_ATTR,
                             START_BOX_ATTR,   START_HOTKEY_ATTR,  START_BAR_ATTR, 0, 0};
    while (menu_select(menu, 6, help_choices, 10, 40) == 0) {
    }
    scr_fill(1, 1, SCREEN_ROWS, SCREEN_COLS, ' ', 0x07);
    exit_program(0);
}
