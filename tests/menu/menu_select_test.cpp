#include "../../menu/menu_select.h"

#include "../../menu/window_settings.h"
#include "../../screen/text.h"
#include "../../screen/window.h"
#include "menu_fixture.h"

namespace {

// menu_select on its own, with default settings and colours.
class MenuSelectTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        window_settings = WINDOW_DEFAULTS;
        menu_title[0] = '\0';
        set_start_colours();
    }
};

// menu_select on the menu the records hold, as the settings of a test
// left them.
std::int16_t select_menu(std::int16_t n, const Choice* items, std::int16_t top, std::int16_t centre) {
    const WindowSettings& s = window_settings;
    MenuState state = {menu_title, s.title_rows, s.columns,     s.shadow,          s.list_kind, START_TITLE_ATTR,
                       START_OPTION_ATTR, START_BOX_ATTR, START_HOTKEY_ATTR, START_BAR_ATTR, 0, 0};
    return menu_select(state, n, items, top, centre);
}

const Choice three[3] = {
    {"Alpha", 0, nullptr, nullptr},
    {"Beta", 0, nullptr, nullptr},
    {"Gamma", 0, nullptr, nullptr},
};

const Choice five[5] = {
    {"Files", 0, nullptr, nullptr},
    {"Print", 0, nullptr, nullptr},
    {"Backup", 0, nullptr, nullptr},
    {"Editor", 0, nullptr, nullptr},
    {"Quit", 0, nullptr, nullptr},
};

std::int16_t three_at_10() { return select_menu(3, three, 10, 40); }
std::int16_t five_at_8() { return select_menu(5, five, 8, 40); }

TEST_F(MenuSelectTest, OneColumnLayout) {
    ASSERT_TRUE(sim_run([] { three_at_10(); }).out_of_keys);
    EXPECT_EQ(picture(8, 16, 31, 49),
              "                   \n"
              "                   \n"
              "   ╔═══════════╗   \n"
              "   ║   Alpha   ║   \n"
              "   ║   Beta    ║   \n"
              "   ║   Gamma   ║   \n"
              "   ╚═══════════╝   \n"
              "                   \n"
              "                   \n");
    EXPECT_EQ(sim_attrs(11, 34, 46), "1E 39 39 39 31 39 39 39 39 39 39 39 1E");
    EXPECT_EQ(sim_attrs(12, 34, 46), "1E 1B 1B 1B 1C 1B 1B 1B 1B 1B 1B 1B 1E");
    // The blank margin of the box window, and nothing outside it.
    EXPECT_EQ(sim_attrs(9, 31, 33), "07 1E 1E");
    EXPECT_EQ(sim_attrs(15, 47, 49), "1E 1E 07");
    EXPECT_EQ(sim_attrs(16, 32, 32), "07");
}

TEST_F(MenuSelectTest, TwoColumnLayout) {
    window_settings.columns = 2;
    ASSERT_TRUE(sim_run([] { five_at_8(); }).out_of_keys);
    EXPECT_EQ(picture(7, 13, 25, 55),
              "                               \n"
              "  ╔═════════════════════════╗  \n"
              "  ║   Files    │   Backup   ║  \n"
              "  ║   Print    │   Editor   ║  \n"
              "  ║          Quit           ║  \n"
              "  ╚═════════════════════════╝  \n"
              "                               \n");
    // The bar on the first item, columns 28 to 39.
    EXPECT_EQ(sim_attrs(9, 27, 41), "1E 39 39 39 31 39 39 39 39 39 39 39 39 1E 1B");
}

// Which item the bar stands on after some keys: Enter then returns its
// hotkey character (F, P, B, E, Q for the five labels, in index order).
struct MoveCase {
    int n;
    int columns;
    std::vector<int> keys;
    char expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.n << " items in " << c.columns << " columns, " << c.keys.size() << " keys";
}

class BarMoveTest : public MenuSelectTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(BarMoveTest, EnterChoosesTheItemUnderTheBar) {
    const MoveCase& c = GetParam();
    window_settings.columns = static_cast<std::int16_t>(c.columns);
    for (int key : c.keys) sim_keys({key});
    sim_keys({KEY_ENTER});
    std::int16_t n = static_cast<std::int16_t>(c.n), result = -1;
    ASSERT_FALSE(sim_run([&] { result = select_menu(n, five, 8, 40); }).out_of_keys);
    EXPECT_EQ(result, c.expected);
}

constexpr int F2 = 256 + 0x3C;
constexpr int PGDN = 256 + 0x51;

