// The video and BIOS functions of platform.h over the canvas, for the host
// backends: the canvas stands for video memory, and ports, the BIOS data
// and the interrupt flag have nothing behind them. The console read
// (INT 21h 08h) splits the backend's BIOS keys into its two reads.
#include <cstring>

#include "../platform.h"
#include "canvas.h"
#include "cp437.h"

Canvas canvas;

namespace {

constexpr std::uint8_t TEXT_MODE = 3;        // 80 x 25 colour text
constexpr std::uint8_t VGA_PRESENT = 0x00;   // BL after INT 10h 12h: not 10h
constexpr std::uint8_t CGA_MODE_TEXT80 = 0x29;

int console_scan = -1;  // the second read of a key without a character

// The part of a store that lies inside the canvas.
std::uint32_t inside(std::uint16_t offset, std::uint32_t bytes) {
    if (offset >= CANVAS_BYTES) return 0;
    std::uint32_t room = static_cast<std::uint32_t>(CANVAS_BYTES - offset);
    return bytes < room ? bytes : room;
}

std::uint16_t cursor_offset() { return static_cast<std::uint16_t>(canvas.cursor_row * 160 + canvas.cursor_col * 2); }

bool wide_head(int cell) {
    std::uint16_t g = canvas.glyphs[cell];
    return g != 0 && !glyph_is_tail(g) && glyph_cells(g) == 2;
}

// The cell holds a wide glyph and the next one its right half.
bool whole_pair(int cell) {
    return wide_head(cell) && cell % CANVAS_COLS != CANVAS_COLS - 1 &&
           canvas.glyphs[cell + 1] == (canvas.glyphs[cell] | GLYPH_TAIL);
}

void set_cell(int cell, std::uint8_t ch, std::uint16_t glyph) {
    canvas.cells[2 * cell] = ch;
    canvas.glyphs[cell] = glyph;
    canvas_touched(static_cast<std::uint16_t>(2 * cell), 2);
}

void blank_cell(int cell) { set_cell(cell, ' ', 0); }

// Before a store into the cell: the other half of a wide glyph there
// becomes a blank, and the cell holds its own byte's glyph.
void break_pair(int cell) {
    if (glyph_is_tail(canvas.glyphs[cell]) && cell > 0 && whole_pair(cell - 1)) blank_cell(cell - 1);
    if (whole_pair(cell)) blank_cell(cell + 1);
    canvas.glyphs[cell] = 0;
}

// The store of cells first .. last (a fill or a block) breaks the pairs
// that cross its ends; those inside it it overwrites whole.
void break_pairs(int first, int last) {
    if (first > last) return;
    break_pair(first);
    if (last != first) break_pair(last);
    for (int i = first; i <= last; ++i) canvas.glyphs[i] = 0;
}

bool blank_without_glyph(int cell) { return canvas.cells[2 * cell] == ' ' && canvas.glyphs[cell] == 0; }

// After the cells first .. last of one row came back from a block: a wide
// glyph cut by the block's end gets its other half back where the store
// that cut it left a blank there, else becomes a blank itself; so does a
// half outside the block whose other half the block replaced.
void mend_pairs(int first, int last) {
    bool row_start = first % CANVAS_COLS == 0, row_end = last % CANVAS_COLS == CANVAS_COLS - 1;
    if (!row_start && wide_head(first - 1) && !whole_pair(first - 1)) blank_cell(first - 1);
    std::uint16_t g = canvas.glyphs[first];
    if (glyph_is_tail(g) && !(!row_start && whole_pair(first - 1))) {
        if (!row_start && blank_without_glyph(first - 1))
            set_cell(first - 1, GLYPH_STAND_IN, static_cast<std::uint16_t>(g & ~GLYPH_TAIL));
        else
            blank_cell(first);
    }
    if (!row_end && glyph_is_tail(canvas.glyphs[last + 1]) && !whole_pair(last)) blank_cell(last + 1);
    if (wide_head(last) && !whole_pair(last)) {
        if (!row_end && blank_without_glyph(last + 1))
            set_cell(last + 1, GLYPH_STAND_IN, static_cast<std::uint16_t>(canvas.glyphs[last] | GLYPH_TAIL));
        else
            blank_cell(last);
    }
}

}  // namespace

