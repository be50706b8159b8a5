// zt's input line: what the keys do to the text, what Enter writes and
// Esc does not, the limits, the password mask, the starting text, the
// answer line that sets a variable, and the switches it rejects.
#include "zt_fixture.h"

namespace {

constexpr int BACKSPACE = 8;
constexpr int DEL = 256 + 0x53;

class InputLineTest : public ZtTest {
protected:
    // Runs zt with the arguments; the text is typed once zt waits, then
    // the keys.
    SimResult type(const std::vector<std::string>& args, const std::string& text,
                   std::initializer_list<int> keys) {
        sim_keys({SIM_LATER});
        sim_type(text);
        sim_keys(keys);
        return sim_run_program(args);
    }
};

// "Your name?" is shorter than the field's 30 cells: the box is 30 wide,
// columns 23-58, the question on row 13, the field on row 14 from 26.
TEST_F(InputLineTest, EnterWritesTheTextEscNothing) {
    SimResult r = type({"Your name?", "/i"}, "Ada", {KEY_ENTER});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "Ada\r\n");
    SetUp();
    r = type({"Your name?", "/i"}, "Ada", {KEY_ESC});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(sim.out, "");
}

TEST_F(InputLineTest, EditingKeys) {
    struct Case {
        std::string typed;
        std::vector<int> keys;
        std::string answer;
    } cases[] = {
        {"Adx", {BACKSPACE, 'a'}, "Ada"},
        {"da", {KEY_HOME, 'A'}, "Ada"},
        {"Aa", {KEY_LEFT, 'd'}, "Ada"},
        {"Adda", {KEY_HOME, KEY_RIGHT, DEL}, "Ada"},
        {"Ada", {KEY_HOME, KEY_LEFT, BACKSPACE, KEY_END, KEY_RIGHT, DEL}, "Ada"},
        {"Ad", {KEY_HOME, KEY_END, 'a'}, "Ada"},
        {"A\tda", {}, "Ada"},    // a control character is no text
    };
    for (const Case& c : cases) {
        SetUp();
        sim_keys({SIM_LATER});
        sim_type(c.typed);
        for (int k : c.keys) sim_keys({k});
        sim_keys({KEY_ENTER});
        SimResult r = sim_run_program({"Name?", "/i"});
        EXPECT_EQ(r.code, 1) << c.typed;
        EXPECT_EQ(sim.out, c.answer + "\r\n") << c.typed;
    }
}

// The field: the line's colours turned round, the caret the cursor.
TEST_F(InputLineTest, TheFieldAndItsCaret) {
    SimResult r = type({"Your name?", "/i"}, "Ada", {KEY_LEFT});
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim_text(14, 26, 55), "Ada" + std::string(27, ' '));
    EXPECT_EQ(sim_attr(14, 26), 0x71);
    EXPECT_EQ(sim_attr(14, 55), 0x71);
    EXPECT_EQ(sim_attr(14, 56), 0x1F);
    EXPECT_EQ(sim.cursor_row, 13);   // 0-based: row 14, column 28
    EXPECT_EQ(sim.cursor_col, 27);
    EXPECT_NE(sim.cursor_start & 0x20, 0x20);   // shown
}

// /iN: at most N glyphs, and a field one cell wider; more beeps. /i* shows
// a star for each glyph; /v starts with a text, the caret at its end.
TEST_F(InputLineTest, LimitsMaskAndStartingText) {
    SimResult r = type({"PIN?", "/i4"}, "12345", {KEY_ENTER});
    EXPECT_EQ(sim.out, "\a1234\r\n");
    EXPECT_EQ(r.code, 1);
    SetUp();
    r = type({"Password?", "/i*"}, "se", {});
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim_text(14, 26, 29), "**  ");
    SetUp();
    r = type({"Name?", "/vAd"}, "", {KEY_ENTER});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(sim.errors, "Invalid Parameter!  /vAd\n");   // no /i
    SetUp();
    r = type({"Name?", "/i", "/vAd"}, "a", {KEY_ENTER});
    EXPECT_EQ(sim.out, "Ada\r\n");
    SetUp();
    r = type({"Name?", "/i2", "/vAda"}, "", {KEY_ENTER});
    EXPECT_EQ(sim.out, "Ad\r\n");
    // What no key types, or a SET line can't carry, stays out.
    SetUp();
    r = type({"Name?", "/i", "/nX", "/vA\nd<a"}, "", {KEY_ENTER});
    EXPECT_EQ(sim.out, "SET X=Ada\r\n");
}

// A text longer than the field scrolls: the caret stays in view.
TEST_F(InputLineTest, ALongTextScrolls) {
    std::string text(40, 'x');
    text += "END";
    SimResult r = type({"Name?", "/i"}, text, {});
    ASSERT_TRUE(r.out_of_keys);
    EXPECT_EQ(sim_text(14, 26, 55), std::string(26, 'x') + "END ");
    EXPECT_EQ(sim.cursor_col, 54);
    SetUp();
    r = type({"Name?", "/i"}, text, {KEY_HOME});
    EXPECT_EQ(sim_text(14, 26, 55), std::string(30, 'x'));
    EXPECT_EQ(sim.cursor_col, 25);
}

// A click in the field puts the caret before the glyph under it.
TEST_F(InputLineTest, AClickPlacesTheCaret) {
    sim_keys({SIM_LATER});
    sim_type("Aa");
    sim_mouse(MOUSE_CLICK, 14, 27);
    sim_keys({'d', KEY_ENTER});
    SimResult r = sim_run_program({"Name?", "/i"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "Ada\r\n");
}

// /n: a line that sets the variable, for a batch file to CALL; % doubled,
// and what a batch line can't hold (< > |) is refused with a beep.
TEST_F(InputLineTest, AnAnswerLineSetsAVariable) {
    SimResult r = type({"Name?", "/i", "/nNAME"}, "a%b<c>d|e&f\"g", {KEY_ENTER});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "\a\a\aSET NAME=a%%bcde&f\"g\r\n");
}

TEST_F(InputLineTest, RejectedSwitches) {
    const char* cases[][2] = {
        {"/i0", "/i0"}, {"/i71", "/i71"}, {"/i5x", "/i5x"}, {"/i123", "/i123"},
        {"/n1A", "/n1A"}, {"/n", "/n"}, {"/nA-B", "/nA-B"},
        {"/nNAME", "/nNAME"},   // without /i
    };
    for (const auto& c : cases) {
        SetUp();
        std::vector<std::string> args = {"Name?", c[0]};
        if (std::string(c[0]).rfind("/n", 0) == 0 && std::string(c[0]) != "/nNAME") args.push_back("/i");
        SimResult r = type(args, "", {KEY_ENTER});
        ASSERT_TRUE(r.exited) << c[0];
        EXPECT_EQ(sim.errors, std::string("Invalid Parameter!  ") + c[1] + "\n") << c[0];
    }
    SetUp();
    type({"Name?", "/i", "/qYN"}, "", {KEY_ENTER});
    EXPECT_EQ(sim.errors, "Invalid Parameter!  /i\n");
}

}  // namespace