INSTANTIATE_TEST_SUITE_P(
    Keys, BarMoveTest,
    ::testing::Values(
        // Up and Down keep to index order and wrap; Home and End.
        MoveCase{5, 2, {}, 'F'}, MoveCase{5, 2, {KEY_DOWN}, 'P'},
        MoveCase{5, 2, {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN}, 'Q'},
        MoveCase{5, 2, {KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN}, 'F'},
        MoveCase{5, 2, {KEY_UP}, 'Q'}, MoveCase{5, 2, {KEY_END}, 'Q'},
        MoveCase{5, 2, {KEY_END, KEY_HOME}, 'F'},
        // Right in reading order: F B P E Q, and round again.
        MoveCase{5, 2, {KEY_RIGHT}, 'B'}, MoveCase{5, 2, {KEY_RIGHT, KEY_RIGHT}, 'P'},
        MoveCase{5, 2, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT}, 'E'},
        MoveCase{5, 2, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT}, 'Q'},
        MoveCase{5, 2, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT}, 'F'},
        // Left back through the same order.
        MoveCase{5, 2, {KEY_LEFT}, 'Q'}, MoveCase{5, 2, {KEY_LEFT, KEY_LEFT}, 'E'},
        MoveCase{5, 2, {KEY_LEFT, KEY_LEFT, KEY_LEFT}, 'P'},
        MoveCase{5, 2, {KEY_LEFT, KEY_LEFT, KEY_LEFT, KEY_LEFT}, 'B'},
        MoveCase{5, 2, {KEY_LEFT, KEY_LEFT, KEY_LEFT, KEY_LEFT, KEY_LEFT}, 'F'},
        // An even count: F B / P E.
        MoveCase{4, 2, {KEY_RIGHT}, 'B'}, MoveCase{4, 2, {KEY_RIGHT, KEY_RIGHT}, 'P'},
        MoveCase{4, 2, {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT}, 'F'},
        MoveCase{4, 2, {KEY_LEFT}, 'E'}, MoveCase{4, 2, {KEY_LEFT, KEY_LEFT}, 'P'},
        // One column: Left and Right do nothing.
        MoveCase{3, 1, {KEY_LEFT, KEY_RIGHT}, 'F'}, MoveCase{3, 1, {KEY_UP}, 'B'},
        // One item, in two columns: nothing moves the bar.
        MoveCase{1, 2, {KEY_UP, KEY_DOWN, KEY_HOME, KEY_END, KEY_LEFT, KEY_RIGHT}, 'F'},
        // Keys that are neither moves nor hotkeys.
        MoveCase{5, 2, {F2, PGDN, 1, 200, KEY_F1, 'z'}, 'F'}));

int chosen_item;
void choose_save() { chosen_item = 1; }
void choose_send() { chosen_item = 2; }
std::string screen_in_action;
void note_screen() { screen_in_action = std::string(reinterpret_cast<const char*>(sim.video), 4000); }

