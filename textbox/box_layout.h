// Where the box goes on the screen, and drawing it.
#pragma once

#include <cstdint>

struct BoxRect {
    std::int16_t top, left, bottom, right;   // the frame, inclusive
};

// Settles the top row and left column (centring, then the edge rules) for
// the accepted lines and returns the box's rectangle.
BoxRect place_box();
// Clears and frames the rectangle, adds the shadow, paints each line's
// colour and its highlights, then writes the texts.
void draw_box(const BoxRect& box);
