// The PC's 80 x 25 text screen as the host backends keep it: a cell array
// that the platform's video functions write as video memory, and the BIOS
// cursor over it. Each backend shows the canvas on its own display.
#pragma once

#include <cstdint>

#include "canvas_size.h"
#include "glyph_pool.h"

// A cell holds a character byte and an attribute as video memory does,
// and a glyph number (glyph_pool.h): 0 where the byte's code page 437
// character is the glyph. A cell with another glyph holds '?' as its
// byte, for the code that reads characters; so does a wide glyph's right
// cell. A wide glyph's two cells are always written together: a store into
// either half blanks the other.
struct Canvas {
    std::uint8_t cells[CANVAS_BYTES];  // character, attribute, row by row
    std::uint16_t glyphs[CANVAS_CELLS] = {};
    std::uint8_t cursor_row = 0, cursor_col = 0;      // 0-based
    std::uint8_t cursor_start = 6, cursor_end = 7;    // visible at start
};

extern Canvas canvas;

// The byte a cell holds for a glyph beyond code page 437.
constexpr std::uint8_t GLYPH_STAND_IN = '?';
// The bytes a cell takes in a saved cell block: character, attribute and
// the glyph number, low byte first.
constexpr std::uint16_t CANVAS_BLOCK_CELL = 4;

// Defined by the backend that shows the canvas:
// the program wrote bytes of the canvas from offset on,
void canvas_touched(std::uint16_t offset, std::uint32_t bytes);
// and is about to save canvas cells for a window it will take away again.
void canvas_saving_cells();

// The second DOS console read of a key without a character is still to
// come (plat_console_read gave its 0).
bool console_read_pending();
