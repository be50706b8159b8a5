// The menu program's start-up, its one way out and its error reports.
#pragma once

#include <cstdint>

// Where the cursor stood when the program started; it goes back there at
// the end (row 1, column 1 once the screen was repainted).
struct SavedCursor {
    std::int16_t row;
    std::int16_t col;
    std::int16_t start;
    std::int16_t end;
};

extern SavedCursor saved_cursor;

// Cursor back in place and shape, no key left behind, black border, and
// the process ends with code.
[[noreturn]] void exit_program(std::int16_t code);
void set_border(std::int16_t color);
// Beep, the message in the error box in the error colours, exit code 0.
[[noreturn]] void report_error(const char* message);
