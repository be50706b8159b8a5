// The video and BIOS functions of platform.h over the canvas, for the host
// backends: the canvas stands for video memory, and ports, the BIOS data
// and the interrupt flag have nothing behind them. The console read
// (INT 21h 08h) splits the backend's BIOS keys into its two reads.
#include <cstring>

#include "../platform.h"
#include "canvas.h"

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

}  // namespace

// ---- Video BIOS ------------------------------------------------------------

std::uint8_t plat_get_video_mode() { return TEXT_MODE; }
void plat_set_video_mode(std::uint8_t) {
    // Setting a mode clears the screen.
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        canvas.cells[2 * i] = ' ';
        canvas.cells[2 * i + 1] = 0x07;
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
void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
    std::uint16_t at = cursor_offset();
    std::uint32_t bytes = inside(at, count * 2u);
    for (std::uint32_t i = 0; i < bytes; i += 2) {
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
void plat_video_read(std::uint16_t, std::uint16_t offset, void* to, std::uint16_t bytes) {
    canvas_saving_cells();
    std::uint32_t n = inside(offset, bytes);
    if (n > 0) std::memcpy(to, canvas.cells + offset, n);
}
void plat_video_write(std::uint16_t, std::uint16_t offset, const void* from, std::uint16_t bytes) {
    std::uint32_t n = inside(offset, bytes);
    if (n > 0) std::memcpy(canvas.cells + offset, from, n);
    canvas_touched(offset, n);
}
void plat_video_poke(std::uint16_t, std::uint16_t offset, std::uint8_t byte) {
    if (inside(offset, 1) == 0) return;
    canvas.cells[offset] = byte;
    canvas_touched(offset, 1);
}
void plat_video_glyph(std::uint16_t seg, std::uint16_t offset, const char* glyph, std::uint16_t) {
    plat_video_poke(seg, offset, static_cast<std::uint8_t>(*glyph));
}
std::uint16_t plat_cell_block_bytes() { return 2; }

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
