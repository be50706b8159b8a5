#include "switches.h"

#include "../platform/platform.h"
#include "../screen/colors.h"
#include "../screen/countdown.h"
#include "../screen/text.h"
#include "box.h"
#include "input_line.h"
#include "markers_query.h"

namespace {

constexpr std::int16_t ACCEPTED = 0;
constexpr std::int16_t INVALID = 1;
constexpr std::int16_t BLINK = 128;
constexpr std::int16_t QUERY_KEYS_MAX = 75;   // taken from one /q

bool takes_color(char letter) {
    return letter == 'F' || letter == 'B' || letter == 'T' || letter == 'G' || letter == 'K' ||
           letter == 'E';
}

bool may_blink(char letter) { return letter == 'T' || letter == 'G' || letter == 'E'; }

// /q: the glyphs after the letter are keys, digits included. One /q
// gives at most 75; the list keeps its first 79, however many /q bring
// more (or as many as its bytes hold).
std::int16_t add_query_keys(const char* keys) {
    if (keys[0] == '\0') return INVALID;
    box_options.query = 1;
    std::int16_t n = str_len(key_list);
    std::int16_t count = key_count();
    std::uint8_t cells;
    for (std::int16_t i = 0; i < QUERY_KEYS_MAX && count < KEY_LIST_MAX; ++i, ++count) {
        std::uint16_t bytes = plat_glyph(keys, &cells);
        if (bytes == 0 || n + bytes >= KEY_LIST_BYTES) break;
        for (; bytes > 0; --bytes) key_list[n++] = *keys++;
    }
    key_list[n] = '\0';
    str_up(key_list);
    return ACCEPTED;
}

// /k: the screen is cleared at once; the cursor then ends at the top left.
void clear_screen(const char* letter, std::int16_t color) {
    set_screen_background(color, background_fill_char(letter));
    saved_row = 1;
    saved_col = 1;
}

std::int16_t set_frame(std::int16_t v) {
    // /l0 no frame and no margin, /l1 a single line, /l2 a double one.
    BoxOptions& o = box_options;
    if (v < 0 || v > 2) return INVALID;
    o.frame_style = static_cast<std::int16_t>(2 - v);
    if (v == 0) o.margin_rows = 0;
    return ACCEPTED;
}

// /t colours the line the next text fills, only lines 1 to 3. A value
// that is no colour is ignored without complaint.
std::int16_t set_line_color(std::int16_t v, std::int16_t text_index) {
    if ((v & 0x70) != 0) return ACCEPTED;
    if (text_index >= 3) return INVALID;
    box_options.line_colors[text_index] = v;
    return ACCEPTED;
}

}  // namespace

std::int16_t parse_switch(const char* argument, std::int16_t text_index) {
    if (argument[0] == '\0' || argument[1] == '\0') return INVALID;
    char letter = up_char(argument[1]);
    const char* text = argument + 2;
    if (letter == 'Q') return add_query_keys(text);
    if (letter == 'I' || letter == 'V' || letter == 'N') return input_switch(letter, text, argument);
    if (value_too_long(argument + 1)) return INVALID;

    std::int16_t v = takes_color(letter) ? color_value(text) : digits_value(text);
    // A "+" right after a matched colour name makes it blink.
    if (may_blink(letter) && color_by_name(text) != VALUE_UNSET && argument[5] == '+')
        v = static_cast<std::int16_t>(v + BLINK);

    BoxOptions& o = box_options;
    switch (letter) {
    case '0': o.margin_rows = 0; break;
    case '2': o.double_spacing = 1; break;
    case 'A': o.alert = 1; break;
    case 'S': o.shadow = 1; break;
    case 'B':
        if ((v & 0xF8) != 0) return INVALID;
        o.back_color = v;
        break;
    case 'C':
        if (v < 1 || v > 80) return INVALID;
        o.left_col = v;
        break;
    case 'E':
        if ((v & 0x70) != 0) return INVALID;
        o.enhanced_color = v;
        break;
    case 'F':
        if ((v & 0xF0) != 0) return INVALID;
        o.frame_color = v;
        break;
    case 'G':
        if ((v & 0x70) != 0) return INVALID;
        for (std::int16_t& c : o.line_colors) c = v;
        break;
    case 'H': o.top_row = static_cast<std::int16_t>(saved_row + v); break;
    case 'K':
        if ((v & 0xF8) != 0) return INVALID;
        clear_screen(argument + 1, v);
        break;
    case 'L': return set_frame(v);
    case 'P': o.pause = v; break;
    case 'R':
        if (v < 1 || v > 23) return INVALID;
        o.top_row = v;
        break;
    case 'T': return set_line_color(v, text_index);
    case 'W':
        // Only a whole number: a fraction or trailing junk is no wait.
        v = whole_number(text, 4);
        if (v < 1 || v > COUNTDOWN_MAX) return INVALID;
        o.wait = v;
        wait_switch = argument;
        break;
    case 'M':
        // The gauge: no value; its input is looked for once every argument is read.
        if (text[0] != '\0') return INVALID;
        o.gauge = 1;
        gauge_switch = argument;
        break;
    case 'D': {
        // One key, one glyph; whether the query has it is known after the
        // last switch.
        std::uint8_t cells;
        std::uint16_t bytes = plat_glyph(text, &cells);
        if (bytes == 0 || text[bytes] != '\0') return INVALID;
        o.default_key = static_cast<std::uint8_t>(up_char(text[0]));
        o.default_fold = glyph_fold_at(text);
        default_switch = argument;
        break;
    }
    default: return INVALID;
    }
    return ACCEPTED;
}
