// A countdown of seconds on a frame's line, ended by the first key.
#pragma once

#include <cstdint>

// The longest wait a countdown takes, in seconds.
constexpr std::int16_t COUNTDOWN_MAX = 9999;

struct Countdown {
    std::int16_t seconds;       // still to count; 0: none, or over
    std::int16_t row;           // the frame line it shows on
    std::int16_t left, right;   // that line's corners; it shows between them
    std::int16_t attr;          // the frame's colour
    std::int16_t line;          // the line's character, put back at the end
};

// Waits for a key. While seconds is above 0, the seconds left show centred
// on the frame line as " N ", one fewer each second; a count that does not
// fit between the corners is not shown. Returns the key, or KEY_NONE once
// the count has run out. Either way the countdown is then over for good
// (seconds 0) and the line is whole again; without a count this is
// kbd_getkey; mouse as there.
std::int16_t countdown_key(Countdown* c, bool mouse = false);
