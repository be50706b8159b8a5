#include "window_settings.h"

#include "../screen/cells.h"
#include "../screen/colors.h"
#include "../screen/text.h"
#include "driver.h"
#include "marks.h"

WindowSettings window_settings = WINDOW_DEFAULTS;

namespace {

constexpr std::int16_t ANY_COLOR = 0xF0;    // bits that must be clear for 0-15
constexpr std::int16_t DARK_COLOR = 0xF8;   // bits that must be clear for 0-7

// Stores value into setting when no bit of mask is set in it.
std::int16_t set_color(std::int16_t* setting, std::int16_t value, std::int16_t mask) {
    if ((value & mask) != 0) return 1;
    *setting = value;
    return 0;
}

// The blank ring one row high at the top and bottom and two columns wide
// at the sides, in the colour of the repaint.
void blank_screen_edge(std::int16_t attr) {
    // Top, left, bottom and right of each side; a table is shorter than
    // four calls in the DOS build.
    static const std::uint8_t sides[4][4] = {
        {1, 1, 1, SCREEN_COLS},
        {1, 1, SCREEN_ROWS, 2},
        {1, SCREEN_COLS - 1, SCREEN_ROWS, SCREEN_COLS},
        {SCREEN_ROWS, 1, SCREEN_ROWS, SCREEN_COLS},
    };
    for (const auto& s : sides) scr_fill(s[0], s[1], s[2], s[3], ' ', attr);
}

// The k field: the whole screen is repainted now, while the file is read,
// and the cursor will be left in the top left corner.
std::int16_t set_screen_color(const char* letter, std::int16_t value) {
    WindowSettings& s = window_settings;
    if (set_color(&s.screen_color, value, DARK_COLOR) != 0) return 1;
    set_screen_background(value, background_fill_char(letter));
    saved_cursor.row = 1;
    saved_cursor.col = 1;
    if (s.blank_edge == 1) blank_screen_edge(background_attr(value));
    return 0;
}

}  // namespace

std::int16_t parse_window_field(const char* field) {
    while (*field == ' ') ++field;
    char letter = up_char(*field);
    if (letter == '\0' || value_too_long(field)) return 1;
    std::int16_t value = color_value(field + 1);
    WindowSettings& s = window_settings;
    switch (letter) {
    case 'F': return set_color(&s.frame_color, value, ANY_COLOR);
    case 'B': return set_color(&s.back_color, value, DARK_COLOR);
    case 'T': return set_color(&s.title_color, value, ANY_COLOR);
    case 'O': return set_color(&s.option_color, value, ANY_COLOR);
    case 'H': return set_color(&s.hotkey_color, value, ANY_COLOR);
    case 'K': return set_screen_color(field, value);
    case 'S': s.shadow = 1; return 0;
    case 'C': s.center_labels = 1; return 0;
    case 'W': s.columns = 2; return 0;
    case '~': s.esc_exits = 1; return 0;
    case 'E': s.blank_edge = 1; return 0;
    case 'L':
        s.prefix_width = LETTER_PREFIX_WIDTH;
        s.auto_hotkeys = 0;
        return 0;
    case 'A':
        if (s.prefix_width == 0) s.auto_hotkeys = 1;
        return 0;
    case 'M': s.list_kind = LIST_CHECK; return 0;
    case 'R': s.list_kind = LIST_RADIO; return 0;
    default: return 1;
    }
}
