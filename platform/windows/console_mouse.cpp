#include "console_mouse.h"

#include "../common/canvas_size.h"

bool program_mouse_of(const ConsoleMouse& m, std::uint32_t held, int origin_row, int origin_col,
                      PlatMouse* event) {
    if (m.flags & CONSOLE_WHEELED) {
        // The turn is a signed 16-bit count: above 0 away from the user.
        auto turn = static_cast<std::int16_t>(m.buttons >> 16);
        if (turn == 0) return false;
        *event = {turn > 0 ? MOUSE_WHEEL_UP : MOUSE_WHEEL_DOWN, 0, 0};
        return true;
    }
    bool pressed = (m.buttons & CONSOLE_LEFT_BUTTON) && !(held & CONSOLE_LEFT_BUTTON);
    bool clicked = m.flags == 0 ? pressed : m.flags == CONSOLE_DOUBLE_CLICK && (m.buttons & CONSOLE_LEFT_BUTTON);
    int row = m.row - origin_row, col = m.col - origin_col;
    if (!clicked || row < 0 || row >= CANVAS_ROWS || col < 0 || col >= CANVAS_COLS) return false;
    *event = {MOUSE_CLICK, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col)};
    return true;
}
