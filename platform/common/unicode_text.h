// UTF-8 text as the host screens show it: grapheme clusters in cells,
// case folding for hotkeys, and the checks a text reader needs. Pure
// functions over utf8proc's Unicode tables, the same on every host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One grapheme cluster of a text.
struct Glyph {
    std::size_t bytes;  // bytes of the cluster, 0 only at the end of the text
    int cells;          // cells it takes: 0 (zero width), 1, or 2 (wide)
};

// The grapheme cluster that starts the len bytes at text (extended
// grapheme clusters: a base with its combining marks, emoji with joiners,
// variation selectors and skin tones, flag pairs, Hangul syllables).
// Bytes that are not valid UTF-8 (a sequence cut by the end of the text
// among them) come one byte a glyph, 1 cell; a cluster ends before them.
// Each control character is a glyph of its own, CR and LF too, 1 cell.
// Width: the widest code point of the cluster (East Asian wide and
// fullwidth, emoji presentation: 2), so a cluster takes its base's width
// and one of combining or zero-width characters only takes 0; a spacing
// mark (Devanagari ि, Tamil ை) adds a cell, as terminals give it one; an
// emoji joined by ZWJ to another, an emoji or keycap base with VS16, and
// a flag (two regional indicators) take 2; no cluster more than 2.
Glyph next_glyph(const char* text, std::size_t len);

// Cells the whole text takes (the sum of its glyphs' cells).
int text_cells(const char* text, std::size_t len);

// A key for comparing hotkeys without regard to case: the same for two
// texts (each one glyph, as next_glyph cuts it) that differ only in case
// under Unicode full case folding after canonical composition: В/в, Ś/ś,
// Σ/σ/ς, É/é, and É precomposed or as E + U+0301. A text that folds to a
// single code point gives that code point; one that folds to more (ß to
// "ss", a base with a mark that has no precomposed form) or is not valid
// UTF-8 gives a 32-bit hash with the top bit set, never a code point.
// The empty text gives 0.
std::uint32_t glyph_fold(const char* text, std::size_t len);

// The text in Unicode's composed form (NFC), with full case folding when
// fold is set, into out; false, with out unchanged, for text that is not
// valid UTF-8.
bool utf8_normalize(const char* text, std::size_t len, bool fold, std::string& out);

// A letter of any script (general category L*), judged by the first code
// point; false for bytes that are not UTF-8.
bool glyph_is_letter(const char* text, std::size_t len);

// The whole text is valid UTF-8: shortest forms, no surrogates, nothing
// above U+10FFFF, no sequence cut at the end.
bool utf8_valid(const char* text, std::size_t len);

// Bytes of a UTF-8 byte order mark at the start of the text: 3 or 0.
std::size_t utf8_bom(const char* text, std::size_t len);
