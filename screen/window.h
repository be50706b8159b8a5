// Windows: rectangles that save the cells beneath them when they open and
// put them back when they close.
#pragma once

#include <cstdint>

struct Window {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
    std::uint8_t* cells;   // the cells beneath, as a cell block
};

// Frame styles.
constexpr std::int16_t FRAME_DOUBLE = 0;
constexpr std::int16_t FRAME_SINGLE = 1;
constexpr std::int16_t FRAME_NONE = 2;

// Clears the rectangle to blanks in fill_attr and, unless style is 2,
// frames it in frame_attr.
void win_draw(std::int16_t top, std::int16_t left, std::int16_t bottom,
              std::int16_t right, std::int16_t fill_attr, std::int16_t style,
              std::int16_t frame_attr = 0);
// Saves the rectangle; with draw not 0 also draws the box. Never returns
// null: out of memory ends the program with exit code 1.
Window* win_open(std::int16_t top, std::int16_t left, std::int16_t bottom,
                 std::int16_t right, std::int16_t draw, std::int16_t fill_attr = 0,
                 std::int16_t style = FRAME_NONE, std::int16_t frame_attr = 0);
// Restores and frees the window; returns null to store over the caller's
// reference. A null window changes nothing.
Window* win_close(Window* window);
