// The countdown on a frame line: what it shows as the simulated clock
// moves (only by the quiet times queued: no real time passes), how the
// first key ends it, and the line put back.
#include <string>
#include <vector>

#include "../../screen/countdown.h"
#include "screen_fixture.h"

namespace {

class CountdownTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        sim.clock = 70000;
        sim.clock_step = 0;   // time passes in the quiet times only
        scr_frame(5, 10, 9, 30, 0, 0x1E);
        countdown = {0, 9, 10, 30, 0x1E, 0xCD, 0, 0, 0, 0, false};
    }
    Countdown countdown = {};
    std::int16_t key = -1;
    SimResult run(std::int16_t seconds, const std::vector<int>& queue) {
        countdown.seconds = seconds;
        for (int entry : queue) sim_keys({entry});
        key = -1;
        return sim_run([this] { key = countdown_key(&countdown); });
    }
};

const std::string WHOLE = "╚═══════════════════╝";

// Where the count stands after some quiet time, the program still waiting.
TEST_F(CountdownTest, ShowsTheSecondsLeftOncePerSecond) {
    struct Case {
        std::int16_t seconds;
        std::vector<int> queue;
        std::string line;
    } cases[] = {
        {3, {}, "╚════════ 3 ════════╝"},
        {3, {sim_quiet_ms(999)}, "╚════════ 3 ════════╝"},
        {3, {sim_quiet_ms(1000)}, "╚════════ 2 ════════╝"},
        {3, {sim_quiet_ms(600), sim_quiet_ms(600)}, "╚════════ 2 ════════╝"},
        {3, {sim_quiet_ms(2500)}, "╚════════ 1 ════════╝"},
        {12, {sim_quiet_ms(2000)}, "╚═══════ 10 ════════╝"},
        {12, {sim_quiet_ms(3000)}, "╚════════ 9 ════════╝"},
        {9999, {}, "╚══════ 9999 ═══════╝"},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(run(c.seconds, c.queue).out_of_keys);
        EXPECT_EQ(sim_text(9, 10, 30), c.line) << c.seconds << " " << c.queue.size();
        EXPECT_EQ(sim_attrs(9, 20, 20), "1E");
    }
}

TEST_F(CountdownTest, RunsOutIntoKeyNoneAndPutsTheLineBack) {
    ASSERT_TRUE(run(3, {sim_quiet_ms(1000), sim_quiet_ms(1000), sim_quiet_ms(1000)}).exited == false);
    EXPECT_EQ(key, KEY_NONE);
    EXPECT_EQ(countdown.seconds, 0);
    EXPECT_EQ(sim_text(9, 10, 30), WHOLE);
    // At once, too, when the whole time passes in one go.
    SetUp();
    run(3, {sim_quiet_ms(60000)});
    EXPECT_EQ(key, KEY_NONE);
}

// The first key ends the count for good: the next wait is a plain one.
TEST_F(CountdownTest, TheFirstKeyEndsItForGood) {
    run(5, {sim_quiet_ms(1500), 'x', sim_quiet_ms(60000), 'y'});
    EXPECT_EQ(key, 'x');
    EXPECT_EQ(countdown.seconds, 0);
    EXPECT_EQ(sim_text(9, 10, 30), WHOLE);
    ASSERT_FALSE(sim_run([this] { key = countdown_key(&countdown); }).out_of_keys);
    EXPECT_EQ(key, 'y');
    EXPECT_EQ(sim_text(9, 10, 30), WHOLE);
}

TEST_F(CountdownTest, WithoutSecondsItIsAPlainWait) {
    run(0, {KEY_F1});
    EXPECT_EQ(key, KEY_F1);
    EXPECT_EQ(sim_text(9, 10, 30), WHOLE);
}

// A count too wide for its blanks between the corners shows without
// them; one too wide even for that is never shown, and holds.
TEST_F(CountdownTest, ANarrowLineTakesTheShorterForm) {
    struct Case {
        std::int16_t right, seconds;
        std::string line;
    } cases[] = {
        {14, 5, "╚ 5 ╝"},
        {14, 100, "╚100╝"},
        {15, 9999, "╚9999╝"},
        {16, 9999, "╚9999═╝"},
        {17, 9999, "╚ 9999 ╝"},
        {13, 100, "╚══╝"},
    };
    for (const Case& c : cases) {
        SetUp();
        scr_frame(5, 10, 9, c.right, 0, 0x1E);
        countdown.right = c.right;
        ASSERT_TRUE(run(c.seconds, {}).out_of_keys);
        EXPECT_EQ(sim_text(9, 10, c.right), c.line);
    }
    SetUp();
    scr_frame(5, 10, 9, 14, 0, 0x1E);
    countdown.right = 14;
    run(100, {sim_quiet_ms(99000)});
    EXPECT_EQ(sim_text(9, 10, 14), "╚ 1 ╝");
    SetUp();
    countdown.right = 13;
    EXPECT_TRUE(run(100, {sim_quiet_ms(1000000)}).out_of_keys);
    EXPECT_EQ(countdown.seconds, 100);
}

// On a display that shows only a part of the screen, the count holds
// while it, or the cells its end chooses, are off the display; it goes
// on with the time left once both are on it again.
TEST_F(CountdownTest, HoldsWhileNotShown) {
    struct Case {
        int rows, cols;
        std::int16_t choice_row;
        bool holds;
    } cases[] = {
        {25, 80, 6, false}, {8, 80, 0, true},  {25, 21, 0, false}, {25, 20, 0, true},
        {9, 80, 0, false},  {9, 80, 6, false}, {9, 30, 12, true}, {25, 80, 26, true},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.shown_rows = c.rows;
        sim.shown_cols = c.cols;
        countdown.choice_row = c.choice_row;
        countdown.choice_left = 12;
        countdown.choice_right = 20;
        SimResult r = run(3, {sim_quiet_ms(10000)});
        EXPECT_EQ(r.out_of_keys, c.holds) << c.rows << " x " << c.cols << " " << c.choice_row;
        EXPECT_EQ(countdown.seconds, c.holds ? 3 : 0) << c.rows << " x " << c.cols;
    }
}

// The deadline holds across a wrap of the 32-bit clock.
TEST_F(CountdownTest, TheClockMayWrap) {
    sim.clock = 0xFFFFFFFFu - 500;
    run(2, {sim_quiet_ms(1000)});
    EXPECT_TRUE(key == -1);
    EXPECT_EQ(sim_text(9, 10, 30), "╚════════ 1 ════════╝");
}

}  // namespace
