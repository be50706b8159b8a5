// What the terminal shows of the 80 x 25 canvas, and the bytes that bring
// it up to date: a diff of the canvas against the terminal, one run of
// escape sequences for the whole frame.
#pragma once

#include <cstdint>
#include <string>

#include "../common/canvas_size.h"
#include "../common/locale_text.h"
#include "../common/mono_attr.h"

struct TermView {
    // Output encoding: UTF-8 glyphs, or (utf8 false) the locale's
    // character set through locale, or with no locale ASCII stand-ins;
    // 16 ANSI colours or 24-bit colour with the VGA palette.
    bool utf8 = true;
    LocaleText* locale = nullptr;
    bool truecolor = false;
    // No colour at all: each attribute shows as a monochrome display would
    // show it (reverse video, bright, underlined, blinking); see mono_attr.h.
    bool mono = false;
    // The terminal's size, and where the canvas's top left cell stands
    // on it (0-based; negative when the canvas starts above or left of
    // the terminal). Canvas cells outside the terminal are not drawn.
    int rows = CANVAS_ROWS, cols = CANVAS_COLS;
    int origin_row = 0, origin_col = 0;
    // Per canvas cell: what the terminal shows there, whether that is
    // known, and whether the program has written the cell at all (a cell
    // it never wrote is left as the terminal shows it).
    std::uint8_t shown[CANVAS_BYTES] = {};
    std::uint16_t shown_glyph[CANVAS_CELLS] = {};   // glyph numbers, as the canvas's
    bool known[CANVAS_CELLS] = {};
    bool touched[CANVAS_CELLS] = {};
    // The terminal's state as the last output left it; -1 when unknown.
    int attr = -1;
    int cursor_row = -1, cursor_col = -1;  // terminal coordinates
    bool cursor_visible = true;
};

// Appends the bytes that make the terminal show every touched canvas cell
// whose shown content differs or is unknown; nothing when none does.
// glyphs holds each cell's glyph number (glyph_pool.h), or is null for
// none. A wide glyph is written at its left cell, which the cursor then
// leaves by two; its right cell is never written on its own.
void render_changes(TermView& view, const std::uint8_t* canvas, const std::uint16_t* glyphs,
                    std::string& out);
inline void render_changes(TermView& view, const std::uint8_t* cells, std::string& out) {
    render_changes(view, cells, nullptr, out);
}

// Clears the whole terminal to black and takes every canvas cell as a
// blank in attribute 07h, so that the next frame draws only the rest.
void render_clear(TermView& view, std::string& out);

// Puts the terminal cursor on canvas cell (row, col) and shows it, or
// hides it. A cell off the terminal goes to the nearest one on it.
void render_cursor(TermView& view, int row, int col, bool visible, std::string& out);


// The SGR parameters that set an attribute in full (for tests and the
// exit path).
std::string sgr_of_attr(const TermView& view, int attr);
