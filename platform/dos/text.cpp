// The text functions: texts are in the active code page, a character a
// byte and a cell, and match without case by their capitals there.
#include "../platform.h"
#include "dos_internal.h"

std::uint8_t dos_last_key_char;

std::uint16_t plat_glyph(const char* text, std::uint8_t* cells) {
    *cells = 1;
    return *text != '\0' ? 1 : 0;
}

std::uint32_t plat_glyph_fold(const char* glyph, std::uint16_t) {
    return dos_capital(static_cast<std::uint8_t>(*glyph));
}

std::uint32_t plat_key_fold() { return dos_capital(dos_last_key_char); }

void plat_video_glyph(std::uint16_t seg, std::uint16_t offset, const char* glyph,
                      std::uint16_t) {
    plat_video_poke(seg, offset, static_cast<std::uint8_t>(*glyph));
}

std::uint16_t plat_cell_block_bytes() { return 2; }
