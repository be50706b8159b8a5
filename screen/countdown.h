// A countdown of seconds on a frame's line, ended by the first key.
#pragma once

#include <cstdint>

// The longest wait a countdown takes, in seconds.
constexpr std::int16_t COUNTDOWN_MAX = 9999;

struct Countdown {
    std::int16_t seconds;       // still to count; 0: none, or over
    std::int16_t row;           // the frame line it shows on; 0: none, it counts unseen
    std::int16_t left, right;   // that line's corners; it shows between them
    std::int16_t attr;          // the frame's colour
    std::int16_t line;          // the line's character, put back at the end
    // What the end of the count chooses, which must be on the display as
    // the count is: row (0: nothing), columns left to right.
    std::int16_t choice_row, choice_left, choice_right;
    std::uint32_t second_ends;  // the end of the second on show, once begun
    bool begun;
};

// Waits for a key. While seconds is above 0, the seconds left show centred
// on the frame line as " N ", or as "N" where the line is too short for
// the blanks, one fewer each second. The count holds while the display
// (a terminal or window smaller than the screen) shows not both the count
// and the choice, so that it never chooses what cannot be seen. Returns
// the key, or KEY_NONE once the count has run out; either way the
// countdown is then over for good (seconds 0) and the line is whole
// again. A mouse event (KEY_MOUSE, with mouse true) leaves the count
// going on: countdown_stop ends it where the event counts as a key.
// Without a count this is kbd_getkey.
std::int16_t countdown_key(Countdown* c, bool mouse = false);
// Ends the countdown for good; the line is whole again.
void countdown_stop(Countdown* c);
