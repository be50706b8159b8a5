#include "../../platform/common/canvas_place.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../platform/common/canvas_size.h"

namespace {

// Where the canvas starts on a display side of size cells, for the drawn
// cells first .. last: kept, centred, at the edge, never leaving a gap.
TEST(CanvasPlace, FollowAlongKeepsCentresOrEdgesTheDrawnCells) {
    struct Case {
        const char* what;
        int origin, size, canvas_size, first, last, placed;
    } cases[] = {
        {"a display as tall as the canvas", -3, 25, 25, 3, 10, -3},
        {"a taller one", 0, 30, 25, 3, 10, 0},
        {"nothing drawn", -5, 20, 25, 25, -1, -5},
        {"whole where it stands", -2, 20, 25, 5, 15, -2},
        {"cut at the bottom: centred", 0, 15, 25, 8, 17, -6},
        {"cut at the top: centred", -12, 15, 25, 8, 17, -6},
        {"longer than the display: from its first cell", 0, 15, 25, 2, 22, -2},
        {"centring would leave a gap at the top", -10, 20, 25, 1, 5, 0},
        {"centring would leave a gap at the bottom", 0, 20, 25, 10, 24, -5},
        {"a menu box on 60 columns", -30, 60, 80, 20, 59, -10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(follow_along(c.origin, c.size, c.canvas_size, c.first, c.last), c.placed) << c.what;
}

// Blanks on black are not drawn; a blank on a background colour is, and
// so is a character in black on black.
TEST(CanvasPlace, DrawnAreaSpansAllButBlanksOnBlack) {
    std::vector<std::uint8_t> cells(CANVAS_BYTES);
    auto put = [&](int row, int col, std::uint8_t ch, std::uint8_t attr) {
        cells[2 * (row * CANVAS_COLS + col)] = ch;
        cells[2 * (row * CANVAS_COLS + col) + 1] = attr;
    };
    for (int row = 0; row < CANVAS_ROWS; ++row)
        for (int col = 0; col < CANVAS_COLS; ++col) put(row, col, ' ', 0x07);
    put(0, 0, 0, 0x0F);     // code 0 on black: a blank
    put(24, 79, ' ', 0x8F);  // blinking bright on black: a blank still
    DrawnArea none = drawn_area(cells.data());
    EXPECT_GT(none.top, none.bottom);
    EXPECT_GT(none.left, none.right);

    put(3, 40, 'x', 0x00);
    put(10, 70, ' ', 0x10);
    put(7, 5, ' ', 0x70);
    DrawnArea a = drawn_area(cells.data());
    EXPECT_EQ(a.top, 3);
    EXPECT_EQ(a.bottom, 10);
    EXPECT_EQ(a.left, 5);
    EXPECT_EQ(a.right, 70);
}

}  // namespace
