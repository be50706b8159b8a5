// What a real DOS kernel and shell show of both programs: a drive without
// a disk (the critical error that DOS would otherwise put to the user) as
// the menu file's drive and on PATH, and standard input from NUL.
#include <gtest/gtest.h>

#include "../dos_fixtures.h"
#include "freedos_run.h"

namespace {

const char* const CRITICAL_PROMPT = "(A)bort, (I)gnore, (R)etry, (F)ail?";

// The menu file named on the empty drive B: is not found; once KORVEN has
// ended, the shell asks again when a command reads B:, as before.
TEST(FreeDosKernel, AMenuFileOnAnEmptyDriveIsNotFound) {
    FreeDosRun run;
    run.empty_drive_b = true;
    run.batch = {"PROBE pattern", "HOLD", "KORVEN B:\\NONE.MNU"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    run.batch.insert(run.batch.end(), {"HOLD", "DIR B:"});
    FreeDos dos(run);
    DosScreen before = dos.at_hold(1);
    DosScreen box = dos.wait_until([](const DosScreen& s) {
        return s.shows("Couldn't Find B:\\NONE.MNU") || s.shows(CRITICAL_PROMPT);
    }, "the error box");
    ASSERT_TRUE(box.valid());
    ASSERT_FALSE(box.shows(CRITICAL_PROMPT));
    int row = box.row_of("Couldn't Find B:\\NONE.MNU");
    ASSERT_NE(row, 0);
    EXPECT_EQ(box.attrs(row, 40, 40), "4E");
    dos.type({"Enter"});
    DosScreen after = dos.at_hold(2);
    expect_screen_as_before(before, after);
    // DIR B: after the program: the shell's own question, answered Fail.
    EXPECT_TRUE(dos.wait_for(CRITICAL_PROMPT).valid());
    dos.type({"f"});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 0);
}

TEST(FreeDosKernel, AnEmptyDriveOnPathIsPassedOver) {
    FreeDosRun run;
    run.empty_drive_b = true;
    run.files["MENUS\\WORK.MNU"] = MAIN_MENU;
    run.batch = {"SET PATH=B:\\;A:\\MENUS", "KORVEN WORK"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    FreeDos dos(run);
    DosScreen menu = dos.wait_until([](const DosScreen& s) {
        return s.shows("║   Main    ║") || s.shows(CRITICAL_PROMPT);
    }, "the menu");
    ASSERT_TRUE(menu.valid());
    ASSERT_FALSE(menu.shows(CRITICAL_PROMPT));
    dos.type({"q"});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 4);
}

// Standard input from NUL: both programs start, draw and take their keys
// from the keyboard, as they do when nothing is redirected.
TEST(FreeDosKernel, InputFromNulLeavesTheKeysToTheKeyboard) {
    FreeDosRun run;
    run.files["M.MNU"] = MAIN_MENU;
    run.batch = {"KORVEN M < NUL"};
    add_exit_code_lines(&run.batch, "RC1.TXT", "K");
    run.batch.push_back("ZT Hello /qYN < NUL");
    add_exit_code_lines(&run.batch, "RC2.TXT", "Z");
    run.batch.push_back("ZT /p Bye < NUL");
    FreeDos dos(run);
    EXPECT_TRUE(dos.wait_for("║   Main    ║").valid());
    dos.type({"q"});
    EXPECT_TRUE(dos.wait_for("Hello").valid());
    dos.type({"n"});
    EXPECT_TRUE(dos.wait_for("Bye").valid());
    dos.type({" "});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC1.TXT"), 4);
    EXPECT_EQ(dos.exit_code("RC2.TXT"), 2);
}

// Without a COUNTRY line the kernel capitalises by its built-in code page
// 437 table: ü and ñ get their capitals, é, ÿ and á lose their accents,
// and the letters of other code pages (850's ã, 852's ś, 866's я) stay.
TEST(FreeDosKernel, CapitalisesByItsCodePage437Table) {
    FreeDosRun run;
    run.batch = {"PROBE upcase > OUT.TXT"};
    FreeDos dos(run);
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.file("OUT.TXT"), "6141 8245 819A A4A5 C6C6 9859 A041 EFEF \r\n");
}

}  // namespace
