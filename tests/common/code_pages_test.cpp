#include "../../platform/common/code_pages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "../../platform/common/unicode_text.h"

namespace {

const int required_pages[] = {437, 737, 775, 850, 852, 855, 857, 858, 860, 861, 862, 863,
                              864, 865, 866, 869, 1250, 1251, 1252};

std::string to_utf8(int codepage, const std::string& in) {
    std::string out;
    EXPECT_TRUE(codepage_to_utf8(codepage, in.data(), in.size(), out)) << codepage;
    return out;
}

// The UTF-8 text in the code page, by iconv directly: the way back.
std::string from_utf8(int codepage, const std::string& in) {
    std::string name = "CP" + std::to_string(codepage);
    iconv_t cd = iconv_open(name.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return "(no converter)";
    char buf[1024];
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char* dst = buf;
    std::size_t room = sizeof buf;
    std::size_t done = iconv(cd, &src, &left, &dst, &room);
    iconv_close(cd);
    return done == static_cast<std::size_t>(-1) ? "(no way back)" : std::string(buf, dst);
}

TEST(CodePages, ReadLettersAsWritten) {
    struct Case {
        int codepage;
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {437, "caf\x82 \xb0\xcd\x80", "caf\u00e9 \u2591\u2550\u00c7"},  // é ░ ═ Ç
        {866, "\x8f\xe0\xa8\xa2\xa5\xe2", "\u041f\u0440\u0438\u0432\u0435\u0442"},  // Привет
        {850, "Espa\xa4" "a \xa5", "Espa\u00f1a \u00d1"},                  // ñ Ñ
        {858, "5 \xd5", "5 \u20ac"},                                      // € where 850 has ı
        {852, "\x9d\xa2" "d\xab", "\u0141\u00f3d\u017a"},                    // Łódź
        {737, "\x97\x98", "\u03a9\u03b1"},                                // Ωα
        {862, "\x80\x81", "\u05d0\u05d1"},                                // אב
        {1250, "\xa3\xf3" "d\x9f", "\u0141\u00f3d\u017a"},                   // Łódź
        {1251, "\xcf\xf0\xe8\xe2\xe5\xf2", "\u041f\u0440\u0438\u0432\u0435\u0442"},
        {1252, "5 \x80 na\xefve", "5 \u20ac na\u00efve"},                 // € ï
    };
    for (const Case& c : cases) EXPECT_EQ(to_utf8(c.codepage, c.bytes), c.utf8) << c.codepage;
}

// Every byte above 7Fh of every page comes out as valid UTF-8 and goes back
// to the same byte; the few a page leaves undefined become U+FFFD.
TEST(CodePages, EveryHighByteRoundTrips) {
    for (int codepage : required_pages) {
        ASSERT_TRUE(codepage_known(codepage)) << codepage;
        int undefined = 0;
        for (int b = 0x80; b < 0x100; ++b) {
            std::string byte(1, static_cast<char>(b));
            std::string utf8 = to_utf8(codepage, byte);
            EXPECT_TRUE(utf8_valid(utf8.data(), utf8.size())) << codepage << " " << b;
            if (utf8 == "\ufffd")
                ++undefined;
            else
                EXPECT_EQ(from_utf8(codepage, utf8), byte) << codepage << " " << b;
        }
        EXPECT_LE(undefined, 10) << codepage;
    }
}

TEST(CodePages, ControlBytesPassUnchanged) {
    std::string controls;
    for (int b = 0; b < 0x20; ++b) controls += static_cast<char>(b);
    controls += "\x7f";
    std::string line = "A\t%\r\n" + controls + "z";
    for (int codepage : required_pages) {
        std::string utf8 = to_utf8(codepage, line);
        // Code page 864 has its own percent sign; the rest keep ASCII.
        std::string percent = codepage == 864 ? "\u066a" : "%";
        EXPECT_EQ(utf8, "A\t" + percent + "\r\n" + controls + "z") << codepage;
    }
}

TEST(CodePages, UnknownNumbersAreRefused) {
    for (int codepage : {0, -1, 999, 65001, 1200, 20127, 28591, 932, 10000}) {
        EXPECT_FALSE(codepage_known(codepage)) << codepage;
        std::string out = "kept";
        EXPECT_FALSE(codepage_to_utf8(codepage, "abc", 3, out)) << codepage;
        EXPECT_EQ(out, "kept");
    }
    // Between refusals, the pages still convert.
    EXPECT_EQ(to_utf8(866, "\x8f"), "\u041f");
    EXPECT_FALSE(codepage_known(999));
    EXPECT_EQ(to_utf8(866, "\x8f"), "\u041f");
}

TEST(CodePages, AppendToWhatIsThere) {
    std::string out = "line: ";
    EXPECT_TRUE(codepage_to_utf8(437, "\x82", 1, out));
    EXPECT_TRUE(codepage_to_utf8(437, "", 0, out));
    EXPECT_EQ(out, "line: \u00e9");
}

}  // namespace
