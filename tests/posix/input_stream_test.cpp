#include "../../platform/posix/input_stream.h"
#include "../../platform/platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Terminal input as it arrives: parts of bytes, each after a gap of
// milliseconds (the first at 0). Between the parts the clock runs as the
// key wait lets it: to each deadline the stream names, then on.
struct Arrival {
    std::vector<std::string> parts;
    std::vector<int> gaps;  // before part 1, 2, ...
};

// What came of it: the keys, as "k:" + the character or the BIOS code in
// hex, and the mouse events as "click@row,col", "release", "wheel".
std::string run(const Arrival& a) {
    InputStream s;
    std::uint32_t now = 1000;
    auto pass = [&](std::uint32_t until) {
        for (int left; (left = input_wait_ms(s, now)) >= 0 && now + static_cast<std::uint32_t>(left) <= until;) {
            now += static_cast<std::uint32_t>(left);
            input_expire(s, now);
        }
        now = until;
    };
    for (std::size_t i = 0; i < a.parts.size(); ++i) {
        if (i > 0) pass(now + static_cast<std::uint32_t>(a.gaps[i - 1]));
        for (char b : a.parts[i]) input_feed(s, b, now);
    }
    pass(now + 5000);
    std::string out;
    for (const InputEvent& e : s.events) {
        const DecodedInput& d = e.what;
        if (!out.empty()) out += ' ';
        if (d.kind == DecodedInput::KEY) {
            char buf[16];
            if (d.bios >= 32 && d.bios < 127)
                snprintf(buf, sizeof buf, "k:%c", d.bios);
            else
                snprintf(buf, sizeof buf, "k:%04x", d.bios);
            out += buf;
        } else if (d.kind == DecodedInput::MOUSE) {
            out += d.bios == MOUSE_CLICK ? "click@" + std::to_string(d.row) + "," + std::to_string(d.col)
                                         : std::string("wheel");
        } else if (d.kind == DecodedInput::MOUSE_RELEASE) {
            out += "release";
        } else {
            out += "other";
        }
    }
    return out;
}

struct StreamCase {
    const char* what;
    Arrival arrival;
    const char* events;
};

const std::string LONG_DIGITS(1000, '0');

const StreamCase stream_cases[] = {
    {"a report in one read", {{"\x1b[<0;10;5M"}, {}}, "click@5,10"},
    {"split after ESC [ with a pause", {{"\x1b[", "<0;10;5M"}, {300}}, "click@5,10"},
    {"split among the digits", {{"\x1b[<0;1", "0;5M"}, {250}}, "click@5,10"},
    {"split before the final byte", {{"\x1b[<0;10;5", "M"}, {900}}, "click@5,10"},
    {"the older form split", {{"\x1b[M", " *%"}, {400}}, "click@5,10"},
    {"cut: nothing more within the wait", {{"\x1b[<0;10;5"}, {}}, ""},
    {"cut, then a key typed later", {{"\x1b[<0;1", "x"}, {1500}}, "k:x"},
    {"cut by a key's sequence", {{"\x1b[<0;1", "\x1b[A"}, {10}}, "k:4800"},
    {"press and release split", {{"\x1b[<0;3;4M\x1b[<0;3", ";4m"}, {200}}, "click@4,3 release"},
    {"a lone Esc", {{"\x1b"}, {}}, "k:001b"},
    {"Esc then a key after the Esc wait", {{"\x1b", "e"}, {60}}, "k:001b k:e"},
    {"Esc and a key at once (a terminal that held the Esc)", {{"\x1b" "e"}, {}}, "k:001b k:e"},
    {"a cursor key", {{"\x1b[A"}, {}}, "k:4800"},
    {"over-long, then keys", {{"\x1b[<" + LONG_DIGITS + ";1;1M" + "ab"}, {}}, "k:a k:b"},
    {"over-long, split", {{"\x1b[<" + LONG_DIGITS, LONG_DIGITS + "M", "q"}, {200, 10}}, "k:q"},
    {"over-long and never ended, a key much later", {{"\x1b[<" + LONG_DIGITS, "q"}, {3000}}, "k:q"},
    {"over-long, ended by Enter", {{"\x1b[" + LONG_DIGITS + "\r"}, {}}, "k:000d"},
};

TEST(InputStream, ReportsAreReadWholeOrDroppedWhole) {
    for (const StreamCase& c : stream_cases) EXPECT_EQ(run(c.arrival), c.events) << c.what;
}

// A report cut at any point and finished after any pause within the wait
// is one report; cut and never finished, it is nothing. Never Esc or keys.
TEST(InputStream, ReportsSplitAtEveryPoint) {
    const std::string reports[] = {"\x1b[<0;10;5M", "\x1b[<65;132;43M", "\x1b[M *%", "\x1b[<0;3;4m"};
    const char* want[] = {"click@5,10", "wheel", "click@5,10", "release"};
    for (int r = 0; r < 4; ++r) {
        const std::string& rep = reports[r];
        for (std::size_t cut = 2; cut < rep.size(); ++cut) {
            for (int gap : {0, 49, 120, 700, 990}) {
                Arrival a{{rep.substr(0, cut), rep.substr(cut)}, {gap}};
                EXPECT_EQ(run(a), want[r]) << rep.substr(1) << " cut at " << cut << " for " << gap;
            }
            Arrival cut_off{{rep.substr(0, cut), "z"}, {1100}};
            EXPECT_EQ(run(cut_off), "k:z") << rep.substr(1) << " cut at " << cut;
        }
    }
}

}  // namespace

namespace {

// When the mouse goes off, an unfinished report is dropped; a lone Esc
// typed just then, or a character's first byte, stays.
TEST(InputStream, DropsOnlyAnUnfinishedSequence) {
    struct Case {
        std::string pending;
        bool dropped;
    } cases[] = {
        {"\x1b[<0;3", true}, {"\x1b[", true}, {"\x1b", false}, {"\xc3", false}, {"", false},
    };
    for (const Case& c : cases) {
        InputStream s;
        for (char b : c.pending) input_feed(s, b, 0);
        EXPECT_EQ(input_drop_sequence(s), c.dropped) << testing::PrintToString(c.pending);
        EXPECT_EQ(s.pending.empty(), c.dropped || c.pending.empty());
    }
    InputStream s;
    std::string long_one = "\x1b[" + std::string(40, '1');
    for (char b : long_one) input_feed(s, b, 0);
    EXPECT_TRUE(input_drop_sequence(s));
    input_feed(s, '5', 0);
    input_expire(s, 100);
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events.front().what.bios, '5');
}

}  // namespace
