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
    return static_cast<std::int16_t>(str_len(c.label) + 4);
}

// The button frame: double for the current button, single for the others.
void frame_button(std::int16_t bottom, std::int16_t x, const Choice& c, std::int16_t style) {
    scr_frame(static_cast<std::int16_t>(bottom - 3), x, static_cast<std::int16_t>(bottom - 1),
              static_cast<std::int16_t>(x + label_width(c) - 1), style, box_attr);
}

// The hotkey character of a button as a key: -1 when it can never be typed.
std::int16_t hotkey_key(const Choice& c) {
    std::uint8_t ch = static_cast<std::uint8_t>(c.label[c.hotkey]);
    if (ch < 32 || ch > 127) return -1;
    return up_char(static_cast<char>(ch));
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

std::int16_t msg_box(std::int16_t row, std::int16_t col, std::int16_t button_count,
                     const Choice* buttons, std::int16_t line_count, const char* const* lines) {
    std::int16_t cur_row, cur_col, cur_start, cur_end;
    cur_get(&cur_row, &cur_col, &cur_start, &cur_end);
    bool hid_cursor = cur_start != CURSOR_HIDDEN_START;
    if (hid_cursor) cur_hide();

    const char** line_list =
        static_cast<const char**>(alloc_list(line_count, sizeof(const char*)));
    std::int16_t* button_col =
        static_cast<std::int16_t*>(alloc_list(button_count, sizeof(std::int16_t)));

    std::int16_t longest = 0;
    for (std::int16_t i = 0; i < line_count; ++i) {
        line_list[i] = lines[i];
        std::int16_t len = str_len(lines[i]);
        if (len > longest) longest = len;
    }
    std::int16_t button_row = static_cast<std::int16_t>(button_count - 1);
    for (std::int16_t i = 0; i < button_count; ++i)
        button_row = static_cast<std::int16_t>(button_row + label_width(buttons[i]));
    std::int16_t width = longest > button_row ? longest : button_row;

    std::int16_t top = static_cast<std::int16_t>(row - (line_count + 7) / 2);
    std::int16_t bottom = static_cast<std::int16_t>(top + line_count + 6);
    std::int16_t left = static_cast<std::int16_t>(col - (width + 4) / 2);
    std::int16_t right = static_cast<std::int16_t>(left + width + 3);
    Window* box = win_open(top, left, bottom, right, 1, box_attr, FRAME_SINGLE, box_attr);

    for (std::int16_t i = 0; i < line_count; ++i)
        scr_center(static_cast<std::int16_t>(top + 2 + i), col, line_list[i]);

    std::int16_t x = static_cast<std::int16_t>(col - button_row / 2);
    for (std::int16_t i = 0; i < button_count; ++i) {
        button_col[i] = x;
        frame_button(bottom, x, buttons[i], i == 0 ? FRAME_DOUBLE : FRAME_SINGLE);
        put_hotkey_text(static_cast<std::int16_t>(bottom - 2), static_cast<std::int16_t>(x + 2),
                        buttons[i].hotkey, hotkey_attr, buttons[i].label);
        x = static_cast<std::int16_t>(x + label_width(buttons[i]) + 1);
    }

    std::int16_t current = 0;
    std::int16_t chosen = -1;
    std::int16_t key = 0;
    while (chosen < 0) {
        // The (hidden) cursor rests on the current button, where screen
        // readers and braille displays look.
        cur_goto(static_cast<std::int16_t>(bottom - 2), static_cast<std::int16_t>(button_col[current] + 2));
        key = kbd_getkey(true);
        if (key == KEY_MOUSE) {
            // A click on a button is Enter on it.
            std::int16_t clicked = clicked_button(bottom, button_count, buttons, button_col);
            if (clicked < 0) continue;
            current = clicked;
            key = KEY_ENTER;
        }
        if (key == KEY_ENTER) {
            // The button under the bar, whatever its hotkey character.
            const Choice& c = buttons[current];
            key = static_cast<std::uint8_t>(up_char(c.label[c.hotkey]));
            chosen = current;
            continue;
        }
        if ((key == KEY_LEFT || key == KEY_RIGHT) && button_count > 1) {
            frame_button(bottom, button_col[current], buttons[current], FRAME_SINGLE);
            if (key == KEY_LEFT)
                current = static_cast<std::int16_t>(current == 0 ? button_count - 1 : current - 1);
            else
                current = static_cast<std::int16_t>(current == button_count - 1 ? 0 : current + 1);
            frame_button(bottom, button_col[current], buttons[current], FRAME_DOUBLE);
            continue;
        }
        if (key < 32 || key > 127) continue;
        key = up_char(static_cast<char>(key));
        for (std::int16_t i = 0; i < button_count && chosen < 0; ++i)
            if (hotkey_key(buttons[i]) == key) chosen = i;
    }

    win_close(box);
    plat_free(line_list);
    plat_free(button_col);
    std::int16_t result = key;
    if (buttons[chosen].action != nullptr) {
        buttons[chosen].action();
        result = 0;
    }
    cur_goto(cur_row, cur_col);
    if (hid_cursor) cur_show();
    return result;
}

std::int16_t error_box(const char* text) {
    char shown[ERROR_TEXT_MAX + 1];
    str_copy(shown, text, ERROR_TEXT_MAX);
    const char* lines[1] = {shown};
    std::int16_t result = msg_box(13, 40, 1, ok_choice, 1, lines);
    plat_error_shown(text);
    return result;
}
