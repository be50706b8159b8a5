// One program run on a Windows console: the 80 x 25 canvas laid over the
// console's visible window, drawn with the console's own cell writes, the
// keys from its input records, and the console put back at the end.
#pragma once

#include <cstdint>

#include "../common/session.h"
#include "../platform.h"

// Takes the console (CONOUT$ and CONIN$, whatever standard input and output
// are); false when there is none (nothing changed then).
bool session_start();

// The display, the keys, the mouse, NO_COLOR, standard output and the
// end as common/session.h has them, on the console (whose end puts back
// the input mode, the cursor and, for the menu program, the cells under
// the canvas). While the mouse reports, the console's quick edit is off.
