#include "../../platform/common/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

#include "../../platform/common/cp437.h"

namespace {

std::string shown(const std::string& s) { return testing::PrintToString(s); }

TEST(NextGlyph, CutsClustersAndGivesTheirCells) {
    struct Case {
        std::string text;
        std::size_t bytes;
        int cells;
    };
    const Case cases[] = {
        {"Ab", 1, 1},
        {"\u00e9t\u00e9", 2, 1},                            // é
        {"\u00fc", 2, 1},                                   // ü
        {"\u00c7a", 2, 1},                                  // Ç
        {"\u2591\u2591", 3, 1},                             // ░
        {"\u2550", 3, 1},                                   // ═
        {"\u0416\u0438", 2, 1},                             // Ж
        {"\u03a9", 2, 1},                                   // Ω
        {"\u05d0\u05d1", 2, 1},                             // א
        {"\u4e2d\u6587", 3, 2},                             // 中
        {"\uff21", 3, 2},                                   // fullwidth A
        {"\ud55c\uae00", 3, 2},                             // 한, a precomposed syllable
        {"\u1112\u1161\u11ab!", 9, 2},                      // the same syllable in jamo
        {"\U0001f600", 4, 2},                               // 😀
        {"\u2764x", 3, 1},                                  // ❤ as text
        {"\u2764\ufe0fx", 6, 2},                            // ❤️ as emoji (VS16)
        {"1\ufe0f\u20e3", 7, 2},                            // keycap 1️⃣
        {"1\u20e3", 4, 1},                                  // 1 with the keycap mark only
        {"\U0001f468\u200d\U0001f469\u200d\U0001f467", 18, 2},  // family (ZWJ)
        {"\u2764\ufe0f\u200d\U0001f525", 13, 2},            // ❤️‍🔥
        {"\U0001f44d\U0001f3fd", 8, 2},                     // thumbs up, skin tone
        {"\U0001f1eb\U0001f1ee\U0001f1f8", 8, 2},           // flag FI, then a lone S
        {"\U0001f1f8", 4, 1},                               // a lone regional indicator
        {"e\u0301t", 3, 1},                                 // e + combining acute
        {"a\u0308\u0323", 5, 1},                            // a with two marks
        {"\u0915\u093f", 6, 2},                             // Devanagari ki: the vowel sign spaces
        {"\u0b95\u0bc8", 6, 2},                             // Tamil kai, the same
        {"\u0e01\u0e48", 6, 1},                             // Thai: a tone mark above, no cell
        {"\u0301a", 2, 0},                                  // a mark with no base
        {"\u093fa", 3, 1},                                  // a spacing mark with no base
        {"\u200b", 3, 0},                                   // zero width space
        {"\u200d", 3, 0},                                   // zero width joiner alone
        {"a\u200db", 4, 1},                                 // a joiner stays with what precedes
        {"\ufe0f", 3, 0},                                   // VS16 alone
        {"\r\n", 1, 1},                                     // controls: one each
        {"\t\u0301", 1, 1},
        {"\x7f", 1, 1},
        {"\u0085", 2, 1},                                   // a C1 control
        {"\xff\xfe", 1, 1},                                 // not UTF-8: a byte each
        {"\xc0\xaf", 1, 1},                                 // overlong /
        {"\xed\xa0\x80", 1, 1},                             // a surrogate
        {"\xf4\x90\x80\x80", 1, 1},                         // past U+10FFFF
        {"\xe4\xb8", 1, 1},                                 // 中 cut by the end of the buffer
        {"e\xcc", 1, 1},                                    // e, then its accent cut
        {"e\xff\xcc\x81", 1, 1},                            // a mark after a stray byte is its own
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        Glyph g = next_glyph(c.text.data(), c.text.size());
        EXPECT_EQ(g.bytes, c.bytes) << shown(c.text);
        EXPECT_EQ(g.cells, c.cells) << shown(c.text);
    }
}

TEST(NextGlyph, EveryCodePage437GlyphTakesOneCell) {
    for (int ch = 1; ch < 256; ++ch) {
        std::string glyph = cp437_to_utf8(static_cast<std::uint8_t>(ch));
        Glyph g = next_glyph(glyph.data(), glyph.size());
        EXPECT_EQ(g.bytes, glyph.size()) << ch;
        EXPECT_EQ(g.cells, 1) << ch;
    }
}

TEST(TextCells, SumsTheGlyphs) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"Exit to DOS", 11},
        {"\u041f\u0440\u0438\u0432\u0435\u0442", 6},                  // Привет
        {"\u4e2d\u6587\u83dc\u5355", 8},                              // 中文菜单
        {"h\u00e9llo he\u0301llo", 11},                          // é precomposed and not
        {"\U0001f468\u200d\U0001f469\u200d\U0001f467 \U0001f1eb\U0001f1ee", 5},
        {"a\xff" "b", 3},
        {"a\u200bb", 2},
        // 13 letters with combining accents count 13, not 26.
        {"e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301", 13},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(text_cells(text.data(), text.size()), cells) << shown(text);
}

