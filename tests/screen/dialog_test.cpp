#include "screen_fixture.h"

namespace {

using DialogTest = ScreenTest;

const Choice three[3] = {
    {"Yes", 0, nullptr, nullptr},
    {"No", 0, nullptr, nullptr},
    {"Cancel", 0, nullptr, nullptr},
};
const char* const one_line[1] = {"Go on?"};

std::int16_t ask_three() { return msg_box(13, 40, 3, three, 1, one_line); }

// Which buttons of the three-button box are framed double, as a picture.
std::string double_framed() {
    // Buttons: Yes at 28-34, No at 36-41, Cancel at 43-52 (B = 25, x = 28).
    std::string s;
    for (int col : {28, 36, 43}) s += sim_char(13, col) == 0xC9 ? 'D' : '-';
    return s;
}

TEST_F(DialogTest, ErrorBoxLayout) {
    sim_keys({13});
    EXPECT_EQ(error_box("Couldn't Find MAIN.MN"), 'O');
    // Run again, stopping while it waits, to see the box.
    SetUp();
    SimResult r = sim_run([] { error_box("Couldn't Find MAIN.MN"); });
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim_text(9, 27, 53), " ┌───────────────────────┐ ");
    EXPECT_EQ(sim_text(10, 28, 52), "│                       │");
    EXPECT_EQ(sim_text(11, 28, 52), "│ Couldn't Find MAIN.MN │");
    EXPECT_EQ(sim_text(13, 28, 52), "│        ╔════╗         │");
    EXPECT_EQ(sim_text(14, 28, 52), "│        ║ OK ║         │");
    EXPECT_EQ(sim_text(15, 28, 52), "│        ╚════╝         │");
    EXPECT_EQ(sim_text(16, 28, 52), "└───────────────────────┘");
    EXPECT_EQ(sim_attrs(14, 38, 41), "70 7F 70 70");
}

TEST_F(DialogTest, ErrorBoxRestoresTheScreenAndClosesOnlyOnEnterOrO) {
    sim_pattern();
    std::string before = sim_screen();
    sim_keys({27, KEY_F1, 8, 200, 'x', 'o'});
    EXPECT_EQ(error_box("Some message"), 'O');
    EXPECT_EQ(sim_changes_since(before), "");
    EXPECT_TRUE(sim.keys.empty());
    EXPECT_TRUE(sim.live_blocks.empty());
}

TEST_F(DialogTest, OneButtonIgnoresLeftAndRight) {
    SimResult r = sim_run([] {
        sim_keys({KEY_LEFT, KEY_RIGHT});
        error_box("Some message");
    });
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim_char(13, 37), 0xC9);
}

TEST_F(DialogTest, ArrowsMoveTheDoubleFrameAndWrap) {
    struct Case {
        std::initializer_list<int> keys;
        const char* frames;
    } cases[] = {
        {{}, "D--"},
        {{KEY_LEFT}, "--D"},
        {{KEY_RIGHT}, "-D-"},
        {{KEY_RIGHT, KEY_RIGHT, KEY_RIGHT}, "D--"},
    };
    for (const Case& c : cases) {
        SetUp();
        sim_keys(c.keys);
        ASSERT_TRUE(sim_run([] { ask_three(); }).out_of_keys);
        EXPECT_EQ(double_framed(), c.frames);
    }
}

TEST_F(DialogTest, ChoosingByKey) {
    struct Case {
        std::initializer_list<int> keys;
        std::int16_t result;
    } cases[] = {
        {{'y'}, 'Y'},
        {{'N'}, 'N'},
        {{13}, 'Y'},
        {{KEY_LEFT, 13}, 'C'},
        {{27, KEY_F1, 'z', 'c'}, 'C'},
    };
    for (const Case& c : cases) {
        SetUp();
        sim_keys(c.keys);
        EXPECT_EQ(ask_three(), c.result);
    }
}

// Two buttons with one hotkey character: the typed key chooses the first,
// Enter the one under the bar, and Enter's result is its hotkey character
// even where none can be typed.
TEST_F(DialogTest, TypedHotkeyChoosesTheFirstButtonEnterTheCurrentOne) {
    static int chosen;
    static const Choice twins[2] = {
        {"Alpha", 0, [] { chosen = 1; }, nullptr},
        {"Apple", 0, [] { chosen = 2; }, nullptr},
    };
    static const Choice untypable[2] = {
        {"\x82t\xE9", 0, nullptr, nullptr},
        {"Next", 0, nullptr, nullptr},
    };
    struct Case {
        const Choice* buttons;
        std::vector<int> keys;
        int chosen;
        int result;
    } cases[] = {
        {twins, {'a'}, 1, 0},
        {twins, {KEY_RIGHT, 'A'}, 1, 0},
        {twins, {KEY_RIGHT, KEY_ENTER}, 2, 0},
        {twins, {KEY_LEFT, KEY_LEFT, KEY_ENTER}, 1, 0},
        {untypable, {0x82, KEY_ENTER}, 0, 0x82},
        {untypable, {KEY_LEFT, KEY_ENTER}, 0, 'N'},
    };
    for (const Case& c : cases) {
        SetUp();
        chosen = 0;
        for (int key : c.keys) sim_keys({key});
        EXPECT_EQ(msg_box(13, 40, 2, c.buttons, 1, one_line), c.result) << c.keys.size();
        EXPECT_EQ(chosen, c.chosen) << c.keys.size();
        EXPECT_TRUE(sim.keys.empty());
    }
}

