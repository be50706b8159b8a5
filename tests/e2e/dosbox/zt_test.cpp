// ZT.EXE in DOSBox: the box left on the screen with the cursor back, a
// query answered, the pause, the beep through redirected output, the
// error box, the help screen, the example batch file, and a run on a
// Hercules card.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dosbox_run.h"

namespace {

// Runs ZT with args over a patterned screen; keeps the screen after it,
// the snapshot and the exit code.
DosResult run_zt(const std::string& args, const std::vector<std::string>& keys = {},
                 const std::string& machine = "svga_s3") {
    DosRun run;
    run.machine = machine;
    run.batch = {"PROBE pattern"};
    if (!keys.empty()) run.batch.push_back(keys_line(keys));
    run.batch.insert(run.batch.end(), {"VDUMP > BEFORE.BIN", "ZT " + args, "ERRLVL > RC.TXT",
                                       "VDUMP > AFTER.BIN", "VDUMP S > SNAP.BIN"});
    return run_in_dosbox(run);
}

void expect_cursor_as_before(const DosScreen& after) {
    EXPECT_EQ(after.cursor_row(), 8);
    EXPECT_EQ(after.cursor_col(), 12);
    EXPECT_EQ(after.cursor_start(), 5);
    EXPECT_EQ(after.cursor_end(), 7);
}

void expect_hello_box(const DosScreen& s) {
    EXPECT_EQ(s.text(11, 35, 45), "╔═════════╗");
    EXPECT_EQ(s.text(13, 35, 45), "║  Hello  ║");
    EXPECT_EQ(s.text(15, 35, 45), "╚═════════╝");
    EXPECT_EQ(s.attrs(11, 35, 35), "1E");   // yellow frame on blue
    EXPECT_EQ(s.attrs(13, 38, 38), "1F");   // white text
}

TEST(DosZt, BoxStaysOnTheScreenAndTheCursorComesBack) {
    DosResult r = run_zt("Hello");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    DosScreen before = r.screen("BEFORE.BIN"), after = r.screen("AFTER.BIN");
    ASSERT_TRUE(before.valid() && after.valid());
    expect_hello_box(after);
    expect_cursor_as_before(after);
    // Outside the box nothing changed.
    EXPECT_EQ(after.text(10), before.text(10));
    EXPECT_EQ(after.attrs(16), before.attrs(16));
    EXPECT_EQ(after.text(13, 1, 34), before.text(13, 1, 34));
}

TEST(DosZt, QueryAnswersWithTheKeyNumber) {
    struct Case {
        std::vector<std::string> keys;
        int code;
    } cases[] = {
        {{"n"}, 2},
        {{"x", "Y"}, 1},      // x is not in the list: a beep, then Y
        {{"Esc"}, 0},
    };
    for (const auto& c : cases) {
        DosResult r = run_zt("/q~YN \"Save the changes?\"", c.keys);
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.exit_code("RC.TXT"), c.code) << c.keys.front();
        expect_cursor_as_before(r.screen("AFTER.BIN"));
    }
}

