// What each host backend's session (the terminal's, the Windows
// console's) gives the platform functions the backends share
// (session_platform.cpp): one program run's display and keys.
#pragma once

#include <cstdint>

// Brings the display up to date with the canvas: one write of the changed
// cells and the cursor.
void session_present();

// Waits up to timeout_ms (-1: no limit, 0: only what has arrived) for a
// key; true when one is queued. A limited wait ends early, with false, once
// a mouse event is queued. When the input goes, an Esc is queued; after
// that it no longer waits, and gives false once the keys run out.
bool session_await_key(int timeout_ms);
// The input has gone: no key will come any more.
bool session_hung_up();
// The next queued key as the BIOS gives it: scan code * 256 + character.
std::uint16_t session_take_key();
// The fold (platform.h's plat_glyph_fold) of the character of key, the key
// session_take_key gave last.
std::uint32_t session_key_fold(std::uint16_t key);

// NO_COLOR is set (and not empty): the display shows no colour.
bool session_monochrome();

// Shows the last frame, puts the display back as it was and ends the
// process with the exit code.
[[noreturn]] void session_end(int code);
