// One program run on the terminal: the 80 x 25 canvas that the platform
// functions draw on as on video memory, the BIOS cursor over it, the keys,
// and the frames that show the canvas on the terminal.
#pragma once

#include <cstdint>

#include "../common/canvas.h"
#include "../common/session.h"
#include "term_view.h"

// Takes the terminal; false when there is none (nothing changed then).
bool session_start();

// The display, the keys, the mouse, NO_COLOR, standard output and the
// end as common/session.h has them, on the terminal; and:

// Bytes have arrived that are not a key yet (an Esc that may start a
// sequence).
bool session_input_pending();