// ---- Video BIOS ------------------------------------------------------------

std::uint8_t plat_get_video_mode() { return TEXT_MODE; }
void plat_set_video_mode(std::uint8_t) {
    // Setting a mode clears the screen.
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        canvas.cells[2 * i] = ' ';
        canvas.cells[2 * i + 1] = 0x07;
        canvas.glyphs[i] = 0;
    }
    canvas_touched(0, CANVAS_BYTES);
}
void plat_select_page(std::uint8_t) {}
std::uint8_t plat_ega_info() { return VGA_PRESENT; }
void plat_set_cursor_type(std::uint8_t start, std::uint8_t end) {
    canvas.cursor_start = start;
    canvas.cursor_end = end;
}
void plat_set_cursor_pos(std::uint8_t row, std::uint8_t col) {
    canvas.cursor_row = row < CANVAS_ROWS ? row : CANVAS_ROWS - 1;
    canvas.cursor_col = col < CANVAS_COLS ? col : CANVAS_COLS - 1;
}
void plat_get_cursor(std::uint8_t* row, std::uint8_t* col, std::uint8_t* start, std::uint8_t* end) {
    *row = canvas.cursor_row;
    *col = canvas.cursor_col;
    *start = canvas.cursor_start;
    *end = canvas.cursor_end;
}
std::uint16_t plat_read_char_attr() {
    std::uint16_t at = cursor_offset();
    return static_cast<std::uint16_t>(canvas.cells[at] | (canvas.cells[at + 1] << 8));
}
// A cell that already holds ch keeps its glyph: reading a cell and
// writing its character back with another attribute recolours it.
void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
    std::uint16_t at = cursor_offset();
    std::uint32_t bytes = inside(at, count * 2u);
    for (std::uint32_t i = 0; i < bytes; i += 2) {
        if (canvas.cells[at + i] != ch) break_pair(static_cast<int>((at + i) / 2));
        canvas.cells[at + i] = ch;
        canvas.cells[at + i + 1] = attr;
    }
    canvas_touched(at, bytes);
}
// The area outside the canvas is the display's own.
void plat_set_border(std::uint8_t) {}

// ---- Ports, BIOS data, interrupts: nothing behind them here ----------------

std::uint8_t plat_in_port(std::uint16_t) { return 0; }
void plat_out_port(std::uint16_t, std::uint8_t) {}
std::uint8_t plat_bios_crt_mode() { return CGA_MODE_TEXT80; }
void plat_interrupts_off() {}
void plat_interrupts_on() {}

// ---- Video buffer ----------------------------------------------------------

