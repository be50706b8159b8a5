// Draws a window, a frame and an error box on the simulated screen and
// prints the screen as text, the way the unit tests see it.
#include <cstdio>

#include "../platform/sim/sim.h"
#include "../screen/cells.h"
#include "../screen/dialog.h"
#include "../screen/window.h"

namespace {

void print_screen(const char* caption) {
    std::printf("%s\n", caption);
    for (int row = 1; row <= 25; ++row) std::printf("|%s|\n", sim_text(row).c_str());
}

}  // namespace

int main() {
    sim_reset();
    scr_init();
    scr_fill(1, 1, 25, 80, 0xB0, 0x17);
    win_open(3, 10, 8, 40, 1, 0x1E, 0, 0x1E);
    scr_center(5, 25, "A window over the screen");
    box_attr = 0x4E;
    hotkey_attr = 0x4F;
    SimResult r = sim_run([] { error_box("Couldn't Find MAIN.MNU"); });
    print_screen(r.out_of_keys ? "The error box, waiting for Enter:" : "?");
    return 0;
}
