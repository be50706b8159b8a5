#include "../menu_files.h"
#include "menu_fixture.h"

namespace {

using DriverTest = MenuTest;

TEST_F(DriverTest, EachChoiceEndsWithItsNumber) {
    struct Case {
        std::initializer_list<int> keys;
        int code;
    } cases[] = {
        {{'p'}, 2},
        {{'Q'}, 4},
        {{KEY_ENTER}, 1},
        {{KEY_DOWN, KEY_DOWN, KEY_ENTER}, 3},
        {{KEY_UP, KEY_ENTER}, 4},
        {{'z', KEY_END, KEY_UP, KEY_ENTER}, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run_menu(MAIN_MENU, c.keys);
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.code, c.code);
    }
}

// Enter chooses the option under the bar whatever its hotkey character:
// shared with an earlier option, or one no key types.
TEST_F(DriverTest, EnterChoosesTheOptionUnderTheBar) {
    std::string items;
    for (int i = 1; i <= 10; ++i) items += "option,Item " + std::to_string(i) + "\n";
    const std::string ten = ":menu\n" + items;
    const std::string twins = ":menu\noption,Save,s\noption,Send,s\noption,Quit\n";
    const std::string high = ":menu\noption,\x82t\xE9,1\noption,Next\n";
    const std::string wide = ":menu\nwindow,w\noption,Save,s\noption,Send,s\noption,Stop,s\n";
    struct Case {
        const std::string& menu;
        std::initializer_list<int> keys;
        int code;
    } cases[] = {
        {ten, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, 3},
        {ten, {KEY_END, KEY_ENTER}, 10},
        {ten, {'i'}, 1},
        {twins, {KEY_DOWN, KEY_ENTER}, 2},
        {twins, {KEY_DOWN, 's'}, 1},
        {twins, {KEY_DOWN, KEY_DOWN, KEY_ENTER}, 3},
        {high, {KEY_ENTER}, 1},
        {high, {0x82, KEY_DOWN, KEY_ENTER}, 2},
        {wide, {KEY_RIGHT, KEY_ENTER}, 2},
        {wide, {KEY_LEFT, KEY_ENTER}, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run_menu(c.menu, c.keys);
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.code, c.code) << c.menu;
    }
}

TEST_F(DriverTest, AfterAChoiceTheScreenCursorAndBorderAreAsBefore) {
    sim_pattern();
    std::string before = sim_screen();
    sim.cursor_row = 7;
    sim.cursor_col = 12;
    sim.cursor_start = 6;
    sim.cursor_end = 7;
    sim.border = 3;
    SimResult r = run_menu(MAIN_MENU, {KEY_DOWN, 's', 'x', 'y'});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(sim_changes_since(before), "");
    EXPECT_EQ(sim.cursor_row, 7);
    EXPECT_EQ(sim.cursor_col, 12);
    EXPECT_EQ(sim.cursor_start, 6);
    EXPECT_EQ(sim.cursor_end, 7);
    EXPECT_EQ(sim.border, 0);
    // Keys typed after the choice are not left for the next program.
    EXPECT_TRUE(sim.keys.empty());
    EXPECT_EQ(sim.out, "");
}

TEST_F(DriverTest, KeysTypedAheadAreDropped) {
    sim.files["t.mnu"] = MAIN_MENU;
    sim_keys({'q', KEY_ENTER});
    sim.keys.push_back(SIM_LATER);
    sim_keys({'e'});
    SimResult r = sim_run_program({"t.mnu"});
    EXPECT_EQ(r.code, 1);
}

TEST_F(DriverTest, CtrlBreakDoesNotEndTheMenu) {
    SimResult r = run_menu(MAIN_MENU, {SIM_CTRL_BREAK, KEY_DOWN, SIM_CTRL_BREAK, KEY_ENTER});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(sim.breaks_seen, 2);
}

TEST_F(DriverTest, EscOnlyRedrawsTheMenuUnlessEscMayEndIt) {
    // Without ~ the menu comes back, with the bar on the first option.
    SimResult r = run_menu(MAIN_MENU, {KEY_DOWN, KEY_ESC});
    EXPECT_TRUE(r.out_of_keys);
    EXPECT_NE(sim_text(10).find("Main"), std::string::npos);
    EXPECT_EQ(sim_attrs(12, 36, 36), "39");
    SetUp();
    r = run_menu(MAIN_MENU, {KEY_DOWN, KEY_ESC, KEY_ENTER});
    EXPECT_EQ(r.code, 1);

    SetUp();
    sim_pattern();
    std::string before = sim_screen();
    r = run_menu(std::string(":menu\nwindow,~\noption,One\n"), {KEY_ESC});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(sim_changes_since(before), "");

    // 26 options: Esc ends the program too.
    SetUp();
    std::string menu = ":menu\n";
    for (int i = 0; i < 26; ++i) menu += std::string("option,") + static_cast<char>('A' + i) + "\n";
    r = run_menu(menu, {KEY_ESC});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
}

struct ErrorCase {
    const char* file;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.message; }

class DriverErrorTest : public MenuTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DriverErrorTest, BeepsAndShowsTheMessage) {
    sim.files["t.mnu"] = GetParam().file;
    expect_error({"t"}, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DriverErrorTest,
    ::testing::Values(
        ErrorCase{":menu\nwindow,s,  x9,f1\noption,A\n", "Invalid Parameter!    x9"},
        ErrorCase{":menu\noption,A\noption,12345678901234567890123456\n",
                  "Invalid Parameter!  Option 2 text is too long!"},
        ErrorCase{":menu\ntitle,12345678901234567890123456789012345678901234567890123456\noption,A\n",
                  "Invalid Parameter!  Title text is too long!"},
        ErrorCase{"option,A\n", "Menu Format Error in T.MNU"},
        ErrorCase{":menu\n:end_menu\noption,A\n", "Menu Format Error in T.MNU"}));

TEST_F(DriverErrorTest, AFileFoundNowhere) {
    expect_error({"main"}, "Couldn't Find MAIN.MNU");
    sim.env["PATH"] = "C:\\DOS;D:\\MENUS";
    expect_error({"menus.d\\main"}, "Couldn't Find MENUS.D\\MAIN");
    expect_error({"main."}, "Couldn't Find MAIN.");
    // On DOS a drive without a disk fails the open the same way: the
    // critical error is answered Fail.
    expect_error({"B:\\NONE.MNU"}, "Couldn't Find B:\\NONE.MNU");
}

// Where case counts, names show as typed, only the last part of a path
// counts for the dot, and the name is tried as typed once its ".mnu" file
// is nowhere; the message names what was looked for.
TEST_F(DriverErrorTest, FileNamesWhereCaseCounts) {
    sim.names_fold_case = false;
    sim.dir_sep = '/';
    sim.path_sep = ':';
    expect_error({"Main"}, "Couldn't Find Main.mnu");
    expect_error({"./menus/Main"}, "Couldn't Find ./menus/Main.mnu");
    expect_error({"menus.d/main"}, "Couldn't Find menus.d/main.mnu");
    expect_error({"main.MNU"}, "Couldn't Find main.MNU");
    sim.files["gen"] = "no block here\n";
    expect_error({"gen"}, "Menu Format Error in gen");
    sim.files["t.mnu"] = "option,A\n";
    expect_error({"t"}, "Menu Format Error in t.mnu");
}

TEST_F(DriverErrorTest, ALongMessageIsCutToTheScreen) {
    expect_error({std::string(100, 'n')}, "Couldn't Find " + std::string(61, 'N'));
    // A name longer than any the program can open.
    sim.files[std::string(300, 'n') + ".mnu"] = ":menu\noption,A\n";
    sim.env["PATH"] = std::string(300, 'p');
    expect_error({std::string(300, 'n')}, "Couldn't Find " + std::string(61, 'N'));
    // Longer than a 16-bit count: still no file of its first characters.
    expect_error({std::string(40000, 'n')}, "Couldn't Find " + std::string(61, 'N'));
    sim.files["t.mnu"] = ":menu\nwindow,x" + std::string(60, 'y') + "\n";
    expect_error({"t"}, "Invalid Parameter!  x" + std::string(54, 'y'));
}

TEST_F(DriverTest, FileNamesAndThePathSearch) {
    struct Case {
        std::vector<std::string> args;
        char list_sep, dir_sep;
        const char* path;
        const char* found_at;
        std::vector<std::string> tried;
        bool fold_case = true;   // false: POSIX file names
    } cases[] = {
        {{"main"}, ';', '\\', nullptr, "main.mnu", {"main.mnu"}},
        {{"main"}, ';', '\\', "C:\\DOS;D:\\MENUS", "D:\\MENUS\\main.mnu",
         {"main.mnu", "C:\\DOS\\main.mnu", "D:\\MENUS\\main.mnu"}},
        {{"main"}, ';', '\\', "A:;;C:\\;D:/", "D:/main.mnu",
         {"main.mnu", "A:main.mnu", "C:\\main.mnu", "D:/main.mnu"}},
        // B: a drive without a disk, whose open fails on DOS
        {{"main"}, ';', '\\', "B:\\;A:\\MENUS", "A:\\MENUS\\main.mnu",
         {"main.mnu", "B:\\main.mnu", "A:\\MENUS\\main.mnu"}},
        {{"main"}, ':', '/', "/bin:/usr/share/menus", "/usr/share/menus/main.mnu",
         {"main.mnu", "/bin/main.mnu", "/usr/share/menus/main.mnu"}},
        {{"menus.d\\main"}, ';', '\\', nullptr, "menus.d\\main", {"menus.d\\main"}},
        {{"main."}, ';', '\\', nullptr, "main.", {"main."}},
        {{"main.txt", "other", "third"}, ';', '\\', nullptr, "main.txt", {"main.txt"}},
        // Names where case counts.
        {{"./menus/main"}, ':', '/', nullptr, "./menus/main.mnu", {"./menus/main.mnu"}, false},
        {{"menus.d/main"}, ':', '/', nullptr, "menus.d/main.mnu", {"menus.d/main.mnu"}, false},
        {{"/dev/fd/63"}, ':', '/', nullptr, "/dev/fd/63", {"/dev/fd/63.mnu", "/dev/fd/63"}, false},
        {{"gen"}, ':', '/', "/bin", "/bin/gen", {"gen.mnu", "/bin/gen.mnu", "gen", "/bin/gen"}, false},
        {{"main"}, ':', '/', nullptr, "main.mnu", {"main.mnu"}, false},
        {{"main.x"}, ':', '/', nullptr, "main.x", {"main.x"}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.path_sep = c.list_sep;
        sim.dir_sep = c.dir_sep;
        sim.names_fold_case = c.fold_case;
        if (c.path != nullptr) sim.env["PATH"] = c.path;
        // One option in the :MENU block, two in the :OTHER block.
        sim.files[c.found_at] = ":menu\noption,Go\n:end_menu\n:other\noption,Wrong\noption,Two\n";
        sim.keys.push_back(SIM_LATER);
        sim_keys({KEY_END, KEY_ENTER});
        SimResult r = sim_run_program(c.args);
        EXPECT_EQ(r.code, 1) << c.found_at;
        EXPECT_EQ(sim.opened, c.tried) << c.found_at;
    }
}

TEST_F(DriverTest, APathEntryTooLongToJoinIsPassedOver) {
    for (std::size_t length : {400u, 40000u}) {
        SetUp();
        sim.env["PATH"] = std::string(length, 'p') + ";D:\\M";
        sim.files["D:\\M\\main.mnu"] = ":menu\noption,Go\n";
        EXPECT_EQ(run({"main"}, {'g'}).code, 1) << length;
        EXPECT_EQ(sim.opened, (std::vector<std::string>{"main.mnu", "D:\\M\\main.mnu"})) << length;
    }
}

TEST_F(DriverTest, OutOfMemoryForTheMenuEndsWithCodeOne) {
    sim.fail_allocation = 1;
    SimResult r = run_menu(MAIN_MENU, {'p'});
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "Not enough memory to open window\n");
}

TEST_F(DriverTest, AMenuNameChoosesTheBlock) {
    sim.files["t.mnu"] =
        ":menu\noption,Main one\noption,Main two\n:end_menu\n"
        ":tools\noption,Tool one\n:end_tools\n";
    // Only the tools block is shown: one option.
    SimResult r = run({"t.mnu", "Tools"}, {KEY_END, KEY_ENTER});
    EXPECT_EQ(r.code, 1);
    SetUp();
    sim.files["t.mnu"] = ":tools\noption,Tool one\n:end_tools\n:menu\noption,A\noption,B\n";
    r = run({"t.mnu", "tools"}, {KEY_UP, 'b', KEY_ENTER});
    EXPECT_EQ(r.code, 1);
}

// On a display without colour the menu's colours give way to the
// monochrome ones, whatever the window line asks for: normal text, the
// title and hotkeys bright, the bar in reverse video. The layout stays.
TEST_F(DriverTest, MonochromeDisplayGetsReverseBarAndBrightHotkeys) {
    const std::string menu = ":menu\nwindow,fRED,bcya,hYEL\ntitle,Tt\noption,Alpha\noption,Beta\n:end_menu\n";
    ASSERT_TRUE(run_menu(menu).out_of_keys);
    std::string colour_text;
    for (int row = 1; row <= 25; ++row) colour_text += sim_text(row) + "\n";
    SetUp();
    sim.monochrome = true;
    ASSERT_TRUE(run_menu(menu).out_of_keys);
    std::string text;
    int bar_row = 0;
    for (int row = 1; row <= 25; ++row) {
        text += sim_text(row) + "\n";
        if (sim_text(row).find("Alpha") != std::string::npos) bar_row = row;
    }
    EXPECT_EQ(text, colour_text);
    ASSERT_GT(bar_row, 0);
    int col = 0;  // the column of Alpha's A
    for (int c = 1; c <= 80; ++c)
        if (sim_char(bar_row, c) == 'A') col = c;
    ASSERT_GT(col, 1);
    EXPECT_EQ(sim_attrs(bar_row, col - 1, col + 1), "70 70 70");     // the bar, hotkey and all
    EXPECT_EQ(sim_attrs(bar_row + 1, col - 1, col + 1), "07 0F 07");  // B of Beta bright
    EXPECT_EQ(sim_attr(bar_row - 2, col), 0x0F);                       // the title
}

}  // namespace

