#include "../../platform/common/locale_text.h"

#include <gtest/gtest.h>

#include "../../platform/common/unicode_text.h"

namespace {

struct Case {
    std::string utf8;
    std::string shown;
};

void expect_written(const char* codeset, std::initializer_list<Case> cases) {
    LocaleText lt;
    ASSERT_TRUE(locale_text_open(lt, codeset)) << codeset;
    for (const Case& c : cases) {
        std::string out;
        locale_text_write(lt, c.utf8.data(), c.utf8.size(), out);
        EXPECT_EQ(out, c.shown) << codeset << " " << testing::PrintToString(c.utf8);
    }
    locale_text_close(lt);
}

TEST(LocaleText, WritesWhatTheSetHasAndAQuestionMarkACell) {
    expect_written("ISO-8859-5", {
        {"\u041f\u0440\u0438\u0432\u0435\u0442!", "\xbf\xe0\xd8\xd2\xd5\xe2!"},  // Привет!
        {"caf\u00e9", "caf?"},
        {"\u2550\u2550", "??"},
    });
    expect_written("ISO-8859-1", {
        {"a\u4e2db", "a??b"},                          // a wide glyph: two cells
        {"caf\u00e9 cafe\u0301", "caf\xe9 caf\xe9"},   // composed first
        {"\U0001f468\u200d\U0001f469\u200d\U0001f467", "??"},
        {"\U0001f1eb\U0001f1ee", "??"},
        {"x\u0301\u200by", "?y"},                     // x with no precomposed form; a
        {"e\u0301\u200by", "\xe9y"},                 // zero-width glyph: nothing
        {"\u0301", ""},
        {"a\xff" "b", "a?b"},
        {"tab\there", "tab\there"},
    });
    expect_written("KOI8-R", {{"\u0416\u0436", "\xf6\xd6"}});
    expect_written("UTF-8", {{"\u4e2d\xe4", "\u4e2d?"}});
}

// A set with shift sequences is back in its initial state after each glyph,
// so that each write stands alone.
TEST(LocaleText, EndsEachGlyphInTheInitialShiftState) {
    expect_written("ISO-2022-JP", {
        {"\u4e2d", "\x1b$BCf\x1b(B"},
        {"a\u4e2da", "a\x1b$BCf\x1b(Ba"},
        {"\u00e9", "?"},
    });
}

TEST(LocaleText, KeepsTheCellsOfTheText) {
    LocaleText lt;
    ASSERT_TRUE(locale_text_open(lt, "ISO-8859-7"));
    for (std::string text : {"\u039a\u03b1\u03bb\u03b7\u03bc\u03ad\u03c1\u03b1", "\u4e2d\u6587 menu",
                             "\U0001f600 e\u0301 \u0416 \u2591", "\xc3\x28 \xe4\xb8"}) {
        std::string out;
        locale_text_write(lt, text.data(), text.size(), out);
        EXPECT_EQ(static_cast<int>(out.size()), text_cells(text.data(), text.size())) << testing::PrintToString(text);
    }
    locale_text_close(lt);
}

TEST(LocaleText, AnUnknownSetGivesQuestionMarks) {
    LocaleText lt;
    EXPECT_FALSE(locale_text_open(lt, "NO-SUCH-SET"));
    std::string out;
    locale_text_write(lt, "ab\u4e2d", 5, out);
    EXPECT_EQ(out, "????");
    locale_text_close(lt);
    locale_text_close(lt);  // closing twice is harmless
}

}  // namespace
