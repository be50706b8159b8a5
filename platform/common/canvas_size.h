// The size of the host backends' canvas: the PC's 80 x 25 text screen.
#pragma once

constexpr int CANVAS_ROWS = 25;
constexpr int CANVAS_COLS = 80;
constexpr int CANVAS_CELLS = CANVAS_ROWS * CANVAS_COLS;
constexpr int CANVAS_BYTES = CANVAS_CELLS * 2;  // character, attribute