void plat_video_fill(std::uint16_t, std::uint16_t offset, std::uint16_t word, std::uint16_t count) {
    std::uint32_t bytes = inside(offset, count * 2u) & ~1u;
    break_pairs(offset / 2, static_cast<int>((offset + bytes) / 2) - 1);
    for (std::uint32_t i = 0; i < bytes; i += 2) {
        canvas.cells[offset + i] = static_cast<std::uint8_t>(word & 0xFF);
        canvas.cells[offset + i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    canvas_touched(offset, bytes);
}
void plat_video_paint(std::uint16_t, std::uint16_t offset, std::uint8_t attr, std::uint16_t count) {
    std::uint32_t bytes = inside(offset, count * 2u) & ~1u;
    for (std::uint32_t i = 0; i < bytes; i += 2) canvas.cells[offset + i + 1] = attr;
    canvas_touched(offset, bytes);
}
// Blocks hold CANVAS_BLOCK_CELL bytes a cell; offset counts the canvas's
// two a cell, from a cell's start.
void plat_video_read(std::uint16_t, std::uint16_t offset, void* to, std::uint16_t bytes) {
    canvas_saving_cells();
    std::uint32_t n = inside(offset, bytes / CANVAS_BLOCK_CELL * 2u) / 2;
    std::uint8_t* block = static_cast<std::uint8_t*>(to);
    for (std::uint32_t i = 0, cell = offset / 2u; i < n; ++i, ++cell, block += CANVAS_BLOCK_CELL) {
        block[0] = canvas.cells[2 * cell];
        block[1] = canvas.cells[2 * cell + 1];
        block[2] = static_cast<std::uint8_t>(canvas.glyphs[cell] & 0xFF);
        block[3] = static_cast<std::uint8_t>(canvas.glyphs[cell] >> 8);
    }
}
void plat_video_write(std::uint16_t, std::uint16_t offset, const void* from, std::uint16_t bytes) {
    std::uint32_t n = inside(offset, bytes / CANVAS_BLOCK_CELL * 2u) / 2;
    if (n == 0) return;
    int first = offset / 2;
    break_pairs(first, first + static_cast<int>(n) - 1);
    const std::uint8_t* block = static_cast<const std::uint8_t*>(from);
    for (std::uint32_t i = 0, cell = offset / 2u; i < n; ++i, ++cell, block += CANVAS_BLOCK_CELL) {
        canvas.cells[2 * cell] = block[0];
        canvas.cells[2 * cell + 1] = block[1];
        canvas.glyphs[cell] = static_cast<std::uint16_t>(block[2] | block[3] << 8);
    }
    canvas_touched(offset, n * 2);
    mend_pairs(first, first + static_cast<int>(n) - 1);
}
void plat_video_poke(std::uint16_t, std::uint16_t offset, std::uint8_t byte) {
    if (inside(offset, 1) == 0) return;
    if (offset % 2 == 0) break_pair(offset / 2);
    canvas.cells[offset] = byte;
    canvas_touched(offset, 1);
}
// A glyph code page 437 has is stored as its byte; another gets its pool
// number, and a wide one the next cell of its row as its right half (at a
// row's last column, where that can't be, a blank stands for it).
void plat_video_glyph(std::uint16_t seg, std::uint16_t offset, const char* glyph, std::uint16_t bytes) {
    std::uint32_t cp;
    if (bytes == 1 || (utf8_decode(glyph, bytes, &cp) == bytes && unicode_to_cp437(cp) > 0)) {
        plat_video_poke(seg, offset, bytes == 1 ? static_cast<std::uint8_t>(*glyph)
                                                : static_cast<std::uint8_t>(unicode_to_cp437(cp)));
        return;
    }
    if (inside(offset, 2) < 2 || offset % 2 != 0) return;
    int cell = offset / 2;
    std::uint8_t cells;
    plat_glyph(glyph, &cells);
    bool wide = cells == 2;
    if (wide && cell % CANVAS_COLS == CANVAS_COLS - 1) {
        plat_video_poke(seg, offset, ' ');
        return;
    }
    std::uint16_t id = glyph_intern(glyph, bytes, wide ? 2 : 1);
    break_pair(cell);
    canvas.cells[offset] = GLYPH_STAND_IN;
    canvas.glyphs[cell] = id;
    if (id == 0 || !wide) {
        canvas_touched(offset, 1);
        return;
    }
    break_pair(cell + 1);
    canvas.cells[offset + 2] = GLYPH_STAND_IN;
    canvas.glyphs[cell + 1] = static_cast<std::uint16_t>(id | GLYPH_TAIL);
    canvas_touched(offset, 3);
}
std::uint16_t plat_cell_block_bytes() { return CANVAS_BLOCK_CELL; }

// ---- DOS console read ------------------------------------------------------

bool console_read_pending() { return console_scan >= 0; }

std::uint8_t plat_console_read() {
    if (console_scan >= 0) {
        std::uint8_t scan = static_cast<std::uint8_t>(console_scan);
        console_scan = -1;
        return scan;
    }
    std::uint16_t key = plat_read_key();
    std::uint8_t ch = static_cast<std::uint8_t>(key & 0xFF);
    if (ch == 0) console_scan = key >> 8;
    return ch;
}
