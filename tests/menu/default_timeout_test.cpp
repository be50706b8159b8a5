// The default and timeout lines of a menu block: where the bar starts,
// the countdown in the frame on the simulated clock (only the queued quiet
// times move it), and the first key that ends it.
#include "menu_fixture.h"

namespace {

class DefaultTimeoutTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        sim.clock_step = 0;
    }
};

const std::string OPTIONS = "option,Edit\noption,Print\noption,Send\noption,Quit\n";

// The option Enter chooses, by the default line.
TEST_F(DefaultTimeoutTest, TheDefaultLinePutsTheBar) {
    struct Case {
        std::string lines;   // inside the block, before the options
        int code;
    } cases[] = {
        {"default,3\n", 3},
        {"DEFAULT,4\n", 4},
        {"default,03\n", 3},
        {"default, 2\n", 2},            // blanks before the field, as window fields
        {"default,s\n", 3},             // a hotkey character, either case
        {"default,Q\n", 4},
        {"default,2\ndefault,3\n", 3},  // the last line counts
        {"defaults,3\n", 3},            // the keyword with more letters, as window lines
        {"default, 3 \n", 3},           // blanks after it too
        {"default,s \n", 3},
        // Fields that name no option: the first.
        {"default,0\n", 1},
        {"default,5\n", 1},
        {"default,27\n", 1},
        {"default,100\n", 1},
        {"default,z\n", 1},
        {"default,ab\n", 1},
        {"default\n", 1},
        {"default,\n", 1},
        {"default,-1\n", 1},
        {"default,3x\n", 1},            // digits and more: no number
        {"default,2.5\n", 1},
        {"default,s x\n", 1},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run_menu(":menu\n" + c.lines + OPTIONS, {KEY_ENTER});
        EXPECT_TRUE(r.exited) << c.lines;
        EXPECT_EQ(r.code, c.code) << c.lines;
    }
}

TEST_F(DefaultTimeoutTest, TheDefaultCountsAfterTheOptionsAndAgainAfterEsc) {
    // After the options; moves go on from there; Esc shows the menu again
    // on the default.
    SimResult r = run_menu(":menu\n" + OPTIONS + "default,3\n", {KEY_DOWN, KEY_ENTER});
    EXPECT_EQ(r.code, 4);
    r = run_menu(":menu\n" + OPTIONS + "default,3\n", {KEY_DOWN, KEY_ESC, KEY_ENTER});
    EXPECT_EQ(r.code, 3);
    // Outside the block, or in a block not shown: no default.
    r = run_menu("default,3\n:menu\n" + OPTIONS + ":end_menu\ndefault,2\n", {KEY_ENTER});
    EXPECT_EQ(r.code, 1);
    sim.files["t.mnu"] = ":menu\n" + OPTIONS + "default,4\n:end_menu\n:other\noption,A\noption,B\n";
    r = run({"t.mnu", "other"}, {KEY_ENTER});
    EXPECT_EQ(r.code, 1);
    // With letter prefixes the hotkey is the option's letter.
    r = run_menu(":menu\nwindow,l\n" + OPTIONS + "default,c\n", {KEY_ENTER});
    EXPECT_EQ(r.code, 3);
}

const std::string TIMED = ":menu\ntimeout,5\ndefault,2\n" + OPTIONS;

TEST_F(DefaultTimeoutTest, TheCountdownShowsInTheFrame) {
    ASSERT_TRUE(run_menu(TIMED).out_of_keys);
    // The frame of the four options, rows 11 to 16, columns 34 to 46, the
    // bar on Print; the count on the bottom line in the frame's colour.
    EXPECT_EQ(picture(11, 16, 34, 46),
              "╔═══════════╗\n"
              "║   Edit    ║\n"
              "║   Print   ║\n"
              "║   Send    ║\n"
              "║   Quit    ║\n"
              "╚════ 5 ════╝\n");
    EXPECT_EQ(sim_attrs(16, 39, 41), "1E 1E 1E");
    EXPECT_EQ(sim_attr(13, 39), 0x39);
    SetUp();
    ASSERT_TRUE(run_menu(TIMED, {sim_quiet_ms(3200)}).out_of_keys);
    EXPECT_EQ(sim_text(16, 34, 46), "╚════ 2 ════╝");
}

