// The switches: values, names, limits, the "+" rule, order and /k.
#include <cstring>

#include "../../textbox/switches.h"
#include "zt_fixture.h"

namespace {

using SwitchesTest = ZtTest;

// One field of the settings by name, for the table below.
int field(const std::string& name) {
    const BoxOptions& o = box_options;
    if (name == "line1") return o.line_colors[0];
    if (name == "line2") return o.line_colors[1];
    if (name == "line3") return o.line_colors[2];
    if (name == "line5") return o.line_colors[4];
    if (name == "enhanced") return o.enhanced_color;
    if (name == "frame") return o.frame_color;
    if (name == "back") return o.back_color;
    if (name == "style") return o.frame_style;
    if (name == "margin") return o.margin_rows;
    if (name == "spacing") return o.double_spacing;
    if (name == "shadow") return o.shadow;
    if (name == "alert") return o.alert;
    if (name == "top") return o.top_row;
    if (name == "left") return o.left_col;
    if (name == "pause") return o.pause;
    if (name == "query") return o.query;
    ADD_FAILURE() << "no field " << name;
    return -1;
}

// Accepted switches and the setting each leaves. The switches are read
// with no text (nothing is drawn, so the derived values stay as set).
TEST_F(SwitchesTest, AcceptedValues) {
    struct Case {
        std::vector<std::string> args;
        const char* name;
        int value;
    } cases[] = {
        {{"/fYEL"}, "frame", 14},      {{"/fyel"}, "frame", 6},     {{"/fYel"}, "frame", 6},
        {{"/f15"}, "frame", 15},       {{"/f0"}, "frame", 0},       {{"/fRED+"}, "frame", 12},
        {{"/F00014"}, "frame", 14},    {{"/f7x9"}, "frame", 7},
        {{"/bblu"}, "back", 1},        {{"/b7"}, "back", 7},        {{"/b"}, "back", 0},
        {{"/b256"}, "back", 256},      // only bits 3-7 are tested
        {{"/gWHI"}, "line1", 15},      {{"/gWHI"}, "line5", 15},    {{"/g3"}, "line5", 3},
        {{"/gRED+"}, "line1", 140},    {{"/gred+"}, "line5", 132},  {{"/g12+"}, "line1", 12},
        {{"/gREDx"}, "line1", 12},
        {{"/t4"}, "line1", 4},         {{"/tBLU+"}, "line1", 137},  {{"/t16"}, "line1", 15},
        {{"/txyz"}, "line1", 15},      {{"/t"}, "line1", 0},
        {{"a", "/t4"}, "line2", 4},    {{"a", "b", "/t4"}, "line3", 4},
        {{"a", "b", "c", "/t16"}, "line3", 15},   // no colour: ignored, even here
        {{"/gRED", "/t2"}, "line1", 2},           {{"/gRED", "/t2"}, "line2", 12},
        {{"/t3", "a", "/t5"}, "line1", 3},        {{"/t3", "a", "/t5"}, "line2", 5},
        {{"/e"}, "enhanced", 0},       {{"/e15"}, "enhanced", 15},  {{"/e143"}, "enhanced", 143},
        {{"/eYEL+"}, "enhanced", 142},
        {{"/l0"}, "style", 2},         {{"/l0"}, "margin", 0},      {{"/l"}, "style", 2},
        {{"/l1"}, "style", 1},         {{"/l1"}, "margin", 2},      {{"/l1", "/l2"}, "style", 0},
        {{"/l0", "/l2"}, "margin", 0},
        {{"/0"}, "margin", 0},         {{"/2"}, "spacing", 1},      {{"/20"}, "spacing", 1},
        {{"/s"}, "shadow", 1},         {{"/S"}, "shadow", 1},       {{"/shadow"}, "shadow", 1},
        {{"/a"}, "alert", 1},          {{"/alert"}, "alert", 1},
        {{"/r1"}, "top", 1},           {{"/r23"}, "top", 23},       {{"/r5", "/h2"}, "top", 7},
        {{"/h2", "/r5"}, "top", 5},    {{"/h0"}, "top", 5},         {{"/k1", "/h2"}, "top", 3},
        {{"/c1"}, "left", 1},          {{"/c80"}, "left", 80},      {{"/c12x5"}, "left", 12},
        {{"/p10"}, "pause", 10},       {{"/p12345"}, "pause", 12345},
    };
    for (const Case& c : cases) {
        SetUp();
        sim.cursor_row = 4;   // row 5
        SimResult r = run(c.args);
        EXPECT_TRUE(r.exited) << c.args.back();
        EXPECT_EQ(field(c.name), c.value) << c.args.back() << " " << c.name;
    }
}

// Each rejected switch brings the error box and changes nothing.
TEST_F(SwitchesTest, Rejected) {
    const char* cases[] = {
        "/b8",  "/bBLU", "/bxyz", "/c0",   "/c81", "/c",   "/cx5",    "/r0",  "/r24",
        "/r",   "/l3",   "/f16",  "/g16", "/gxyz", "/e16", "/e99",  "/kBLU",
        "/k8",  "/q",    "/x",    "/",     "",     "/p123456", "/s000001", "/fYEL00001",
        "/9",
    };
    for (const char* arg : cases) {
        SetUp();
        SimResult r = run({arg});
        EXPECT_TRUE(r.out_of_keys) << '"' << arg << '"';   // waits in the error box
        EXPECT_EQ(sim_text(11, 40 - (20 + static_cast<int>(std::strlen(arg))) / 2,
                           39 + (21 + static_cast<int>(std::strlen(arg))) / 2),
                  std::string("Invalid Parameter!  ") + arg)
            << '"' << arg << '"';
    }
}

TEST_F(SwitchesTest, LineColourAfterTheThirdTextIsRejected) {
    EXPECT_TRUE(run({"a", "b", "c", "/t4"}).out_of_keys);
    EXPECT_EQ(sim_text(11, 29, 51), "Invalid Parameter!  /t4");
    EXPECT_EQ(box_options.line_colors[3], 15);
}

TEST_F(SwitchesTest, QueryKeysAddUpUpperCased) {
    struct Case {
        std::vector<std::string> args;
        const char* keys;
    } cases[] = {
        {{"/qYN"}, "YN"},
        {{"/qYN", "/qC"}, "YNC"},
        {{"/Qyn~"}, "YN~"},
        {{"/q~yn"}, "~YN"},
        {{"/q1234567"}, "1234567"},   // no digit limit for keys
        {{"/q\x84" "b"}, "\x84" "B"},   // only a to z change
    };
    for (const Case& c : cases) {
        SetUp();
        sim.args = c.args;
        // Read the switches without the closing query.
        ASSERT_TRUE(sim_run([] {
            for (std::int16_t i = 0; i < plat_argc(); ++i) {
                ASSERT_EQ(parse_switch(plat_argv(i), 0), 0);
            }
            plat_exit(0);
        }).exited);
        EXPECT_STREQ(key_list, c.keys);
        EXPECT_EQ(box_options.query, 1);
    }
}

// One /q takes at most 75 keys; the list keeps its first 79 however many
// switches bring more.
TEST_F(SwitchesTest, QueryKeyListLimits) {
    std::string many(100, 'a');
    sim.args = {"/q" + many, "/q" + many, "/qz"};
    sim_run([] {
        for (std::int16_t i = 0; i < plat_argc(); ++i) {
            EXPECT_EQ(parse_switch(plat_argv(i), 0), 0);
            if (i == 0) {
                EXPECT_EQ(std::strlen(key_list), 75u);
            }
        }
        plat_exit(0);
    });
    EXPECT_EQ(std::string(key_list), std::string(79, 'A'));
}

// /k clears the screen as soon as it is read, before later arguments
// are looked at, and sends the cursor to the top left at the end.
TEST_F(SwitchesTest, ClearScreen) {
    struct Case {
        const char* arg;
        int fill, attr;
    } cases[] = {
        {"/k7", 0, 0x78},      {"/kblu*", '*', 0x17}, {"/k1x", 'x', 0x17},
        {"/k", 0, 0x07},       {"/k1*x", 'x', 0x17},  {"/kbla", 0, 0x07},
        {"/Kred5", 0, 0x47},   {"/k\xB1", 0xB1, 0x07},
    };
    for (const Case& c : cases) {
        SetUp();
        sim_pattern();
        sim.cursor_row = 9;
        sim.cursor_col = 9;
        ASSERT_TRUE(run({c.arg}).exited) << c.arg;
        EXPECT_EQ(sim_char(1, 1), c.fill) << c.arg;
        EXPECT_EQ(sim_char(25, 80), c.fill) << c.arg;
        EXPECT_EQ(sim_attr(13, 40), c.attr) << c.arg;
        EXPECT_EQ(sim.cursor_row, 0) << c.arg;
        EXPECT_EQ(sim.cursor_col, 0) << c.arg;
    }
}

TEST_F(SwitchesTest, ClearHappensBeforeALaterError) {
    sim_pattern();
    EXPECT_TRUE(run({"/k1#", "/x"}).out_of_keys);
    EXPECT_EQ(sim_text(1, 1, 3), "###");
    EXPECT_EQ(sim_attr(1, 1), 0x17);

    SetUp();
    sim_pattern();
    EXPECT_TRUE(run({"/x", "/k1#"}).out_of_keys);
    EXPECT_NE(sim_text(1, 1, 3), "###");

    SetUp();   // a rejected /k clears nothing
    sim_pattern();
    EXPECT_TRUE(run({"/kBLU#"}).out_of_keys);
    EXPECT_NE(sim_text(1, 1, 3), "###");
}

}  // namespace
