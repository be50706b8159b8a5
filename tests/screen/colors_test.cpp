#include "../../screen/colors.h"

#include <string>

#include "screen_fixture.h"

namespace {

using ColorsTest = ScreenTest;

TEST_F(ColorsTest, ColorValue) {
    struct Case {
        const char* text;
        std::int16_t value;
    } cases[] = {
        {"YEL", 14}, {"yel", 6},  {"Yel", 6},  {"yEL", 6},    {"YELLOW", 14}, {"YE", 99},
        {"BLAck", 8}, {"blACK", 0}, {"WHI", 15}, {"whi", 7},   {"7BLU", 7},    {"", 0},
        {":x", 99},   {"00014", 14}, {"1x2", 1},  {" 14", 0},   {"x", 99},      {"+3", 0},
        {"\xB0" "12", 0}, {"256", 256},
    };
    for (const Case& c : cases) EXPECT_EQ(color_value(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(ColorsTest, ValueDigitLimit) {
    EXPECT_FALSE(value_too_long("f00014"));
    EXPECT_TRUE(value_too_long("f000014"));
    EXPECT_TRUE(value_too_long("fBLUxx9"));
    EXPECT_FALSE(value_too_long("fBLUxxx"));
    // A command-line argument can be longer than a 16-bit length: the digit
    // at its end still counts.
    std::string very_long = "s" + std::string(40000, 'a');
    EXPECT_FALSE(value_too_long(very_long.c_str()));
    EXPECT_TRUE(value_too_long((very_long + "1").c_str()));
}

TEST_F(ColorsTest, MakeAttr) {
    EXPECT_EQ(make_attr(14, 1), 30);
    EXPECT_EQ(make_attr(15, 7), 127);
}

TEST_F(ColorsTest, BackgroundFillCharacter) {
    struct Case {
        const char* field;
        std::int16_t fill;
    } cases[] = {
        {"kblu#", '#'}, {"k1#", '#'}, {"k7#", '#'}, {"k#", '#'},    {"kblu", 0},
        {"k1", 0},      {"kblu5", 0}, {"k1x", 'x'}, {"k1xy", 'y'},  {"k1234#", 0},
        {"k", 0},       {"kblu#!", '#'},
        // A byte of 128 or above starts no colour name: the value is 0 and
        // the byte is the fill character, as after a number.
        {"k\xB1", 0xB1}, {"k\xB1\xB2", 0xB2}, {"k\xB0" "12#", 0xB0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(background_fill_char(c.field), c.fill) << '"' << c.field << '"';
}

TEST_F(ColorsTest, ScreenBackgroundColours) {
    set_screen_background(1, '#');
    EXPECT_EQ(sim_text(1, 1, 3), "###");
    EXPECT_EQ(sim_attr(25, 80), 0x17);
    set_screen_background(7, 0);
    EXPECT_EQ(sim_attr(13, 40), 120);
    EXPECT_EQ(sim_char(13, 40), 0);
}

}  // namespace
