// ZT.EXE on FreeDOS: the box left on the screen with the cursor back,
// queries answered with their ERRORLEVEL, the pauses, the beep through
// redirected output, and the help screen.
#include <gtest/gtest.h>

#include "../dos_fixtures.h"
#include "freedos_run.h"

namespace {

TEST(FreeDosZt, BoxStaysOnTheScreenAndTheCursorComesBack) {
    FreeDosRun run;
    run.batch = {"PROBE pattern", "HOLD", "ZT Hello", "HOLD"};
    FreeDos dos(run);
    DosScreen before = dos.at_hold(1);
    DosScreen after = dos.at_hold(2);
    ASSERT_TRUE(dos.finished());
    expect_hello_box_over(before, after);
}

// Three questions in turn, each answered once its box shows.
TEST(FreeDosZt, QueriesAnswerWithTheKeyNumber) {
    struct Case {
        const char* question;
        std::vector<std::string> keys;
        int code;
    } cases[] = {
        {"First?", {"n"}, 2},
        {"Second?", {"x", "Y"}, 1},   // x is not in the list: a beep, then Y
        {"Third?", {"Esc"}, 0},
    };
    FreeDosRun run;
    int n = 0;
    for (const Case& c : cases) {
        std::string tag = "Q" + std::to_string(++n);
        run.batch.push_back(std::string("ZT /q~YN ") + c.question);
        add_exit_code_lines(&run.batch, tag + ".TXT", tag);
    }
    FreeDos dos(run);
    for (const Case& c : cases) {
        EXPECT_TRUE(dos.wait_for(c.question).valid()) << c.question;
        dos.type(c.keys);
    }
    ASSERT_TRUE(dos.finished());
    n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(dos.exit_code("Q" + std::to_string(++n) + ".TXT"), c.code) << c.question;
}

// A pause by the clock, with the beep going to the redirected output, and
// a pause until a key.
TEST(FreeDosZt, PausesAndBeepsThroughStandardOutput) {
    FreeDosRun run;
    run.batch = {"ZT /p3 /a Hello > OUT.TXT", "ZT /p \"Press a key\""};
    FreeDos dos(run);
    EXPECT_TRUE(dos.wait_for("Press a key").valid());
    dos.type({" "});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.file("OUT.TXT"), "\a");
}

TEST(FreeDosZt, HelpScreenWithoutArguments) {
    FreeDosRun run;
    run.batch = {"ZT", "HOLD"};
    FreeDos dos(run);
    DosScreen help = dos.wait_for("ZT.EXE");
    ASSERT_TRUE(help.valid());
    EXPECT_EQ(help.row_of("ZT.EXE"), 3);
    EXPECT_EQ(help.attrs(3, 37, 37), "6F");
    dos.type({"Enter"});
    DosScreen after = dos.at_hold(1);
    ASSERT_TRUE(dos.finished());
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.cursor_row(), 25);
    EXPECT_EQ(after.cursor_col(), 1);
}

}  // namespace

namespace {

// The gauge through FreeCOM's pipe (a file the shell writes first): the
// box that stays shows the last step.
TEST(FreeDosZt, AGaugeThroughAPipe) {
    FreeDosRun run;
    run.files["STEPS.TXT"] = "10\r\n50\r\nAll copied\r\n100\r\n";
    run.batch = {"TYPE STEPS.TXT | ZT Copying /m"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    run.batch.push_back("HOLD");
    FreeDos dos(run);
    DosScreen after = dos.at_hold(1);
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 0);
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.text(13, 26, 55), std::string(10, ' ') + "All copied" + std::string(10, ' '));
    EXPECT_EQ(after.text(14, 39, 42), "100%");
    EXPECT_EQ(after.attrs(14, 26, 26), "71");
}

}  // namespace

namespace {

// The input line on the real kernel: a batch file CALLs the SET line zt
// wrote and has the name, % and all; < can't be typed into it (a DOS
// batch line can't hold it). The plain form writes the text itself.
TEST(FreeDosZt, AnInputLineSetsAVariableForTheBatchFile) {
    FreeDosRun run;
    run.batch = {"ZT \"Your name?\" /i /nNAME > ANSWER.BAT", "CALL ANSWER.BAT", "SET > ENV.TXT",
                 "ZT \"Your name?\" /i > NAME.TXT"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    FreeDos dos(run);
    ASSERT_TRUE(dos.wait_for("Your name?").valid());
    dos.type({"A", "d", "a", "%", "&", "<", "!", "Enter"});
    auto again = [](const DosScreen& s) { return s.shows("Your name?") && !s.shows("Ada"); };
    ASSERT_TRUE(dos.wait_until(again, "the second question").valid());
    dos.type({"B", "o", "b", "Enter"});
    ASSERT_TRUE(dos.finished());
    EXPECT_NE(dos.file("ENV.TXT").find("NAME=Ada%&!\r\n"), std::string::npos) << dos.file("ENV.TXT");
    EXPECT_EQ(dos.file("NAME.TXT"), "Bob\r\n");
    EXPECT_EQ(dos.exit_code("RC.TXT"), 1);
}

}  // namespace
