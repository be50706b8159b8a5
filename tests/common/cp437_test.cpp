#include "../../platform/common/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, EveryGlyphGoesToUtf8AndBack) {
    for (int ch = 1; ch < 256; ++ch) {
        std::string utf8 = cp437_to_utf8(static_cast<std::uint8_t>(ch));
        std::uint32_t cp = 0;
        int used = utf8_decode(utf8.data(), utf8.size(), &cp);
        ASSERT_EQ(used, static_cast<int>(utf8.size())) << ch;
        EXPECT_EQ(unicode_to_cp437(cp), ch) << ch;
    }
    EXPECT_EQ(cp437_to_utf8(0), " ");
}

TEST(Cp437, Utf8DecodeRejectsWhatIsNotUtf8) {
    struct Case {
        const char* bytes;
        int result;
    };
    const Case cases[] = {
        {"\xc0\xaf", -1},          // overlong
        {"\xed\xa0\x80", -1},      // a surrogate
        {"\xf4\x90\x80\x80", -1},  // past U+10FFFF
        {"\x80", -1},              // a continuation byte first
        {"\xe2\x28\xa1", -1},      // a broken continuation
        {"\xe2\x94", 0},           // the start of a box-drawing glyph
        {"\xf0\x9f\x98\x80", 4},   // outside the code page, but UTF-8
    };
    for (const Case& c : cases) {
        std::uint32_t cp;
        EXPECT_EQ(utf8_decode(c.bytes, std::char_traits<char>::length(c.bytes), &cp), c.result)
            << testing::PrintToString(std::string(c.bytes));
    }
}

TEST(Cp437, Utf8TextBecomesCodePage437) {
    struct Case {
        const char* in;
        bool more_follows;
        const char* out;
        std::size_t used;
    };
    const Case cases[] = {
        {"h\xc3\xa9llo", false, "h\x82llo", 6},           // é
        {"\xe2\x94\x80\xe2\x95\x90", false, "\xc4\xcd", 6},   // ─ ═
        {"tab\tline\r\n\x1a", false, "tab\tline\r\n\x1a", 11},  // controls stay
        {"\xe2\x82\xac", false, "?", 3},                     // € has no glyph here
        {"\xe2\x86\x92", false, "?", 3},                     // → is only Ctrl-Z's picture
        {"caf\x82", false, "caf\x82", 4},                    // already code page 437
        {"ab\xc3", true, "ab", 2},                           // é cut by the read
        {"ab\xc3", false, "ab\xc3", 3},                      // the file ends there
    };
    for (const Case& c : cases) {
        std::string out;
        std::size_t len = std::char_traits<char>::length(c.in);
        EXPECT_EQ(utf8_to_cp437(c.in, len, c.more_follows, out), c.used) << c.in;
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(Cp437, AsciiStandInsAreReadable) {
    const std::pair<int, char> cases[] = {
        {0xC9, '+'}, {0xCD, '-'}, {0xBA, '|'}, {0xDA, '+'}, {0xC4, '-'}, {0xB3, '|'},
        {0xB0, '#'}, {0xDB, '#'}, {0x82, 'e'}, {0x00, ' '}, {0xFF, ' '}, {'A', 'A'},
        {0x18, '^'}, {0x19, 'v'}, {0x1A, '>'}, {0x1B, '<'},
    };
    for (auto [ch, ascii] : cases) EXPECT_EQ(cp437_to_ascii(static_cast<std::uint8_t>(ch)), ascii) << ch;
    for (int ch = 0; ch < 256; ++ch) {
        char a = cp437_to_ascii(static_cast<std::uint8_t>(ch));
        EXPECT_TRUE(a >= 0x20 && a < 0x7F) << ch;
    }
}

}  // namespace
