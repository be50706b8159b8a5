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
    std::int16_t top;
    std::int16_t left;
    std::int16_t right;
    const char* text;
};

// The keyword lines are 47 characters each, so that centring lines them up.
constexpr HelpPage KEYWORDS_PAGE = {
    11, 10, 70,
    "\xB4" " MENU KEYWORDS " "\xC3" "\n\n"
    "    :menu - marks beginning of menu definition \n"
    "   window - colors and other options           \n"
    "    title - string to appear at the top        \n"
    "   option - option string and hotkey position  \n"
    "  default - the bar's option, or a list's marks\n"
    "  timeout - seconds until the bar is chosen    \n"
    " variable - the variable a list's answer sets  \n"
    ":end_menu - marks end of definition            "};
constexpr HelpPage WINDOW_PAGE = {
    12, 17, 62,
    "\xB4" " WINDOW FORMAT " "\xC3" "\n\n"
    "window,fYEL,bblu,tWHI,oCYA,hRED,kyel,s\n"
    "Defines window appearance"};
constexpr HelpPage TITLE_PAGE = {
    12, 20, 60,
    "\xB4" " TITLE FORMAT " "\xC3" "\n\n"
    "title," HELP_TITLE "\n"
    "Maximum Length 55 Characters"};
constexpr HelpPage OPTION_PAGE = {
    12, 20, 60,
    "\xB4" " OPTION FORMAT " "\xC3" "\n\n"
    "option,Window Format,w\n"
    "Maximum length 25 Characters"};
constexpr HelpPage COLOR_PAGE = {
    11, 14, 66,
    "\xB4" " COLOR VALUES " "\xC3" "\n\n"
    "bla - Black           red - Red    \n"
    "blu - Blue            mag - Magenta\n"
    "gre - Green           yel - Yellow \n"
    "cya - Cyan            whi - White  \n"
    "Use all caps for bright colors."};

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

void show_page(const HelpPage& page) {
    std::int16_t bottom = static_cast<std::int16_t>(page.top + line_count(page.text) + 1);
    Window* w = win_open(page.top, page.left, bottom, page.right, 1, box_attr, FRAME_SINGLE,
                         box_attr);
    center_lines(page.top, page.text);
    kbd_getkey();
    win_close(w);
}

const Choice help_choices[6] = {
    {"Keywords", 0, help_keywords, nullptr},
    {"Window Format", 0, help_window_format, nullptr},
    {"Title Format", 0, help_title_format, nullptr},
    {"Option Format", 0, help_option_format, nullptr},
    {"Color Values", 0, help_color_values, nullptr},
    {"Exit", 1, nullptr, nullptr},
};

}  // namespace

void help_keywords() { show_page(KEYWORDS_PAGE); }
void help_window_format() { show_page(WINDOW_PAGE); }
void help_title_format() { show_page(TITLE_PAGE); }
void help_option_format() { show_page(OPTION_PAGE); }
void help_color_values() { show_page(COLOR_PAGE); }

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
    static MenuState menu = {HELP_TITLE, 3, 1, 1, LIST_NONE, START_TITLE_ATTR, START_OPTION_ATTR, 0, 0};
    while (menu_select(menu, 6, help_choices, 10, 40) == 0) {
    }
    scr_fill(1, 1, SCREEN_ROWS, SCREEN_COLS, ' ', 0x07);
    exit_program(0);
}