TEST_F(MenuSelectTest, HotkeysInEitherCaseTheFirstOfTwoAlikeEnterTheCurrent) {
    static const Choice items[3] = {
        {"Save", 0, choose_save, nullptr},
        {"Send", 0, choose_send, nullptr},
        {"Exit", 1, nullptr, nullptr},
    };
    struct Case {
        std::vector<int> keys;
        int chosen;      // the action that ran, 0 for none
        int result;
    } cases[] = {
        {{'x'}, 0, 'X'},
        {{'X'}, 0, 'X'},
        {{KEY_DOWN, KEY_DOWN, KEY_ENTER}, 0, 'X'},
        {{'s'}, 1, 0},
        // A typed S chooses Save, the first item whose hotkey is S; Enter
        // on Send chooses Send.
        {{KEY_DOWN, 'S'}, 1, 0},
        {{KEY_DOWN, KEY_ENTER}, 2, 0},
        {{'q', 'e', KEY_ESC}, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        chosen_item = 0;
        for (int key : c.keys) sim_keys({key});
        std::int16_t result = -1;
        SimResult r = sim_run([&] { result = select_menu(3, items, 8, 40); });
        EXPECT_FALSE(r.out_of_keys);
        EXPECT_EQ(chosen_item, c.chosen) << c.keys.size();
        EXPECT_EQ(result, c.result) << c.keys.size();
    }
}

// A hotkey character from 128 on is typed in either case, by the code
// page 437 pairs; a character without a pair only as itself.
TEST_F(MenuSelectTest, HotkeyCharactersFrom128OnAreTypedInEitherCase) {
    static const Choice items[3] = {
        {"\x82t\xE9", 0, choose_save, nullptr},     // é
        {"\x99l", 0, choose_send, nullptr},          // Ö
        {"\x83" "a", 0, nullptr, nullptr},          // â, no capital in 437
    };
    struct Case {
        std::vector<int> keys;
        int chosen;      // the action that ran, 0 for none
        int result;
    } cases[] = {
        {{0x82}, 1, 0}, {{0x90}, 1, 0}, {{0x94}, 2, 0}, {{0x99}, 2, 0},
        {{0x83}, 0, 0x83}, {{'A', 'a', KEY_DOWN, KEY_DOWN, KEY_ENTER}, 0, 0x83},
    };
    for (const Case& c : cases) {
        SetUp();
        chosen_item = 0;
        for (int key : c.keys) sim_keys({key});
        static std::int16_t result;
        ASSERT_FALSE(sim_run([] { result = select_menu(3, items, 8, 40); }).out_of_keys);
        EXPECT_EQ(chosen_item, c.chosen) << c.keys[0];
        EXPECT_EQ(result, c.result) << c.keys[0];
        EXPECT_TRUE(sim.keys.empty());
    }
}

int help_calls;
std::uint8_t bar_attr_in_help;
void count_help() {
    ++help_calls;
    bar_attr_in_help = sim_attr(10, 37);
}

TEST_F(MenuSelectTest, F1CallsTheItemsHelpAndTheBarStays) {
    static const Choice items[2] = {
        {"One", 0, nullptr, nullptr},
        {"Two", 0, nullptr, count_help},
    };
    help_calls = 0;
    sim_keys({KEY_F1, KEY_DOWN, KEY_F1, KEY_F1, KEY_ENTER});
    std::int16_t result = -1;
    ASSERT_FALSE(sim_run([&] { result = select_menu(2, items, 8, 40); }).out_of_keys);
    EXPECT_EQ(help_calls, 2);
    EXPECT_EQ(bar_attr_in_help, 0x39);
    EXPECT_EQ(result, 'T');
}

TEST_F(MenuSelectTest, EscAndActionsFindTheScreenAsBefore) {
    window_settings.shadow = 1;
    window_settings.title_rows = 3;
    str_copy(menu_title, "Title", MENU_TITLE_MAX);
    static const Choice items[2] = {
        {"Look", 0, note_screen, nullptr},
        {"Other", 0, nullptr, nullptr},
    };
    sim_pattern();
    std::string before = sim_screen();
    sim_keys({KEY_DOWN, KEY_ESC, KEY_ENTER});
    std::int16_t first = -1, second = -1;
    ASSERT_FALSE(sim_run([&] {
                     first = select_menu(2, items, 8, 40);
                     // A second call starts again on the first item.
                     second = select_menu(2, items, 8, 40);
                 }).out_of_keys);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(screen_in_action, before);
    EXPECT_EQ(sim_changes_since(before), "");
    EXPECT_TRUE(sim.live_blocks.empty());
}

TEST_F(MenuSelectTest, ShadowAndTitleInTwoColumns) {
    window_settings.columns = 2;
    window_settings.shadow = 1;
    window_settings.title_rows = 3;
    str_copy(menu_title, "Tools", MENU_TITLE_MAX);
    sim_pattern();
    std::string before = sim_screen();
    ASSERT_TRUE(sim_run([] { five_at_8(); }).out_of_keys);
    // Frame rows 8 to 14 now; the title row 9, its separator row 10.
    EXPECT_EQ(sim_text(9, 27, 53), "║           Tools         ║");
    EXPECT_EQ(sim_text(10, 27, 53), "║ ─────────────────────── ║");
    EXPECT_EQ(sim_attrs(9, 28, 28), "1F");
    EXPECT_EQ(sim_attrs(10, 28, 29), "1E 1E");
    EXPECT_EQ(sim_attrs(12, 28, 28), "1B");
    // The shadow: two columns right of the box, one row under it, the
    // characters beneath kept in dark grey.
    for (int row = 8; row <= 15; ++row) {
        EXPECT_EQ(sim_attrs(row, 56, 57), "08 08") << row;
        EXPECT_EQ(sim_char(row, 56), static_cast<std::uint8_t>(before[(row - 1) * 160 + 55 * 2]));
    }
    EXPECT_EQ(sim_attrs(16, 27, 27), "08");
    EXPECT_NE(sim_attrs(16, 26, 26), "08");
    EXPECT_NE(sim_attrs(7, 56, 56), "08");
}

// The mouse: clicks on items, the wheel, clicks elsewhere, and the mouse
// reporting only while the menu waits.

// One queued input: a mouse event, or a key when kind is 0.
struct Input {
    std::uint8_t kind;
    int row, col;
};
Input click(int row, int col) { return {MOUSE_CLICK, row, col}; }
Input key(int code) { return {0, code, 0}; }
const Input wheel_up = {MOUSE_WHEEL_UP, 1, 1};
const Input wheel_down = {MOUSE_WHEEL_DOWN, 1, 1};

struct MouseCase {
    const char* what;
    std::vector<Input> inputs;
    char expected;  // the hotkey menu_select returns
};

void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.what; }

