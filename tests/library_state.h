// The screen library's process-wide state as a program finds it at start,
// for test fixtures that run many programs in one process.
#pragma once

#include "../screen/cells.h"
#include "../screen/cursor_keys.h"
#include "../screen/dialog.h"

inline void reset_library_state() {
    scr_video_seg = 0xB800;
    scr_retrace_sync = false;
    cur_saved_start = -1;
    cur_saved_end = -1;
    box_attr = 0x70;
    hotkey_attr = 0x7F;
    bar_attr = 0x07;
}