TEST_F(DefaultTimeoutTest, AtZeroTheOptionUnderTheBarIsChosen) {
    struct Case {
        std::string menu;
        std::initializer_list<int> keys;
        int code;
    } cases[] = {
        {TIMED, {sim_quiet_ms(5000)}, 2},
        {TIMED, {sim_quiet_ms(4000), sim_quiet_ms(1000)}, 2},
        {":menu\ntimeout,1\n" + OPTIONS, {sim_quiet_ms(1000)}, 1},
        {":menu\ntimeouts,1\n" + OPTIONS, {sim_quiet_ms(1000)}, 1},
        {":menu\ntimeout, 9999\n" + OPTIONS, {sim_quiet_ms(9999000)}, 1},
        // Blanks after the number count as blanks before it do.
        {":menu\ntimeout,9999 \n" + OPTIONS, {sim_quiet_ms(9999000)}, 1},
        {":menu\ntimeout,3  \n" + OPTIONS, {sim_quiet_ms(3000)}, 1},
        // The first key ends the countdown for good: a move, a key that
        // does nothing, Esc that shows the menu again.
        {TIMED, {sim_quiet_ms(1000), KEY_DOWN, sim_quiet_ms(60000), KEY_ENTER}, 3},
        {TIMED, {'z', sim_quiet_ms(60000), KEY_ENTER}, 2},
        {TIMED, {sim_quiet_ms(4999), KEY_ESC, sim_quiet_ms(60000), KEY_ENTER}, 2},
        {TIMED, {KEY_F1, sim_quiet_ms(60000), 'q'}, 4},
        // Esc ends a menu whose Esc may end it, before the time is up.
        {":menu\nwindow,~\ntimeout,5\n" + OPTIONS, {sim_quiet_ms(2000), KEY_ESC}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run_menu(c.menu, c.keys);
        EXPECT_TRUE(r.exited) << c.menu;
        EXPECT_EQ(r.code, c.code) << c.menu;
    }
}

// A click beside the options (on the frame, outside the menu) is no key:
// the count goes on and chooses the bar's option; a click on an option
// chooses it; a wheel step moves the bar and ends the count as keys do.
TEST_F(DefaultTimeoutTest, AClickBesideTheOptionsLeavesTheCount) {
    struct Case {
        std::uint8_t kind;
        int row, col;
        int code;
        bool waits;  // for a key once the time is up
    } cases[] = {
        {MOUSE_CLICK, 1, 1, 2, false},
        {MOUSE_CLICK, 11, 40, 2, false},
        {MOUSE_CLICK, 14, 40, 3, false},
        {MOUSE_WHEEL_DOWN, 1, 1, -1, true},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.files["t.mnu"] = TIMED;
        sim.keys.push_back(SIM_LATER);
        sim_keys({sim_quiet_ms(2000)});
        sim_mouse(c.kind, c.row, c.col);
        sim_keys({sim_quiet_ms(3000)});
        SimResult r = sim_run_program({"t.mnu"});
        EXPECT_EQ(r.out_of_keys, c.waits) << c.row << "," << c.col;
        if (!c.waits) {
            EXPECT_EQ(r.code, c.code) << c.row << "," << c.col;
        }
    }
}

// On a display smaller than the screen the count runs only while both
// it and the bar's option are on the display: otherwise the menu waits
// for a key, and never chooses what the user cannot see.
TEST_F(DefaultTimeoutTest, ATimedMenuChoosesOnlyWhatIsShown) {
    struct Case {
        int rows, cols;
        bool chooses;
    } cases[] = {{25, 80, true}, {16, 80, true}, {15, 80, false}, {25, 46, true}, {25, 40, false}};
    for (const Case& c : cases) {
        SetUp();
        sim.shown_rows = c.rows;
        sim.shown_cols = c.cols;
        SimResult r = run_menu(TIMED, {sim_quiet_ms(60000)});
        EXPECT_EQ(r.exited, c.chooses) << c.rows << " x " << c.cols;
        EXPECT_EQ(r.out_of_keys, !c.chooses) << c.rows << " x " << c.cols;
    }
    // The bar on an option below the display's last row.
    SetUp();
    sim.shown_rows = 13;
    SimResult r = run_menu(":menu\ntimeout,5\ndefault,4\n" + OPTIONS, {sim_quiet_ms(60000)});
    EXPECT_TRUE(r.out_of_keys);
}

// Bad timeout fields mean no countdown: the menu waits for a key.
TEST_F(DefaultTimeoutTest, ABadTimeoutIsNone) {
    for (const char* line : {"timeout,0", "timeout,10000", "timeout,x", "timeout", "timeout,-5",
                             "timeout,2.5", "timeout,2abc", "timeout,2 3", "timeout,00005"}) {
        SetUp();
        SimResult r = run_menu(":menu\n" + std::string(line) + "\n" + OPTIONS, {sim_quiet_ms(20000000)});
        EXPECT_TRUE(r.out_of_keys) << line;
        EXPECT_EQ(sim_text(16, 34, 46), "╚═══════════╝") << line;
    }
}

// The countdown of a menu in two columns with a title and a shadow.
TEST_F(DefaultTimeoutTest, TheCountdownOfAWideMenu) {
    ASSERT_TRUE(run_menu(":menu\nwindow,w,s\ntitle,Main\ntimeout,30\n" + OPTIONS).out_of_keys);
    EXPECT_EQ(sim_text(15, 29, 53), "╚═════════ 30 ══════════╝");
}

}  // namespace