TEST(GlyphFold, MatchesWhatDiffersOnlyInCase) {
    const std::pair<std::string, std::string> same[] = {
        {"A", "a"},
        {"\u0412", "\u0432"},            // В в
        {"\u015a", "\u015b"},            // Ś ś
        {"\u03a3", "\u03c3"},            // Σ σ
        {"\u03c3", "\u03c2"},            // σ ς
        {"\u00c9", "\u00e9"},            // É é
        {"\u00c9", "E\u0301"},           // É precomposed and not
        {"e\u0301", "\u00e9"},
        {"\u2126", "\u03c9"},            // the ohm sign is omega
        {"\u1e9e", "\u00df"},            // capital sharp s
        {"\u00df", "ss"},                // ß folds to ss
        {"I", "i"},
        {"\u0130", "i\u0307"},           // İ folds to i with a dot above
        {"\U00010400", "\U00010428"},    // Deseret, outside the first plane
    };
    for (const auto& [a, b] : same)
        EXPECT_EQ(glyph_fold(a.data(), a.size()), glyph_fold(b.data(), b.size())) << shown(a) << " " << shown(b);

    const std::pair<std::string, std::string> different[] = {
        {"\u0131", "i"},                 // dotless ı is a letter of its own
        {"\u0131", "I"},
        {"\u0130", "i"},
        {"\u0130", "\u0131"},
        {"\u00df", "s"},
        {"\u00e9", "e"},
        {"a", "b"},
        {"\u0416", "\u0436\u0436"},
        {"\xff", "\xfe"},
    };
    for (const auto& [a, b] : different)
        EXPECT_NE(glyph_fold(a.data(), a.size()), glyph_fold(b.data(), b.size())) << shown(a) << " " << shown(b);
}

TEST(GlyphFold, GivesTheCodePointOrAMarkedHash) {
    const std::pair<std::string, std::uint32_t> points[] = {
        {"Q", 'q'}, {"7", '7'}, {"\u0412", 0x432}, {"\u00c9", 0xE9}, {"E\u0301", 0xE9}, {"\u0131", 0x131},
        {"\u03c2", 0x3C3}, {"\u4e2d", 0x4E2D}, {"", 0},
    };
    for (const auto& [text, key] : points) EXPECT_EQ(glyph_fold(text.data(), text.size()), key) << shown(text);
    for (std::string text : {"\u00df", "\u0130", "\U0001f468\u200d\U0001f469", "\xff", "e\u0301\u0323\u0302"})
        EXPECT_TRUE(glyph_fold(text.data(), text.size()) & 0x80000000u) << shown(text);
}

TEST(Utf8Normalize, ComposesAndFolds) {
    struct Case {
        std::string text;
        bool fold;
        std::string out;
    };
    const Case cases[] = {
        {"Cafe\u0301", false, "Caf\u00e9"},
        {"Cafe\u0301", true, "caf\u00e9"},
        {"\u1e9e\u03a3\u0130", true, "ss\u03c3i\u0307"},
        {"\u212b", false, "\u00c5"},       // the angstrom sign is Å
        {"\ufb01", false, "\ufb01"},       // no compatibility mapping: the ligature stays
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(utf8_normalize(c.text.data(), c.text.size(), c.fold, out)) << shown(c.text);
        EXPECT_EQ(out, c.out) << shown(c.text);
    }
    std::string out = "kept";
    EXPECT_FALSE(utf8_normalize("a\xff", 2, true, out));
    EXPECT_EQ(out, "kept");
}

TEST(GlyphIsLetter, TakesLettersOfAnyScript) {
    for (std::string text : {"A", "z", "\u00e9", "\u0416", "\u03a9", "\u05d0", "\u0628", "\u4e2d", "\ud55c",
                             "\u00df", "\u01c5", "\u02b0", "e\u0301"})
        EXPECT_TRUE(glyph_is_letter(text.data(), text.size())) << shown(text);
    for (std::string text : {"1", " ", "?", "\u0663", "\u0301", "\U0001f600", "\u2550", "\u00a0", "\xff", ""})
        EXPECT_FALSE(glyph_is_letter(text.data(), text.size())) << shown(text);
}

TEST(Utf8Valid, TakesOnlyShortestFormsOfCodePoints) {
    for (std::string text : {std::string(), std::string("a\0b", 3), std::string("\u041f\u0440\u0438"),
                             std::string("\U0001f600"), std::string("\xef\xbf\xbe"), std::string("\xf4\x8f\xbf\xbf"),
                             std::string("\xed\x9f\xbf"), std::string("\xee\x80\x80")})
        EXPECT_TRUE(utf8_valid(text.data(), text.size())) << shown(text);
    for (std::string text : {"\xc0\xaf", "\xc1\xbf", "\xe0\x80\xaf", "\xf0\x80\x80\xaf",  // overlong
                             "\xed\xa0\x80", "\xed\xbf\xbf",                            // surrogates
                             "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80",                // past U+10FFFF
                             "\xe4\xb8", "ab\xc3", "\xf0\x9f\x98",                      // cut at the end
                             "a\x80", "\xe2\x28\xa1", "\xfe", "caf\x82"})
        EXPECT_FALSE(utf8_valid(text.data(), text.size())) << shown(text);
}

TEST(Utf8Bom, IsThreeBytesAtTheStart) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"\xef\xbb\xbf[menu]", 3}, {"\xef\xbb\xbf", 3}, {"\xef\xbb", 0}, {"[menu]\xef\xbb\xbf", 0}, {"", 0},
        {"\xef\xbf\xbe", 0},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(utf8_bom(text.data(), text.size()), bytes) << shown(text);
}

}  // namespace
