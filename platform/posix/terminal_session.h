// One program run on the terminal: the 80 x 25 canvas that the platform
// functions draw on as on video memory, the BIOS cursor over it, the keys,
// and the frames that show the canvas on the terminal.
#pragma once

#include <cstdint>
#include <string>

#include "../common/canvas.h"
#include "term_view.h"

// Takes the terminal; false when there is none (nothing changed then).
bool session_start();

// The terminal speaks UTF-8 (the locale says so).
bool session_utf8();

// NO_COLOR is set (and not empty): the terminal shows no colour.
bool session_monochrome();

// Brings the terminal up to date with the canvas: one write of the
// changed cells and the cursor.
void session_present();

// Waits up to timeout_ms (-1: no limit, 0: only what has arrived) for a
// key; true when one is queued. A limited wait ends early, with false, once
// a mouse event is queued. When the terminal goes, an Esc is queued;
// after that it no longer waits, and gives false once the keys run out.
bool session_await_key(int timeout_ms);
// The terminal has gone: no key will come any more.
bool session_hung_up();
// Bytes have arrived that are not a key yet (an Esc that may start a
// sequence).
bool session_input_pending();
// The next queued key as the BIOS gives it: scan code * 256 + character.
std::uint16_t session_take_key();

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

// Shows the last frame, puts the terminal back as it was and ends the
// process with the exit status code.
[[noreturn]] void session_end(int code);
