// zt's runs end to end on the simulated PC: exit codes of every path,
// the two error reports, the cursor at the end.
#include "zt_fixture.h"

namespace {

using DriverTest = ZtTest;

const std::string seventy(70, 'x');

TEST_F(DriverTest, ExitCodes) {
    struct Case {
        std::vector<std::string> args;
        std::initializer_list<int> keys;
        int code;
    } cases[] = {
        {{}, {'x'}, 0},                                  // the help screen
        {{"Hello"}, {}, 0},
        {{"/s"}, {}, 0},                                 // only switches: no box
        {{"/qABC"}, {'c'}, 3},
        {{"/qABC", "Pick one"}, {'b'}, 2},
        {{"/q~ABC", "Pick one"}, {27}, 0},
        {{"/x"}, {13}, 0},                               // invalid switch
        {{"/x"}, {'o'}, 0},
        {{std::string(71, 'x')}, {'O'}, 0},              // text too long
        {{"/qY", "/x"}, {13}, 0},                        // the error comes first
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run(c.args, c.keys);
        std::string what = c.args.empty() ? "(none)" : c.args.back();
        ASSERT_TRUE(r.exited) << what;
        EXPECT_EQ(r.code, c.code) << what;
        EXPECT_TRUE(sim.keys.empty()) << what;
        EXPECT_TRUE(sim.live_blocks.empty()) << what;
        EXPECT_EQ(sim.cursor_start, 6) << what;   // the cursor's shape is back
    }
}

TEST_F(DriverTest, StartUp) {
    sim.mode = 1;   // 40-column text is replaced by mode 3
    sim_keys({'a', 'b'});   // typed ahead: dropped
    SimResult r = run({"/qAB", "Which?"}, {'b'});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(sim.modes_set, std::vector<std::uint8_t>{3});
    EXPECT_NE(sim.break_handler, nullptr);
    EXPECT_EQ(box_attr, 0x4E);
    EXPECT_EQ(hotkey_attr, 0x4F);
}

TEST_F(DriverTest, InvalidSwitchBox) {
    sim.cursor_row = 19;
    sim.cursor_col = 4;
    sim_pattern();
    std::string before(reinterpret_cast<const char*>(sim.video), sizeof sim.video);
    SimResult r = run({"Hello", "/x", "World"});
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim.out, "\a");
    EXPECT_EQ(picture(9, 27, 16, 52), R"(
┌────────────────────────┐
│                        │
│ Invalid Parameter!  /x │
│                        │
│         ╔════╗         │
│         ║ OK ║         │
│         ╚════╝         │
└────────────────────────┘
)");
    EXPECT_EQ(sim_attr(11, 30), 0x4E);
    EXPECT_EQ(sim_attr(14, 39), 0x4F);
    EXPECT_EQ(sim.errors, "");

    // Enter closes it: the screen is as before (no box was drawn), the
    // cursor back where it started, shown again; the message goes on to
    // the error line.
    SetUp();
    sim.cursor_row = 19;
    sim.cursor_col = 4;
    sim_pattern();
    r = run({"Hello", "/x", "World"}, {13});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sim.video), sizeof sim.video), before);
    EXPECT_EQ(sim.cursor_row, 19);
    EXPECT_EQ(sim.cursor_col, 4);
    EXPECT_EQ(sim.cursor_start, 6);
    EXPECT_EQ(sim.errors, "Invalid Parameter!  /x\n");
}

// After /k the box puts the cursor back at its start-up place all the
// same, not at the top left.
TEST_F(DriverTest, ErrorAfterClearKeepsTheStartingCursor) {
    sim.cursor_row = 19;
    sim.cursor_col = 4;
    SimResult r = run({"/k1", "/b9"}, {13});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(sim.cursor_row, 19);
    EXPECT_EQ(sim.cursor_col, 4);
    EXPECT_EQ(sim_attr(1, 1), 0x17);
}

