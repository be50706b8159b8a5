// The text functions of platform.h for texts in UTF-8: glyphs are
// grapheme clusters (unicode_text.h), matched by Unicode case folding.
#include <cstring>

#include "../platform.h"
#include "unicode_text.h"

namespace {

// A glyph is looked for within this many bytes: a longer cluster (a base
// under a heap of marks) comes as several glyphs, the marks past it as
// glyphs that take no cell.
constexpr std::size_t GLYPH_LOOK = 256;

}  // namespace

// ASCII before ASCII (or the end) is a glyph of its own, folded as Unicode
// folds it: these come first, without a look at the rest of the text.
std::uint16_t plat_glyph(const char* text, std::uint8_t* cells) {
    *cells = 1;
    unsigned char c = static_cast<unsigned char>(text[0]);
    if (c == 0) return 0;
    if (c < 0x80 && static_cast<unsigned char>(text[1]) < 0x80) return 1;
    Glyph g = next_glyph(text, strnlen(text, GLYPH_LOOK));
    *cells = static_cast<std::uint8_t>(g.cells);
    return static_cast<std::uint16_t>(g.bytes);
}

std::uint32_t plat_glyph_fold(const char* glyph, std::uint16_t bytes) {
    unsigned char c = static_cast<unsigned char>(glyph[0]);
    if (bytes == 1 && c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    return glyph_fold(glyph, bytes);
}
