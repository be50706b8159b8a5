#include "console_keys.h"

#include "../common/cp437.h"

namespace {

// Virtual keys that come without a character, and their BIOS words. The
// first four have one on the PC; a console may leave it out (wine gives
// Esc without its 27).
struct BiosOfKey {
    std::uint16_t virtual_key;
    std::uint16_t bios;
};
const BiosOfKey bios_of_key[] = {
    {0x08, 0x0E08},  // Backspace
    {0x09, 0x0F09},  // Tab
    {0x0D, 0x1C0D},  // Enter
    {0x1B, 0x011B},  // Esc
    {0x21, 0x4900},  // PgUp
    {0x22, 0x5100},  // PgDn
    {0x23, 0x4F00},  // End
    {0x24, 0x4700},  // Home
    {0x25, 0x4B00},  // Left
    {0x26, 0x4800},  // Up
    {0x27, 0x4D00},  // Right
    {0x28, 0x5000},  // Down
    {0x2D, 0x5200},  // Ins
    {0x2E, 0x5300},  // Del
    {0x7A, 0x8500},  // F11
    {0x7B, 0x8600},  // F12
};
constexpr std::uint16_t VK_TAB_CODE = 0x09, VK_F1_CODE = 0x70, VK_F10_CODE = 0x79;
constexpr std::uint8_t SCAN_F1 = 0x3B;
constexpr std::uint16_t SHIFT_TAB = 0x0F00;

std::uint16_t bios_without_character(std::uint16_t virtual_key) {
    if (virtual_key >= VK_F1_CODE && virtual_key <= VK_F10_CODE)
        return static_cast<std::uint16_t>((SCAN_F1 + virtual_key - VK_F1_CODE) << 8);
    for (const BiosOfKey& k : bios_of_key)
        if (k.virtual_key == virtual_key) return k.bios;
    return 0;
}

bool is_alnum(std::uint32_t ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

}  // namespace

std::uint16_t bios_key_of(const ConsoleKey& key) {
    std::uint16_t scan = static_cast<std::uint16_t>((key.scan & 0xFF) << 8);
    if (key.virtual_key == VK_TAB_CODE && (key.state & KEYSTATE_SHIFT) != 0) return SHIFT_TAB;
    if (key.ch == 0) return bios_without_character(key.virtual_key);
    bool ctrl = (key.state & (KEYSTATE_LEFT_CTRL | KEYSTATE_RIGHT_CTRL)) != 0;
    bool alt = (key.state & (KEYSTATE_LEFT_ALT | KEYSTATE_RIGHT_ALT)) != 0;
    // Alt with a letter or digit gives the BIOS's scan code alone; Ctrl
    // with Alt is AltGr, which types the character.
    if (alt && !ctrl && is_alnum(key.ch) && scan != 0) return scan;
    if (key.ch < 0x80) return static_cast<std::uint16_t>(scan | key.ch);
    // The C1 controls are no characters to type.
    if (key.ch < 0xA0) return 0;
    int ch = unicode_to_cp437(key.ch);
    if (ch < 0) return static_cast<std::uint16_t>(scan | KEY_STAND_IN);
    // A control code's picture is no key: typed, it would act as the control.
    if (ch < 32 || ch == 127) return 0;
    return static_cast<std::uint16_t>(scan | static_cast<std::uint16_t>(ch));
}

std::uint32_t console_char(std::uint16_t& high, std::uint16_t unit) {
    std::uint16_t first = high;
    high = 0;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        high = unit;
        return 0;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return first == 0 ? 0 : 0x10000 + ((static_cast<std::uint32_t>(first) - 0xD800) << 10) + (unit - 0xDC00);
    return unit;
}
