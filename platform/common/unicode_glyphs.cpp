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

std::uint16_t plat_glyph(const char* text, std::uint8_t* cells) {
    Glyph g = next_glyph(text, strnlen(text, GLYPH_LOOK));
    *cells = static_cast<std::uint8_t>(g.cells);
    return static_cast<std::uint16_t>(g.bytes);
}

std::uint32_t plat_glyph_fold(const char* glyph, std::uint16_t bytes) { return glyph_fold(glyph, bytes); }
