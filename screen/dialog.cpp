#include "dialog.h"

#include "../platform/platform.h"
#include "cells.h"
#include "cursor_keys.h"
#include "text.h"
#include "window.h"

std::int16_t box_attr = 0x70;
std::int16_t hotkey_attr = 0x7F;
std::int16_t bar_attr = 0x07;

const Choice ok_choice[1] = {{"OK", 0, nullptr, nullptr}};

namespace {

[[noreturn]] void out_of_memory() {
    static const char message[] = "Out of Memory\n";
    plat_write_stdout(message, sizeof message - 1);
    plat_exit(1);
}

void* alloc_list(std::int16_t entries, std::uint16_t entry_size) {
    void* list = plat_alloc(static_cast<std::uint16_t>(entries * entry_size));
    if (list == nullptr) out_of_memory();
    return list;
}

std::int16_t label_width(const Choice& c) {
    return static_cast<std::int16_t>(str_cells(c.label) + 4);
}

// The button frame: double for the current button, single for the others.
void frame_button(std::int16_t bottom, std::int16_t x, const Choice& c, std::int16_t style) {
    scr_frame(static_cast<std::int16_t>(bottom - 3), x, static_cast<std::int16_t>(bottom - 1),
              static_cast<std::int16_t>(x + label_width(c) - 1), style, box_attr);
}

// Whether the key last read types the button's hotkey glyph; a control
// character is never typed.
bool typed_hotkey(const Choice& c, std::uint32_t key_fold) {
    const char* glyph = c.label + c.hotkey;
    return static_cast<std::uint8_t>(*glyph) >= 32 && glyph_fold_at(glyph) == key_fold;
}

// The button under a mouse click; -1 for none.
std::int16_t clicked_button(std::int16_t bottom, std::int16_t count, const Choice* buttons,
                            const std::int16_t* button_col) {
    for (std::int16_t i = 0; i < count; ++i) {
        if (kbd_clicked(static_cast<std::int16_t>(bottom - 3), button_col[i], 3, label_width(buttons[i])))
            return i;
    }
    return -1;
}

}  // namespace

