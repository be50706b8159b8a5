// The mouse in the menu: clicks on items, the wheel, clicks elsewhere, and
// the mouse reporting only while the menu waits.
#include "../../menu/menu_select.h"

#include "../../menu/window_settings.h"
#include "menu_fixture.h"

namespace {

const Choice five[5] = {
    {"Files", 0, nullptr, nullptr},
    {"Print", 0, nullptr, nullptr},
    {"Backup", 0, nullptr, nullptr},
    {"Editor", 0, nullptr, nullptr},
    {"Quit", 0, nullptr, nullptr},
};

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

class MenuMouseTest : public MenuTest, public ::testing::WithParamInterface<MouseCase> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        window_settings = WINDOW_DEFAULTS;
        window_settings.columns = 2;
        menu_title[0] = '\0';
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

std::int16_t result;
void five_at_8() { result = menu_select(5, five, 8, 40); }

// The five items in two columns, frame from row 8 to 12: Files and Print
// on rows 9 and 10 with the bar over columns 28-39, Backup and Editor
// over 41-52, Quit on row 11 over 35-46; the divider on column 40.
TEST_P(MenuMouseTest, ChoosesWhatWasClicked) {
    const MouseCase& c = GetParam();
    queue(c.inputs);
    ASSERT_FALSE(sim_run(five_at_8).out_of_keys);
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
    ASSERT_FALSE(sim_run(five_at_8).out_of_keys);
    EXPECT_EQ(result, 'B');
    EXPECT_EQ(sim.mouse_ons, 2);  // one wait for each input
    EXPECT_FALSE(sim.mouse_on);
}

TEST_F(MenuMouseTest, WithoutADriverClicksReachNothing) {
    sim.mouse_driver = false;
    sim_mouse(MOUSE_CLICK, 9, 41);
    sim_mouse(MOUSE_WHEEL_DOWN);
    sim_keys({KEY_ENTER});
    ASSERT_FALSE(sim_run(five_at_8).out_of_keys);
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
