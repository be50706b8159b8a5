#include "menu_fixture.h"

#include <cctype>
#include <cstring>

#include "../../menu/window_settings.h"

namespace {

using HelpTest = MenuTest;

TEST_F(HelpTest, HelpScreenAndMenu) {
    ASSERT_TRUE(run({}).out_of_keys);
    EXPECT_EQ(picture(1, 25),
              "                                                                                \n"
              "                                  KORVEN.EXE                                    \n"
              "                                  by the team                                   \n"
              "                                     2026                                       \n"
              "                                                                                \n"
              "               Creates Point & Shoot Menus for your Batch Files!                \n"
              "                           Up to 26 options per menu.                           \n"
              "                                                                                \n"
              "                                                                                \n"
              "                            ╔═════════════════════╗                             \n"
              "                            ║   KORVEN 1.2 Help   ║                             \n"
              "                            ║ ─────────────────── ║                             \n"
              "                            ║   Keywords          ║                             \n"
              "                            ║   Window Format     ║                             \n"
              "                            ║   Title Format      ║                             \n"
              "                            ║   Option Format     ║                             \n"
              "                            ║   Color Values      ║                             \n"
              "                            ║   Exit              ║                             \n"
              "                            ╚═════════════════════╝                             \n"
              "                                                                                \n"
              "                                                                                \n"
              "                                                                                \n"
              "                            Flexible color options.                             \n"
              "                    Sets DOS ERRORLEVEL when choice is made.                    \n"
              "                                                                                \n");
    // The banner, the box window's edge, the bar, Exit's x, the shadow.
    EXPECT_EQ(sim_attrs(2, 32, 47), "6F 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6E 6F");
    EXPECT_EQ(sim_attrs(4, 33, 33), "6E");
    EXPECT_EQ(sim_attrs(9, 26, 27), "6F 1E");
    EXPECT_EQ(sim_attrs(20, 53, 54), "1E 08");
    EXPECT_EQ(sim_attrs(13, 29, 34), "1E 39 39 39 31 39");
    EXPECT_EQ(sim_attrs(13, 50, 51), "39 1E");
    EXPECT_EQ(sim_attrs(18, 33, 35), "1B 1C 1B");
    EXPECT_EQ(sim_attrs(10, 53, 56), "1E 08 08 6F");
    EXPECT_EQ(sim_attrs(21, 28, 29), "6F 08");
    EXPECT_EQ(sim_attrs(21, 55, 56), "08 6F");
    EXPECT_EQ(sim_attrs(9, 54, 54), "6F");
}

TEST_F(HelpTest, AHelpWindowOverTheBareHelpScreen) {
    ASSERT_TRUE(run({}, {'w'}).out_of_keys);
    EXPECT_EQ(picture(11, 18, 15, 64),
              "                                                  \n"
              "  ┌──────────────┤ WINDOW FORMAT ├─────────────┐  \n"
              "  │                                            │  \n"
              "  │   window,fYEL,bblu,tWHI,oCYA,hRED,kyel,s   │  \n"
              "  │          Defines window appearance         │  \n"
              "  │                                            │  \n"
              "  └────────────────────────────────────────────┘  \n"
              "                                                  \n");
    EXPECT_EQ(sim_attrs(12, 16, 17), "6F 1E");
    EXPECT_EQ(sim_attrs(14, 20, 20), "1E");
    // The menu and its shadow are gone while the window shows.
    EXPECT_EQ(sim_text(19, 29, 51), std::string(23, ' '));
    EXPECT_EQ(sim_attrs(21, 40, 40), "6F");
}

// Each window by its first text line, two rows under its top.
TEST_F(HelpTest, EachItemOpensItsWindow) {
    struct Case {
        std::initializer_list<int> keys;
        int top, left, right;
        std::string heading, first_line, last_line;
        int last_row;
    } cases[] = {
        {{'T'}, 12, 20, 60, "┤ TITLE FORMAT ├", "title,KORVEN 1.2 Help", "Maximum Length 55 Characters", 15},
        {{KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER}, 12, 20, 60, "┤ OPTION FORMAT ├",
         "option,Window Format,w", "Maximum length 25 Characters", 15},
        {{KEY_UP, KEY_UP, KEY_ENTER}, 11, 14, 66, "┤ COLOR VALUES ├", "bla - Black           red - Red    ",
         "Use all caps for bright colors.", 17},
        {{'k'}, 11, 10, 70, "┤ MENU KEYWORDS ├", "    :menu - marks beginning of menu definition ",
         ":end_menu - marks end of definition            ", 20},
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(run({}, c.keys).out_of_keys);
        EXPECT_EQ(sim_char(c.top, c.left), 0xDA) << c.heading;
        EXPECT_EQ(sim_char(c.top, c.right), 0xBF) << c.heading;
        EXPECT_NE(sim_text(c.top).find(c.heading), std::string::npos) << c.heading;
        EXPECT_NE(sim_text(c.top + 2).find(c.first_line), std::string::npos) << c.heading;
        EXPECT_NE(sim_text(c.last_row).find(c.last_line), std::string::npos) << c.heading;
    }
    // The keyword lines line up: each is 47 wide, centred on column 40.
    EXPECT_EQ(sim_text(14, 17, 63), "   window - colors and other options           ");
}

// Every line kind of a menu block has its line on the Keywords page and
// in --help; the page's frame follows its lines.
TEST_F(HelpTest, EveryLineKindIsNamed) {
    ASSERT_TRUE(run({}, {'k'}).out_of_keys);
    const std::string usage = program_usage_text;
    const char* kinds[] = {":menu",   "window",  "title",    "option",
                           "default", "timeout", "variable", ":end_menu"};
    int row = 13;
    for (const char* kind : kinds) {
        std::string line = sim_text(row++, 17, 63);
        EXPECT_EQ(line.substr(0, 12), std::string(9 - std::strlen(kind), ' ') + kind + " - ") << kind;
        EXPECT_NE(usage.find(std::string("\n  ") + kind), std::string::npos) << "--help: " << kind;
    }
    EXPECT_EQ(sim_text(row, 11, 69), std::string(59, ' '));
    EXPECT_EQ(sim_char(row + 1, 10), 0xC0);   // the bottom frame line
    EXPECT_EQ(sim_char(row + 1, 70), 0xD9);
    EXPECT_EQ(sim_attr(row + 2, 40), 0x6F);   // the help screen below it
}

// Each letter that a window line takes is named by --help.
TEST_F(HelpTest, EveryWindowFieldIsNamed) {
    const std::string usage = program_usage_text;
    const std::size_t from = usage.find("\n  window,"), to = usage.find("\n  title,");
    const std::string fields = usage.substr(from, to - from);
    int named = 0;
    for (char letter : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789~")) {
        SetUp();
        const std::string field = {letter, '1'};
        if (parse_window_field(field.c_str()) != 0) continue;
        ++named;
        char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        EXPECT_TRUE(fields.find(std::string(" ") + lower + " ") != std::string::npos) << lower;
    }
    EXPECT_EQ(named, 15);
}

TEST_F(HelpTest, WaysOutAndBack) {
    // Esc, F1 and a closed help window all bring the menu back with the
    // bar on Keywords; x, X and Enter on Exit leave.
    struct Case {
        std::initializer_list<int> keys;
        bool leaves;
    } cases[] = {
        {{'x'}, true},
        {{'X'}, true},
        {{KEY_END, KEY_ENTER}, true},
        {{KEY_ESC}, false},
        {{KEY_F1}, false},
        {{KEY_DOWN, 'w', KEY_F1}, false},
        {{KEY_DOWN, KEY_ESC, 'o', 'z'}, false},
        {{KEY_DOWN, KEY_ESC, 'c', KEY_ENTER, KEY_UP, KEY_ENTER}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        SimResult r = run({}, c.keys);
        EXPECT_EQ(r.exited, c.leaves) << c.keys.size();
        if (c.leaves) {
            EXPECT_EQ(r.code, 0);
            // A clear screen, light grey on black.
            for (int row = 1; row <= 25; ++row) {
                EXPECT_EQ(sim_text(row), std::string(80, ' ')) << row;
                EXPECT_EQ(sim_attrs(row), sim_attrs(25)) << row;
            }
            EXPECT_EQ(sim_attr(1, 1), 0x07);
            EXPECT_EQ(sim.border, 0);
        } else {
            EXPECT_EQ(sim_text(11, 29, 51), "║   KORVEN 1.2 Help   ║");
            EXPECT_EQ(sim_attrs(13, 30, 30), "39");
        }
    }
}

}  // namespace
