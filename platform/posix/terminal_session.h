// One program run on the terminal: the 80 x 25 canvas that the platform
// functions draw on as on video memory, the BIOS cursor over it, the keys,
// and the frames that show the canvas on the terminal.
#pragma once

#include <cstdint>
#include <string>

#include "../common/canvas.h"
#include "../common/session.h"
#include "term_view.h"

// Takes the terminal; false when there is none (nothing changed then).
bool session_start();

// The terminal speaks UTF-8 (the locale says so).
bool session_utf8();

// The display, the keys, NO_COLOR and the end as common/session.h has
// them, on the terminal; and:

// Bytes have arrived that are not a key yet (an Esc that may start a
// sequence).
bool session_input_pending();

// Mouse reports (xterm's, clicks and the wheel in the SGR form) while on
// is true. The terminal's mode follows at the next frame, so that turning
// it off and on again between two frames writes nothing; every way the
// program ends or stops turns it off.
void session_mouse(bool on);
// The next mouse event on a canvas cell since the mouse was turned on;
// false when none has come.
bool session_take_mouse(std::uint8_t* kind, std::uint8_t* row, std::uint8_t* col);

// A character for standard output once the terminal is put back.
void session_after_exit(char ch);
// Text for standard error once the terminal is put back.
void session_error_after_exit(const std::string& text);
