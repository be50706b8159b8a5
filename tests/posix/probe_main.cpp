// A small program on the terminal backend, for the end-to-end tests of the
// backend itself: it draws a box, waits for a key, and ends with the key's
// character or scan code as its exit status. After "w" it opens a window
// that it takes away again, as an error box does.
#include "../../platform/platform.h"
#include "../../platform/common/program_style.h"
#include "../../screen/cells.h"
#include "../../screen/cursor_keys.h"
#include "../../screen/window.h"

const ProgramStyle program_style = {"probe", false};
const char program_usage_text[] = "probe: no help\n";
const char program_version_text[] = "probe 0\n";

void program_main() {
    kbd_flush();
    scr_init();
    std::int16_t row, col, start, end;
    cur_get(&row, &col, &start, &end);
    cur_hide();
    win_draw(3, 10, 7, 40, 0x1F, FRAME_DOUBLE, 0x1E);
    scr_puts(5, 12, "probe: press a key");
    std::int16_t key = kbd_getkey();
    if (key == 'w') {
        Window* w = win_open(10, 20, 14, 60, 1, 0x4E, FRAME_SINGLE, 0x4F);
        scr_puts(12, 22, "a window: press a key");
        kbd_getkey();
        win_close(w);
        key = kbd_getkey();
    }
    scr_puts(6, 12, key >= 256 ? "got a scan key" : "got a character");
    cur_goto(row, col);
    cur_show();
    plat_exit(static_cast<std::int16_t>(key >= 256 ? key - 256 : key));
}
