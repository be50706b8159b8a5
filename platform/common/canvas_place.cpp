/*
 * Works out canvas positions by plain arithmetic, one side at a time; follow_drawn joins the two
 * sides, taking its ranges from a DrawnArea.
 */
#include "canvas_place.h"

#include "canvas_size.h"

int follow_along(int origin, int size, int canvas_size, int first, int last) {
    if (size >= canvas_size || first > last) return origin;
    if (first + origin >= 0 && last + origin < size) return origin;
    int length = last - first + 1;
    // Size 60, canvas 80, cells 50 to 69: centring gives 20 - 50 = -30, which the limit below
    // raises to -20, so they stand at 30 to 49.
    int placed = length <= size ? (size - length) / 2 - first : -first;
    if (placed > 0) placed = 0;
    if (placed < size - canvas_size) placed = size - canvas_size;
    return placed;
}

DrawnArea drawn_area(const std::uint8_t* cells) {
    DrawnArea a = {CANVAS_ROWS, -1, CANVAS_COLS, -1};
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        std::uint8_t ch = cells[2 * i], attr = cells[2 * i + 1];
        // A blank on a coloured background counts as drawn; the blink bit (0x80) doesn't.
        if ((ch == ' ' || ch == 0) && (attr & 0x70) == 0) continue;
        int row = i / CANVAS_COLS, col = i % CANVAS_COLS;
        if (row < a.top) a.top = row;
        // Cells come row by row, so the latest row is the lowest.
        a.bottom = row;
        if (col < a.left) a.left = col;
        if (col > a.right) a.right = col;
    }
    return a;
}

int canvas_origin(int size, int canvas_size, bool centred) {
    return centred && size > canvas_size ? (size - canvas_size) / 2 : 0;
}

int start_cell(int start, int canvas_size) {
    if (start < 0) return 0;
    return start < canvas_size ? start : canvas_size - 1;
}

CanvasOrigin follow_drawn(CanvasOrigin origin, int rows, int cols, const DrawnArea& drawn) {
    return {follow_along(origin.row, rows, CANVAS_ROWS, drawn.top, drawn.bottom),
            follow_along(origin.col, cols, CANVAS_COLS, drawn.left, drawn.right)};
}