class MenuMouseTest : public MenuSelectTest, public ::testing::WithParamInterface<MouseCase> {
protected:
    void SetUp() override {
        MenuSelectTest::SetUp();
        window_settings.columns = 2;
    }

    static void queue(const std::vector<Input>& inputs) {
        for (const Input& in : inputs) {
            if (in.kind == 0)
                sim_keys({in.row});
            else
                sim_mouse(in.kind, in.row, in.col);
        }
    }
};

// The five items in two columns, frame from row 8 to 12: Files and Print
// on rows 9 and 10 with the bar over columns 28-39, Backup and Editor
// over 41-52, Quit on row 11 over 35-46; the divider on column 40.
TEST_P(MenuMouseTest, ChoosesWhatWasClicked) {
    const MouseCase& c = GetParam();
    queue(c.inputs);
    std::int16_t result = -1;
    ASSERT_FALSE(sim_run([&] { result = five_at_8(); }).out_of_keys);
    EXPECT_EQ(result, c.expected);
    EXPECT_TRUE(sim.keys.empty());
    EXPECT_FALSE(sim.mouse_on);
}

INSTANTIATE_TEST_SUITE_P(
    Events, MenuMouseTest,
    ::testing::Values(
        MouseCase{"click at the bar's left end", {click(9, 28)}, 'F'},
        MouseCase{"click at the bar's right end", {click(9, 39)}, 'F'},
        MouseCase{"click on the second column", {click(9, 41)}, 'B'},
        MouseCase{"click at the far end of Editor", {click(10, 52)}, 'E'},
        MouseCase{"click on the last, centred item", {click(11, 40)}, 'Q'},
        MouseCase{"click after the bar moved away", {key(KEY_END), click(10, 30)}, 'P'},
        MouseCase{"wheel down twice", {wheel_down, wheel_down, key(KEY_ENTER)}, 'B'},
        MouseCase{"wheel up wraps", {wheel_up, key(KEY_ENTER)}, 'Q'},
        MouseCase{"clicks on the frame, divider, margins and outside",
                  {click(8, 30), click(12, 30), click(9, 27), click(9, 40), click(9, 53),
                   click(11, 34), click(11, 47), click(1, 1), click(25, 80), key(KEY_ENTER)},
                  'F'}));

TEST_F(MenuMouseTest, ReportsOnlyWhileItWaits) {
    sim_keys({KEY_DOWN});
    sim_mouse(MOUSE_CLICK, 9, 41);
    std::int16_t result = -1;
    ASSERT_FALSE(sim_run([&] { result = five_at_8(); }).out_of_keys);
    EXPECT_EQ(result, 'B');
    EXPECT_EQ(sim.mouse_ons, 2);  // one wait for each input
    EXPECT_FALSE(sim.mouse_on);
}

TEST_F(MenuMouseTest, WithoutADriverClicksReachNothing) {
    sim.mouse_driver = false;
    sim_mouse(MOUSE_CLICK, 9, 41);
    sim_mouse(MOUSE_WHEEL_DOWN);
    sim_keys({KEY_ENTER});
    std::int16_t result = -1;
    ASSERT_FALSE(sim_run([&] { result = five_at_8(); }).out_of_keys);
    EXPECT_EQ(result, 'F');
    EXPECT_EQ(sim.mouse_ons, 0);
}

// The whole program: the exit code of the clicked option, the screen as
// before, the mouse off.
TEST_F(MenuTest, ClickOnAnOptionEndsKorvenWithItsNumber) {
    sim_pattern();
    std::string before = sim_screen();
    sim.files["t.mnu"] = ":menu\noption,Red\noption,Green\noption,Blue\n:end_menu\n";
    sim.keys.push_back(SIM_LATER);
    // A column of three on rows 12-14: Blue on row 14.
    sim_mouse(MOUSE_CLICK, 14, 40);
    SimResult r = sim_run_program({"t.mnu"});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(sim_changes_since(before), "");
    EXPECT_FALSE(sim.mouse_on);
    EXPECT_EQ(sim.mouse_ons, 1);
}

}  // namespace
