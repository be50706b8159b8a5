// Code page 437 and Unicode, for the host backends (the simulated screen's
// text pictures and the terminal's output and input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern const std::uint16_t cp437_to_unicode[256];

// Encodes a code point below 10000h; returns the bytes written (1-3).
std::size_t utf8_encode(std::uint32_t cp, char* out);
// The glyph of a CP437 character in UTF-8; code 0 shows as a blank.
std::string cp437_to_utf8(std::uint8_t ch);
// The CP437 character showing a code point, or -1 when none does.
int unicode_to_cp437(std::uint32_t cp);
