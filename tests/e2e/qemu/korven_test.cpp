// KORVEN.EXE on FreeDOS: choices by the cursor keys and by hotkey with
// their ERRORLEVEL, the screen it leaves, a named menu, the error box of a
// missing file, the help screens, and a start-up batch file that chains a
// menu, a box and a second menu; a timed menu with a default option.
#include <gtest/gtest.h>

#include "../dos_fixtures.h"
#include "freedos_run.h"

namespace {

struct MenuRun {
    DosScreen before, menu, after;
    bool finished = false;
    int code = -1;
};

// KORVEN with args over a patterned screen: the screen before it, once
// shown is on it, and after it, and its exit code.
MenuRun run_korven(const std::string& args, const std::string& shown,
                   const std::vector<std::string>& keys) {
    FreeDosRun run;
    run.files["MAIN.MNU"] = MAIN_MENU;
    run.files["TOOLS.MNU"] = example_file("tools.mnu");
    run.batch = {"PROBE pattern", "HOLD", "KORVEN " + args};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    run.batch.push_back("HOLD");
    FreeDos dos(run);
    MenuRun r;
    r.before = dos.at_hold(1);
    r.menu = dos.wait_for(shown);
    EXPECT_TRUE(r.menu.valid()) << "not shown: " << shown;
    dos.type(keys);
    r.after = dos.at_hold(2);
    r.finished = dos.finished();
    r.code = dos.exit_code("RC.TXT");
    return r;
}

TEST(FreeDosKorven, ArrowsAndEnterChooseAndTheScreenComesBack) {
    MenuRun r = run_korven("MAIN", "║   Main    ║", {"Down", "Down", "Enter"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 3);
    expect_screen_as_before(r.before, r.after);
    EXPECT_EQ(r.menu.row_of("║   Main    ║"), 10);
    EXPECT_EQ(r.menu.text(15, 34, 46), "║   Quit    ║");
    EXPECT_EQ(r.menu.attrs(12, 36, 36), "39");   // the bar on the first option
}

TEST(FreeDosKorven, AHotkeyChooses) {
    MenuRun r = run_korven("MAIN", "║   Main    ║", {"P"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 2);
    expect_screen_as_before(r.before, r.after);
}

TEST(FreeDosKorven, ANamedMenuOfAFileOfSeveral) {
    MenuRun r = run_korven("TOOLS DISK", "Format a floppy", {"p"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 3);   // p is the hotkey of option 3
    EXPECT_TRUE(r.menu.shows("Disk tools"));
    EXPECT_FALSE(r.menu.shows("Games"));
    expect_screen_as_before(r.before, r.after);
}

TEST(FreeDosKorven, AMissingFileShowsTheErrorBox) {
    MenuRun r = run_korven("NOFILE", "Couldn't Find NOFILE.MNU", {"Enter"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 0);
    int row = r.menu.row_of("Couldn't Find NOFILE.MNU");
    ASSERT_NE(row, 0);
    EXPECT_EQ(r.menu.attrs(row, 40, 40), "4E");
    expect_screen_as_before(r.before, r.after);
}

TEST(FreeDosKorven, HelpScreensWithoutArguments) {
    FreeDosRun run;
    run.batch = {"KORVEN"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    run.batch.push_back("HOLD");
    FreeDos dos(run);
    DosScreen help = dos.wait_for("  KORVEN.EXE  ");
    ASSERT_TRUE(help.valid());
    EXPECT_EQ(help.row_of("  KORVEN.EXE  "), 2);
    EXPECT_EQ(help.attrs(1, 1, 1), "6F");
    dos.type({"k"});
    EXPECT_TRUE(dos.wait_for("MENU KEYWORDS").valid());
    dos.type({"Enter"});
    auto closed = [](const DosScreen& s) { return !s.shows("MENU KEYWORDS"); };
    EXPECT_TRUE(dos.wait_until(closed, "the page closed").valid());
    dos.type({"x"});
    DosScreen after = dos.at_hold(1);
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 0);
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.text(2, 33, 46), std::string(14, ' '));
    EXPECT_EQ(after.attrs(2, 33, 33), "07");
}

// A start-up menu: the main menu, a question in a box for its option 2,
// then the menu that the answer leads to.
TEST(FreeDosKorven, ABatchFileChainsAMenuABoxAndASecondMenu) {
    FreeDosRun run;
    run.files["MAIN.MNU"] = MAIN_MENU;
    run.files["TOOLS.MNU"] = example_file("tools.mnu");
    run.batch = {":MENU",
                 "KORVEN MAIN",
                 "IF ERRORLEVEL 4 GOTO QUIT",
                 "IF ERRORLEVEL 2 GOTO PRINT",
                 "GOTO MENU",
                 ":PRINT",
                 "ZT /s /q~YN \"Print on a new floppy?\" \"~Yes   ~No\"",
                 "IF ERRORLEVEL 1 GOTO TOOLS",
                 "GOTO MENU",
                 ":TOOLS",
                 "KORVEN TOOLS DISK"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    run.batch.push_back(":QUIT");
    FreeDos dos(run);
    ASSERT_TRUE(dos.wait_for("║   Main    ║").valid());
    dos.type({"p"});
    DosScreen box = dos.wait_for("Print on a new floppy?");
    ASSERT_TRUE(box.valid());
    EXPECT_FALSE(box.shows("║   Edit    ║"));   // the menu has gone
    dos.type({"y"});
    DosScreen tools = dos.wait_for("Format a floppy");
    ASSERT_TRUE(tools.valid());
    dos.type({"p"});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 3);
}

// The kernel capitalises by its code page 437 table, and hotkeys match by
// what it answers: ñ and Ñ, ü and Ü as one; é's capital there is E, so e
// chooses été and É does not. KEYFEED types the keys from 128 on. The
// codepage line is passed over.
TEST(FreeDosKorven, NationalHotkeysMatchByTheKernelsCapitals) {
    struct Case {
        const char* keys;   // for KEYFEED
        int code;
    } cases[] = {
        {"00A5", 2},             // Ñ: Señor
        {"0081", 3},             // ü: Übung
        {"0065", 4},             // e: été
        {"0090 5000 1C0D", 2},   // É does nothing; Down, Enter
    };
    FreeDosRun run;
    run.files["N.MNU"] = NATIONAL_MENU;
    int n = 0;
    for (const Case& c : cases) {
        std::string tag = "N" + std::to_string(++n);
        run.batch.push_back(std::string("KEYFEED 18 ") + c.keys);
        run.batch.push_back("KORVEN N");
        add_exit_code_lines(&run.batch, tag + ".TXT", tag);
    }
    FreeDos dos(run);
    DosScreen menu = dos.wait_for("║    Señor    ║");
    ASSERT_TRUE(menu.valid());
    EXPECT_TRUE(menu.shows("║   Langues   ║"));
    EXPECT_TRUE(menu.shows("║    Übung    ║"));
    EXPECT_TRUE(menu.shows("║    été      ║"));
    ASSERT_TRUE(dos.finished());
    n = 0;
    for (const Case& c : cases) EXPECT_EQ(dos.exit_code("N" + std::to_string(++n) + ".TXT"), c.code) << c.keys;
}

// A menu with default and timeout lines on the real kernel: the bar
// starts on the default, the countdown shows in the frame (from the BIOS
// tick count), and at zero the option under the bar is chosen untouched.
TEST(FreeDosKorven, ATimedMenuChoosesItsDefaultOption) {
    FreeDosRun run;
    run.files["TIMED.MNU"] = TIMED_MENU;
    run.batch = {"KORVEN TIMED"};
    add_exit_code_lines(&run.batch, "RC.TXT", "R");
    run.batch.push_back("HOLD");
    FreeDos dos(run);
    DosScreen menu = dos.wait_for(" 2 ");
    ASSERT_TRUE(menu.valid());
    EXPECT_EQ(menu.text(15, 34, 46), "╚════ 2 ════╝");
    EXPECT_EQ(menu.attrs(14, 36, 36), "39");   // the bar on Send
    dos.at_hold(1);
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC.TXT"), 3);
}

}  // namespace

namespace {

// "-": the menu through a pipe of FreeCOM's (a file it writes first) and
// through a redirected file, the keys from the keyboard all the same; a
// named block of it too. From the console there is no menu to read.
TEST(FreeDosKorven, DashReadsTheMenuFromStandardInput) {
    FreeDosRun run;
    run.files["PIPED.TXT"] = ":menu\r\noption,Alpha\r\noption,Bravo\r\n:end_menu\r\n";
    run.files["TOOLS.MNU"] = example_file("tools.mnu");
    run.batch = {"TYPE PIPED.TXT | KORVEN -"};
    add_exit_code_lines(&run.batch, "RC1.TXT", "A");
    run.batch.push_back("KORVEN - DISK < TOOLS.MNU");
    add_exit_code_lines(&run.batch, "RC2.TXT", "B");
    run.batch.push_back("KORVEN -");
    add_exit_code_lines(&run.batch, "RC3.TXT", "C");
    FreeDos dos(run);
    ASSERT_TRUE(dos.wait_for("Bravo").valid());
    dos.type({"b"});
    ASSERT_TRUE(dos.wait_for("Format a floppy").valid());
    dos.type({"p"});
    ASSERT_TRUE(dos.wait_for("Couldn't Find -").valid());
    dos.type({"Enter"});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC1.TXT"), 2);
    EXPECT_EQ(dos.exit_code("RC2.TXT"), 3);
    EXPECT_EQ(dos.exit_code("RC3.TXT"), 0);
}

// The lists on the real kernel and FreeCOM: a checklist's numbers
// redirected to a file, its marks on the screen, a radio list's exit
// code, and the PICK example, whose checklist writes a SET line into a
// batch file that CALL runs.
TEST(FreeDosKorven, ListsAnswerThroughOutputExitCodeAndCall) {
    FreeDosRun run;
    add_list_files(&run.files);
    run.batch = {"KORVEN CHECKS > OUT.TXT"};
    add_exit_code_lines(&run.batch, "RC1.TXT", "A");
    run.batch.push_back("KORVEN RADIO");
    add_exit_code_lines(&run.batch, "RC2.TXT", "B");
    run.batch.insert(run.batch.end(), {"CALL PICK.BAT", "ECHO [%PICKS%] [%SIZE%]> VARS.TXT"});
    FreeDos dos(run);
    ASSERT_TRUE(dos.wait_for("Charlie").valid());
    dos.type({" ", "Down", "Down", " "});
    DosScreen marked = dos.wait_for("[X] Charlie");
    ASSERT_TRUE(marked.valid());
    EXPECT_TRUE(marked.shows("[X] Alpha"));
    EXPECT_TRUE(marked.shows("[ ] Bravo"));
    dos.type({"Enter"});
    ASSERT_TRUE(dos.wait_for("( ) Charlie").valid());
    dos.type({"c", "Up", "Enter"});
    ASSERT_TRUE(dos.wait_for("Packages to install").valid());
    dos.type({"d", "Enter"});
    ASSERT_TRUE(dos.wait_for("Install size").valid());
    dos.type({"l", "Enter"});
    ASSERT_TRUE(dos.finished());
    EXPECT_EQ(dos.exit_code("RC1.TXT"), 2);
    EXPECT_EQ(dos.file("OUT.TXT"), "1\r\n3\r\n");
    EXPECT_EQ(dos.exit_code("RC2.TXT"), 3);   // the mark's option, not the bar's
    EXPECT_EQ(dos.file("VARS.TXT"), "[1 2 3] [large]\r\n");
}

}  // namespace
