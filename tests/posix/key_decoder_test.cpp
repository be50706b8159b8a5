#include "../../platform/posix/key_decoder.h"
#include "../../platform/platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyCase {
    std::string bytes;
    std::uint16_t bios;  // scan code * 256 + character
};

// The common xterm, VT220 and Linux console forms, and plain bytes.
const KeyCase key_cases[] = {
    {"a", 'a'},              {"\r", 13},              {"\x03", 3},  // Ctrl-C is a key
    {"\x1a", 26},            {"\x7f", 0x0E08},        {std::string(1, '\0'), 0x0300},
    {"\x1b[A", 0x4800},      {"\x1b[B", 0x5000},      {"\x1b[C", 0x4D00},
    {"\x1b[D", 0x4B00},      {"\x1bOA", 0x4800},      {"\x1bOD", 0x4B00},
    {"\x1b[H", 0x4700},      {"\x1b[F", 0x4F00},      {"\x1bOH", 0x4700},
    {"\x1bOF", 0x4F00},      {"\x1b[1~", 0x4700},     {"\x1b[4~", 0x4F00},
    {"\x1b[7~", 0x4700},     {"\x1b[8~", 0x4F00},     {"\x1b[5~", 0x4900},
    {"\x1b[6~", 0x5100},     {"\x1b[2~", 0x5200},     {"\x1b[3~", 0x5300},
    {"\x1bOP", 0x3B00},      {"\x1bOQ", 0x3C00},      {"\x1bOR", 0x3D00},
    {"\x1bOS", 0x3E00},      {"\x1b[11~", 0x3B00},    {"\x1b[14~", 0x3E00},
    {"\x1b[15~", 0x3F00},    {"\x1b[17~", 0x4000},    {"\x1b[21~", 0x4400},
    {"\x1b[[A", 0x3B00},     {"\x1b[[E", 0x3F00},     {"\x1b[1;5A", 0x4800},
    {"\x1b[1;2P", 0x3B00},   {"\x1bOM", 13},          {"\x1bO2P", 0x3B00},  // Shift-F1, older form
    {"\xc3\xa9", 0x82},      // é
    {"\xe2\x96\x91", 0xB0},  // light shade
    {"\xe2\x95\x94", 0xC9},  // double top left corner
    {"\xe2\x98\xba", 0x01},  // the smiling face of code 1
    // Characters code page 437 lacks are keys too, by a stand-in.
    {"\xe2\x82\xac", KEY_STAND_IN},       // the euro sign
    {"\xd0\x96", KEY_STAND_IN},            // Ж
    {"\xf0\x9f\x98\x80", KEY_STAND_IN},  // an emoji
};

// A key's character as typed, whatever the code page has of it.
TEST(KeyDecoder, KeysCarryTheirCodePoints) {
    const struct {
        std::string bytes;
        std::uint32_t code_point;
    } cases[] = {{"a", 'a'},           {"\xc3\xa9", 0xE9},  {"\xd0\x96", 0x416},
                 {"\xcf\x82", 0x3C2},  {"\xe4\xb8\xad", 0x4E2D}, {"\xf0\x9f\x98\x80", 0x1F600},
                 {"\x1b[A", 0},        {"\r", 13}};
    for (const auto& c : cases) {
        DecodedInput d = decode_key(c.bytes.data(), c.bytes.size(), true, true);
        EXPECT_EQ(d.kind, DecodedInput::KEY) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.code_point, c.code_point) << testing::PrintToString(c.bytes);
    }
    // Without UTF-8, bytes from 80h on are Latin-1.
    DecodedInput d = decode_key("\xe9", 1, true, false);
    EXPECT_EQ(d.code_point, 0xE9u);
    EXPECT_EQ(d.bios, 0x82);
}

TEST(KeyDecoder, SequencesGiveTheirKeys) {
    for (const KeyCase& c : key_cases) {
        DecodedInput d = decode_key(c.bytes.data(), c.bytes.size(), true, true);
        EXPECT_EQ(d.kind, DecodedInput::KEY) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.used, static_cast<int>(c.bytes.size())) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.bios, c.bios) << testing::PrintToString(c.bytes);
    }
}

