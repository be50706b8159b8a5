// A Windows console key event to the PC key the BIOS would give. Pure: the
// event's fields come in as numbers, so that the host's tests can run it.
#pragma once

#include <cstdint>

// The dwControlKeyState bits that matter here (wincon.h's values).
constexpr std::uint32_t KEYSTATE_RIGHT_ALT = 0x0001;
constexpr std::uint32_t KEYSTATE_LEFT_ALT = 0x0002;
constexpr std::uint32_t KEYSTATE_RIGHT_CTRL = 0x0004;
constexpr std::uint32_t KEYSTATE_LEFT_CTRL = 0x0008;
constexpr std::uint32_t KEYSTATE_SHIFT = 0x0010;

struct ConsoleKey {
    std::uint16_t virtual_key;   // wVirtualKeyCode: VK_UP is 26h, VK_F1 70h
    std::uint16_t scan;          // wVirtualScanCode, 0 when the console gives none
    std::uint32_t ch;            // uChar.UnicodeChar, surrogate pairs joined (console_char); 0 for none
    std::uint32_t state;         // dwControlKeyState
};

// The BIOS character of a typed character that code page 437 does not
// have: a character all the same, whose code point tells it apart.
constexpr std::uint8_t KEY_STAND_IN = 0xFF;

// The BIOS word (scan code * 256 + character) of a key pressed; 0 when the
// event stands for no PC key (Shift alone, the first half of a surrogate
// pair). A character code page 437 lacks has KEY_STAND_IN.
std::uint16_t bios_key_of(const ConsoleKey& key);

// The character of a key event's UTF-16 unit: a surrogate pair comes in
// two events, the first of which gives 0 and is kept in high until the
// second gives the whole character. A half without its other one is no
// character (0).
std::uint32_t console_char(std::uint16_t& high, std::uint16_t unit);
