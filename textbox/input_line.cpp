#include "input_line.h"

#include "../platform/platform.h"
#include "../screen/cells.h"
#include "../screen/colors.h"
#include "../screen/cursor_keys.h"
#include "../screen/text.h"
#include "box.h"
#include "markers_query.h"

InputLine input_line;

namespace {

constexpr std::int16_t ACCEPTED = 0;
constexpr std::int16_t INVALID = 1;
constexpr std::int16_t KEY_BACKSPACE = 8;
constexpr std::int16_t KEY_DELETE = 256 + 0x53;

// The text being edited, and where the caret and the field's first shown
// glyph stand (byte indexes of glyphs).
struct Edit {
    char text[INPUT_BYTES + 1];
    std::int16_t len, caret, view;
    std::int16_t row, first, cells;   // the field on the screen
};
Edit edit;

std::uint16_t glyph_bytes(std::int16_t at, std::uint8_t* cells) {
    std::uint16_t n = plat_glyph(edit.text + at, cells);
    if (input_line.mask == 1) *cells = 1;
    return n;
}

std::int16_t next_glyph(std::int16_t at) {
    std::uint8_t cells;
    return static_cast<std::int16_t>(at + glyph_bytes(at, &cells));
}

std::int16_t previous_glyph(std::int16_t at) {
    std::int16_t before = 0;
    for (std::int16_t i = 0; i < at; i = next_glyph(i)) before = i;
    return before;
}

std::int16_t glyphs_in_text() {
    std::int16_t n = 0;
    for (std::int16_t i = 0; i < edit.len; i = next_glyph(i)) ++n;
    return n;
}

// Cells of the glyphs from byte from up to byte to.
std::int16_t cells_between(std::int16_t from, std::int16_t to) {
    std::int16_t cells = 0;
    std::uint8_t width;
    for (std::int16_t i = from; i < to;) {
        i = static_cast<std::int16_t>(i + glyph_bytes(i, &width));
        cells = static_cast<std::int16_t>(cells + width);
    }
    return cells;
}

// The field scrolls so that the caret, and a cell for it at the end,
// stays in view.
void keep_caret_shown() {
    if (edit.caret < edit.view) edit.view = edit.caret;
    while (cells_between(edit.view, edit.caret) > edit.cells - 1) edit.view = next_glyph(edit.view);
}

void show_field() {
    keep_caret_shown();
    scr_fill(edit.row, edit.first, edit.row, static_cast<std::int16_t>(edit.first + edit.cells - 1), ' ',
             reversed_line_attr());
    char shown[INPUT_BYTES + 1];
    std::int16_t n = 0, cells = 0;
    std::uint8_t width;
    for (std::int16_t i = edit.view; i < edit.len;) {
        std::uint16_t bytes = glyph_bytes(i, &width);
        if (cells + width > edit.cells) break;
        if (input_line.mask == 1)
            shown[n++] = '*';
        else
            for (std::uint16_t b = 0; b < bytes; ++b) shown[n++] = edit.text[i + b];
        cells = static_cast<std::int16_t>(cells + width);
        i = static_cast<std::int16_t>(i + bytes);
    }
    shown[n] = '\0';
    scr_puts(edit.row, edit.first, shown);
    cur_goto(edit.row, static_cast<std::int16_t>(edit.first + cells_between(edit.view, edit.caret)));
    cur_show();
}

void remove(std::int16_t from, std::int16_t to) {
    std::int16_t n = static_cast<std::int16_t>(to - from);
    for (std::int16_t i = from; i + n <= edit.len; ++i) edit.text[i] = edit.text[i + n];
    edit.len = static_cast<std::int16_t>(edit.len - n);
}

// The typed character goes in at the caret, when the line has room for
// it and an answer line can carry it.
void insert_typed() {
    char typed[KEY_TEXT_MAX + 1];
    std::int16_t n = static_cast<std::int16_t>(plat_key_text(typed));
    bool fits = n > 0 && edit.len + n <= INPUT_BYTES && glyphs_in_text() < input_line.most;
    if (!fits || (input_line.variable != nullptr && !plat_answer_holds(typed, n))) {
        beep();
        return;
    }
    for (std::int16_t i = edit.len; i >= edit.caret; --i) edit.text[i + n] = edit.text[i];
    for (std::int16_t i = 0; i < n; ++i) edit.text[edit.caret + i] = typed[i];
    edit.len = static_cast<std::int16_t>(edit.len + n);
    edit.caret = static_cast<std::int16_t>(edit.caret + n);
}

// A click in the field puts the caret before the glyph under it, or at
// the end past the text.
void place_caret() {
    if (!kbd_clicked(edit.row, edit.first, 1, edit.cells)) return;
    std::int16_t target = static_cast<std::int16_t>(kbd_mouse.col + 1 - edit.first);
    std::int16_t at = edit.view;
    std::uint8_t width;
    for (std::int16_t cells = 0; at < edit.len; at = next_glyph(at)) {
        glyph_bytes(at, &width);
        if (cells + width > target) break;
        cells = static_cast<std::int16_t>(cells + width);
    }
    edit.caret = at;
}

// One key's edit; false once Enter or Esc has ended the line.
bool take_key(std::int16_t key) {
    switch (key) {
    case KEY_ENTER:
    case KEY_ESC: return false;
    case KEY_LEFT: edit.caret = previous_glyph(edit.caret); break;
    case KEY_RIGHT:
        if (edit.caret < edit.len) edit.caret = next_glyph(edit.caret);
        break;
    case KEY_HOME: edit.caret = 0; break;
    case KEY_END: edit.caret = edit.len; break;
    case KEY_BACKSPACE:
        if (edit.caret > 0) {
            std::int16_t from = previous_glyph(edit.caret);
            remove(from, edit.caret);
            edit.caret = from;
        }
        break;
    case KEY_DELETE:
        if (edit.caret < edit.len) remove(edit.caret, next_glyph(edit.caret));
        break;
    case KEY_MOUSE: place_caret(); break;
    default:
        if (key >= ' ' && key < 256 && key != 127) insert_typed();
        break;
    }
    return true;
}

}  // namespace

