// The PC's 80 x 25 text screen as the host backends keep it: a cell array
// that the platform's video functions write as video memory, and the BIOS
// cursor over it. Each backend shows the canvas on its own display.
#pragma once

#include <cstdint>

#include "canvas_size.h"

struct Canvas {
    std::uint8_t cells[CANVAS_BYTES];  // character, attribute, row by row
    std::uint8_t cursor_row = 0, cursor_col = 0;      // 0-based
    std::uint8_t cursor_start = 6, cursor_end = 7;    // visible at start
};

extern Canvas canvas;

// Defined by the backend that shows the canvas:
// the program wrote bytes of the canvas from offset on,
void canvas_touched(std::uint16_t offset, std::uint32_t bytes);
// and is about to save canvas cells for a window it will take away again.
void canvas_saving_cells();

// The second DOS console read of a key without a character is still to
// come (plat_console_read gave its 0).
bool console_read_pending();
