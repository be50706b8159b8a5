#include "../../platform/windows/console_glyphs.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr ConsoleKind WIN = ConsoleKind::WINDOWS, WINE = ConsoleKind::UNIX_TERMINAL;
constexpr std::uint16_t L = CELL_LEADING, T = CELL_TRAILING;

struct GlyphCase {
    const char* utf8;
    int cells;
    ConsoleKind kind;
    ConsoleGlyph want;
};

const GlyphCase glyph_cases[] = {
    {"Ж", 1, WIN, {{0x0416, ' '}, {0, 0}, {0, 0}, false}},
    {"Ж", 1, WINE, {{0x0416, ' '}, {0, 0}, {0, 0}, false}},
    // A wide character: in both halves, marked, on Windows; on wine's
    // terminal with a character of no column in its right half.
    {"中", 2, WIN, {{0x4E2D, 0x4E2D}, {L, T}, {0, 0}, false}},
    {"中", 2, WINE, {{0x4E2D, NO_COLUMN}, {0, 0}, {0, 0}, false}},
    // Composed: e and a combining acute are é; ς keeps its own form.
    {"e\xCC\x81", 1, WIN, {{0x00E9, ' '}, {0, 0}, {0, 0}, false}},
    {"\xCF\x82", 1, WINE, {{0x03C2, ' '}, {0, 0}, {0, 0}, false}},
    // No precomposed letter: the base alone.
    {"q\xCC\x81", 1, WINE, {{'q', ' '}, {0, 0}, {0, 0}, false}},
    // An emoji: the pair written as text on Windows, U+FFFD on wine.
    {"\xF0\x9F\x98\x80", 2, WIN, {{' ', ' '}, {0, 0}, {0xD83D, 0xDE00}, true}},
    {"\xF0\x9F\x98\x80", 2, WINE, {{0xFFFD, ' '}, {0, 0}, {0, 0}, false}},
    // A joined emoji shows its first: 👍 of 👍🏽.
    {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 2, WIN, {{' ', ' '}, {0, 0}, {0xD83D, 0xDC4D}, true}},
    // A heart made wide by its selector: the heart, then a blank.
    {"\xE2\x9D\xA4\xEF\xB8\x8F", 2, WIN, {{0x2764, ' '}, {0, 0}, {0, 0}, false}},
    // Bytes that are no UTF-8.
    {"\xFF", 1, WIN, {{0xFFFD, ' '}, {0, 0}, {0, 0}, false}},
};

TEST(ConsoleGlyphs, GlyphsAsConsoleCells) {
    for (const GlyphCase& c : glyph_cases) {
        ConsoleGlyph g = console_glyph(c.utf8, std::strlen(c.utf8), c.cells, c.kind);
        std::string what = std::string(c.utf8) + (c.kind == WIN ? " on Windows" : " on wine");
        EXPECT_EQ(g.unit[0], c.want.unit[0]) << what;
        EXPECT_EQ(g.unit[1], c.want.unit[1]) << what;
        EXPECT_EQ(g.marks[0], c.want.marks[0]) << what;
        EXPECT_EQ(g.marks[1], c.want.marks[1]) << what;
        EXPECT_EQ(g.as_text, c.want.as_text) << what;
        EXPECT_EQ(g.pair[0], c.want.pair[0]) << what;
        EXPECT_EQ(g.pair[1], c.want.pair[1]) << what;
    }
}

TEST(ConsoleGlyphs, CellCharactersAsUtf8) {
    const struct {
        std::uint16_t unit;
        const char* utf8;
    } cases[] = {{'A', "A"}, {0x0416, "Ж"}, {0x4E2D, "中"}, {0xD83D, "\xEF\xBF\xBD"}, {0xDE00, "\xEF\xBF\xBD"}};
    for (const auto& c : cases) {
        std::string out;
        console_unit_utf8(c.unit, out);
        EXPECT_EQ(out, c.utf8) << std::hex << c.unit;
    }
}

}  // namespace