TEST_F(DialogTest, ActionRunsAfterTheBoxHasClosed) {
    sim_pattern();
    static std::string at_action;
    static std::string before;
    before = sim_screen();
    static const Choice acting[1] = {{"Run", 0, [] {
                                          at_action = std::string(
                                              reinterpret_cast<const char*>(sim.video), 4000);
                                      },
                                      nullptr}};
    sim_keys({'r'});
    EXPECT_EQ(msg_box(13, 40, 1, acting, 1, one_line), 0);
    EXPECT_TRUE(at_action == before);
}

TEST_F(DialogTest, CursorVisibilityAndPlaceComeBack) {
    sim.cursor_row = 4;
    sim.cursor_col = 9;
    sim_keys({'o'});
    error_box("visible cursor");
    EXPECT_EQ(sim.cursor_start, 6);
    EXPECT_EQ(sim.cursor_row, 4);
    EXPECT_EQ(sim.cursor_col, 9);

    SetUp();
    cur_hide();
    sim.cursor_row = 2;
    sim_keys({'o'});
    error_box("hidden cursor");
    EXPECT_EQ(sim.cursor_start, 0x20);
    EXPECT_EQ(sim.cursor_row, 2);
}

TEST_F(DialogTest, WidthComesFromTheLongerOfTextAndButtons) {
    // A 38-character line.
    ASSERT_TRUE(sim_run([] {
                    const char* const w[1] = {"A line much longer than the button row"};
                    msg_box(13, 40, 3, three, 1, w);
                }).out_of_keys);
    EXPECT_EQ(sim_char(9, 19), 0xDA);   // left = 40 - 42 / 2
    EXPECT_EQ(sim_char(9, 60), 0xBF);

    SetUp();
    ASSERT_TRUE(sim_run([] { ask_three(); }).out_of_keys);
    EXPECT_EQ(sim_char(9, 26), 0xDA);   // W = 25: left = 40 - 14
    EXPECT_EQ(sim_char(9, 54), 0xBF);
}

TEST_F(DialogTest, LongMessagesAreCutToStayOnTheScreen) {
    std::string message = "Invalid Parameter!  " + std::string(150, 'x');
    SimResult r = sim_run([&] { error_box(message.c_str()); });
    ASSERT_TRUE(r.out_of_keys);   // and nothing was written off the screen
    EXPECT_EQ(sim_char(9, 1), 0xDA);
    EXPECT_EQ(sim_char(9, 79), 0xBF);
    EXPECT_EQ(sim_text(11, 3, 22), "Invalid Parameter!  ");
    EXPECT_EQ(sim_char(11, 77), 'x');
    EXPECT_EQ(sim_char(11, 78), ' ');
}

TEST_F(DialogTest, OutOfMemoryForTheWorkingLists) {
    for (int failing : {1, 2}) {
        SetUp();
        sim.fail_allocation = failing;
        sim_keys({'o'});
        SimResult r = sim_run([] { error_box("x"); });
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(sim.out, "Out of Memory\n");
        EXPECT_EQ(sim.cursor_start, 0x20);   // hidden by the box, and left so
    }
    SetUp();
    sim.fail_allocation = 3;   // the box's window itself
    SimResult r = sim_run([] { error_box("x"); });
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "Not enough memory to open window\n");
}

// A click on a button presses it; a click anywhere else (the box, its
// text, the gap between buttons, outside) does nothing. The buttons'
// frames span rows 13-15: Yes 28-34, No 36-41, Cancel 43-52.
TEST_F(DialogTest, MouseClickPressesTheButtonUnderIt) {
    struct Case {
        int row, col;
        std::int16_t pressed;  // 0: the click did nothing, and the key typed after it chose
    };
    const Case cases[] = {{14, 37, 'N'}, {13, 28, 'Y'}, {15, 52, 'C'}, {14, 41, 'N'},
                          {14, 35, 0},   {14, 42, 0},   {12, 37, 0},   {16, 37, 0},
                          {11, 40, 0},   {14, 27, 0},   {14, 53, 0},   {1, 1, 0}};
    for (const Case& c : cases) {
        SetUp();
        sim_pattern();
        std::string before = sim_screen();
        sim_mouse(MOUSE_CLICK, c.row, c.col);
        sim_mouse(MOUSE_WHEEL_DOWN, 14, 37);  // the wheel presses nothing
        sim_keys({'n'});
        EXPECT_EQ(ask_three(), c.pressed != 0 ? c.pressed : 'N') << c.row << "," << c.col;
        EXPECT_EQ(sim_changes_since(before), "");
        EXPECT_FALSE(sim.mouse_on);
        EXPECT_EQ(sim.keys.size(), c.pressed != 0 ? 2u : 0u) << c.row << "," << c.col;
    }
}

}  // namespace