// A read may stop anywhere inside a sequence: every proper start asks for
// more, and the whole sequence then decodes as one key.
TEST(KeyDecoder, SplitReadsWaitForTheRest) {
    for (const KeyCase& c : key_cases) {
        for (std::size_t n = 1; n < c.bytes.size(); ++n) {
            DecodedInput d = decode_key(c.bytes.data(), n, true, true);
            EXPECT_EQ(d.kind, DecodedInput::NEED_MORE) << testing::PrintToString(c.bytes) << " cut at " << n;
        }
    }
}

TEST(KeyDecoder, LoneEscAfterTheWait) {
    // Nothing followed in time: Esc alone, and what was there after it
    // decodes on its own.
    const std::string starts[] = {"\x1b", "\x1b[", "\x1bO", "\x1b[1", "\x1b[1;"};
    for (const std::string& s : starts) {
        DecodedInput d = decode_key(s.data(), s.size(), false, true);
        EXPECT_EQ(d.kind, DecodedInput::KEY) << testing::PrintToString(s);
        EXPECT_EQ(d.bios, 27) << testing::PrintToString(s);
        EXPECT_EQ(d.used, 1) << testing::PrintToString(s);
    }
    // Esc and then a key that starts no sequence: two keys.
    DecodedInput d = decode_key("\x1bx", 2, true, true);
    EXPECT_EQ(d.bios, 27);
    EXPECT_EQ(d.used, 1);
    d = decode_key("\x1b\x1b[A", 5, true, true);
    EXPECT_EQ(d.bios, 27);
    EXPECT_EQ(d.used, 1);
}

TEST(KeyDecoder, KeysOneAfterAnother) {
    std::string in = "\x1b[Ax\x1bOP\r";
    std::uint16_t expected[] = {0x4800, 'x', 0x3B00, 13};
    std::size_t at = 0;
    for (std::uint16_t want : expected) {
        DecodedInput d = decode_key(in.data() + at, in.size() - at, true, true);
        ASSERT_EQ(d.kind, DecodedInput::KEY);
        EXPECT_EQ(d.bios, want);
        at += static_cast<std::size_t>(d.used);
    }
    EXPECT_EQ(at, in.size());
}

struct NonKeyCase {
    std::string bytes;
    bool more_coming;
    int used;
};

TEST(KeyDecoder, BytesWithoutAPcKeyAreSkippedWhole) {
    const NonKeyCase cases[] = {
        {"\x1b[200~", true, 6},        // bracketed paste marker
        {"\x1b[24~", true, 5},         // F12: no key of the BIOS read
        {"\x1b[I", true, 3},           // focus report
        {"\x1bOE", true, 3},           // keypad 5 in application mode
        {"\x1bOk", true, 3},           // keypad + in application keypad mode
        {"\xff", true, 1},             // not UTF-8
        {"\xc3", false, 1},            // a character cut short
    };
    for (const NonKeyCase& c : cases) {
        DecodedInput d = decode_key(c.bytes.data(), c.bytes.size(), c.more_coming, true);
        EXPECT_EQ(d.kind, DecodedInput::IGNORED) << testing::PrintToString(c.bytes);
        EXPECT_EQ(d.used, c.used) << testing::PrintToString(c.bytes);
    }
}

TEST(KeyDecoder, CursorReport) {
    DecodedInput d = decode_key("\x1b[12;40R", 8, true, true);
    EXPECT_EQ(d.kind, DecodedInput::CURSOR_REPORT);
    EXPECT_EQ(d.used, 8);
    EXPECT_EQ(d.row, 12);
    EXPECT_EQ(d.col, 40);
}

TEST(KeyDecoder, EightBitInputWithoutUtf8IsLatin1) {
    DecodedInput d = decode_key("\xe9", 1, true, false);
    EXPECT_EQ(d.kind, DecodedInput::KEY);
    EXPECT_EQ(d.bios, 0x82);
}

}  // namespace

