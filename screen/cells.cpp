#include "cells.h"

#include "../platform/platform.h"
#include "text.h"

std::uint16_t scr_video_seg = 0xB800;
bool scr_retrace_sync = false;

namespace {

constexpr std::uint16_t CGA_STATUS = 0x3DA;
constexpr std::uint16_t CGA_MODE = 0x3D8;
constexpr std::uint8_t STATUS_RETRACE = 0x01;    // horizontal or vertical
constexpr std::uint8_t STATUS_VERTICAL = 0x08;
constexpr std::uint8_t MODE_TEXT80_BLANKED = 0x25;
constexpr std::int16_t ROW_BYTES = SCREEN_COLS * 2;

// On a CGA, block transfers run with the display blanked, started in a
// vertical retrace so the switch-off does not show as snow.
void scr_block_begin() {
    if (!scr_retrace_sync) return;
    while ((plat_in_port(CGA_STATUS) & STATUS_VERTICAL) == 0) {
    }
    plat_out_port(CGA_MODE, MODE_TEXT80_BLANKED);
}

void scr_block_end() {
    if (!scr_retrace_sync) return;
    plat_out_port(CGA_MODE, plat_bios_crt_mode());
}

// A rectangle cut to the screen; empty when nothing of it is on the screen.
struct Span {
    std::int16_t top, left, bottom, right;
    bool empty() const { return top > bottom || left > right; }
    std::uint16_t cols() const { return static_cast<std::uint16_t>(right - left + 1); }
};

Span clip(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right) {
    Span s{top < 1 ? std::int16_t(1) : top, left < 1 ? std::int16_t(1) : left,
           bottom > SCREEN_ROWS ? SCREEN_ROWS : bottom,
           right > SCREEN_COLS ? SCREEN_COLS : right};
    return s;
}

std::uint16_t offset_of(std::int16_t row, std::int16_t col) {
    return static_cast<std::uint16_t>(scr_cell_offset(row, col));
}

// Stores word into the cells of one row from col to col + count - 1,
// skipping whatever lies off the screen.
void fill_run(std::int16_t row, std::int16_t col, std::int16_t count, std::uint16_t word) {
    if (row < 1 || row > SCREEN_ROWS) return;
    std::int16_t last = static_cast<std::int16_t>(col + count - 1);
    if (col < 1) col = 1;
    if (last > SCREEN_COLS) last = SCREEN_COLS;
    if (col > last) return;
    plat_video_fill(scr_video_seg, offset_of(row, col), word,
                    static_cast<std::uint16_t>(last - col + 1));
}

// What walk_rows does to each row.
enum class RowJob : std::uint8_t { fill, paint, save, restore };

// Each row of the rectangle's on-screen part: filled with word (character
// and attribute), painted with the attribute in word's low byte, or copied
// between the screen and a cell block laid out for the whole rectangle.
// One walk for the four keeps one copy of the clipping and the loop.
void walk_rows(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
               RowJob job, std::uint16_t word, std::uint8_t* block) {
    Span s = clip(top, left, bottom, right);
    if (s.empty()) return;
    std::uint16_t cell = plat_cell_block_bytes();
    std::uint16_t block_row = static_cast<std::uint16_t>((right - left + 1) * cell);
    std::uint16_t at = static_cast<std::uint16_t>((s.top - top) * block_row + (s.left - left) * cell);
    std::uint16_t video = offset_of(s.top, s.left);
    std::uint16_t bytes = static_cast<std::uint16_t>(s.cols() * cell);
    scr_block_begin();
    for (std::int16_t row = s.top; row <= s.bottom; ++row) {
        if (job == RowJob::fill)
            plat_video_fill(scr_video_seg, video, word, s.cols());
        else if (job == RowJob::paint)
            plat_video_paint(scr_video_seg, video, static_cast<std::uint8_t>(word), s.cols());
        else if (job == RowJob::save)
            plat_video_read(scr_video_seg, video, block + at, bytes);
        else
            plat_video_write(scr_video_seg, video, block + at, bytes);
        video = static_cast<std::uint16_t>(video + ROW_BYTES);
        at = static_cast<std::uint16_t>(at + block_row);
    }
    scr_block_end();
}

// Stores a glyph at offset, unless that lies before the screen; on a CGA
// at the start of a retrace interval, where it cannot show as snow.
void text_store(std::int16_t offset, const char* glyph, std::uint16_t bytes) {
    if (offset < 0) return;
    std::uint16_t at = static_cast<std::uint16_t>(offset);
    if (!scr_retrace_sync) {
        plat_video_glyph(scr_video_seg, at, glyph, bytes);
        return;
    }
    plat_interrupts_off();
    while ((plat_in_port(CGA_STATUS) & STATUS_RETRACE) != 0) {
    }
    while ((plat_in_port(CGA_STATUS) & STATUS_RETRACE) == 0) {
    }
    plat_video_glyph(scr_video_seg, at, glyph, bytes);
    plat_interrupts_on();
}

}  // namespace

