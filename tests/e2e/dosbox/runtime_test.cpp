// The DOS runtime in DOSBox, through PROBE.EXE: the command line, the
// environment, files, the heap, the text buffer, keys, Ctrl-Break, the
// clock, the border and the exit code.
#include <gtest/gtest.h>

#include "dosbox_run.h"

namespace {

TEST(DosRuntime, SplitsTheCommandLineByTheDosRules) {
    // Quotes are balanced as the shell counts them, or it would not see
    // the redirection.
    DosResult r = run_batch({"PROBE args a  \"b c\"\td\\\"e\\\" \"\" x\"y z\"w > OUT.TXT"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.file("OUT.TXT"), "[args]\r\n[a]\r\n[b c]\r\n[d\"e\"]\r\n[]\r\n[xy zw]\r\n");
}

TEST(DosRuntime, ReadsTheEnvironmentAndFiles) {
    DosResult r = run_batch({"SET PATH=C:\\MENUS;Z:\\",
                             "PROBE env PATH > OUT.TXT",
                             "PROBE env NOT_SET >> OUT.TXT",
                             "PROBE file MENUS\\F.TXT >> OUT.TXT",
                             "PROBE file NONE.TXT >> OUT.TXT"},
                            {{"MENUS\\F.TXT", "first line\r\nsecond, a longer line\r\n"}});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.file("OUT.TXT"),
              "C:\\MENUS;Z:\\\r\n(unset)\r\nfirst line\r\nsecond, a longer line\r\n-1\r\n");
}

// Standard output ends DOS lines with CR LF, as the library's messages
// (which end in a line feed) need.
TEST(DosRuntime, LineFeedsGetTheirCarriageReturns) {
    DosResult r = run_batch({"PROBE lines > OUT.TXT"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.file("OUT.TXT"), "one\r\ntwo\r\nthree\r\n");
}

// The heap ends below the stack: a block too large is refused rather than
// granted over the stack, and freed blocks are found again.
TEST(DosRuntime, HeapFillsUpAndIsReused) {
    DosResult r = run_batch({"PROBE heap > OUT.TXT"});
    ASSERT_TRUE(r.finished);
    std::string out = r.file("OUT.TXT");
    int first = 0, again = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "blocks %d again %d", &first, &again), 2) << out;
    EXPECT_GT(first, 30);   // most of the 64 KB segment
    EXPECT_LT(first, 64);
    EXPECT_EQ(again, first);
    EXPECT_NE(out.find("intact big refused"), std::string::npos) << out;
}

