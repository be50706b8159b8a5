// Where the 80 x 25 canvas stands on a display: centred on a larger one
// where the program owns the display, and on a smaller one so that what
// the program draws is whole on the display whenever it fits; and the
// canvas cell that stands for the cursor's start.
#pragma once

#include <cstdint>

// Where the canvas starts along one side of a display smaller than it
// (origin: its first cell's place on the display, 0 or below): the drawn
// cells first .. last stay where they are if they are whole on the
// display; otherwise they are centred on it when they fit, or start at its
// edge when they do not. The canvas never leaves a gap at an edge. A side
// at least as long as the canvas's, or nothing drawn, keeps origin.
int follow_along(int origin, int size, int canvas_size, int first, int last);

// The rows and columns of the canvas's cells (character, attribute pairs)
// that are drawn: all but blanks on black. Nothing drawn: first above last.
struct DrawnArea {
    int top, bottom, left, right;
};
DrawnArea drawn_area(const std::uint8_t* cells);

// Where the canvas's first cell stands on a display (rows x cols), 0 or
// below on a side shorter than the canvas's.
struct CanvasOrigin {
    int row, col;
};
// follow_along on both sides, for the drawn area.
CanvasOrigin follow_drawn(CanvasOrigin origin, int rows, int cols, const DrawnArea& drawn);

// Where the canvas starts along one side of a display (0-based, from the
// display's first cell): centred on a longer side where centred, else at
// the start.
int canvas_origin(int size, int canvas_size, bool centred);

// The canvas cell (along one side) that stands for where the display's
// cursor stood at the start, counted from the canvas's first cell: the
// cell itself, or the nearest edge cell for a start off the canvas.
int start_cell(int start, int canvas_size);
