// The text functions of platform.h for texts in code page 437, a glyph a
// byte and a cell: the simulated PC, and the host backends whose texts
// reach the programs in code page 437.
#include "../cp437_case.h"
#include "../platform.h"

std::uint16_t plat_glyph(const char* text, std::uint8_t* cells) {
    *cells = 1;
    return *text != '\0' ? 1 : 0;
}

std::uint32_t plat_glyph_fold(const char* glyph, std::uint16_t) {
    return cp437_capital(static_cast<std::uint8_t>(*glyph));
}
