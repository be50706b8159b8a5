#include "../../platform/windows/console_mouse.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t LEFT = CONSOLE_LEFT_BUTTON, RIGHT = 0x0002;
constexpr std::uint32_t MOVED = 0x0001;
constexpr std::uint32_t WHEEL_AWAY = 120u << 16, WHEEL_TOWARDS = 0xFF88u << 16;  // +120, -120

struct MouseCase {
    ConsoleMouse m;        // buffer row and column, buttons, flags
    std::uint32_t held;    // the buttons of the event before
    bool event;            // an event of the program's
    std::uint8_t kind, row, col;
};

// The canvas lies at buffer row 100, column 20 (a console scrolled down,
// wider than the canvas), as the cases' origin.
const MouseCase mouse_cases[] = {
    {{105, 30, LEFT, 0}, 0, true, MOUSE_CLICK, 5, 10},              // a press
    {{100, 20, LEFT, 0}, 0, true, MOUSE_CLICK, 0, 0},               // the canvas's first cell
    {{124, 99, LEFT, 0}, 0, true, MOUSE_CLICK, 24, 79},             // its last
    {{105, 30, 0, 0}, LEFT, false, 0, 0, 0},                        // the release
    {{105, 30, LEFT, 0}, LEFT, false, 0, 0, 0},                     // still held, another button let go
    {{105, 30, LEFT | RIGHT, 0}, RIGHT, true, MOUSE_CLICK, 5, 10},  // left pressed beside the right
    {{105, 30, RIGHT, 0}, 0, false, 0, 0, 0},                       // the right button alone
    {{105, 30, LEFT, CONSOLE_DOUBLE_CLICK}, 0, true, MOUSE_CLICK, 5, 10},
    {{105, 30, LEFT, MOVED}, LEFT, false, 0, 0, 0},                 // a drag
    {{99, 30, LEFT, 0}, 0, false, 0, 0, 0},                         // above the canvas
    {{125, 30, LEFT, 0}, 0, false, 0, 0, 0},                        // below it
    {{105, 19, LEFT, 0}, 0, false, 0, 0, 0},                        // left of it
    {{105, 100, LEFT, 0}, 0, false, 0, 0, 0},                       // right of it
    {{105, 30, WHEEL_AWAY, CONSOLE_WHEELED}, 0, true, MOUSE_WHEEL_UP, 0, 0},
    {{0, 0, WHEEL_TOWARDS, CONSOLE_WHEELED}, 0, true, MOUSE_WHEEL_DOWN, 0, 0},  // anywhere
    {{105, 30, 0, CONSOLE_WHEELED}, 0, false, 0, 0, 0},             // no turn
};

TEST(ConsoleMouse, EventsBecomeTheProgramsOnTheCanvas) {
    for (const MouseCase& c : mouse_cases) {
        PlatMouse e = {0, 0, 0};
        bool got = program_mouse_of(c.m, c.held, 100, 20, &e);
        SCOPED_TRACE(testing::Message() << "row " << c.m.row << " col " << c.m.col << " buttons " << std::hex
                                        << c.m.buttons << " flags " << c.m.flags << " held " << c.held);
        ASSERT_EQ(got, c.event);
        if (!got) continue;
        EXPECT_EQ(e.kind, c.kind);
        if (c.kind == MOUSE_CLICK) {
            EXPECT_EQ(e.row, c.row);
            EXPECT_EQ(e.col, c.col);
        }
    }
}

}  // namespace
