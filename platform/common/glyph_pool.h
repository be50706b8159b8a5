// The glyphs of canvas cells beyond code page 437: each distinct glyph's
// UTF-8 (a grapheme cluster) kept once for the run, by a number that a
// cell and a saved cell block hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Number 0 stands for the cell's character byte as a code page 437
// character. The right cell of a wide glyph holds the glyph's number with
// GLYPH_TAIL added, so that the glyph can be told from it alone.
constexpr std::uint16_t GLYPH_TAIL = 0x8000;
inline bool glyph_is_tail(std::uint16_t g) { return (g & GLYPH_TAIL) != 0; }

// The number of a glyph of bytes bytes taking cells cells (1 or 2); the
// same glyph gets the same number. 0 once the pool holds as many as it can.
std::uint16_t glyph_intern(const char* utf8, std::size_t bytes, int cells);
// A glyph's UTF-8 and cells; for 0 and a right half an empty text of 1 cell.
const std::string& glyph_utf8(std::uint16_t id);
int glyph_cells(std::uint16_t id);
