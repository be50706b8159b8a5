// ZT.EXE in DOSBox: the box left on the screen with the cursor back, a
// query answered, the pause, the beep through redirected output, the
// error box, the help screen, the example batch file, and a run on a
// Hercules card.
#include <gtest/gtest.h>

#include "../dos_fixtures.h"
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

TEST(DosZt, BoxStaysOnTheScreenAndTheCursorComesBack) {
    DosResult r = run_zt("Hello");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    expect_hello_box_over(r.screen("BEFORE.BIN"), r.screen("AFTER.BIN"));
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

// Standard input from NUL: the query and the pause take their keys from
// the keyboard, as when nothing is redirected.
TEST(DosZt, InputFromNulLeavesTheKeysToTheKeyboard) {
    DosRun run;
    run.batch = {keys_line({"n", "x"}), "ZT Hello /qYN < NUL", "ERRLVL > RC.TXT",
                 "ZT /p Bye < NUL", "VDUMP > AFTER.BIN"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
    EXPECT_TRUE(r.screen("AFTER.BIN").shows("Bye"));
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
    EXPECT_TRUE(box.shows("Invalid Parameter!  /x"));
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
    struct Case {
        const char* key;
        const char* shown;
    } cases[] = {{"y", "Answer: yes"}, {"N", "Answer: no"}, {"Esc", "Answer: cancelled"}};
    for (const Case& c : cases) {
        DosRun run;
        run.files["ASK.BAT"] = example_file("ASK.BAT");
        run.batch = {keys_line({"S", c.key}), "CALL ASK.BAT", "VDUMP > AFTER.BIN",
                     "VDUMP S > SNAP.BIN"};
        DosResult r = run_in_dosbox(run);
        ASSERT_TRUE(r.finished) << c.key;
        DosScreen question = r.screen("SNAP.BIN"), after = r.screen("AFTER.BIN");
        ASSERT_TRUE(question.valid() && after.valid()) << c.key;
        EXPECT_TRUE(question.shows("Save the changes?")) << c.key;
        EXPECT_TRUE(after.shows(c.shown)) << c.key;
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

namespace {

// The gauge from a redirected file: every step is read and drawn in turn,
// and the box that stays shows the last one.
TEST(DosZt, AGaugeFollowsARedirectedFile) {
    DosRun run;
    run.files["STEPS.TXT"] = "10\r\n50\r\nAll copied\r\n100\r\n";
    run.batch = {"ZT Copying /m < STEPS.TXT", "ERRLVL > RC.TXT", "VDUMP > AFTER.BIN"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    DosScreen after = r.screen("AFTER.BIN");
    EXPECT_EQ(after.text(13, 26, 55), std::string(10, ' ') + "All copied" + std::string(10, ' '));
    EXPECT_EQ(after.text(14, 39, 42), "100%");
    EXPECT_EQ(after.attrs(14, 26, 26), "71");
}

}  // namespace

namespace {

// The input line in DOSBox: the SET line through CALL, and Esc. (DOSBox's
// shell reads a batch line's %% as nothing, where DOS reads %: FreeDOS's
// test has the % sign.)
TEST(DosZt, AnInputLineSetsAVariableForTheBatchFile) {
    DosRun run;
    run.batch = {keys_line({"A", "d", "a", "&", "!", "Enter"}), "ZT \"Your name?\" /i /nNAME > ANSWER.BAT",
                 "ERRLVL > RC1.TXT", "CALL ANSWER.BAT", "SET > ENV.TXT",
                 keys_line({"x", "Esc"}), "ZT \"Your name?\" /i > NAME.TXT", "ERRLVL > RC2.TXT"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC1.TXT"), 1);
    EXPECT_NE(r.file("ENV.TXT").find("NAME=Ada&!\r\n"), std::string::npos) << r.file("ENV.TXT");
    EXPECT_EQ(r.exit_code("RC2.TXT"), 0);
    EXPECT_EQ(r.file("NAME.TXT"), "");
}

}  // namespace
