// A Windows console mouse event to the program's mouse event. Pure: the
// event's fields come in as numbers, so that the host's tests can run it.
#pragma once

#include <cstdint>

#include "../platform.h"

// The MOUSE_EVENT_RECORD values that matter here (wincon.h's).
constexpr std::uint32_t CONSOLE_LEFT_BUTTON = 0x0001;   // FROM_LEFT_1ST_BUTTON_PRESSED
constexpr std::uint32_t CONSOLE_DOUBLE_CLICK = 0x0002;
constexpr std::uint32_t CONSOLE_WHEELED = 0x0004;       // vertical wheel

struct ConsoleMouse {
    int row, col;            // dwMousePosition, in the console's buffer
    std::uint32_t buttons;   // dwButtonState; the wheel's turn in its high word
    std::uint32_t flags;     // dwEventFlags
};

// The event on the canvas whose top left cell lies at (origin_row,
// origin_col) in the buffer; held is the button state of the event
// before. False when it stands for none of the program's events: a move,
// a release, a button other than the left, a click off the canvas. The
// wheel counts wherever the pointer is (the console reports its position
// in other terms there).
bool program_mouse_of(const ConsoleMouse& m, std::uint32_t held, int origin_row, int origin_col,
                      PlatMouse* event);