std::int16_t scr_cell_offset(std::int16_t row, std::int16_t col) {
    return static_cast<std::int16_t>(row * 160 + col * 2 - 162);
}

void scr_init() {
    std::uint8_t mode = plat_get_video_mode();
    if (mode != 2 && mode != 3 && mode != 7) plat_set_video_mode(3);
    plat_select_page(0);
    bool ega_or_vga = plat_ega_info() != 0x10;
    if (plat_get_video_mode() == 7) {
        scr_video_seg = 0xB000;
    } else if (!ega_or_vga) {
        scr_retrace_sync = true;
    }
}

void scr_fill(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::int16_t ch, std::int16_t attr) {
    walk_rows(top, left, bottom, right, RowJob::fill,
              static_cast<std::uint16_t>(((attr & 0xFF) << 8) | (ch & 0xFF)), nullptr);
}

void scr_paint(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
               std::int16_t attr) {
    walk_rows(top, left, bottom, right, RowJob::paint, static_cast<std::uint16_t>(attr & 0xFF), nullptr);
}

void scr_save(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::uint8_t* block) {
    walk_rows(top, left, bottom, right, RowJob::save, 0, block);
}

// The block is only read: walk_rows writes through its pointer only when saving.
void scr_restore(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                 const std::uint8_t* block) {
    walk_rows(top, left, bottom, right, RowJob::restore, 0, const_cast<std::uint8_t*>(block));
}

void scr_frame(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
               std::int16_t style, std::int16_t attr) {
    if (bottom - top < 2 || right - left < 1) return;
    // Per style, the top, inner and bottom rows: left end, the line
    // between (none on inner rows) and right end.
    static const std::uint8_t lines[2][3][3] = {
        {{0xC9, 0xCD, 0xBB}, {0xBA, 0, 0xBA}, {0xC8, 0xCD, 0xBC}},   // double
        {{0xDA, 0xC4, 0xBF}, {0xB3, 0, 0xB3}, {0xC0, 0xC4, 0xD9}},   // single
    };
    std::uint16_t a = static_cast<std::uint16_t>((attr & 0xFF) << 8);
    std::int16_t inner = static_cast<std::int16_t>(right - left - 1);
    scr_block_begin();
    // Only the rows on the screen: the others would be clipped anyway.
    std::int16_t last = bottom > SCREEN_ROWS ? SCREEN_ROWS : bottom;
    // The left end, the line between and the right end of a row.
    const std::int16_t from[3] = {left, static_cast<std::int16_t>(left + 1), right};
    const std::int16_t count[3] = {1, inner, 1};
    for (std::int16_t row = top < 1 ? std::int16_t(1) : top; row <= last; ++row) {
        const std::uint8_t* g = lines[style == 0 ? 0 : 1][row == top ? 0 : row == bottom ? 2 : 1];
        for (std::int16_t part = 0; part < 3; ++part)
            if (g[part] != 0) fill_run(row, from[part], count[part], a | g[part]);
    }
    scr_block_end();
}

// A wide glyph at column 80 leaves a blank there, and the text goes on at
// the next row; one that starts before the screen leaves a blank in its
// second cell.
void scr_puts(std::int16_t row, std::int16_t col, const char* text) {
    std::int16_t offset = scr_cell_offset(row, col);
    std::uint8_t cells;
    for (std::uint16_t bytes; (bytes = plat_glyph(text, &cells)) != 0; text += bytes) {
        if (cells == 0) continue;
        if (offset >= SCREEN_ROWS * ROW_BYTES) return;
        if (cells == 2 && offset < 0) {
            text_store(static_cast<std::int16_t>(offset + 2), " ", 1);
        } else if (cells == 2 && offset % ROW_BYTES == ROW_BYTES - 2) {
            text_store(offset, " ", 1);
            cells = 1;
        } else {
            text_store(offset, text, bytes);
        }
        offset = static_cast<std::int16_t>(offset + 2 * cells);
    }
}

void scr_center(std::int16_t row, std::int16_t col, const char* text) {
    // Unsigned, as a count of cells is never negative: halved by a shift.
    std::uint16_t cells = static_cast<std::uint16_t>(str_cells(text));
    scr_puts(row, static_cast<std::int16_t>(col - cells / 2u), text);
}
