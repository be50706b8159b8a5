#include "../../menu/window_settings.h"

#include "../../menu/driver.h"
#include "menu_fixture.h"

namespace {

class WindowFieldTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        window_settings = WINDOW_DEFAULTS;
    }
};

// The settings as a short text: f b t o h k, then s c w ~ e l a.
std::string settings_text() {
    const WindowSettings& s = window_settings;
    std::string t;
    for (int v : {s.frame_color, s.back_color, s.title_color, s.option_color, s.hotkey_color,
                  s.screen_color})
        t += std::to_string(v) + " ";
    for (int v : {s.shadow, s.center_labels, s.columns, s.esc_exits, s.blank_edge, s.prefix_width,
                  s.auto_hotkeys})
        t += std::to_string(v);
    return t;
}

TEST_F(WindowFieldTest, FieldsAndTheirValues) {
    struct Case {
        const char* field;
        int result;
        const char* settings;   // after the field, from the defaults
    } cases[] = {
        {"fYEL", 0, "14 1 15 11 12 0 0010000"},
        {"fyel", 0, "6 1 15 11 12 0 0010000"},
        {"f", 0, "0 1 15 11 12 0 0010000"},
        {" f3", 0, "3 1 15 11 12 0 0010000"},
        {"f 14", 0, "0 1 15 11 12 0 0010000"},
        {"F00014", 0, "14 1 15 11 12 0 0010000"},
        {"f000014", 1, "14 1 15 11 12 0 0010000"},
        {"f15x2", 0, "15 1 15 11 12 0 0010000"},
        {"f1x   7", 1, "14 1 15 11 12 0 0010000"},
        {"f16", 1, "14 1 15 11 12 0 0010000"},
        {"f256", 0, "256 1 15 11 12 0 0010000"},
        {"f-3", 0, "0 1 15 11 12 0 0010000"},
        {"fORANGE", 1, "14 1 15 11 12 0 0010000"},
        {"f:", 1, "14 1 15 11 12 0 0010000"},
        {"bblu", 0, "14 1 15 11 12 0 0010000"},
        {"bBLU", 1, "14 1 15 11 12 0 0010000"},
        {"b7", 0, "14 7 15 11 12 0 0010000"},
        {"b8", 1, "14 1 15 11 12 0 0010000"},
        {"tWHI", 0, "14 1 15 11 12 0 0010000"},
        {"t16", 1, "14 1 15 11 12 0 0010000"},
        {"ogre", 0, "14 1 15 2 12 0 0010000"},
        {"hMAG", 0, "14 1 15 11 13 0 0010000"},
        {"kYEL", 1, "14 1 15 11 12 0 0010000"},
        {"kyel", 0, "14 1 15 11 12 6 0010000"},
        {"shadow", 0, "14 1 15 11 12 0 1010000"},
        {"s12345", 0, "14 1 15 11 12 0 1010000"},
        {"s123456", 1, "14 1 15 11 12 0 0010000"},
        {"center", 0, "14 1 15 11 12 0 0110000"},
        {"w", 0, "14 1 15 11 12 0 0020000"},
        {"~", 0, "14 1 15 11 12 0 0011000"},
        {"e", 0, "14 1 15 11 12 0 0010100"},
        {"letters", 0, "14 1 15 11 12 0 0010030"},
        {"auto", 0, "14 1 15 11 12 0 0010001"},
        {"x", 1, "14 1 15 11 12 0 0010000"},
        {"7", 1, "14 1 15 11 12 0 0010000"},
        {"   ", 1, "14 1 15 11 12 0 0010000"},
        {"", 1, "14 1 15 11 12 0 0010000"},
    };
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(parse_window_field(c.field), c.result) << c.field;
        EXPECT_EQ(settings_text(), c.settings) << c.field;
    }
}

TEST_F(WindowFieldTest, OrderMatters) {
    struct Case {
        std::vector<const char*> fields;
        const char* settings;
    } cases[] = {
        {{"l", "a"}, "14 1 15 11 12 0 0010030"},
        {{"a", "l"}, "14 1 15 11 12 0 0010030"},
        {{"a", "c", "s"}, "14 1 15 11 12 0 1110001"},
        {{"f1", "f2"}, "2 1 15 11 12 0 0010000"},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const char* f : c.fields) parse_window_field(f);
        EXPECT_EQ(settings_text(), c.settings);
    }
}

TEST_F(WindowFieldTest, KRepaintsTheScreenAtOnce) {
    struct Case {
        std::vector<const char*> fields;
        std::uint8_t fill, attr;
        bool edge;
    } cases[] = {
        {{"kyel"}, 0, 0x67, false},
        {{"kblu#"}, '#', 0x17, false},
        {{"k1#"}, '#', 0x17, false},
        {{"k7#"}, '#', 0x78, false},
        {{"k#"}, '#', 0x07, false},
        {{"k"}, 0, 0x07, false},
        {{"e", "kred*"}, '*', 0x47, true},
        {{"kred*", "e"}, '*', 0x47, false},
    };
    for (const Case& c : cases) {
        SetUp();
        sim_pattern();
        saved_cursor = {9, 9, 6, 7};
        for (const char* f : c.fields) EXPECT_EQ(parse_window_field(f), 0);
        // The edge ring: one row at the top and bottom, two columns a side.
        std::uint8_t edge = c.edge ? ' ' : c.fill;
        for (auto [row, col] : {std::pair{1, 40}, {25, 40}, {12, 1}, {12, 2}, {12, 79}, {12, 80}}) {
            EXPECT_EQ(sim_char(row, col), edge) << c.fields[0] << " " << row << "," << col;
            EXPECT_EQ(sim_attr(row, col), c.attr) << c.fields[0];
        }
        EXPECT_EQ(sim_char(2, 3), c.fill) << c.fields[0];
        EXPECT_EQ(sim_char(24, 78), c.fill) << c.fields[0];
        EXPECT_EQ(sim_attr(24, 78), c.attr) << c.fields[0];
        EXPECT_EQ(saved_cursor.row, 1);
        EXPECT_EQ(saved_cursor.col, 1);
    }
}

TEST_F(WindowFieldTest, AWindowLineInTheProgram) {
    // The help's example line sets the default colours again, repaints
    // the screen brown, and the cursor ends in the top left corner.
    sim.cursor_row = 9;
    sim.cursor_col = 30;
    SimResult r = run_menu(":menu\nwindow,fYEL,bblu,tWHI,oCYA,hRED,kyel,s\noption,Go\n", {'g'});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(sim.cursor_row, 0);
    EXPECT_EQ(sim.cursor_col, 0);
    EXPECT_EQ(sim_char(1, 1), 0);
    EXPECT_EQ(sim_attr(1, 1), 0x67);
    // The keyword piece is not a field: f1 before the first comma is not read.
    SetUp();
    ASSERT_TRUE(run_menu(":menu\nwindow f1,s\noption,Go\n").out_of_keys);
    EXPECT_EQ(sim_attr(11, 38), 0x1E);
    // A rejected field after a k: the error box over the new background.
    SetUp();
    ASSERT_TRUE(run_menu(":menu\nwindow,kgre+,bBLU\noption,Go\n").out_of_keys);
    EXPECT_EQ(error_text(), "Invalid Parameter!  bBLU");
    EXPECT_EQ(sim_char(1, 1), '+');
    EXPECT_EQ(sim_attr(1, 1), 0x27);
}

}  // namespace
