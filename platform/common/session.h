// What each host backend's session (the terminal's, the Windows
// console's) gives the platform functions the backends share
// (session_platform.cpp): one program run's display, input and end. The
// input it reads goes into the shared queues (session_input.h).
#pragma once

#include <cstddef>
#include <cstdint>

// Brings the display up to date with the canvas: one write of the changed
// cells and the cursor.
void session_present();

// Waits up to timeout_ms (-1: no limit, 0: only what has arrived) for a
// key; true when one is queued. A limited wait ends early, with false, once
// a mouse event is queued. When the input goes, session_hang_up queues an
// Esc; after that it no longer waits, and gives false once the keys run out.
bool session_await_key(int timeout_ms);

// Mouse events on the canvas while on is true (a menu or a dialog box
// waits); wanted: they are reported now.
void session_mouse(bool on);
bool session_mouse_wanted();

// The display speaks UTF-8, and ends a line of text with this.
bool session_utf8();
const char* session_line_end();

// NO_COLOR is set (and not empty): the display shows no colour.
bool session_monochrome();
// The canvas cell (0-based) is on the display where the next frame shows
// the canvas.
bool session_cell_shown(int row, int col);

// Standard output is the display: its text waits until the display is
// back (after_exit.h), but a beep.
bool session_stdout_is_display();
// Writes to standard output now.
void session_stdout_write(const char* text, std::size_t length);
// Writes to standard error now, where the display does not show it
// already (an error box's message).
void session_stderr_write(const char* text, std::size_t length);

// Shows the last frame, puts the display back as it was, writes what
// waited for that (after_exit_write) and ends the process with the exit
// code.
[[noreturn]] void session_end(int code);
