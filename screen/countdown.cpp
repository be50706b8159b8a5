#include "countdown.h"

#include "../platform/platform.h"
#include "cells.h"
#include "cursor_keys.h"

namespace {

// The cells row, left to right (1-based) are on the display.
bool span_shown(std::int16_t row, std::int16_t left, std::int16_t right) {
    auto shown = [row](std::int16_t col) {
        return plat_cell_shown(static_cast<std::uint8_t>(row - 1), static_cast<std::uint8_t>(col - 1));
    };
    return shown(left) && shown(right);
}

// The count's text, " N " or the shorter "N", into text (room for 8);
// null when even that does not fit between the corners.
const char* count_text(const Countdown& c, std::int16_t seconds, char* text) {
    char* at = text + 7;
    *at = '\0';
    *--at = ' ';
    for (; seconds > 0; seconds = static_cast<std::int16_t>(seconds / 10))
        *--at = static_cast<char>('0' + seconds % 10);
    *--at = ' ';
    std::int16_t room = static_cast<std::int16_t>(c.right - c.left - 1);
    if (text + 7 - at <= room) return at;
    text[6] = '\0';
    ++at;
    return text + 6 - at <= room ? at : nullptr;
}

// The frame line between the corners, then the count on it; false when
// the count (or the choice) is not on the display.
bool show_count(const Countdown& c, std::int16_t seconds) {
    scr_fill(c.row, static_cast<std::int16_t>(c.left + 1), c.row,
             static_cast<std::int16_t>(c.right - 1), c.line, c.attr);
    if (seconds <= 0 || c.row == 0) return true;  // row 0: a count with no line to show on
    char buffer[8];
    const char* text = count_text(c, seconds, buffer);
    if (text == nullptr) return false;
    std::int16_t centre = static_cast<std::int16_t>((c.left + c.right + 1) >> 1);
    scr_center(c.row, centre, text);
    std::int16_t len = 0;
    while (text[len] != '\0') ++len;
    std::int16_t first = static_cast<std::int16_t>(centre - len / 2);
    return span_shown(c.row, first, static_cast<std::int16_t>(first + len - 1)) &&
           (c.choice_row == 0 || span_shown(c.choice_row, c.choice_left, c.choice_right));
}

}  // namespace

std::int16_t countdown_key(Countdown* c, bool mouse) {
    if (c->seconds <= 0) return kbd_getkey(mouse);
    // Each second's end counts from the start, so the count does not drift.
    if (!c->begun) c->second_ends = plat_timer_ms() + 1000;
    c->begun = true;
    std::int16_t key;
    for (;;) {
        bool shown = show_count(*c, c->seconds);
        key = kbd_getkey_until(c->second_ends, mouse);
        if (key == KEY_MOUSE) return key;
        if (key != KEY_NONE) break;
        c->second_ends += 1000;
        if (shown && --c->seconds == 0) break;  // hidden, it holds
    }
    countdown_stop(c);
    return key;
}

void countdown_stop(Countdown* c) {
    c->seconds = 0;
    show_count(*c, 0);
}