TEST_F(DriverTest, TextTooLongBox) {
    SimResult r = run({"/s", seventy + "y"});
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim.out, "\a");
    EXPECT_EQ(sim_text(11, 16, 63), "│  Text segment too long (Max 70 characters)!  │");
}

TEST_F(DriverTest, SeventyCharactersAndMarkersFit) {
    ASSERT_TRUE(run({"~" + seventy + "~~"}).exited);
    EXPECT_EQ(sim_text(13, 6, 75), seventy);
    EXPECT_EQ(sim.out, "");
}

// A sixth text and any after it are ignored, even too long ones.
TEST_F(DriverTest, SixthTextIgnored) {
    ASSERT_TRUE(run({"1", "2", "3", "4", "5", std::string(90, '6'), "/s"}).exited);
    EXPECT_EQ(text_count, 5);
    EXPECT_EQ(box_options.shadow, 1);
    EXPECT_EQ(sim.out, "");
}

TEST_F(DriverTest, SlashOnlyFirstMakesASwitch) {
    ASSERT_TRUE(run({"a/b"}).exited);
    EXPECT_EQ(sim_text(13, 39, 41), "a/b");
    SetUp();
    EXPECT_TRUE(run({"/b/a"}).exited);   // /b with no digits: black
    EXPECT_EQ(box_options.back_color, 0);
}

// The argument a rejected switch names may be longer than the message
// buffer and than the error box can show: the box shows its start and
// stays on the screen.
TEST_F(DriverTest, LongRejectedArgumentIsCut) {
    std::string arg = "/x" + std::string(300, 'y');
    SimResult r = run({arg});
    ASSERT_TRUE(r.out_of_keys);
    std::string shown = "Invalid Parameter!  /x" + std::string(53, 'y');
    EXPECT_EQ(sim_text(11, 3, 77), shown);
    EXPECT_EQ(sim_text(9, 1, 1), "┌");
    EXPECT_EQ(sim_text(9, 79, 80), "┐ ");
    // The error line has it whole, as far as the message buffer holds it.
    SetUp();
    ASSERT_TRUE(run({arg}, {13}).exited);
    EXPECT_EQ(sim.errors, "Invalid Parameter!  /x" + std::string(107, 'y') + "\n");
}

TEST_F(DriverTest, ErrorBoxOutOfMemoryEndsWithOne) {
    sim.fail_allocation = 1;
    SimResult r = run({"/x"});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "\aOut of Memory\n");
}

TEST_F(DriverTest, CursorAtTheEnd) {
    struct Case {
        std::vector<std::string> args;
        int row, col;   // 0-based, as the BIOS
    } cases[] = {
        {{"Hello"}, 7, 3},
        {{"~Hello"}, 7, 3},   // after recolouring the highlight
        {{"/k2", "Hello"}, 0, 0},
        {{"/h0", "/k2", "Hello"}, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.cursor_row = 7;
        sim.cursor_col = 3;
        ASSERT_TRUE(run(c.args).exited);
        EXPECT_EQ(sim.cursor_row, c.row) << c.args[0];
        EXPECT_EQ(sim.cursor_col, c.col) << c.args[0];
        EXPECT_EQ(sim.cursor_start, 6) << c.args[0];
        EXPECT_EQ(sim.cursor_end, 7) << c.args[0];
    }
}

TEST_F(DriverTest, AlertBeepsOnceAfterDrawing) {
    ASSERT_TRUE(run({"/a", "Hello"}).exited);
    EXPECT_EQ(sim.out, "\a");
    SetUp();
    ASSERT_TRUE(run({"/a"}).exited);
    EXPECT_EQ(sim.out, "\a");
}

TEST_F(DriverTest, OnlySwitchesDrawNothing) {
    sim_pattern();
    std::string before(reinterpret_cast<const char*>(sim.video), sizeof sim.video);
    ASSERT_TRUE(run({"/s", "/2", "/fRED", "/r3"}).exited);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sim.video), sizeof sim.video), before);
}

}  // namespace
