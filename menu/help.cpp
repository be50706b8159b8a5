#include "help.h"

#include "../screen/cells.h"
#include "../screen/cursor_keys.h"
#include "../screen/dialog.h"
#include "../screen/text.h"
#include "../screen/window.h"
#include "driver.h"
#include "menu_select.h"
#include "window_settings.h"

namespace {

// One help window: its rectangle, the caption set into its top frame
// line, and its lines from two rows below the top on.
struct HelpPage {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
    const char* heading;
    const char* lines[5];
};

constexpr HelpPage KEYWORDS_PAGE = {
    11, 10, 19, 70, "\xB4" " MENU KEYWORDS " "\xC3",
    {"    :menu - marks beginning of menu definition ",
     "   window - colors and other options           ",
     "    title - string to appear at the top        ",
     "   option - option string and hotkey position  ",
     ":end_menu - marks end of definition            "}};
constexpr HelpPage WINDOW_PAGE = {
    12, 17, 17, 62, "\xB4" " WINDOW FORMAT " "\xC3",
    {"window,fYEL,bblu,tWHI,oCYA,hRED,kyel,s", "Defines window appearance", nullptr,
     nullptr, nullptr}};
constexpr HelpPage TITLE_PAGE = {
    12, 20, 17, 60, "\xB4" " TITLE FORMAT " "\xC3",
    {"title,KORVEN 1.2 Help", "Maximum Length 55 Characters", nullptr, nullptr, nullptr}};
constexpr HelpPage OPTION_PAGE = {
    12, 20, 17, 60, "\xB4" " OPTION FORMAT " "\xC3",
    {"option,Window Format,w", "Maximum length 25 Characters", nullptr, nullptr, nullptr}};
constexpr HelpPage COLOR_PAGE = {
    11, 14, 19, 66, "\xB4" " COLOR VALUES " "\xC3",
    {"bla - Black           red - Red    ", "blu - Blue            mag - Magenta",
     "gre - Green           yel - Yellow ", "cya - Cyan            whi - White  ",
     "Use all caps for bright colors."}};

void show_page(const HelpPage& page) {
    Window* w = win_open(page.top, page.left, page.bottom, page.right, 1, box_attr, FRAME_SINGLE,
                         box_attr);
    scr_center(page.top, 40, page.heading);
    for (std::int16_t i = 0; i < 5 && page.lines[i] != nullptr; ++i)
        scr_center(static_cast<std::int16_t>(page.top + 2 + i), 40, page.lines[i]);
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
    scr_center(2, 40, "  KORVEN.EXE  ");
    scr_center(3, 40, "  by the team ");
    scr_center(4, 40, "     2026     ");
    scr_center(6, 40, " Creates Point & Shoot Menus for your Batch Files! ");
    scr_center(7, 40, " Up to 26 options per menu.");
    scr_center(23, 40, " Flexible color options.");
    scr_center(24, 40, " Sets DOS ERRORLEVEL when choice is made.");
    str_copy(menu_title, "KORVEN 1.2 Help", MENU_TITLE_MAX);
    window_settings.title_rows = 3;
    window_settings.shadow = 1;
    while (menu_select(6, help_choices, 10, 40) == 0) {
    }
    scr_fill(1, 1, SCREEN_ROWS, SCREEN_COLS, ' ', 0x07);
    exit_program(0);
}
