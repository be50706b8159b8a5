// One program run on a Windows console: the 80 x 25 canvas laid over the
// console's visible window, drawn with the console's own cell writes, the
// keys from its input records, and the console put back at the end.
#pragma once

#include <cstdint>

#include "../platform.h"

// Takes the console (CONOUT$ and CONIN$, whatever standard input and output
// are); false when there is none (nothing changed then).
bool session_start();

// Brings the console up to date with the canvas: one write of the cells
// that changed, and the cursor.
void session_present();

// Waits up to timeout_ms (-1: no limit, 0: only what has arrived) for a
// key; true when one is queued. When the console's input goes, an Esc is
// queued; after that it no longer waits, and gives false once the keys
// run out.
bool session_await_key(int timeout_ms);
bool session_hung_up();
// The next queued key as the BIOS gives it: scan code * 256 + character.
std::uint16_t session_take_key();

// Text for standard output: at once where it is no console; on the
// console a beep at once, other text once the console is put back.
void session_write_stdout(const char* text, std::uint16_t length);

// NO_COLOR is set (and not empty): the console shows no colour.
bool session_monochrome();

// The program's mouse: reported while on (a menu or a dialog box waits),
// the events on the canvas queued for session_take_mouse.
void session_mouse(bool on);
bool session_take_mouse(PlatMouse* event);

// An error box's message, for standard error as one line once the console
// is put back, where standard error is no console.
void session_error_after_exit(const char* message);

// Shows the last frame, puts the console back (input mode, cursor, and
// for the menu program the cells under the canvas) and ends the process
// with the exit code.
[[noreturn]] void session_end(int code);