// "-" reads the menu from standard input, keys still from the keyboard; a
// menu name still picks the block. With the keyboard as standard input
// there is no menu to read, and no file named "-" (or "-.mnu") stands in.
TEST_F(DriverTest, DashReadsTheMenuFromStandardInput) {
    sim.stdin_redirected = true;
    sim.stdin_text = ":menu\noption,Alpha\noption,Bravo\n:end_menu\n:tools\noption,Tool\n:end_tools\n";
    EXPECT_EQ(run({"-"}, {'b'}).code, 2);
    EXPECT_TRUE(sim.opened.empty());
    SetUp();
    sim.stdin_redirected = true;
    sim.stdin_text = ":menu\noption,Alpha\n:end_menu\n:tools\noption,Tool\noption,Other\n:end_tools\n";
    EXPECT_EQ(run({"-", "tools"}, {'o'}).code, 2);
}

TEST_F(DriverErrorTest, DashWithoutRedirectedInput) {
    sim.files["-"] = ":menu\noption,A\n";
    sim.files["-.mnu"] = ":menu\noption,A\n";
    expect_error({"-"}, "Couldn't Find -");
    sim.stdin_redirected = true;
    sim.stdin_text = "option,A\n";
    expect_error({"-"}, "Menu Format Error in -");
}