std::int16_t input_switch(char letter, const char* text, const char* argument) {
    InputLine& in = input_line;
    if (letter != 'I') in.other_switch = argument;
    if (letter == 'V') {
        in.start = text;
        return ACCEPTED;
    }
    if (letter == 'N') {
        in.variable = text;
        return is_variable_name(text) ? ACCEPTED : INVALID;
    }
    in.switch_text = argument;
    in.mask = *text == '*' ? 1 : 0;
    text += in.mask;
    in.most = INPUT_GLYPHS_MAX;
    in.width = 0;
    if (*text == '\0') return ACCEPTED;
    std::int16_t n = str_len(text) <= 2 ? digits_value(text) : 0;
    if (n < 1 || n > INPUT_GLYPHS_MAX || !is_digit(text[str_len(text) - 1])) return INVALID;
    in.most = n;
    in.width = static_cast<std::int16_t>(n + 1 > INPUT_GLYPHS_MAX ? INPUT_GLYPHS_MAX : n + 1);
    return ACCEPTED;
}

const char* input_prepare() {
    const InputLine& in = input_line;
    if (in.most == 0) return in.other_switch;
    if (box_options.query == 1 || box_options.gauge == 1) return in.switch_text;
    std::int16_t cells = in.width != 0 ? in.width : INPUT_CELLS_MIN;
    if (longest < cells) longest = cells;
    return nullptr;
}

std::int16_t run_input(const BoxRect& b) {
    edit.row = line_row(b, text_count);
    edit.first = static_cast<std::int16_t>(b.left + 3);
    edit.cells = longest;
    edit.len = edit.caret = edit.view = 0;
    edit.text[0] = '\0';
    if (input_line.start != nullptr) {
        // The glyphs of the starting text the line can take; control
        // characters, which no key types, are left out, and so is what
        // an answer line can't carry.
        for (const char* s = input_line.start; *s != '\0' && glyphs_in_text() < input_line.most;) {
            std::uint8_t cells;
            std::uint16_t n = plat_glyph(s, &cells);
            if (edit.len + n > INPUT_BYTES) break;
            std::uint8_t first = static_cast<std::uint8_t>(*s);
            bool takes = first >= ' ' && first != 127 &&
                         (input_line.variable == nullptr || plat_answer_holds(s, n));
            for (std::uint16_t i = 0; i < n && takes; ++i) edit.text[edit.len++] = s[i];
            edit.text[edit.len] = '\0';
            s += n;
        }
        edit.caret = edit.len;
    }
    std::int16_t key;
    do {
        show_field();
        key = kbd_getkey(true);
    } while (take_key(key));
    cur_hide();
    if (key == KEY_ESC) return 0;
    plat_write_answer(input_line.variable, edit.text);
    return 1;
}
