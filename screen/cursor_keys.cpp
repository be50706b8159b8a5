#include "cursor_keys.h"

#include "../platform/platform.h"
#include "cells.h"

std::int16_t cur_saved_start = -1;
std::int16_t cur_saved_end = -1;

namespace {

// Takes the shape from the display once; later changes are not picked up.
void cur_remember() {
    if (cur_saved_start != -1 || cur_saved_end != -1) return;
    std::uint8_t row, col, start, end;
    plat_get_cursor(&row, &col, &start, &end);
    cur_saved_start = start;
    cur_saved_end = end;
}

bool on_screen(std::int16_t row, std::int16_t col) {
    return row >= 1 && row <= SCREEN_ROWS && col >= 1 && col <= SCREEN_COLS;
}

}  // namespace

void cur_get(std::int16_t* row, std::int16_t* col, std::int16_t* start, std::int16_t* end) {
    std::uint8_t r, c, s, e;
    plat_get_cursor(&r, &c, &s, &e);
    *row = static_cast<std::int16_t>(r + 1);
    *col = static_cast<std::int16_t>(c + 1);
    *start = s;
    *end = e;
}

void cur_goto(std::int16_t row, std::int16_t col) {
    plat_set_cursor_pos(static_cast<std::uint8_t>(row - 1), static_cast<std::uint8_t>(col - 1));
}

void cur_hide() {
    cur_remember();
    plat_set_cursor_type(CURSOR_OFF, 0);
}

void cur_show() {
    cur_remember();
    plat_set_cursor_type(static_cast<std::uint8_t>(cur_saved_start),
                         static_cast<std::uint8_t>(cur_saved_end));
}

void cell_recolor(std::int16_t row, std::int16_t col, std::int16_t attr) {
    if (!on_screen(row, col)) return;
    cur_goto(row, col);
    std::uint8_t ch = static_cast<std::uint8_t>(plat_read_char_attr() & 0xFF);
    plat_write_char_attr(ch, static_cast<std::uint8_t>(attr), 1);
}

void put_hotkey_text(std::int16_t row, std::int16_t col, std::int16_t hotkey, std::int16_t attr,
                     const char* text) {
    scr_puts(row, col, text);
    cell_recolor(row, static_cast<std::int16_t>(col + hotkey), attr);
}

PlatMouse kbd_mouse;

namespace {

// The time is looked at first: a wait whose deadline has passed (a count
// catching up) ends at once. Without a deadline the wait ends only with a
// key or a mouse event.
std::int16_t wait_key(bool mouse, bool timed, std::uint32_t deadline) {
    plat_mouse_wait(mouse);
    std::int16_t got = KEY_NONE;
    while (!(timed && static_cast<std::int32_t>(plat_timer_ms() - deadline) >= 0)) {
        if (plat_mouse_read(&kbd_mouse)) {
            got = KEY_MOUSE;
            break;
        }
        if (plat_key_waiting()) {
            // Read while the mouse is still on: a terminal would otherwise
            // get its mode switched off and on again between two waits.
            std::uint16_t key = plat_read_key();
            std::uint8_t ch = static_cast<std::uint8_t>(key & 0xFF);
            got = ch != 0 ? ch : static_cast<std::int16_t>(256 + (key >> 8));
            break;
        }
    }
    plat_mouse_wait(false);
    return got;
}

}  // namespace

std::int16_t kbd_getkey(bool mouse) { return wait_key(mouse, false, 0); }

std::int16_t kbd_getkey_until(std::uint32_t deadline, bool mouse) {
    return wait_key(mouse, true, deadline);
}

bool kbd_clicked(std::int16_t top, std::int16_t left, std::int16_t rows, std::int16_t cols) {
    // Unsigned: a cell above or left of the rectangle is far outside it.
    std::uint16_t down = static_cast<std::uint16_t>(kbd_mouse.row + 1 - top);
    std::uint16_t across = static_cast<std::uint16_t>(kbd_mouse.col + 1 - left);
    return kbd_mouse.kind == MOUSE_CLICK && down < static_cast<std::uint16_t>(rows) &&
           across < static_cast<std::uint16_t>(cols);
}

void kbd_flush() {
    while (plat_console_ready()) plat_console_read();
}

void break_handler() {
    // Nothing to do: returning tells DOS to carry on with the interrupted call.
}
