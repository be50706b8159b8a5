// zt's gauge: a bar under the box's texts that standard input moves, a
// line at a time, for a script that shows its progress.
#pragma once

#include <cstdint>

#include "box_layout.h"

// The bar's narrowest width: a short caption still gets a bar to read.
constexpr std::int16_t GAUGE_WIDTH_MIN = 30;

// Takes standard input for the gauge; false when it is the keyboard
// itself (or nothing to read), which can feed no gauge.
bool gauge_open();
// Draws the bar at 0 % and follows standard input to its end: a line that
// is a whole number from 0 to 100 moves the bar, any other line takes the
// place of the box's last text line (cut to the box's width).
void run_gauge(const BoxRect& box);
