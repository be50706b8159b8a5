// The case pairs of code page 437, for the platforms whose texts are in a
// code page (DOS, the simulated PC, and the hosts' code page 437 bytes):
// a glyph's value for matching without regard to case is its capital.
// Header only, so that the freestanding DOS build takes it as well.
#pragma once

#include <cstdint>

// Small letter, then its capital: the accented letters and the two Greek
// pairs that code page 437 has in both cases.
constexpr std::uint8_t CP437_CASE_PAIRS[] = {
    0x81, 0x9A,   // ü Ü
    0x82, 0x90,   // é É
    0x84, 0x8E,   // ä Ä
    0x86, 0x8F,   // å Å
    0x87, 0x80,   // ç Ç
    0x91, 0x92,   // æ Æ
    0x94, 0x99,   // ö Ö
    0xA4, 0xA5,   // ñ Ñ
    0xE5, 0xE4,   // σ Σ
    0xED, 0xE8,   // φ Φ
};

// The capital of a code page 437 character; other characters stay.
inline std::uint8_t cp437_capital(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<std::uint8_t>(c - 'a' + 'A');
    for (unsigned i = 0; i < sizeof CP437_CASE_PAIRS; i += 2)
        if (CP437_CASE_PAIRS[i] == c) return CP437_CASE_PAIRS[i + 1];
    return c;
}
