// The controlling terminal: raw mode and its undoing, its size, waiting
// for a byte or a resize, and the bytes that put the display back, which
// a fatal signal writes too; the write loop of the POSIX backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Opens /dev/tty and puts it in raw mode: no echo, no line editing, no
// signal keys (Ctrl-C and Ctrl-Z arrive as keys), no output processing.
// A SIGTSTP from outside puts the terminal back before the stop.
// Input typed before the start is dropped. False when there is no
// terminal; nothing is changed then.
bool tty_open();

// Writes the restore bytes and brings back the mode found at tty_open.
// Safe to call more than once, and before tty_open.
void tty_close();

// The bytes that undo this program's changes to the display (screen,
// cursor, colours); written by tty_close, and by the fatal-signal and
// stop handlers, which then also put a saved console screen back
// (console_screen.h).
void tty_set_restore(const std::string& bytes);

void tty_write(const std::string& bytes);

// Writes all length bytes to fd, again after an interrupted or partial
// write; stops at an error. Safe in a signal handler.
void write_all(int fd, const char* bytes, std::size_t length);

// The terminal's signal keys (Ctrl-C, Ctrl-Z, Ctrl-\) on or off again:
// on while the program waits on standard input rather than on keys, so
// that the user can still interrupt the whole pipeline.
void tty_signal_keys(bool on);

// The terminal's size; false when it does not tell.
bool tty_size(int* rows, int* cols);

// The number N of the virtual console /dev/ttyN that the terminal is
// (Linux), or 0 for any other terminal (a pseudo terminal, a serial line).
int tty_console();

enum class TtyEvent { BYTE, RESIZE, CONTINUED, TIMEOUT, HANGUP };

// Waits up to timeout_ms (-1: no limit) for input or a window resize.
// With BYTE, *byte holds the one byte read; a RESIZE is reported once per
// burst of SIGWINCH. CONTINUED: the program went on after a stop, which
// gave the terminal back to the shell meanwhile (raw mode is on again;
// the display has to be set up and drawn anew); it may hide a resize.
// HANGUP: the terminal has gone (a read gave nothing or failed, or it was
// hung up); it gives nothing more, and writes to it fail at once.
TtyEvent tty_wait(int timeout_ms, char* byte);

// Milliseconds on a clock that only goes forward.
std::uint32_t tty_now_ms();
// The same, but standing still while the program is stopped (SIGTSTP,
// SIGSTOP; as told by the wait that the continue broke into), so that a
// countdown goes on after a stop with the time it had left.
std::uint32_t tty_running_ms();
