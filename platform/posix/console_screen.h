// The Linux console's screen, which has no alternate one to draw on: its
// cells, colours and cursor read from the console's own vcsa device before
// a program draws over them, and written back there on its way out.
#pragma once

// Saves the screen of virtual console number console (1-63, that of
// /dev/ttyN); false, with nothing saved, for any other number, a console
// without a readable and writable /dev/vcsaN (a user without the rights),
// or one whose size the device cannot tell (over 255 rows or columns).
bool console_screen_save(int console, int rows, int cols);

// A screen is saved and the console still has its size, so that it can
// go back cell for cell.
bool console_screen_saved();

// Where the cursor stood when the screen was saved (0-based).
void console_screen_cursor(int* row, int* col);

// Writes the saved cells back, if the console still has its size.
// Async-signal-safe, for the fatal-signal and stop handlers.
void console_screen_put_back();

// The saved screen is no longer the program's to put back (what it shows
// now stays).
void console_screen_release();
