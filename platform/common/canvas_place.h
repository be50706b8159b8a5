// Where the 80 x 25 canvas stands on a display smaller than it, so that
// what the program draws is whole on the display whenever it fits.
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