// A timed query: the countdown in the box's bottom frame line, and at zero
// the default key's answer; the frame is whole again afterwards.
TEST(DosZt, TimedQueryEndsWithTheDefaultKey) {
    DosResult r = run_zt("/w2 /dN /qYN Hello", {"S"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
    EXPECT_EQ(r.screen("SNAP.BIN").text(15, 35, 45), "╚═══ 2 ═══╝");
    expect_hello_box(r.screen("AFTER.BIN"));
    expect_cursor_as_before(r.screen("AFTER.BIN"));
}

// The pause ends by the clock; the beep goes to standard output, so it
// lands in a redirected file.
TEST(DosZt, PausesAndBeepsThroughStandardOutput) {
    DosRun run;
    run.batch = {"ZT /p3 /a Hello > OUT.TXT", "ERRLVL > RC.TXT"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    EXPECT_EQ(r.file("OUT.TXT"), "\a");
}

TEST(DosZt, InvalidSwitchShowsTheErrorBox) {
    DosResult r = run_zt("Hello /x", {"S", "Enter"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    DosScreen box = r.screen("SNAP.BIN");
    ASSERT_TRUE(box.valid());
    bool found = false;
    for (int row = 1; row <= 25; ++row) {
        found = found || box.text(row).find("Invalid Parameter!  /x") != std::string::npos;
    }
    EXPECT_TRUE(found);
    // The box goes again and nothing was drawn.
    EXPECT_TRUE(r.screen("AFTER.BIN").cells() == r.screen("BEFORE.BIN").cells());
    expect_cursor_as_before(r.screen("AFTER.BIN"));
}

TEST(DosZt, HelpScreenWithoutArguments) {
    DosResult r = run_zt("", {"S", "Enter"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    DosScreen help = r.screen("SNAP.BIN");
    ASSERT_TRUE(help.valid());
    EXPECT_EQ(help.text(3, 37, 42), "ZT.EXE");
    EXPECT_EQ(help.attrs(3, 37, 37), "6F");
    DosScreen after = r.screen("AFTER.BIN");
    EXPECT_EQ(after.cursor_row(), 25);
    EXPECT_EQ(after.cursor_col(), 1);
}

// The example batch file: the answer's ERRORLEVEL picks the second box.
TEST(DosZt, ExampleBatchFileBranchesOnTheAnswer) {
    std::ifstream in(std::string(EXAMPLES_DIR) + "/ASK.BAT", std::ios::binary);
    std::ostringstream ask;
    ask << in.rdbuf();
    struct Case {
        const char* key;
        const char* shown;
    } cases[] = {{"y", "Answer: yes"}, {"N", "Answer: no"}, {"Esc", "Answer: cancelled"}};
    for (const Case& c : cases) {
        DosRun run;
        run.files["ASK.BAT"] = ask.str();
        run.batch = {keys_line({"S", c.key}), "CALL ASK.BAT", "VDUMP > AFTER.BIN",
                     "VDUMP S > SNAP.BIN"};
        DosResult r = run_in_dosbox(run);
        ASSERT_TRUE(r.finished) << c.key;
        DosScreen question = r.screen("SNAP.BIN"), after = r.screen("AFTER.BIN");
        ASSERT_TRUE(question.valid() && after.valid()) << c.key;
        bool asked = false, answered = false;
        for (int row = 1; row <= 25; ++row) {
            asked = asked || question.text(row).find("Save the changes?") != std::string::npos;
            answered = answered || after.text(row).find(c.shown) != std::string::npos;
        }
        EXPECT_TRUE(asked) << c.key;
        EXPECT_TRUE(answered) << c.key;
        EXPECT_EQ(after.attr(1, 1), 0x17) << c.key;   // the screen /k1 cleared
    }
}

// A program that set the mode with bit 7 (83h: text mode 3, memory kept)
// leaves that bit in what an EGA or VGA BIOS reports for the mode. The
// display is still in mode 3, so ZT must not set the mode again, which
// would clear the screen around its box.
TEST(DosZt, KeepsTheScreenAfterAModeSetThatKeptTheMemory) {
    DosRun run;
    run.batch = {"PROBE mode 131", "PROBE pattern", "VDUMP > BEFORE.BIN", "ZT Hello",
                 "VDUMP > AFTER.BIN"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    DosScreen before = r.screen("BEFORE.BIN"), after = r.screen("AFTER.BIN");
    ASSERT_TRUE(before.valid() && after.valid());
    expect_hello_box(after);
    EXPECT_EQ(after.text(1), before.text(1));
    EXPECT_EQ(after.attrs(25), before.attrs(25));
    expect_cursor_as_before(after);
}

TEST(DosZt, RunsOnAHerculesCard) {
    DosResult r = run_zt("Hello", {}, "hercules");
    ASSERT_TRUE(r.finished);
    DosScreen after = r.screen("AFTER.BIN");
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.mode(), 7);
    expect_hello_box(after);
    expect_cursor_as_before(after);
}

}  // namespace