namespace {

struct MouseCase {
    std::string bytes;
    DecodedInput::Kind kind;
    std::uint16_t what;  // MOUSE_CLICK, MOUSE_WHEEL_UP or MOUSE_WHEEL_DOWN
    int row, col;
};

// SGR reports (ESC [ < button ; col ; row, M for a press, m for a
// release) and the older three-byte form (32 + value each).
const MouseCase mouse_cases[] = {
    {"\x1b[<0;10;5M", DecodedInput::MOUSE, MOUSE_CLICK, 5, 10},
    {"\x1b[<0;132;43M", DecodedInput::MOUSE, MOUSE_CLICK, 43, 132},
    {"\x1b[<0;300;1M", DecodedInput::MOUSE, MOUSE_CLICK, 1, 300},  // past 223: SGR only
    {"\x1b[<4;2;3M", DecodedInput::MOUSE, MOUSE_CLICK, 3, 2},      // with Shift
    {"\x1b[<16;2;3M", DecodedInput::MOUSE, MOUSE_CLICK, 3, 2},     // with Ctrl
    {"\x1b[<64;7;8M", DecodedInput::MOUSE, MOUSE_WHEEL_UP, 8, 7},
    {"\x1b[<65;7;8M", DecodedInput::MOUSE, MOUSE_WHEEL_DOWN, 8, 7},
    {"\x1b[<0;10;5m", DecodedInput::IGNORED, 0, 0, 0},   // release
    {"\x1b[<1;10;5M", DecodedInput::IGNORED, 0, 0, 0},   // middle button
    {"\x1b[<2;10;5M", DecodedInput::IGNORED, 0, 0, 0},   // right button
    {"\x1b[<32;10;5M", DecodedInput::IGNORED, 0, 0, 0},  // a move with the button down
    {"\x1b[<35;10;5M", DecodedInput::IGNORED, 0, 0, 0},  // a move
    {"\x1b[<66;10;5M", DecodedInput::IGNORED, 0, 0, 0},  // wheel left
    {"\x1b[<0;0;5M", DecodedInput::IGNORED, 0, 0, 0},    // no column
    {"\x1b[<0M", DecodedInput::IGNORED, 0, 0, 0},        // no position
    {"\x1b[<0;99999999;5M", DecodedInput::MOUSE, MOUSE_CLICK, 5, 99999},  // held, not overflowed
    {"\x1b[M *%", DecodedInput::MOUSE, MOUSE_CLICK, 5, 10},
    {"\x1b[M`!!", DecodedInput::MOUSE, MOUSE_WHEEL_UP, 1, 1},
    {"\x1b[Ma!!", DecodedInput::MOUSE, MOUSE_WHEEL_DOWN, 1, 1},
    {"\x1b[M#*%", DecodedInput::IGNORED, 0, 0, 0},  // release in the older form
    {"\x1b[M!*%", DecodedInput::IGNORED, 0, 0, 0},  // middle button
};

TEST(KeyDecoder, MouseReports) {
    for (const MouseCase& c : mouse_cases) {
        std::string shown = testing::PrintToString(c.bytes);
        // A key after the report stays for the next decode.
        std::string in = c.bytes + "q";
        DecodedInput d = decode_key(in.data(), in.size(), true, true);
        EXPECT_EQ(d.kind, c.kind) << shown;
        EXPECT_EQ(d.used, static_cast<int>(c.bytes.size())) << shown;
        if (c.kind != DecodedInput::MOUSE) continue;
        EXPECT_EQ(d.bios, c.what) << shown;
        EXPECT_EQ(d.row, c.row) << shown;
        EXPECT_EQ(d.col, c.col) << shown;
        // Cut anywhere, it waits for the rest.
        for (std::size_t n = 1; n < c.bytes.size(); ++n)
            EXPECT_EQ(decode_key(c.bytes.data(), n, true, true).kind, DecodedInput::NEED_MORE)
                << shown << " cut at " << n;
    }
}

// An older-form report cut short, with nothing more coming: its bytes are
// dropped, never read as keys (they would be hotkeys).
TEST(KeyDecoder, CutOlderMouseReportIsDropped) {
    DecodedInput d = decode_key("\x1b[M a", 5, false, true);
    EXPECT_EQ(d.kind, DecodedInput::IGNORED);
    EXPECT_EQ(d.used, 5);
}

}  // namespace
