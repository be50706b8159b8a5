// The mouse through its driver (INT 33h): clicks of the left button, in
// text cells. Without a driver there is no mouse and nothing happens.
#include "../platform.h"
#include "dos_internal.h"

namespace {

std::int8_t driver = 0;  // 0: not asked yet, 1: there, -1: none
bool cursor_shown = false;

// Function AX of the driver, BX = 0; the registers it returns.
Registers* mouse(std::uint16_t function) { return mouse_call(call_registers(function)); }

// A driver is there when vector 33h points somewhere and the reset
// (function 0) answers AX = FFFFh. The reset also hides the driver's
// cursor and forgets earlier presses.
bool driver_there() {
    if (driver == 0) {
        std::uint32_t vector;
        far_copy_in(0, 0x33 * 4, &vector, sizeof vector);
        driver = vector != 0 && mouse(0)->ax == 0xFFFF ? 1 : -1;
    }
    return driver > 0;
}

}  // namespace

// The driver draws its cursor into video memory: shown only during the
// wait, when the program neither draws nor saves cells.
void plat_mouse_wait(bool on) {
    if (on == cursor_shown || (on && !driver_there())) return;
    cursor_shown = on;
    mouse(on ? 1 : 2);  // show, hide the cursor
}

bool plat_mouse_read(PlatMouse* event) {
    if (!cursor_shown) return false;
    // 05h, BX = 0: presses of the left button since the last call, and
    // where the last one was, in pixels (8 to a text cell)
    Registers* r = mouse(5);
    if (r->bx == 0) return false;
    *event = {MOUSE_CLICK, static_cast<std::uint8_t>(r->dx >> 3),
              static_cast<std::uint8_t>(r->cx >> 3)};
    return true;
}
