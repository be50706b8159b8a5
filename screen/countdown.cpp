#include "countdown.h"

#include "../platform/platform.h"
#include "cells.h"
#include "cursor_keys.h"

namespace {

// The frame line between the corners, then the count on it.
void show_count(const Countdown& c, std::int16_t seconds) {
    scr_fill(c.row, static_cast<std::int16_t>(c.left + 1), c.row,
             static_cast<std::int16_t>(c.right - 1), c.line, c.attr);
    if (seconds <= 0) return;
    char text[8];
    char* at = text + 7;
    *at = '\0';
    *--at = ' ';
    for (; seconds > 0; seconds = static_cast<std::int16_t>(seconds / 10))
        *--at = static_cast<char>('0' + seconds % 10);
    *--at = ' ';
    if (text + 7 - at < c.right - c.left)
        scr_center(c.row, static_cast<std::int16_t>((c.left + c.right + 1) >> 1), at);
}

}  // namespace

std::int16_t countdown_key(Countdown* c, bool mouse) {
    if (c->seconds <= 0) return kbd_getkey(mouse);
    // Each second's end counts from the start, so the count does not drift.
    std::uint32_t second = plat_timer_ms();
    std::int16_t key;
    do {
        show_count(*c, c->seconds);
        second += 1000;
        key = kbd_getkey_until(second, mouse);
    } while (key == KEY_NONE && --c->seconds > 0);
    c->seconds = 0;
    show_count(*c, 0);
    return key;
}
