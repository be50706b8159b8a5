// The text screen as rectangles of cells in video memory.
//
// Coordinates are 1-based: rows 1-25, columns 1-80. Rectangles are always
// top, left, bottom, right, inclusive. A cell of video memory is two
// bytes, character then attribute; a cell block is a rectangle's cells row
// by row, no header, plat_cell_block_bytes() a cell.
//
// Calls that reach past the screen are clipped: cells off the screen are
// neither read nor written (a saved block keeps its full layout, its
// off-screen cells left alone).
#pragma once

#include <cstdint>

constexpr std::int16_t SCREEN_ROWS = 25;
constexpr std::int16_t SCREEN_COLS = 80;

// Library state, set by scr_init and read by every operation.
extern std::uint16_t scr_video_seg;   // B800h, or B000h in mode 7
extern bool scr_retrace_sync;         // on for a CGA: follow the retrace

std::int16_t scr_cell_offset(std::int16_t row, std::int16_t col);

void scr_init();
void scr_fill(std::int16_t top, std::int16_t left, std::int16_t bottom,
              std::int16_t right, std::int16_t ch, std::int16_t attr);
void scr_paint(std::int16_t top, std::int16_t left, std::int16_t bottom,
               std::int16_t right, std::int16_t attr);
void scr_save(std::int16_t top, std::int16_t left, std::int16_t bottom,
              std::int16_t right, std::uint8_t* block);
void scr_restore(std::int16_t top, std::int16_t left, std::int16_t bottom,
                 std::int16_t right, const std::uint8_t* block);
// Style 0: double lines; any other: single. Needs 3 rows and 2 columns;
// a smaller rectangle gets no frame.
void scr_frame(std::int16_t top, std::int16_t left, std::int16_t bottom,
               std::int16_t right, std::int16_t style, std::int16_t attr);
// Characters only; attributes stay. Past column 80 the text goes on at
// column 1 of the next row; nothing is written past row 25, column 80. A
// wide glyph never straddles a row's end: a blank stands for it there.
void scr_puts(std::int16_t row, std::int16_t col, const char* text);
// The text starts cells / 2 columns left of col (cells: what it takes).
void scr_center(std::int16_t row, std::int16_t col, const char* text);
