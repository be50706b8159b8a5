// Where the box goes on the screen, and drawing it.
#pragma once

#include <cstdint>

struct BoxRect {
    std::int16_t top, left, bottom, right;   // the frame, inclusive
};

// Settles the top row and left column (centring, then the edge rules) for
// the accepted lines and returns the box's rectangle.
BoxRect place_box();
// The row of text line l (from 0) in the box; l = text_count is the row
// after the last, where a gauge's bar stands.
std::int16_t line_row(const BoxRect& box, std::int16_t l);
// The column on which the texts are centred.
std::int16_t line_centre(const BoxRect& box);
// The colour of text line l (from 0) on the box's background.
std::int16_t line_attr(std::int16_t l);
// The colour of the first line turned round, for a field or a bar on it:
// reverse video on a monochrome display.
std::int16_t reversed_line_attr();
// Clears and frames the rectangle, adds the shadow, paints each line's
// colour and its highlights, then writes the texts.
void draw_box(const BoxRect& box);
