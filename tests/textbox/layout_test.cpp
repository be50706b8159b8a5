// The box on the screen: placement, frame, spacing, shadow and highlights.
#include "zt_fixture.h"

namespace {

using LayoutTest = ZtTest;

// Frame, text and screen colours of the default box.
const std::vector<std::pair<int, char>> box_legend = {
    {0x07, '.'}, {0x1E, 'f'}, {0x1F, 't'}, {0x08, 's'}, {0x10, 'h'}};

TEST_F(LayoutTest, OneShortLineWithTheDefaults) {
    sim.cursor_row = 4;   // the cursor starts at row 5, column 10
    sim.cursor_col = 9;
    SimResult r = run({"Hello"});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(picture(10, 34, 16, 46), R"(
             
 ╔═════════╗ 
 ║         ║ 
 ║  Hello  ║ 
 ║         ║ 
 ╚═════════╝ 
             
)");
    EXPECT_EQ(colours(10, 34, 16, 46, box_legend), R"(
.............
.fffffffffff.
.ftttttttttf.
.ftttttttttf.
.ftttttttttf.
.fffffffffff.
.............
)");
    EXPECT_EQ(sim.cursor_row, 4);
    EXPECT_EQ(sim.cursor_col, 9);
    EXPECT_EQ(sim.cursor_start, 6);   // the shape it had
    EXPECT_EQ(sim.cursor_end, 7);
    EXPECT_EQ(sim.out, "");
}

TEST_F(LayoutTest, FiveDoubleSpacedLinesWithShadowAndTheLongestLine) {
    sim_put_text(20, 1, std::string(80, 'x'), 0x07);
    std::string seventy;
    for (int i = 0; i < 7; ++i) seventy += "1234567890";
    ASSERT_TRUE(run({"/2", "/s", seventy, "Two", "Three", "Four", "Five"}).exited);
    EXPECT_EQ(picture(6, 1, 20, 80), R"(
                                                                                
  ╔══════════════════════════════════════════════════════════════════════════╗  
  ║                                                                          ║  
  ║  1234567890123456789012345678901234567890123456789012345678901234567890  ║  
  ║                                                                          ║  
  ║                                    Two                                   ║  
  ║                                                                          ║  
  ║                                   Three                                  ║  
  ║                                                                          ║  
  ║                                   Four                                   ║  
  ║                                                                          ║  
  ║                                   Five                                   ║  
  ║                                                                          ║  
  ╚══════════════════════════════════════════════════════════════════════════╝  
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
)");
    // The shadow: two columns on the right from the second row, one row
    // below from the third column; the characters beneath stay.
    EXPECT_EQ(colours(6, 1, 21, 80, box_legend), R"(
................................................................................
..ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff..
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..fttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttfss
..ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffss
....ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss
................................................................................
)");
}

TEST_F(LayoutTest, NoMarginWithDoubleSpacing) {
    ASSERT_TRUE(run({"/0", "/2", "one", "two", "three"}).exited);
    EXPECT_EQ(picture(9, 34, 17, 46), R"(
             
 ╔═════════╗ 
 ║   one   ║ 
 ║         ║ 
 ║   two   ║ 
 ║         ║ 
 ║  three  ║ 
 ╚═════════╝ 
             
)");
}

TEST_F(LayoutTest, FrameStyles) {
    ASSERT_TRUE(run({"/l1", "Hello"}).exited);
    EXPECT_EQ(picture(11, 35, 15, 45), R"(
┌─────────┐
│         │
│  Hello  │
│         │
└─────────┘
)");

    // No frame also drops the margin rows: three rows, all fill colour.
    SetUp();
    ASSERT_TRUE(run({"/l0", "Hello"}).exited);
    EXPECT_EQ(picture(11, 34, 15, 46), R"(
             
             
    Hello    
             
             
)");
    EXPECT_EQ(colours(11, 34, 15, 46, box_legend), R"(
.............
.ttttttttttt.
.ttttttttttt.
.ttttttttttt.
.............
)");
}

// Where the frame lands: automatic centring, given rows and columns, and
// the rules that move a box back from the bottom and right edges.
TEST_F(LayoutTest, Placement) {
    struct Case {
        std::vector<std::string> args;
        int top, left, bottom, right;
    } cases[] = {
        {{"Hello"}, 11, 35, 15, 45},
        {{"/c75", "0123456789"}, 11, 65, 15, 80},
        {{"/c75", "/s", "0123456789"}, 11, 63, 15, 78},
        {{"/c80", "Hello"}, 11, 70, 15, 80},
        {{"/c64", "/s", "0123456789"}, 11, 63, 15, 78},   // shadow columns 79, 80
        {{"/c1", "Hello"}, 11, 1, 15, 11},
        {{"/r23", "Hello"}, 21, 35, 25, 45},
        {{"/r23", "/s", "Hello"}, 20, 35, 24, 45},
        {{"/r20", "/s", "Hello"}, 19, 35, 23, 45},   // a bottom on row 24 moves up too
        {{"/r1", "Hello"}, 1, 35, 5, 45},
        {{"/h0", "Hello"}, 5, 35, 9, 45},       // the cursor starts on row 5
        {{"/h3", "Hello"}, 8, 35, 12, 45},
        {{"/h30000", "Hello"}, 21, 35, 25, 45},
        {{"/k1", "/h3", "Hello"}, 4, 35, 8, 45},  // after /k, from row 1
        {{"/r3", "/h0", "Hello"}, 5, 35, 9, 45},  // the last one wins
        {{"/h0", "/r3", "Hello"}, 3, 35, 7, 45},
        {{"~"}, 11, 38, 15, 43},                  // an empty line: 5 columns
        {{"a", "b", "c", "d", "e"}, 9, 37, 17, 43},
        {{"/2", "a", "b", "c", "d", "e"}, 7, 37, 19, 43},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.cursor_row = 4;
        ASSERT_TRUE(run(c.args).exited) << c.args[0];
        EXPECT_EQ(sim_char(c.top, c.left), 0xC9) << c.args[0];
        EXPECT_EQ(sim_char(c.top, c.right), 0xBB) << c.args[0];
        EXPECT_EQ(sim_char(c.bottom, c.left), 0xC8) << c.args[0];
        EXPECT_EQ(sim_char(c.bottom, c.right), 0xBC) << c.args[0];
    }
}

// A row from /h that passes 32767 wraps round; the box stays on the
// screen, at the top, instead of being drawn above it.
TEST_F(LayoutTest, WrappedHereRowKeepsTheBoxOnTheScreen) {
    sim.cursor_row = 4;
    ASSERT_TRUE(run({"/h32767", "/s", "Hello"}).exited);
    EXPECT_EQ(box_options.top_row, 1);
    EXPECT_EQ(sim_char(1, 35), 0xC9);
    EXPECT_EQ(sim_char(5, 45), 0xBC);
    EXPECT_EQ(sim_attr(6, 47), 0x08);
}

// The highlight colour: given by /e, or line 1's colour one step brighter
// (black after white), for every line; blinking comes from "+".
TEST_F(LayoutTest, HighlightColours) {
    struct Case {
        std::vector<std::string> args;
        int line_attr, mark_attr;
    } cases[] = {
        {{"~Hello"}, 0x1F, 0x10},
        {{"/t4", "~Hello"}, 0x14, 0x15},
        {{"/eYEL", "~Hello"}, 0x1F, 0x1E},
        {{"/eRED+", "~Hello"}, 0x1F, 0x9C},
        {{"/gRED+", "~Hello"}, 0x9C, 0x10},
        {{"/e", "/bgre", "~Hello"}, 0x2F, 0x20},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(run(c.args).exited) << c.args[0];
        EXPECT_EQ(sim_text(13, 38, 42), "Hello") << c.args[0];
        EXPECT_EQ(sim_attr(13, 38), c.mark_attr) << c.args[0];
        EXPECT_EQ(sim_attr(13, 39), c.line_attr) << c.args[0];
    }
}

TEST_F(LayoutTest, MarkedCharactersOnEveryLine) {
    // Line 2's own colour does not change the highlight colour line 1 gave.
    ASSERT_TRUE(run({"/t3", "He~llo~", "/t5", "~a~b"}).exited);
    const std::vector<std::pair<int, char>> legend = {
        {0x13, '3'}, {0x15, '5'}, {0x14, 'h'}, {0x1E, 'f'}};
    EXPECT_EQ(colours(12, 35, 16, 45, legend), R"(
f333333333f
f3333h33h3f
f555hh5555f
f333333333f
fffffffffff
)");
    EXPECT_EQ(picture(13, 36, 14, 44), "\n  Hello  \n   ab    \n");
}

}  // namespace
