// The checklist and the radio list: the marks on the screen, the keys and
// clicks that mark, the exit codes and the lines written.
#include "menu_fixture.h"

namespace {

using ListTest = MenuTest;

const std::string CHECKS = ":menu\nwindow,m\ntitle,Pack\noption,Alpha\noption,Bravo\noption,Charlie\n";
const std::string RADIO = ":menu\nwindow,r\noption,Alpha\noption,Bravo\noption,Charlie\n";

// The mark column comes before each label inside the bar, which starts
// on the first option the default line names.
TEST_F(ListTest, MarksShowBeforeTheLabels) {
    ASSERT_TRUE(run_menu(CHECKS + "default,2\n").out_of_keys);
    EXPECT_EQ(picture(10, 16, 31, 49),
              "╔═════════════════╗\n"
              "║      Pack       ║\n"
              "║ ─────────────── ║\n"
              "║   [ ] Alpha     ║\n"
              "║   [X] Bravo     ║\n"
              "║   [ ] Charlie   ║\n"
              "╚═════════════════╝\n");
    EXPECT_EQ(sim_attr(14, 35), 0x39);   // the bar covers the mark
    EXPECT_EQ(sim_attr(13, 35), 0x1B);
    EXPECT_EQ(sim_attr(13, 39), 0x1C);   // the hotkey keeps its colour after the mark

    // Marks change at once: Space, a hotkey, and the radio list's one mark.
    SetUp();
    ASSERT_TRUE(run_menu(CHECKS + "default,2\n", {KEY_UP, ' ', 'c', 'c', 'c'}).out_of_keys);
    EXPECT_EQ(picture(13, 15, 35, 45), "[X] Alpha  \n[X] Bravo  \n[X] Charlie\n");
    EXPECT_EQ(sim_attr(15, 35), 0x39);   // the bar went to the hotkey's option
    SetUp();
    ASSERT_TRUE(run_menu(RADIO, {KEY_DOWN, KEY_DOWN, ' '}).out_of_keys);
    EXPECT_EQ(picture(12, 14, 35, 45), "( ) Alpha  \n( ) Bravo  \n(*) Charlie\n");
}

// Exit codes and standard output: a checklist's numbers one a line (or
// a SET line for a variable, as on DOS), a radio list's only as a
// variable's setting; Esc ends every list with 0 and writes nothing; the
// end of a countdown is Enter.
TEST_F(ListTest, AnswersAndExitCodes) {
    const std::string checks = CHECKS + "variable,PICKS\n";
    const std::string radio = RADIO + "variable,pick_1\n";
    struct Case {
        std::string menu;
        std::initializer_list<int> keys;
        int code;
        std::string out;
    } cases[] = {
        {CHECKS, {KEY_ENTER}, 0, ""},
        {CHECKS, {' ', KEY_DOWN, ' ', KEY_ENTER}, 2, "1\r\n2\r\n"},
        {CHECKS, {' ', ' ', KEY_ENTER}, 0, ""},
        {CHECKS, {'c', 'A', KEY_ENTER}, 2, "1\r\n3\r\n"},
        {CHECKS, {KEY_END, ' ', KEY_HOME, KEY_ENTER}, 1, "3\r\n"},
        {CHECKS, {'z', KEY_ENTER}, 0, ""},                  // no such hotkey
        {CHECKS + "default,3,1\n", {KEY_ENTER}, 2, "1\r\n3\r\n"},
        {CHECKS + "default,b,9,x,0,2\n", {KEY_ENTER}, 1, "2\r\n"},
        {CHECKS + "default,2\ndefault,3\n", {KEY_ENTER}, 1, "3\r\n"},
        {CHECKS + "default,3\n", {' ', KEY_ENTER}, 0, ""},  // Space under the bar
        {CHECKS + "default,1,2\n", {KEY_ESC}, 0, ""},
        {CHECKS + "window,~\ndefault,1\n", {KEY_ESC}, 0, ""},
        {checks, {' ', 'c', KEY_ENTER}, 2, "SET PICKS=1 3\r\n"},
        {checks, {KEY_ENTER}, 0, "SET PICKS=\r\n"},
        {checks + "default,1,2,3\n", {KEY_ESC}, 0, ""},
        {RADIO, {KEY_ENTER}, 1, ""},
        {RADIO, {KEY_DOWN, ' ', KEY_ENTER}, 2, ""},
        {RADIO, {'c', KEY_UP, KEY_UP, KEY_ENTER}, 3, ""},   // the mark, not the bar
        {RADIO, {'c', 'b', ' ', KEY_ENTER}, 2, ""},
        {RADIO + "default,3,1\n", {KEY_ENTER}, 3, ""},
        {RADIO + "default,c\n", {KEY_ENTER}, 3, ""},
        {RADIO + "default,7\n", {KEY_ENTER}, 1, ""},
        {RADIO, {KEY_DOWN, ' ', KEY_ESC}, 0, ""},
        {radio, {KEY_END, ' ', KEY_ENTER}, 3, "SET pick_1=3\r\n"},
        {radio, {KEY_ESC}, 0, ""},
        // The end of a countdown ends a list as Enter does.
        {CHECKS + "default,2,3\ntimeout,1\n", {sim_quiet_ms(1000)}, 2, "2\r\n3\r\n"},
        {RADIO + "default,3\ntimeout,1\n", {sim_quiet_ms(1000)}, 3, ""},
        // The last of m and r counts.
        {RADIO + "window,m\n", {' ', KEY_DOWN, ' ', KEY_ENTER}, 2, "1\r\n2\r\n"},
        {CHECKS + "window,r\n", {KEY_DOWN, ' ', KEY_ENTER}, 2, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run_menu(c.menu, c.keys);
        ASSERT_TRUE(r.exited) << c.menu;
        EXPECT_EQ(r.code, c.code) << c.menu;
        EXPECT_EQ(sim.out, c.out) << c.menu;
    }
}

// A click marks the clicked option (the bar goes there too); Enter ends.
TEST_F(ListTest, AClickMarks) {
    sim.files["t.mnu"] = CHECKS;
    sim.keys.push_back(SIM_LATER);
    sim_mouse(MOUSE_CLICK, 14, 40);
    sim_mouse(MOUSE_CLICK, 15, 36);
    sim_mouse(MOUSE_CLICK, 14, 47);
    sim_mouse(MOUSE_CLICK, 2, 2);    // outside the items: nothing
    sim_keys({KEY_ENTER});
    SimResult r = sim_run_program({"t.mnu"});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "3\r\n");

    SetUp();
    sim.files["t.mnu"] = RADIO;
    sim.keys.push_back(SIM_LATER);
    sim_mouse(MOUSE_CLICK, 13, 40);
    sim_keys({KEY_ENTER});
    r = sim_run_program({"t.mnu"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(sim.out, "");
}

// A list's variable must be a name a batch file or sh can set; a plain
// menu passes the variable line over, as it always has, and keeps the
// first field of a default line with more.
TEST_F(ListTest, VariableNamesAndPlainMenus) {
    const char* bad[] = {"9LIVES", "A-B", "A B", "A=B", "%PATH%", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"};
    for (const char* name : bad) {
        sim.files["t.mnu"] = CHECKS + "variable," + name + "\n";
        expect_error({"t"}, std::string("Invalid Parameter!  ") + name);
    }
    SetUp();
    SimResult r = run_menu(":menu\noption,One\noption,Two\noption,Three\nvariable,9 x\ndefault,3,1\n",
                           {KEY_ENTER});
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(sim.out, "");
    SetUp();
    r = run_menu(CHECKS + "variable,ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\n", {' ', KEY_ENTER});
    EXPECT_EQ(sim.out, "SET ABCDEFGHIJKLMNOPQRSTUVWXYZ012345=1\r\n");
}

// Two columns keep within the screen with the marks: a label too wide for
// the rest of the column's room is cut (here, with the shadow, the 25
// cells of a prefixed label lose one).
TEST_F(ListTest, TwoColumnsFitTheScreen) {
    std::string menu = ":menu\nwindow,m,l,s\n";
    for (int i = 0; i < 26; ++i) menu += "option," + std::string(22, static_cast<char>('a' + i)) + "\n";
    ASSERT_TRUE(run_menu(menu, {KEY_END, ' '}).out_of_keys);
    const std::string first = sim_text(7);
    EXPECT_NE(first.find("[ ] A  " + std::string(21, 'a') + "   "), std::string::npos) << first;
    EXPECT_NE(sim_text(19).find("[X] Z  " + std::string(21, 'z') + "   "), std::string::npos)
        << sim_text(19);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(sim_char(row, 80), ' ') << row;
}

}  // namespace
