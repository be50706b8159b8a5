// One program run on the terminal: the 80 x 25 canvas that the platform
// functions draw on as on video memory, the BIOS cursor over it, the keys,
// and the frames that show the canvas on the terminal.
#pragma once

#include <cstdint>

#include "../common/canvas.h"
#include "term_view.h"

// Takes the terminal; false when there is none (nothing changed then).
bool session_start();

// The terminal speaks UTF-8 (the locale says so).
bool session_utf8();

// Brings the terminal up to date with the canvas: one write of the
// changed cells and the cursor.
void session_present();

// Waits up to timeout_ms (-1: no limit, 0: only what has arrived) for a
// key; true when one is queued. When the terminal goes, an Esc is queued;
// after that it no longer waits, and gives false once the keys run out.
bool session_await_key(int timeout_ms);
// The terminal has gone: no key will come any more.
bool session_hung_up();
// Bytes have arrived that are not a key yet (an Esc that may start a
// sequence).
bool session_input_pending();
// The next queued key as the BIOS gives it: scan code * 256 + character.
std::uint16_t session_take_key();

// A character for standard output once the terminal is put back.
void session_after_exit(char ch);

// Shows the last frame, puts the terminal back as it was and ends the
// process with the exit status code.
[[noreturn]] void session_end(int code);