namespace {

// Where a dialog box stands: its rectangle, and the columns its buttons
// start at (buttons_width cells in all, with a blank between two).
struct DialogLayout {
    std::int16_t top, left, bottom, right;
    std::int16_t buttons_width;
    std::int16_t* button_col;
};

// The box fits its widest line and its row of buttons, centred on (row, col).
void lay_out_dialog(DialogLayout* d, std::int16_t row, std::int16_t col, std::int16_t button_count,
                    const Choice* buttons, std::int16_t line_count, const char* const* lines) {
    std::int16_t longest = 0;
    for (std::int16_t i = 0; i < line_count; ++i) {
        std::int16_t cells = str_cells(lines[i]);
        if (cells > longest) longest = cells;
    }
    d->buttons_width = static_cast<std::int16_t>(button_count - 1);
    for (std::int16_t i = 0; i < button_count; ++i)
        d->buttons_width = static_cast<std::int16_t>(d->buttons_width + label_width(buttons[i]));
    std::int16_t width = longest > d->buttons_width ? longest : d->buttons_width;
    // The sizes are never negative: halved unsigned, by a shift.
    d->top = static_cast<std::int16_t>(row - static_cast<std::uint16_t>(line_count + 7) / 2u);
    d->bottom = static_cast<std::int16_t>(d->top + line_count + 6);
    d->left = static_cast<std::int16_t>(col - static_cast<std::uint16_t>(width + 4) / 2u);
    d->right = static_cast<std::int16_t>(d->left + width + 3);
    std::int16_t x = static_cast<std::int16_t>(col - static_cast<std::uint16_t>(d->buttons_width) / 2u);
    for (std::int16_t i = 0; i < button_count; ++i) {
        d->button_col[i] = x;
        x = static_cast<std::int16_t>(x + label_width(buttons[i]) + 1);
    }
}

// The lines centred on col, the buttons under them, the first current.
void draw_dialog(const DialogLayout& d, std::int16_t col, std::int16_t button_count,
                 const Choice* buttons, std::int16_t line_count, const char* const* lines) {
    for (std::int16_t i = 0; i < line_count; ++i)
        scr_center(static_cast<std::int16_t>(d.top + 2 + i), col, lines[i]);
    for (std::int16_t i = 0; i < button_count; ++i) {
        frame_button(d.bottom, d.button_col[i], buttons[i], i == 0 ? FRAME_DOUBLE : FRAME_SINGLE);
        put_hotkey_text(static_cast<std::int16_t>(d.bottom - 2),
                        static_cast<std::int16_t>(d.button_col[i] + 2), buttons[i].hotkey, hotkey_attr,
                        buttons[i].label);
    }
}

// What ended the key loop: the button, and the key that chose it.
struct ButtonChoice {
    std::int16_t button;
    std::int16_t key;
};

// Waits until a button is chosen: Enter or a click on the current one, a
// typed hotkey on the first button with that glyph; the cursor keys move
// the current button.
ButtonChoice choose_button(const DialogLayout& d, std::int16_t button_count, const Choice* buttons) {
    std::int16_t current = 0;
    for (;;) {
        // The (hidden) cursor rests on the current button, where screen
        // readers and braille displays look.
        cur_goto(static_cast<std::int16_t>(d.bottom - 2), static_cast<std::int16_t>(d.button_col[current] + 2));
        std::int16_t key = kbd_getkey(true);
        if (key == KEY_MOUSE) {
            // A click on a button is Enter on it.
            std::int16_t clicked = clicked_button(d.bottom, button_count, buttons, d.button_col);
            if (clicked < 0) continue;
            current = clicked;
            key = KEY_ENTER;
        }
        if (key == KEY_ENTER) {
            // The button under the bar, whatever its hotkey character.
            const Choice& c = buttons[current];
            return {current, static_cast<std::uint8_t>(up_char(c.label[c.hotkey]))};
        }
        if ((key == KEY_LEFT || key == KEY_RIGHT) && button_count > 1) {
            frame_button(d.bottom, d.button_col[current], buttons[current], FRAME_SINGLE);
            if (key == KEY_LEFT)
                current = static_cast<std::int16_t>(current == 0 ? button_count - 1 : current - 1);
            else
                current = static_cast<std::int16_t>(current == button_count - 1 ? 0 : current + 1);
            frame_button(d.bottom, d.button_col[current], buttons[current], FRAME_DOUBLE);
            continue;
        }
        if (key < 32 || key > 255) continue;
        std::uint32_t fold = plat_key_fold();
        for (std::int16_t i = 0; i < button_count; ++i)
            if (typed_hotkey(buttons[i], fold))
                return {i, static_cast<std::uint8_t>(up_char(static_cast<char>(key)))};
    }
}

}  // namespace

std::int16_t msg_box(std::int16_t row, std::int16_t col, std::int16_t button_count,
                     const Choice* buttons, std::int16_t line_count, const char* const* lines) {
    std::int16_t cur_row, cur_col, cur_start, cur_end;
    cur_get(&cur_row, &cur_col, &cur_start, &cur_end);
    bool hid_cursor = cur_start != CURSOR_OFF;
    if (hid_cursor) cur_hide();

    const char** line_list =
        static_cast<const char**>(alloc_list(line_count, sizeof(const char*)));
    for (std::int16_t i = 0; i < line_count; ++i) line_list[i] = lines[i];
    DialogLayout d;
    d.button_col = static_cast<std::int16_t*>(alloc_list(button_count, sizeof(std::int16_t)));
    lay_out_dialog(&d, row, col, button_count, buttons, line_count, line_list);
    Window* box = win_open(d.top, d.left, d.bottom, d.right, 1, box_attr, FRAME_SINGLE, box_attr);
    draw_dialog(d, col, button_count, buttons, line_count, line_list);
    ButtonChoice chosen = choose_button(d, button_count, buttons);

    win_close(box);
    plat_free(line_list);
    plat_free(d.button_col);
    std::int16_t result = chosen.key;
    if (buttons[chosen.button].action != nullptr) {
        buttons[chosen.button].action();
        result = 0;
    }
    cur_goto(cur_row, cur_col);
    if (hid_cursor) cur_show();
    return result;
}

std::int16_t error_box(const char* text) {
    char shown[ERROR_TEXT_BYTES];
    str_copy_cells(shown, text, ERROR_TEXT_MAX, ERROR_TEXT_BYTES);
    const char* lines[1] = {shown};
    std::int16_t result = msg_box(13, 40, 1, ok_choice, 1, lines);
    plat_error_shown(text);
    return result;
}
