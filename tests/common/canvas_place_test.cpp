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

// Both sides follow the drawing at once: a box cut on a 50 x 15 display
// is centred on it across and down; a side long enough keeps its origin.
TEST(CanvasPlace, FollowDrawnMovesEachSideOnItsOwn) {
    DrawnArea box = {8, 17, 20, 59};
    CanvasOrigin small = follow_drawn({0, 0}, 15, 50, box);
    EXPECT_EQ(small.row, -6);
    EXPECT_EQ(small.col, -15);
    CanvasOrigin wide = follow_drawn({0, -7}, 15, 80, box);
    EXPECT_EQ(wide.row, -6);
    EXPECT_EQ(wide.col, -7);
}

// The menu program's canvas is centred on a larger display, the box
// program's starts at its top left; a display smaller than the canvas
// starts it at the top left too, for follow_along to move.
TEST(CanvasPlace, CanvasOriginCentresOnlyWhereAskedAndRoomIsLeft) {
    struct Case {
        int size;
        bool centred;
        int origin;
    } cases[] = {
        {25, true, 0}, {50, true, 12}, {51, true, 13}, {20, true, 0}, {50, false, 0}, {20, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas_origin(c.size, CANVAS_ROWS, c.centred), c.origin) << c.size << " " << c.centred;
}

// The cursor's start stands for itself on the canvas; a start beyond it
// (a larger display, or above or left of a canvas laid further in) is
// the nearest cell at the canvas's edge.
TEST(CanvasPlace, StartCellIsTheStartKeptOnTheCanvas) {
    struct Case {
        int start, cell;
    } cases[] = {{0, 0}, {12, 12}, {79, 79}, {80, 79}, {200, 79}, {-1, 0}, {-30, 0}};
    for (const Case& c : cases) EXPECT_EQ(start_cell(c.start, CANVAS_COLS), c.cell) << c.start;
}

}  // namespace
