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
    std::uint16_t unit;          // uChar.UnicodeChar: one UTF-16 unit, 0 for none
    std::uint32_t state;         // dwControlKeyState
};

// The BIOS word (scan code * 256 + character) of a key pressed; 0 when the
// event stands for no PC key (Shift alone, a character code page 437
// lacks, half of a surrogate pair).
std::uint16_t bios_key_of(const ConsoleKey& key);
