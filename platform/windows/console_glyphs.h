// A canvas glyph (a grapheme cluster in UTF-8) as console cells hold it:
// one UTF-16 unit a cell. Pure, so that the host's tests can run it.
#pragma once

#include <cstdint>
#include <string>

// How the console shows a cell's character. A Windows console draws a
// wide character over the two cells that both hold it, marked as its
// leading and trailing halves. Wine's console on a Unix terminal writes
// every cell's character in turn and counts one column a cell: the right
// half holds a character that takes no column there (U+200B), so that the
// terminal's columns stay the cells'.
enum class ConsoleKind { WINDOWS, UNIX_TERMINAL };

// The wincon.h marks of a wide character's halves.
constexpr std::uint16_t CELL_LEADING = 0x0100;   // COMMON_LVB_LEADING_BYTE
constexpr std::uint16_t CELL_TRAILING = 0x0200;  // COMMON_LVB_TRAILING_BYTE
constexpr std::uint16_t NO_COLUMN = 0x200B;      // zero width space

struct ConsoleGlyph {
    std::uint16_t unit[2];   // the characters of the glyph's cell and, wide, its right one
    std::uint16_t marks[2];  // CELL_LEADING / CELL_TRAILING, or 0
    // The glyph is one character beyond UTF-16's single units (an emoji,
    // a rare CJK ideograph): the cells hold blanks, and on a Windows
    // console the pair is written as text over them (WriteConsoleW).
    std::uint16_t pair[2];
    bool as_text;
};

// The cluster of bytes bytes at utf8, taking cells cells (1 or 2), first
// composed (NFC: e + U+0301 is é). A cluster that stays several
// characters (a base with marks no precomposed letter has, an emoji with
// a joiner, a modifier or a variation selector, a flag) shows its first
// character: a cell holds no more. One beyond single units shows as
// U+FFFD on wine's terminal, which writes each unit of a cell alone.
ConsoleGlyph console_glyph(const char* utf8, std::size_t bytes, int cells, ConsoleKind kind);

// A console cell's character as a canvas glyph: its UTF-8 (U+FFFD for
// half of a surrogate pair, which a cell may hold) appended to out.
void console_unit_utf8(std::uint16_t unit, std::string& out);
