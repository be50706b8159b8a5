// zt's timed query: /w seconds and /d the default key; the countdown on
// the box's bottom frame line on the simulated clock (only the queued quiet
// times move it), the first key that ends it, and the invalid forms.
#include "zt_fixture.h"

namespace {

class TimedQueryTest : public ZtTest {
protected:
    void SetUp() override {
        ZtTest::SetUp();
        sim.clock_step = 0;
    }
};

// One text of five characters: the box covers rows 11 to 15, columns 35
// to 45; its bottom frame line is row 15.
TEST_F(TimedQueryTest, TheCountdownShowsInTheFrame) {
    ASSERT_TRUE(run({"/w5", "/dN", "/qYN", "Save?"}, {}).out_of_keys);
    EXPECT_EQ(sim_text(15, 35, 45), "╚═══ 5 ═══╝");
    EXPECT_EQ(sim_attrs(15, 39, 41), "1E 1E 1E");
    SetUp();
    ASSERT_TRUE(run({"/w5", "/dN", "/qYN", "Save?"}, {sim_quiet_ms(2500)}).out_of_keys);
    EXPECT_EQ(sim_text(15, 35, 45), "╚═══ 3 ═══╝");
    // A single frame, in its colour; no frame: the line colour.
    SetUp();
    ASSERT_TRUE(run({"/l1", "/fRED", "/w5", "/dN", "/qYN", "Save?"}, {}).out_of_keys);
    EXPECT_EQ(sim_text(15, 35, 45), "└─── 5 ───┘");
    EXPECT_EQ(sim_attrs(15, 39, 41), "1C 1C 1C");
    SetUp();
    ASSERT_TRUE(run({"/l0", "/w5", "/dN", "/qYN", "Save?"}, {}).out_of_keys);
    EXPECT_EQ(sim_text(14, 35, 45), "     5     ");
    EXPECT_EQ(sim_attrs(14, 39, 41), "1F 1F 1F");
}

// The exit code, the beeps and the frame line after the query.
TEST_F(TimedQueryTest, TheAnswer) {
    struct Case {
        std::vector<std::string> args;
        std::initializer_list<int> keys;
        int code;
        int beeps;
    } cases[] = {
        // The time runs out: the default key's answer.
        {{"/w5", "/dN", "/qYN", "Save?"}, {sim_quiet_ms(5000)}, 2, 0},
        {{"/qYN", "/w5", "/dy", "Save?"}, {sim_quiet_ms(4000), sim_quiet_ms(1000)}, 1, 0},
        {{"/q~YN", "/d~", "/w1", "Save?"}, {sim_quiet_ms(1000)}, 0, 0},
        {{"/w2", "/dN", "/qYN"}, {sim_quiet_ms(2000)}, 2, 0},   // no box
        {{"/w1", "/d\x90", "/qY\x82"}, {sim_quiet_ms(1000)}, 2, 0},   // É for é
        {{"/w5 ", "/dN", "/qYN", "Save?"}, {sim_quiet_ms(5000)}, 2, 0},   // blanks as in korven
        // A key first: the query goes on without a countdown.
        {{"/w5", "/dN", "/qYN", "Save?"}, {sim_quiet_ms(1000), 'y'}, 1, 0},
        {{"/w5", "/dN", "/qYN", "Save?"}, {'x', sim_quiet_ms(60000), 'Y'}, 1, 1},
        // A key without a character: 0 (a beep), then its scan code,
        // as the DOS console gives it (F1's is ";").
        {{"/w5", "/dN", "/q~YN;", "Save?"}, {KEY_F1}, 3, 1},
        {{"/w5", "/dN", "/q~YN", "Save?"}, {KEY_ESC}, 0, 0},
        // A default key without a wait: an untimed query.
        {{"/dN", "/qYN", "Save?"}, {sim_quiet_ms(60000), 'Y'}, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run(c.args, c.keys);
        EXPECT_TRUE(r.exited) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(r.code, c.code) << c.args[0] << " " << c.args[1];
        EXPECT_EQ(beeps(), c.beeps) << c.args[0] << " " << c.args[1];
        if (c.args.back() == "Save?") {
            EXPECT_EQ(sim_text(15, 35, 45), "╚═════════╝");
        }
    }
}

// A wait without a query or without a default key, a default key not in
// the list, or a wait or default key of another form: the usual error box
// for that switch.
TEST_F(TimedQueryTest, InvalidForms) {
    struct Case {
        std::vector<std::string> args;
        std::string shown;
    } cases[] = {
        {{"/w5", "Save?"}, "/w5"},
        {{"/w5", "/dY", "Save?"}, "/w5"},
        {{"/w5", "/qYN", "Save?"}, "/w5"},
        {{"/dX", "/qYN", "/w5", "Save?"}, "/dX"},
        {{"/dX", "/qYN", "Save?"}, "/dX"},
        {{"/dY", "Save?"}, "/dY"},
        {{"/w0", "/dY", "/qYN"}, "/w0"},
        {{"/w10000", "/dY", "/qYN"}, "/w10000"},
        {{"/w", "/dY", "/qYN"}, "/w"},
        {{"/wx", "/dY", "/qYN"}, "/wx"},
        {{"/w1.5", "/dY", "/qYN"}, "/w1.5"},
        {{"/w2abc", "/dY", "/qYN"}, "/w2abc"},
        {{"/d", "/qYN"}, "/d"},
        {{"/dYN", "/qYN"}, "/dYN"},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run(c.args);
        ASSERT_TRUE(r.out_of_keys) << c.shown;
        std::string message = "Invalid Parameter!  " + c.shown;
        int left = 40 - static_cast<int>(message.size()) / 2;
        EXPECT_EQ(sim_text(11, left, left + static_cast<int>(message.size()) - 1), message);
        EXPECT_EQ(sim.out, "\a") << c.shown;
    }
}

}  // namespace
