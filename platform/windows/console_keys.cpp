#include "console_keys.h"

#include "../common/cp437.h"

namespace {

// Virtual keys without a character and their BIOS scan codes.
struct ScanOfKey {
    std::uint16_t virtual_key;
    std::uint8_t scan;
};
const ScanOfKey scan_of_key[] = {
    {0x21, 0x49},  // PgUp
    {0x22, 0x51},  // PgDn
    {0x23, 0x4F},  // End
    {0x24, 0x47},  // Home
    {0x25, 0x4B},  // Left
    {0x26, 0x48},  // Up
    {0x27, 0x4D},  // Right
    {0x28, 0x50},  // Down
    {0x2D, 0x52},  // Ins
    {0x2E, 0x53},  // Del
    {0x7A, 0x85},  // F11
    {0x7B, 0x86},  // F12
};
constexpr std::uint16_t VK_F1_CODE = 0x70, VK_F10_CODE = 0x79;
constexpr std::uint8_t SCAN_F1 = 0x3B;
constexpr std::uint16_t SHIFT_TAB = 0x0F00;

std::uint8_t scan_without_character(std::uint16_t virtual_key) {
    if (virtual_key >= VK_F1_CODE && virtual_key <= VK_F10_CODE)
        return static_cast<std::uint8_t>(SCAN_F1 + virtual_key - VK_F1_CODE);
    for (const ScanOfKey& k : scan_of_key)
        if (k.virtual_key == virtual_key) return k.scan;
    return 0;
}

bool is_alnum(std::uint16_t unit) {
    return (unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z');
}

}  // namespace

std::uint16_t bios_key_of(const ConsoleKey& key) {
    std::uint16_t scan = static_cast<std::uint16_t>((key.scan & 0xFF) << 8);
    if (key.unit == 0) return static_cast<std::uint16_t>(scan_without_character(key.virtual_key) << 8);
    bool ctrl = (key.state & (KEYSTATE_LEFT_CTRL | KEYSTATE_RIGHT_CTRL)) != 0;
    bool alt = (key.state & (KEYSTATE_LEFT_ALT | KEYSTATE_RIGHT_ALT)) != 0;
    if (key.unit == '\t' && (key.state & KEYSTATE_SHIFT) != 0) return SHIFT_TAB;
    // Alt with a letter or digit gives the BIOS's scan code alone; Ctrl
    // with Alt is AltGr, which types the character.
    if (alt && !ctrl && is_alnum(key.unit) && scan != 0) return scan;
    if (key.unit < 0x80) return static_cast<std::uint16_t>(scan | key.unit);
    int ch = unicode_to_cp437(key.unit);
    // A control code's picture is no key: typed, it would act as the control.
    if (ch < 32 || ch == 127) return 0;
    return static_cast<std::uint16_t>(scan | static_cast<std::uint16_t>(ch));
}
