// The DOS text screen as the end-to-end tests read it back, from DOSBox
// (VDUMP) or from QEMU (the monitor's copy of video memory and the BIOS
// data area): the 80 x 25 text buffer, the video mode, the cursor and the
// border colour.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DosScreen {
    std::vector<std::uint8_t> bytes;  // 4006 when read

    bool valid() const { return bytes.size() == 4006; }
    // Characters of row (1-25) from left to right (1-80) as UTF-8 glyphs.
    std::string text(int row, int left = 1, int right = 80) const;
    // Attributes as two hex digits a cell, blank-separated.
    std::string attrs(int row, int left = 1, int right = 80) const;
    std::uint8_t character(int row, int col) const;
    std::uint8_t attr(int row, int col) const;
    // The row (1-25) that holds the UTF-8 text, or 0.
    int row_of(const std::string& utf8) const;
    bool shows(const std::string& utf8) const { return row_of(utf8) != 0; }
    // The 4000 bytes of the text buffer.
    std::vector<std::uint8_t> cells() const;
    int mode() const { return bytes[4000]; }
    int cursor_row() const { return bytes[4001] + 1; }  // 1-based
    int cursor_col() const { return bytes[4002] + 1; }
    int cursor_start() const { return bytes[4003]; }
    int cursor_end() const { return bytes[4004]; }
    int border() const { return bytes[4005]; }          // 255: not known
};