// DOSBox's mouse driver answers: while the mouse is on, its cursor stands
// in the text buffer; off again, the buffer is exactly as before, and
// with no click there is no event.
TEST(DosRuntime, MouseDriverCursorOnlyWhileOn) {
    DosResult r = run_batch({"PROBE pattern", "PROBE mouse > OUT.TXT"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.file("OUT.TXT"), "shown 1 hidden 0 no event\r\n");
}

TEST(DosRuntime, NoMouseDriverIsNoMouse) {
    DosResult r = run_batch({"PROBE pattern", "PROBE nomouse > OUT.TXT", "PROBE mouse >> OUT.TXT"});
    ASSERT_TRUE(r.finished);
    // The second run, with the vector back, finds the driver again.
    EXPECT_EQ(r.file("OUT.TXT"), "shown 0 hidden 0 no event\r\nshown 1 hidden 0 no event\r\n");
}

TEST(DosRuntime, WritesTheTextBuffer) {
    DosResult r = run_batch({"PROBE video > OUT.TXT", "VDUMP > SCREEN.BIN"});
    ASSERT_TRUE(r.finished);
    DosScreen s = r.screen("SCREEN.BIN");
    ASSERT_TRUE(s.valid());
    EXPECT_EQ(s.text(1), std::string(80, 'A'));
    EXPECT_EQ(s.attrs(1, 1, 3), "1E 1E 1E");
    EXPECT_EQ(s.attrs(2, 1, 2), "4F 4F");
    EXPECT_EQ(s.attrs(2, 79, 80), "4F 4F");
    EXPECT_EQ(s.text(3, 1, 3), "Hi!");
    // The read-back of row 3: H 2F i 2F ! and the attribute left there.
    EXPECT_EQ(r.file("OUT.TXT").substr(0, 20), "0048002F0069002F0021");
}

TEST(DosRuntime, ReadsKeysThroughTheBiosAndDos) {
    DosResult r = run_batch({keys_line({"a", "Down", "Enter", "Up", "x"}),
                             "PROBE keys 3 > OUT.TXT",
                             "PROBE console 3 >> OUT.TXT"});
    ASSERT_TRUE(r.finished);
    // Through DOS a key without a character comes as 0 and its scan code.
    EXPECT_EQ(r.file("OUT.TXT"), "0061 5000 1C0D \r\n0 72 120 \r\n");
}

// DOSBox's own DOS answers INT 21h 6520h, but capitalises only a to z:
// its hotkeys take the code page 437 pairs.
TEST(DosRuntime, KernelCapitalisesOnlyAToZ) {
    DosRun run;
    run.batch = {"PROBE upcase > OUT.TXT"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.file("OUT.TXT"), "6141 8282 8181 A4A4 C6C6 9898 A0A0 EFEF \r\n");
}

TEST(DosRuntime, BreakHandlerRunsKeepsRegistersAndClearsCarry) {
    DosResult r = run_batch({"PROBE break > OUT.TXT"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.file("OUT.TXT"), "handler 1 carry clear registers kept\r\n");
}

TEST(DosRuntime, ClockAdvances) {
    DosResult r = run_batch({"PROBE clock > OUT.TXT"});
    ASSERT_TRUE(r.finished);  // a clock that stood still would hang the probe
    EXPECT_EQ(r.file("OUT.TXT").substr(0, 7), "waited ");
}

TEST(DosRuntime, ExitCodeAndBorderReachDos) {
    DosResult r = run_batch({"PROBE exit 7", "ERRLVL > RC7.TXT", "PROBE exit 0", "ERRLVL > RC0.TXT",
                             "PROBE border 4", "VDUMP > SCREEN.BIN"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC7.TXT"), 7);
    EXPECT_EQ(r.exit_code("RC0.TXT"), 0);
    EXPECT_EQ(r.screen("SCREEN.BIN").border(), 4);
}

// Some DOS kernels and BIOSes return with the high halves of the 32-bit
// registers changed; CLOBBER makes every call do so. Each group of calls
// must still work.
TEST(DosRuntime, WorksWhenDosAndTheBiosChangeTheHighHalvesOfRegisters) {
    DosResult r = run_batch({"CLOBBER",
                             keys_line({"a", "Down", "x"}),
                             "PROBE args one \"t w o\" > OUT.TXT",
                             "PROBE env COMSPEC >> OUT.TXT",
                             "PROBE file F.TXT >> OUT.TXT",
                             "PROBE heap >> OUT.TXT",
                             "PROBE keys 2 >> OUT.TXT",
                             "PROBE console 1 >> OUT.TXT",
                             "PROBE clock >> OUT.TXT",
                             "PROBE video >> OUT.TXT",
                             "VDUMP > SCREEN.BIN",
                             "PROBE exit 9",
                             "ERRLVL > RC.TXT"},
                            {{"F.TXT", "some text\r\n"}});
    ASSERT_TRUE(r.finished);
    std::string out = r.file("OUT.TXT");
    EXPECT_EQ(out.substr(0, out.find("blocks")),
              "[args]\r\n[one]\r\n[t w o]\r\nZ:\\COMMAND.COM\r\nsome text\r\n");
    EXPECT_NE(out.find("intact big refused\r\n0061 5000 \r\n120 \r\nwaited "), std::string::npos)
        << out;
    EXPECT_EQ(r.screen("SCREEN.BIN").text(3, 1, 3), "Hi!");
    EXPECT_EQ(r.exit_code("RC.TXT"), 9);
}

}  // namespace
