#include "unicode_text.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

const std::int32_t ZERO_WIDTH_JOINER = 0x200D;
const std::int32_t EMOJI_PRESENTATION = 0xFE0F;  // VS16

const utf8proc_uint8_t* bytes_of(const char* text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text);
}

// The code point at the start of the len bytes at text (len > 0), with
// its length in *used; -1 with *used 1 when they do not start valid UTF-8.
std::int32_t decode(const char* text, std::size_t len, std::size_t* used) {
    utf8proc_int32_t cp = -1;
    auto most = static_cast<utf8proc_ssize_t>(std::min<std::size_t>(len, 4));
    utf8proc_ssize_t n = utf8proc_iterate(bytes_of(text), most, &cp);
    if (n <= 0) {
        *used = 1;
        return -1;
    }
    *used = static_cast<std::size_t>(n);
    return cp;
}

bool pictographic(std::int32_t cp) {
    return utf8proc_get_property(cp)->boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
}

// A vowel sign or other mark that takes a cell of its own after its base
// (Devanagari ि, Tamil ை): terminals give it one, utf8proc none.
bool spacing_mark(std::int32_t cp) {
    return utf8proc_get_property(cp)->boundclass == UTF8PROC_BOUNDCLASS_SPACINGMARK;
}

bool regional_indicator(std::int32_t cp) { return cp >= 0x1F1E6 && cp <= 0x1F1FF; }

// What VS16 turns into a two-cell emoji: a pictograph, or a keycap's base.
bool emoji_base(std::int32_t cp) {
    return pictographic(cp) || (cp >= '0' && cp <= '9') || cp == '#' || cp == '*';
}

// FNV-1a, with the top bit set so that it never equals a code point.
std::uint32_t text_hash(const char* text, std::size_t len) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < len; ++i) h = (h ^ static_cast<unsigned char>(text[i])) * 16777619u;
    return h | 0x80000000u;
}

bool ascii_pair(const char* text, std::size_t len) {
    return static_cast<unsigned char>(text[0]) < 0x80 && (len == 1 || static_cast<unsigned char>(text[1]) < 0x80);
}

}  // namespace

Glyph next_glyph(const char* text, std::size_t len) {
    if (len == 0) return {0, 0};
    // ASCII before ASCII: always a glyph of its own (CR before LF too).
    if (ascii_pair(text, len)) return {1, 1};
    std::size_t used = 0;
    std::int32_t first = decode(text, len, &used);
    // utf8proc gives control codes no cells; the screens show each in one.
    if (first < 0 || utf8proc_category(first) == UTF8PROC_CATEGORY_CC) return {used, 1};

    // utf8proc's widths: 2 for the wide code points, 0 for marks.
    int cells = utf8proc_charwidth(first);
    int spacing_marks = spacing_mark(first);
    bool emoji = false;
    utf8proc_int32_t state = 0;
    std::int32_t prev = first;
    std::size_t at = used;
    while (at < len) {
        std::int32_t cp = decode(text + at, len - at, &used);
        if (cp < 0 || utf8proc_grapheme_break_stateful(prev, cp, &state)) break;
        cells = std::max(cells, utf8proc_charwidth(cp));
        spacing_marks += spacing_mark(cp);
        emoji = emoji || (cp == EMOJI_PRESENTATION && emoji_base(prev)) ||
                (prev == ZERO_WIDTH_JOINER && pictographic(cp)) ||
                (regional_indicator(prev) && regional_indicator(cp));
        prev = cp;
        at += used;
    }
    return {at, emoji ? 2 : std::min(cells + spacing_marks, 2)};
}

int text_cells(const char* text, std::size_t len) {
    int cells = 0;
    for (std::size_t at = 0; at < len;) {
        Glyph g = next_glyph(text + at, len - at);
        cells += g.cells;
        at += g.bytes;
    }
    return cells;
}

std::uint32_t glyph_fold(const char* text, std::size_t len) {
    if (len == 0) return 0;
    unsigned char c = static_cast<unsigned char>(text[0]);
    if (len == 1 && c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    std::string folded;
    if (!utf8_normalize(text, len, true, folded)) return text_hash(text, len);
    std::size_t used = 0;
    std::int32_t cp = decode(folded.data(), folded.size(), &used);
    if (cp >= 0 && used == folded.size()) return static_cast<std::uint32_t>(cp);
    return text_hash(folded.data(), folded.size());
}

bool utf8_normalize(const char* text, std::size_t len, bool fold, std::string& out) {
    int options = UTF8PROC_COMPOSE | UTF8PROC_STABLE | (fold ? UTF8PROC_CASEFOLD : 0);
    utf8proc_uint8_t* mapped = nullptr;
    utf8proc_ssize_t n = utf8proc_map(bytes_of(text), static_cast<utf8proc_ssize_t>(len), &mapped,
                                      static_cast<utf8proc_option_t>(options));
    if (n >= 0) out.assign(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(n));
    std::free(mapped);
    return n >= 0;
}

bool glyph_is_letter(const char* text, std::size_t len) {
    if (len == 0) return false;
    std::size_t used = 0;
    std::int32_t cp = decode(text, len, &used);
    if (cp < 0) return false;
    utf8proc_category_t cat = utf8proc_category(cp);
    return cat >= UTF8PROC_CATEGORY_LU && cat <= UTF8PROC_CATEGORY_LO;
}

bool utf8_valid(const char* text, std::size_t len) {
    for (std::size_t at = 0, used = 0; at < len; at += used)
        if (decode(text + at, len - at, &used) < 0) return false;
    return true;
}

std::size_t utf8_bom(const char* text, std::size_t len) {
    return len >= 3 && std::string(text, 3) == "\xEF\xBB\xBF" ? 3 : 0;
}
