// The "~" markers, the key query, the pause and Ctrl-Break.
#include <cstring>

#include "../../textbox/markers_query.h"
#include "zt_fixture.h"

namespace {

using MarkersTest = ZtTest;
using QueryTest = ZtTest;
using PauseTest = ZtTest;

std::vector<int> markers_of(int line) {
    std::vector<int> found;
    for (std::int16_t p : marker_pos[line])
        if (p != 99) found.push_back(p);
    return found;
}

TEST_F(MarkersTest, Extract) {
    struct Case {
        const char* text;
        const char* clean;
        std::vector<int> marks;
    } cases[] = {
        {"Hello", "Hello", {}},
        {"~Hello", "Hello", {0}},
        {"He~llo~", "Hello", {2, 5}},
        {"a~~b", "ab", {1, 1}},
        {"~", "", {0}},
        {"~~~~", "", {0, 0, 0, 0}},
        // Only ten are recorded; the eleventh is still removed.
        {"~a~b~c~d~e~f~g~h~i~j~k", "abcdefghijk", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(extract_markers(c.text, 2), static_cast<std::int16_t>(std::strlen(c.clean)))
            << c.text;
        EXPECT_STREQ(line_text[2], c.clean) << c.text;
        EXPECT_EQ(markers_of(2), c.marks) << c.text;
        EXPECT_EQ(markers_of(1), std::vector<int>{}) << c.text;   // neighbours untouched
        EXPECT_EQ(markers_of(3), std::vector<int>{}) << c.text;
    }
}

TEST_F(MarkersTest, LengthLimitCountsWithoutMarkers) {
    std::string seventy(70, 'x');
    EXPECT_EQ(extract_markers(("~" + seventy + "~").c_str(), 0), 70);
    EXPECT_EQ(line_text[0], seventy);
    EXPECT_EQ(markers_of(0), (std::vector<int>{0, 70}));
    EXPECT_EQ(extract_markers((seventy + "y").c_str(), 1), 71);
    // A text of any length stops at 71, inside the line's buffer.
    EXPECT_EQ(extract_markers(std::string(5000, 'z').c_str(), 4), 71);
}

// The answers of the query: keys numbered from 1 in the order given; a
// leading "~" adds Esc and "~" as 0; every other key beeps.
TEST_F(QueryTest, Answers) {
    struct Case {
        const char* list;
        std::initializer_list<int> keys;
        int code, beeps;
    } cases[] = {
        {"/qYN", {'Y'}, 1, 0},
        {"/qYN", {'y'}, 1, 0},
        {"/qYN", {'N'}, 2, 0},
        {"/qyn", {'n'}, 2, 0},
        {"/qYN", {27, 'x', '1', ' ', 13, 'n'}, 2, 5},
        {"/q~YN", {'Y'}, 1, 0},
        {"/q~YN", {'n'}, 2, 0},
        {"/q~YN", {27}, 0, 0},
        {"/q~YN", {'~'}, 0, 0},
        {"/q~YN", {'q', 27}, 0, 1},
        {"/q123", {'1'}, 1, 0},
        {"/q123", {'3'}, 3, 0},
        {"/qYNY", {'y'}, 1, 0},
        {"/q.,", {','}, 2, 0},
        // An extended key comes as 0 (never found) and then its scan code:
        // F1's is 59, the ";".
        {"/qY", {KEY_F1, 'y'}, 1, 2},
        {"/qY;", {KEY_F1}, 2, 1},
        {"/qY", {KEY_ESC, 'Y'}, 1, 1},   // Esc only with a leading "~"
        // Code page 437's pairs match in either case; a letter without a
        // capital only as itself.
        {"/q\x82\x99", {0x90}, 1, 0},
        {"/q\x82\x99", {0x94}, 2, 0},
        {"/q\x83" "a", {'A'}, 2, 0},
        {"/q\x83" "a", {0x83}, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run({c.list}, c.keys);
        ASSERT_TRUE(r.exited) << c.list;
        EXPECT_EQ(r.code, c.code) << c.list;
        EXPECT_EQ(beeps(), c.beeps) << c.list;
        EXPECT_TRUE(sim.keys.empty()) << c.list;
    }
}

TEST_F(QueryTest, WaitsUntilAListedKeyComes) {
    SimResult r = run({"/qYN", "Sure?"}, {'a', 'b'});
    EXPECT_TRUE(r.out_of_keys);
    EXPECT_EQ(beeps(), 2);
}

TEST_F(QueryTest, CtrlBreakDoesNotEndIt) {
    SimResult r = run({"/qYN", "Sure?"}, {SIM_CTRL_BREAK, 'n'});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(sim.breaks_seen, 1);

    SetUp();   // nor the wait of /p
    r = run({"/p", "Sure?"}, {SIM_CTRL_BREAK, SIM_CTRL_BREAK, 'x'});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(sim.breaks_seen, 2);
}

// The pause ends at the first clock reading past n tenths of a second.
TEST_F(PauseTest, LastsPastTheTarget) {
    struct Case {
        std::int16_t tenths;
        std::uint32_t step, last_reading;
    } cases[] = {
        {1, 55, 110},     // a DOS clock tick is about 55 ms
        {10, 55, 1045},
        {400, 55, 40040},
        {1, 1, 101},
        {10, 100, 1100},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.clock = 5000;
        sim.clock_step = c.step;
        pause_tenths(c.tenths);
        EXPECT_EQ(sim.clock - c.step - 5000, c.last_reading) << c.tenths;
    }
}

TEST_F(PauseTest, KeysTypedMeanwhileStayQueued) {
    sim_keys({'a', 'b'});
    pause_tenths(5);
    EXPECT_EQ(sim.keys.size(), 2u);

    SetUp();
    SimResult r = run({"/p10", "Wait"}, {'a'});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(sim.keys.size(), 1u);
    EXPECT_GT(sim.clock, 1000u);
}

TEST_F(PauseTest, ZeroWaitsForAnyKey) {
    EXPECT_TRUE(run({"/p", "Wait"}).out_of_keys);
    SetUp();
    SimResult r = run({"/p0", "Wait"}, {KEY_F1});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(sim.keys.empty());
}

TEST_F(PauseTest, BeepQueryAndPauseComeInThatOrder) {
    SimResult r = run({"/p", "/a", "/qY", "Go?"}, {'x', 'y', 'z'});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.out, "\a\a");   // the alert, then the rejected x
    EXPECT_TRUE(sim.keys.empty());   // z ended the pause
}

}  // namespace
