#include "window.h"

#include "../platform/platform.h"
#include "cells.h"

namespace {

[[noreturn]] void out_of_window_memory() {
    static const char message[] = "Not enough memory to open window\n";
    plat_write_stdout(message, sizeof message - 1);
    plat_exit(1);
}

}  // namespace

void win_draw(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
              std::int16_t fill_attr, std::int16_t style, std::int16_t frame_attr) {
    scr_fill(top, left, bottom, right, ' ', fill_attr);
    if (style != FRAME_NONE) scr_frame(top, left, bottom, right, style, frame_attr);
}

Window* win_open(std::int16_t top, std::int16_t left, std::int16_t bottom, std::int16_t right,
                 std::int16_t draw, std::int16_t fill_attr, std::int16_t style,
                 std::int16_t frame_attr) {
    Window* w = static_cast<Window*>(plat_alloc(sizeof(Window)));
    if (w == nullptr) out_of_window_memory();
    w->top = top;
    w->left = left;
    w->bottom = bottom;
    w->right = right;
    std::uint16_t bytes = static_cast<std::uint16_t>((right - left + 1) * plat_cell_block_bytes() *
                                                     (bottom - top + 1));
    w->cells = static_cast<std::uint8_t*>(plat_alloc(bytes));
    if (w->cells == nullptr) out_of_window_memory();
    scr_save(top, left, bottom, right, w->cells);
    if (draw != 0) win_draw(top, left, bottom, right, fill_attr, style, frame_attr);
    return w;
}

Window* win_close(Window* window) {
    if (window == nullptr) return nullptr;
    scr_restore(window->top, window->left, window->bottom, window->right, window->cells);
    plat_free(window->cells);
    plat_free(window);
    return nullptr;
}
