// The host text library on any bytes: clusters and cells, case folding,
// code-page files and non-UTF-8 locales.
//
// Input: a byte that picks the code page (and where to cut the text in
// two), then the text.
#include <utf8proc.h>

#include <string>

#include "../../platform/common/code_pages.h"
#include "../../platform/common/cp437.h"
#include "../../platform/common/locale_text.h"
#include "../../platform/common/unicode_text.h"
#include "fuzz_check.h"

namespace {

// The first input byte picks an entry by remainder. The list may hold numbers the library refuses,
// since check_code_page has a rule for either answer of codepage_known.
const int pages[] = {437, 737, 775, 850, 852, 855, 857, 858, 860, 861, 862, 863, 864, 865, 866, 869,
                     1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 999, 65001, 0};

// Whole UTF-8 sequences only, by the decoder the terminal path has used so far.
bool whole_sequences(const char* text, std::size_t len) {
    for (std::size_t at = 0; at < len;) {
        std::uint32_t cp = 0;
        int used = utf8_decode(text + at, len - at, &cp);
        // A result of zero or less means no sequence starts here. Stopping at once also keeps the
        // loop from standing still. An empty text counts as whole.
        if (used <= 0) return false;
        at += static_cast<std::size_t>(used);
    }
    return true;
}

// Collects the control bytes in their order, so two texts can be compared by these alone. The cast
// matters where char is signed: a byte of 80h and up would be negative and pass as below 0x20.
std::string control_bytes(const std::string& s) {
    std::string controls;
    for (char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) controls += c;
    return controls;
}

void check_glyph(const std::string& glyph, int cells) {
    expect(cells >= 0 && cells <= 2, "a glyph outside 0-2 cells", glyph);
    // A lone high byte is what next_glyph gives for input that is no UTF-8, so the sequence and
    // folding checks below do not apply to it.
    if (glyph.size() == 1 && static_cast<unsigned char>(glyph[0]) >= 0x80) return;
    expect(whole_sequences(glyph.data(), glyph.size()), "a glyph that splits a UTF-8 sequence", glyph);

    std::uint32_t key = glyph_fold(glyph.data(), glyph.size());
    expect(glyph_fold(glyph.data(), glyph.size()) == key, "folding that changes between calls", glyph);
    std::string once;
    // A glyph that cannot be normalised is passed over; otherwise its normalised form must give
    // the key of the glyph itself.
    if (utf8_normalize(glyph.data(), glyph.size(), true, once))
        expect(glyph_fold(once.data(), once.size()) == key, "folding that is not idempotent", glyph);
    // Keys below 0x80000000 are taken as code points and folded once more: a key of 0x61 is
    // encoded as the single byte 61h, which must give 0x61 again. Larger keys have no encoding to
    // try.
    if (key < 0x80000000u) {
        utf8proc_uint8_t point[4];
        utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(key), point);
        expect(glyph_fold(reinterpret_cast<const char*>(point), static_cast<std::size_t>(n)) == key,
               "a folded code point that folds again", glyph);
    }
}

void check_glyphs(const char* text, std::size_t len) {
    int cells = 0;
    for (std::size_t at = 0; at < len;) {
        Glyph g = next_glyph(text + at, len - at);
        // The loop relies on both bounds: a length of 0 would never end it, and one past the rest
        // would read beyond the text.
        expect(g.bytes >= 1 && g.bytes <= len - at, "next_glyph does not advance within the text");
        std::uint32_t cp = 0;
        // A single high byte is right only where the decoder finds no sequence. For C3 A9 the
        // decoder succeeds at C3, so a one-byte glyph there fails.
        expect(g.bytes > 1 || static_cast<unsigned char>(text[at]) < 0x80 || utf8_decode(text + at, len - at, &cp) <= 0,
               "a valid sequence cut into single bytes");
        check_glyph(std::string(text + at, g.bytes), g.cells);
        cells += g.cells;
        at += g.bytes;
    }
    expect(next_glyph(text + len, 0).bytes == 0, "a glyph after the end");
    expect(text_cells(text, len) == cells, "text_cells is not the sum of the glyphs");
    expect(utf8_valid(text, len) == whole_sequences(text, len), "utf8_valid disagrees with the decoder");
}

void check_code_page(int codepage, const char* text, std::size_t len) {
    // The "x" is a marker: it must still stand alone after a refusal, and come first when text is
    // appended.
    std::string out = "x";
    bool known = codepage_known(codepage);
    expect(codepage_to_utf8(codepage, text, len, out) == known, "codepage_to_utf8 disagrees with codepage_known");
    if (!known) {
        expect(out == "x", "a refused code page wrote text");
        return;
    }
    expect(utf8_valid(out.data(), out.size()), "code page text that is not UTF-8", out);
    expect(out.compare(0, 1, "x") == 0, "code page text that does not append");
    // The marker is no control byte, and the bytes of a multi-byte UTF-8 character are all 80h and
    // up, so neither can upset this comparison.
    expect(control_bytes(out) == control_bytes(std::string(text, len)), "control bytes changed");
}

// Each glyph a single-byte set lacks becomes a '?' a cell, and each it has
// one byte: the text keeps its cells.
void check_locale(const char* text, std::size_t len, std::size_t cut) {
    // Static, so the converter is opened on the first input and kept for the later ones.
    static LocaleText latin1;
    if (!latin1.converter) expect(locale_text_open(latin1, "ISO-8859-1"), "no ISO-8859-1 converter");
    std::string out;
    locale_text_write(latin1, text, len, out);
    expect(out.size() == static_cast<std::size_t>(text_cells(text, len)), "locale text with other cells", out);
    // Written in two pieces cut between glyphs, the same bytes.
    std::size_t at = 0;
    while (at < cut) at += next_glyph(text + at, len - at).bytes;
    // Here at is the first glyph boundary at or after cut: with a three-byte glyph first and a cut
    // of 1, it is 3. Either piece may be empty.
    std::string pieces;
    locale_text_write(latin1, text, at, pieces);
    locale_text_write(latin1, text + at, len - at, pieces);
    expect(pieces == out, "locale text that depends on where a write starts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    std::size_t len = size - 1;
    check_glyphs(text, len);
    check_code_page(pages[data[0] % (sizeof pages / sizeof pages[0])], text, len);
    // The byte that chose the page also sets the cut, from 0 to len inclusive. With a first byte
    // of 205 and nine bytes of text, the page is entry 205 % 28 = 9, which is 861, and the cut is
    // 205 % 10 = 5.
    check_locale(text, len, len == 0 ? 0 : data[0] % (len + 1));
    return 0;
}
