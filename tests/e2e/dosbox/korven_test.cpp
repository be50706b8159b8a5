// KORVEN.EXE in DOSBox: choices by hotkey and by the cursor keys, the
// screen, cursor and border it leaves, the menu file found on PATH, the
// error box, the help screens, and runs on a CGA and a Hercules card.
#include <gtest/gtest.h>

#include "../dos_fixtures.h"
#include "dosbox_run.h"

namespace {

// Runs the lines of first, then KORVEN with args over a patterned screen
// with a red border; the screen before and after, the snapshot and the
// exit code are kept.
DosResult run_korven(const std::string& args, const std::vector<std::string>& keys,
                     const std::string& machine = "svga_s3",
                     const std::vector<std::string>& first = {}) {
    DosRun run;
    run.machine = machine;
    run.files["MAIN.MNU"] = MAIN_MENU;
    run.batch = first;
    run.batch.insert(run.batch.end(),
                     {"PROBE border 4", "PROBE pattern", keys_line(keys), "VDUMP > BEFORE.BIN",
                      "KORVEN " + args, "ERRLVL > RC.TXT", "VDUMP > AFTER.BIN",
                      "VDUMP S > SNAP.BIN"});
    return run_in_dosbox(run);
}

void expect_screen_as_before(const DosResult& r) {
    expect_screen_as_before(r.screen("BEFORE.BIN"), r.screen("AFTER.BIN"));
}

TEST(DosKorven, HotkeyChoiceEndsWithItsNumberAndRestoresTheScreen) {
    DosResult r = run_korven("MAIN", {"S", "p"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
    expect_screen_as_before(r);
    EXPECT_EQ(r.screen("AFTER.BIN").border(), 0);

    DosScreen menu = r.screen("SNAP.BIN");
    ASSERT_TRUE(menu.valid());
    EXPECT_EQ(menu.text(10, 34, 46), "║   Main    ║");
    EXPECT_EQ(menu.text(12, 34, 46), "║   Edit    ║");
    EXPECT_EQ(menu.text(15, 34, 46), "║   Quit    ║");
    EXPECT_EQ(menu.attrs(12, 36, 36), "39");   // the bar on the first option
}

// See DosRuntime.WorksWhenDosAndTheBiosChangeTheHighHalvesOfRegisters.
TEST(DosKorven, ChoosesWhenDosAndTheBiosChangeTheHighHalvesOfRegisters) {
    DosResult r = run_korven("MAIN", {"Down", "Enter"}, "svga_s3", {"CLOBBER"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
    expect_screen_as_before(r);
}

TEST(DosKorven, ArrowsAndEnterChoose) {
    DosResult r = run_korven("MAIN", {"Down", "Down", "Enter"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 3);
    expect_screen_as_before(r);
}

// KEYFEED types q while PROBE waits, so it is in the buffer when KORVEN
// starts; KORVEN drops it, and only the p typed later chooses.
TEST(DosKorven, KeysTypedBeforeTheStartAreDropped) {
    DosResult r = run_batch({"KEYFEED 1 0071 S 0070", "PROBE clock", "KORVEN MAIN", "ERRLVL > RC.TXT"},
                            {{"MAIN.MNU", MAIN_MENU}});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
}

// Standard input from NUL: the menu shows and takes its key from the
// keyboard, as when nothing is redirected.
TEST(DosKorven, InputFromNulLeavesTheKeysToTheKeyboard) {
    DosResult r = run_batch({keys_line({"q"}), "KORVEN MAIN < NUL", "ERRLVL > RC.TXT"},
                            {{"MAIN.MNU", MAIN_MENU}});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 4);
}

// KORVEN on the menu file MENU.MNU with the keys of the KEYFEED line; the
// exit code lands in RC.TXT, a snapshot in SNAP.BIN.
DosResult run_menu_file(const std::string& menu, const std::string& keys) {
    return run_batch({keys, "KORVEN MENU", "ERRLVL > RC.TXT", "VDUMP S > SNAP.BIN"}, {{"MENU.MNU", menu}});
}

// DOSBox's DOS capitalises only a to z, so hotkeys from 128 on match in
// either case by the code page 437 pairs; the codepage line is passed
// over, and the labels show as their bytes.
TEST(DosKorven, NationalHotkeysMatchInEitherCase) {
    struct Case {
        const char* key;
        int code;
    } cases[] = {{"\xA5", 2}, {"\x81", 3}, {"\x90", 4}, {"\x82", 4}};   // Ñ ü É é
    for (const Case& c : cases) {
        DosResult r = run_menu_file(NATIONAL_MENU, keys_line({"S", c.key}));
        ASSERT_TRUE(r.finished) << c.code;
        EXPECT_EQ(r.exit_code("RC.TXT"), c.code);
        DosScreen menu = r.screen("SNAP.BIN");
        ASSERT_TRUE(menu.valid());
        EXPECT_TRUE(menu.shows("║   Langues   ║"));
        EXPECT_TRUE(menu.shows("║    Señor    ║"));
        EXPECT_TRUE(menu.shows("║    Übung    ║"));
        EXPECT_TRUE(menu.shows("║    été      ║"));
    }
}

// DOS shows the active code page, so a codepage line is passed over,
// whatever its number: no error, the options as they are.
TEST(DosKorven, CodepageLinesArePassedOver) {
    for (const char* line : {"codepage,866", "codepage,999", "codepage,", "CODEPAGE,x"}) {
        DosResult r = run_menu_file(std::string(":menu\r\ntitle,Main\r\n") + line +
                                        "\r\noption,Edit\r\noption,Print\r\n",
                                    keys_line({"S", "p"}));
        ASSERT_TRUE(r.finished) << line;
        EXPECT_EQ(r.exit_code("RC.TXT"), 2) << line;
        DosScreen menu = r.screen("SNAP.BIN");
        EXPECT_TRUE(menu.shows("║   Print   ║")) << line;
        EXPECT_FALSE(menu.shows("Menu Format Error")) << line;
    }
}

// The capitals are asked of DOS through a call of their own, which keeps
// the 32-bit registers as the others do (see
// DosRuntime.WorksWhenDosAndTheBiosChangeTheHighHalvesOfRegisters).
TEST(DosKorven, NationalHotkeysWhenDosChangesTheHighHalvesOfRegisters) {
    DosRun run;
    run.files["MENU.MNU"] = NATIONAL_MENU;
    run.batch = {"CLOBBER", keys_line({"\x9A", "\xA5"}), "KORVEN MENU", "ERRLVL > RC1.TXT",
                 "KORVEN MENU", "ERRLVL > RC2.TXT"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC1.TXT"), 3);
    EXPECT_EQ(r.exit_code("RC2.TXT"), 2);
}

// A menu with default and timeout lines: the bar starts on the default,
// the countdown shows in the frame from the BIOS tick count, and at zero
// the option under the bar is chosen without a key.
TEST(DosKorven, TheTimeoutChoosesTheDefaultOption) {
    DosResult r = run_menu_file(TIMED_MENU, keys_line({"S"}));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 3);
    DosScreen menu = r.screen("SNAP.BIN");
    ASSERT_TRUE(menu.valid());
    EXPECT_EQ(menu.text(15, 34, 46), "╚════ 2 ════╝");
    EXPECT_EQ(menu.attrs(14, 36, 36), "39");   // the bar on Send
}

// The first key stops the countdown: the second Down comes after the
// time would have run out (and chosen Print), and Enter after it chooses.
TEST(DosKorven, TheFirstKeyStopsTheCountdown) {
    DosResult r = run_menu_file(":menu\r\noption,Edit\r\noption,Print\r\noption,Send\r\ntimeout,2\r\n",
                                keys_line({"Down", "Down", "Enter"}, 25));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 3);
}

// Enter chooses the option under the bar, though an earlier option has
// the same hotkey character.
TEST(DosKorven, EnterChoosesTheOptionUnderTheBar) {
    DosResult r = run_menu_file(":menu\r\noption,Save,s\r\noption,Send,s\r\n", keys_line({"Down", "Enter"}));
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
}

TEST(DosKorven, FindsTheMenuFileOnPath) {
    DosResult r = run_batch({"SET PATH=Z:\\;C:\\MENUS\\", keys_line({"q"}), "KORVEN work",
                             "ERRLVL > RC.TXT"},
                            {{"MENUS\\WORK.MNU", MAIN_MENU}});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 4);
}

TEST(DosKorven, MissingFileShowsTheErrorBox) {
    DosResult r = run_korven("nofile", {"S", "Enter"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    expect_screen_as_before(r);
    DosScreen box = r.screen("SNAP.BIN");
    ASSERT_TRUE(box.valid());
    int row = box.row_of("Couldn't Find NOFILE.MNU");
    ASSERT_NE(row, 0);
    EXPECT_EQ(box.attrs(row, 40, 40), "4E");
}

// A device is no menu file, whatever its name ends in: reading NUL never
// ends in DOSBox, reading CON would wait for typed lines.
TEST(DosKorven, ADeviceIsNoMenuFile) {
    for (const char* device : {"NUL", "CON", "C:\\NUL.MNU"}) {
        DosResult r = run_korven(device, {"S", "Enter"});
        ASSERT_TRUE(r.finished) << device;
        EXPECT_EQ(r.exit_code("RC.TXT"), 0) << device;
        DosScreen box = r.screen("SNAP.BIN");
        ASSERT_TRUE(box.valid()) << device;
        EXPECT_TRUE(box.shows("Couldn't Find ")) << device;
    }
}

TEST(DosKorven, HelpScreensWithoutArguments) {
    DosResult r = run_batch({keys_line({"S", "k", "Enter", "x"}), "KORVEN", "ERRLVL > RC.TXT",
                             "VDUMP > AFTER.BIN", "VDUMP S > SNAP.BIN"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 0);
    DosScreen help = r.screen("SNAP.BIN");
    ASSERT_TRUE(help.valid());
    EXPECT_EQ(help.text(2, 33, 46), "  KORVEN.EXE  ");
    EXPECT_EQ(help.attrs(1, 1, 1), "6F");
    DosScreen after = r.screen("AFTER.BIN");
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.text(2, 33, 46), std::string(14, ' '));
    EXPECT_EQ(after.attrs(2, 33, 33), "07");
}

// The example batch file and its menu: a window line with colours and a
// shadow, the named menus of one file, and a batch file that branches.
TEST(DosKorven, ExampleMenusRunFromTheirBatchFile) {
    DosResult r = run_batch({keys_line({"S", "q", "S", "p"}), "CALL MAIN.BAT", "ERRLVL > RC1.TXT",
                             "VDUMP S > SNAP1.BIN", "KORVEN TOOLS DISK", "ERRLVL > RC2.TXT",
                             "VDUMP S > SNAP2.BIN"},
                            {{"MAIN.BAT", example_file("main.bat")},
                             {"MAIN.MNU", example_file("main.mnu")},
                             {"TOOLS.MNU", example_file("tools.mnu")}});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC1.TXT"), 8);   // Quit ends the batch file's loop
    EXPECT_EQ(r.exit_code("RC2.TXT"), 3);   // p is the hotkey of option 3
    DosScreen main = r.screen("SNAP1.BIN"), tools = r.screen("SNAP2.BIN");
    ASSERT_TRUE(main.valid() && tools.valid());
    EXPECT_TRUE(main.shows("Office Main Menu"));
    EXPECT_TRUE(tools.shows("Format a floppy"));
}

// On a CGA every block transfer waits for the retrace and blanks the display.
TEST(DosKorven, RunsOnACga) {
    DosResult r = run_korven("MAIN", {"S", "Down", "Enter"}, "cga");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
    expect_screen_as_before(r);
    DosScreen menu = r.screen("SNAP.BIN");
    ASSERT_TRUE(menu.valid());
    EXPECT_EQ(menu.text(13, 34, 46), "║   Print   ║");
}

// Mode 7: the text buffer lies at B000h.
TEST(DosKorven, RunsOnAHerculesCard) {
    DosResult r = run_korven("MAIN", {"S", "Up", "Enter"}, "hercules");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 4);
    expect_screen_as_before(r);
    DosScreen menu = r.screen("SNAP.BIN");
    ASSERT_TRUE(menu.valid());
    EXPECT_EQ(menu.mode(), 7);
    EXPECT_EQ(menu.text(10, 34, 46), "║   Main    ║");
}

}  // namespace

namespace {

// "-": the menu from a redirected file, the keys from the keyboard all the
// same. (DOSBox's shell has no pipes; FreeDOS's are tested on FreeDOS.)
TEST(DosKorven, DashReadsTheMenuFromStandardInput) {
    DosResult r = run_batch({keys_line({"b"}), "KORVEN - < PIPED.TXT", "ERRLVL > RC.TXT"},
                            {{"PIPED.TXT", ":menu\r\noption,Alpha\r\noption,Bravo\r\n:end_menu\r\n"}});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC.TXT"), 2);
}

}  // namespace

// The lists: a checklist's numbers redirected to a file, a radio list's
// exit code, and the PICK example, whose checklist writes a SET line into
// a batch file that CALL runs.
TEST(DosKorven, ListsAnswerThroughOutputExitCodeAndCall) {
    DosRun run;
    add_list_files(&run.files);
    run.batch = {keys_line({" ", "Down", "Down", " ", "S", "Enter", "c", "Up", "Enter", "d", "Enter",
                            "l", "Enter"}),
                 "KORVEN CHECKS > OUT.TXT", "ERRLVL > RC1.TXT", "VDUMP S > SNAP.BIN", "KORVEN RADIO",
                 "ERRLVL > RC2.TXT", "CALL PICK.BAT", "ECHO [%PICKS%] [%SIZE%]> VARS.TXT"};
    DosResult r = run_in_dosbox(run);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exit_code("RC1.TXT"), 2);
    EXPECT_EQ(r.file("OUT.TXT"), "1\r\n3\r\n");
    EXPECT_EQ(r.exit_code("RC2.TXT"), 3);   // the mark's option, not the bar's
    EXPECT_EQ(r.file("VARS.TXT"), "[1 2 3] [large]\r\n");
    DosScreen list = r.screen("SNAP.BIN");
    ASSERT_TRUE(list.valid());
    EXPECT_TRUE(list.shows("[X] Alpha"));
    EXPECT_TRUE(list.shows("[ ] Bravo"));
    EXPECT_TRUE(list.shows("[X] Charlie"));
}
