// zt's gauge: the bar under the texts follows standard input a line at a
// time (numbers move it, other lines replace the last text line), and the
// run goes on as usual at the end of input.
#include "zt_fixture.h"

namespace {

class GaugeTest : public ZtTest {
protected:
    // The text and attributes of cells left..right of row in a screen the
    // simulated machine kept (4000 bytes).
    static std::string text_of(const std::string& screen, int row, int left, int right) {
        std::string s;
        for (int col = left; col <= right; ++col) s += screen[(row - 1) * 160 + (col - 1) * 2];
        return s;
    }
    static std::string bar_of(const std::string& screen, int row, int left, int right) {
        std::string s;
        for (int col = left; col <= right; ++col) {
            auto a = static_cast<std::uint8_t>(screen[(row - 1) * 160 + (col - 1) * 2 + 1]);
            s += a == 0x71 ? '#' : a == 0x1F ? '.' : '?';
        }
        return s;
    }
    static std::string now() { return sim_screen(); }
};

// "Copying" is shorter than the bar's 30 cells, so the box is 30 wide:
// columns 23-58, rows 11-16; the text on row 13, the bar on row 14 from
// column 26 to 55, its percentage centred on column 41.
TEST_F(GaugeTest, EachLineMovesTheBarOrReplacesTheText) {
    sim.stdin_redirected = true;
    sim.stdin_text = "10\n50\nStill copying\n100\n";
    SimResult r = run({"Copying", "/m"});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    // The screen as each read starts: after 0 %, 10, 50, the text, 100.
    const auto& at = sim.stdin_screens;
    ASSERT_EQ(at.size(), 5u);
    EXPECT_EQ(text_of(at[0], 14, 26, 55), std::string(15, ' ') + "0%" + std::string(13, ' '));
    EXPECT_EQ(bar_of(at[0], 14, 26, 55), std::string(30, '.'));
    EXPECT_EQ(text_of(at[1], 14, 39, 42), " 10%");
    EXPECT_EQ(bar_of(at[1], 14, 26, 55), std::string(3, '#') + std::string(27, '.'));
    EXPECT_EQ(bar_of(at[2], 14, 26, 55), std::string(15, '#') + std::string(15, '.'));
    EXPECT_EQ(text_of(at[2], 13, 26, 55), std::string(12, ' ') + "Copying" + std::string(11, ' '));
    EXPECT_EQ(text_of(at[3], 13, 26, 55), std::string(9, ' ') + "Still copying" + std::string(8, ' '));
    EXPECT_EQ(bar_of(at[3], 14, 26, 55), std::string(15, '#') + std::string(15, '.'));
    EXPECT_EQ(text_of(at[4], 14, 39, 42), "100%");
    EXPECT_EQ(bar_of(at[4], 14, 26, 55), std::string(30, '#'));
    // The box stays, as every zt box does, with the frame whole.
    std::string bottom = "╚";
    for (int i = 0; i < 34; ++i) bottom += "═";
    EXPECT_EQ(sim_text(16, 23, 58), bottom + "╝");
}

TEST_F(GaugeTest, WhatCountsAsANumber) {
    struct Case {
        const char* line;
        const char* bar;   // row 14, columns 26-35: the first ten cells
    } cases[] = {
        {"  20 \t", "######...."}, {"007", "##........"}, {"100", "##########"},
        {"0", ".........."},       {"101", ".........."}, {"4x", ".........."},
        {"-5", ".........."},      {"", ".........."},    {"1e2", ".........."},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.stdin_redirected = true;
        sim.stdin_text = std::string(c.line) + "\n";
        ASSERT_TRUE(run({"Copying", "/m"}).exited) << c.line;
        EXPECT_EQ(bar_of(now(), 14, 26, 35), c.bar) << "'" << c.line << "'";
    }
}

// Lines end in LF or CR LF, a last line needs no line end, Ctrl-Z ends
// the input; a long line is cut to the box, and with two texts the last
// one is replaced, the first kept.
TEST_F(GaugeTest, LinesAndTheirEnds) {
    sim.stdin_redirected = true;
    sim.stdin_text = "30\r\n" + std::string(40, 'y');
    ASSERT_TRUE(run({"Title", "Step", "/m"}).exited);
    // Rows 12 and 13 hold the texts, 14 the bar.
    EXPECT_EQ(sim_text(12, 26, 55), std::string(13, ' ') + "Title" + std::string(12, ' '));
    EXPECT_EQ(sim_text(13, 26, 55), std::string(30, 'y'));
    EXPECT_EQ(bar_of(now(), 14, 26, 55), std::string(9, '#') + std::string(21, '.'));
    SetUp();
    sim.stdin_redirected = true;
    sim.stdin_text = "40\n\x1A" "90\n";
    ASSERT_TRUE(run({"Copying", "/m"}).exited);
    EXPECT_EQ(bar_of(now(), 14, 26, 55), std::string(12, '#') + std::string(18, '.'));
}

TEST_F(GaugeTest, TheGaugeNeedsStandardInput) {
    SimResult r = run({"Copying", "/m"}, {13});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(sim.errors, "Invalid Parameter!  /m\n");
    SetUp();
    sim.stdin_redirected = true;
    sim.stdin_text = "50\n";
    r = run({"Copying", "/m5"}, {13});
    EXPECT_EQ(sim.errors, "Invalid Parameter!  /m5\n");
}

// After the end of input the run goes on: the query waits for its key.
TEST_F(GaugeTest, AQueryAfterTheGauge) {
    sim.stdin_redirected = true;
    sim.stdin_text = "100\nDone. Again?\n";
    SimResult r = run({"Copying", "/m", "/qYN"}, {'n'});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(sim_text(13, 26, 55), std::string(9, ' ') + "Done. Again?" + std::string(9, ' '));
}

}  // namespace
