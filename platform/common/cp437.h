// Code page 437 and Unicode, for the host backends (the simulated screen's
// text pictures and the terminal's output and input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern const std::uint16_t cp437_to_unicode[256];

// Encodes a code point (up to 10FFFFh); returns the bytes written (1-4).
std::size_t utf8_encode(std::uint32_t cp, char* out);
// The glyph of a CP437 character in UTF-8; code 0 shows as a blank.
std::string cp437_to_utf8(std::uint8_t ch);
// The CP437 character showing a code point, or -1 when none does.
int unicode_to_cp437(std::uint32_t cp);

// Decodes one UTF-8 sequence from the len bytes at in. Returns the bytes it
// takes (1-4) with the code point in *cp; 0 when the bytes so far are the
// start of a sequence that needs more; -1 when the first byte does not
// begin a valid sequence (overlong forms and surrogates included).
int utf8_decode(const char* in, std::size_t len, std::uint32_t* cp);

// Converts UTF-8 text to code page 437, for text the programs get from a
// UTF-8 system (arguments, file contents): each character becomes the
// CP437 one that shows it, or '?' where none does (nor where only a
// control code's picture would); bytes that are not UTF-8 pass unchanged,
// so text already in CP437 reads as it is. With more_follows, a sequence
// cut at the end of in is left over: returns how many bytes of in were used.
std::size_t utf8_to_cp437(const char* in, std::size_t len, bool more_follows, std::string& out);

// The closest printable ASCII character to a CP437 glyph, for terminals
// without UTF-8: lines become + - |, shades and blocks #, accented letters
// their base letter; code 0 and 255 are blanks.
char cp437_to_ascii(std::uint8_t ch);
