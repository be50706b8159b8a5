#include "../../platform/windows/console_keys.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t CTRL = KEYSTATE_LEFT_CTRL, ALT = KEYSTATE_LEFT_ALT, SHIFT = KEYSTATE_SHIFT;
constexpr std::uint32_t ALT_GR = KEYSTATE_RIGHT_ALT | KEYSTATE_LEFT_CTRL;

struct KeyCase {
    ConsoleKey key;      // virtual key, scan code, character, key state
    std::uint16_t bios;  // scan code * 256 + character; 0: no PC key
};

// As a Windows console reports the keys, and as wine does (scan codes or
// characters left out).
const KeyCase key_cases[] = {
    {{0x41, 0x1E, 'a', 0}, 0x1E61},       {{0x41, 0x1E, 'A', SHIFT}, 0x1E41},
    {{0x41, 0, 'a', 0}, 0x0061},          {{0x0D, 0x1C, 13, 0}, 0x1C0D},
    {{0x43, 0x2E, 3, CTRL}, 0x2E03},      // Ctrl-C is a key
    {{0x1B, 0x01, 27, 0}, 0x011B},        {{0x1B, 0x01, 0, 0}, 0x011B},  // Esc without its character
    {{0x08, 0x0E, 8, 0}, 0x0E08},         {{0x09, 0x0F, 9, 0}, 0x0F09},
    {{0x09, 0x0F, 9, SHIFT}, 0x0F00},     {{0x09, 0x0F, 0, SHIFT}, 0x0F00},
    {{0x26, 0x48, 0, 0}, 0x4800},         {{0x28, 0x50, 0, 0}, 0x5000},
    {{0x25, 0x4B, 0, 0}, 0x4B00},         {{0x27, 0x4D, 0, 0}, 0x4D00},
    {{0x24, 0x47, 0, 0}, 0x4700},         {{0x23, 0x4F, 0, 0}, 0x4F00},
    {{0x21, 0x49, 0, 0}, 0x4900},         {{0x22, 0x51, 0, 0}, 0x5100},
    {{0x2D, 0x52, 0, 0}, 0x5200},         {{0x2E, 0x53, 0, 0}, 0x5300},
    {{0x26, 0, 0, 0}, 0x4800},            // a console without scan codes
    {{0x70, 0x3B, 0, 0}, 0x3B00},         {{0x79, 0x44, 0, 0}, 0x4400},
    {{0x7A, 0x57, 0, 0}, 0x8500},         {{0x7B, 0x58, 0, 0}, 0x8600},
    {{0x58, 0x2D, 'x', ALT}, 0x2D00},     // Alt-X: the scan code alone
    {{0x51, 0x10, '@', ALT_GR}, 0x1040},  // AltGr types its character
    {{0, 0, 0xE9, 0}, 0x0082},            // é
    {{0, 0, 0x2554, 0}, 0x00C9},          // double top left corner
    {{0x10, 0x2A, 0, SHIFT}, 0},          // Shift alone
    {{0x14, 0x3A, 0, 0}, 0},              // Caps Lock
    {{0, 0, 0x263A, 0}, 0},               // the picture of code 1 is no Ctrl-A
    {{0, 0, 0x4E2D, 0}, 0x00FF},          // letters code page 437 lacks: the stand-in
    {{0, 0, 0x0416, 0}, 0x00FF},          {{0x44, 0x20, 0x0432, 0}, 0x20FF},
    {{0, 0, 0x1F600, 0}, 0x00FF},         // an emoji, its surrogate pair joined
    {{0, 0, 0x0085, 0}, 0},               // a C1 control
};

TEST(ConsoleKeys, EventsGiveTheBiosKeys) {
    for (const KeyCase& c : key_cases) {
        EXPECT_EQ(bios_key_of(c.key), c.bios)
            << std::hex << "virtual key " << c.key.virtual_key << ", character " << c.key.ch << ", state "
            << c.key.state;
    }
}

// A character beyond UTF-16's single units comes as two key events.
TEST(ConsoleKeys, SurrogatePairsJoin) {
    struct Units {
        std::uint16_t units[3];
        std::uint32_t chars[3];
    };
    const Units cases[] = {
        {{0xD83D, 0xDE00, 'a'}, {0, 0x1F600, 'a'}},  // 😀, then a letter
        {{0xD840, 0xDC0B, 0}, {0, 0x2000B, 0}},       // a CJK ideograph of plane 2
        {{0xDE00, 'a', 0}, {0, 'a', 0}},              // a second half alone is no character
        {{0xD83D, 'a', 0xDE00}, {0, 'a', 0}},         // nor a first half followed by another key
        {{0x0416, 0x00E9, 0}, {0x0416, 0x00E9, 0}},   // single units stay as they are
    };
    for (const Units& c : cases) {
        std::uint16_t high = 0;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(console_char(high, c.units[i]), c.chars[i]) << std::hex << "unit " << c.units[i];
    }
}

}  // namespace
