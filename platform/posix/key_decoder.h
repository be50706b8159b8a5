// Terminal input bytes to PC keys, over a byte buffer: the reading, and
// the wait that tells a lone Esc from the start of a sequence, are the
// terminal driver's.
#pragma once

#include <cstddef>
#include <cstdint>

struct DecodedInput {
    enum Kind {
        NEED_MORE,      // the bytes so far start a sequence: wait for more
        KEY,            // a key: bios holds scan code * 256 + character
        IGNORED,        // a sequence or byte that stands for no PC key
        CURSOR_REPORT,  // the terminal's answer to ESC [ 6 n: row, col
        MOUSE,          // a press of the left button or a wheel step at row,
                        // col: bios holds MOUSE_CLICK, MOUSE_WHEEL_UP or _DOWN
    };
    Kind kind;
    int used;           // bytes taken; 0 with NEED_MORE
    std::uint16_t bios;
    int row, col;       // 1-based, as the terminal reports them
    // A KEY's character as typed, in Unicode; 0 for a key without one.
    std::uint32_t code_point = 0;
};

// The BIOS character of a typed character that code page 437 does not
// have: a character all the same, whose code point tells it apart.
constexpr std::uint8_t KEY_STAND_IN = 0xFF;

// Mouse reports come in the SGR form (ESC [ < button ; col ; row M, m for
// a release) and the older one (ESC [ M and three bytes of 32 + value);
// releases, moves and the other buttons are IGNORED.
//
// Decodes the first key of the len bytes at in. With more_coming false
// (no more bytes arrived within the Esc wait) an unfinished sequence is
// taken as it stands: a lone ESC is the Esc key. With utf8 false, bytes of
// 80h and up are read as Latin-1. A character is one key: its BIOS
// character is its code page 437 one, or KEY_STAND_IN.
DecodedInput decode_key(const char* in, std::size_t len, bool more_coming, bool utf8);
