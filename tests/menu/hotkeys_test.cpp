#include "../../menu/hotkeys.h"
#include "../../menu/menu_select.h"

#include "../../menu/window_settings.h"
#include "menu_fixture.h"

namespace {

struct LabelCase {
    const char* what;
    std::string lines;                // the block, after its :menu line
    std::vector<std::string> labels;  // as shown, alignment included
    std::string hotkeys;              // each label's hotkey character
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.what; }

class LabelTest : public MenuTest, public ::testing::WithParamInterface<LabelCase> {};

// The program runs up to its menu; then the labels and hotkeys it shows.
TEST_P(LabelTest, LabelsAndHotkeys) {
    const LabelCase& c = GetParam();
    ASSERT_TRUE(run_menu(":menu\n" + c.lines).out_of_keys);
    std::string hotkeys;
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        EXPECT_EQ(option_labels[i], c.labels[i]) << i;
        hotkeys += option_labels[i][menu_choices[i].hotkey];
    }
    EXPECT_EQ(hotkeys, c.hotkeys);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LabelTest,
    ::testing::Values(
        LabelCase{"a letter field", "option,Window Format,w\noption,Exit,x\noption,Exit,X\n",
                  {"Window Format", "Exit", "Exit"}, "Wxx"},
        LabelCase{"any letter of the field", "option,Exit,qt\noption,Exit,q\noption,A box,x \n",
                  {"Exit", "Exit", "A box"}, "tE "},
        LabelCase{"a number field", "option,Exit,3\noption,Exit,4\noption,Exit,5\noption,Exit,0\n"
                  "option,Exit,-2\noption,Exit, x\noption,Exit\noption,Exit, +2\noption,Exit,65538\n",
                  {"Exit", "Exit", "Exit", "Exit", "Exit", "Exit", "Exit", "Exit", "Exit"}, "itEEEEExx"},
        LabelCase{"automatic", "window,a\noption,Open\noption,Options\noption,Quit\n",
                  {"Open", "Options", "Quit"}, "OpQ"},
        // Code page 437's accented letters: a field names any letter of the
        // label, in either case, and an automatic hotkey takes é and É as one.
        LabelCase{"an accented letter field", "option,Gr\x81n,\x9A\noption,\x90t\x82,\x82\noption,Ab,\x84\n",
                  {"Gr\x81n", "\x90t\x82", "Ab"}, "\x81\x90" "A"},
        LabelCase{"automatic accented letters", "window,a\noption,\x82t\x82\noption,\x90tre\n",
                  {"\x82t\x82", "\x90tre"}, "\x82t"},
        LabelCase{"automatic after the explicit ones", "window,a\noption,Open\noption,Options\noption,Other,o\n",
                  {"Open", "Options", "Other"}, "ptO"},
        LabelCase{"no free character: letter prefixes",
                  "window,a,c\noption,Alpha,a\noption,Beta,b\noption,AB\n",
                  {"A  Alpha", "B  Beta", "C  AB"}, "ABC"},
        LabelCase{"an empty label: letter prefixes", "window,a\noption,One\noption\n", {"A  One", "B  "},
                  "AB"},
        LabelCase{"letter prefixes", "window,l\noption,First\noption,Second,3\n",
                  {"A  First", "B  Second"}, "AB"},
        LabelCase{"centred", "window,c\noption,Yes,s\noption,Cancel\n", {" Yes", "Cancel"}, "sC"},
        LabelCase{"under a wider title", "title,123456789012345678901234567890\n"
                  "option,1234567890\noption,Second\noption,Third,h\n",
                  {"          1234567890", "          Second", "          Third"}, "1Sh"},
        LabelCase{"the lone last of two columns", "window,w\noption,Files\noption,Print\noption,Backup\n"
                  "option,Editor\noption,Go\n",
                  {"Files", "Print", "Backup", "Editor", "  Go"}, "FPBEG"},
        LabelCase{"under a wider title, two columns", "window,w\ntitle," + std::string(50, 'T') +
                  "\noption,1234567890\noption,Second\n",
                  {std::string(20, ' ') + "1234567890", std::string(20, ' ') + "Second"}, "1S"},
        LabelCase{"one option is not shifted", "title,A long title\noption,Go\n", {"Go"}, "G"},
        // A restarted block keeps the marks and the characters taken.
        LabelCase{"a restarted block keeps a mark", "window,a\noption,Open\n:menu\noption,Quit,u\n",
                  {"Quit"}, "Q"},
        LabelCase{"a restarted block keeps the taken characters",
                  "window,a\noption,Quit,q\n:menu\noption,Quit\n", {"Quit"}, "u"},
        LabelCase{"a restarted block under letter prefixes",
                  "option,abcdefghijklmnopqrstuvwxy,25\n:menu\nwindow,l\noption,Hi\n", {"A  Hi"}, "A"},
        // Marked for the automatic pass, then prefixes switched on: the
        // pass does not run, and each takes its first character.
        LabelCase{"marks left by a later l", "window,a\noption,One\noption,Two\nwindow,l\noption,Three\n",
                  {"One", "Two", "C  Three"}, "OTC"}));

TEST_F(MenuTest, AMarkLeftByALaterLIsAHotkeyThatWorks) {
    EXPECT_EQ(run_menu(":menu\nwindow,a\noption,One\noption,Two\nwindow,l\n", {'t'}).code, 2);
}

TEST_F(MenuTest, TwelveOptionsMakeTwoColumns) {
    std::string menu = ":menu\n";
    for (int i = 0; i < 12; ++i) menu += std::string("option,") + static_cast<char>('A' + i) + " item\n";
    ASSERT_TRUE(run_menu(menu).out_of_keys);
    EXPECT_EQ(window_settings.columns, 2);
    EXPECT_EQ(run_menu(menu, {KEY_RIGHT, KEY_ENTER}).code, 7);
}

TEST_F(MenuTest, TopRows) {
    struct Case {
        int options;
        bool title;
        bool two_columns;
        int top;
    } cases[] = {{1, false, false, 12}, {26, true, false, 5}, {3, false, false, 11},
                 {5, false, true, 11}, {11, true, false, 6}};
    for (const Case& c : cases) {
        SetUp();
        std::string menu = ":menu\n";
        if (c.title) menu += "title,T\n";
        if (c.two_columns) menu += "window,w\n";
        for (int i = 0; i < c.options; ++i) menu += "option,X\n";
        ASSERT_TRUE(run_menu(menu).out_of_keys);
        EXPECT_EQ(menu_top_row(static_cast<std::int16_t>(c.options)), c.top) << c.options;
        // The frame's top left corner stands on that row.
        std::string row = sim_text(c.top);
        EXPECT_NE(row.find("╔"), std::string::npos) << c.options;
    }
}

TEST_F(MenuTest, AWideTitleOverTwoColumnsStaysOnTheScreen) {
    std::string menu = ":menu\nwindow,w,s\ntitle," + std::string(55, 'T') + "\n";
    for (int i = 0; i < 4; ++i) menu += std::string("option,") + static_cast<char>('A' + i) + " label number\n";
    ASSERT_TRUE(run_menu(menu).out_of_keys);
    // Labels of 14 under a title of 55 keep their left edges in line.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(option_labels[i]).find('l'), 16u) << i;
    int top = menu_top_row(4);
    EXPECT_EQ(sim_char(top, 5), 0xC9);
    EXPECT_EQ(sim_char(top, 75), 0xBB);
    EXPECT_EQ(sim_attr(top, 79), 0x08);
    EXPECT_EQ(sim_attr(top, 80), 0x07);
    EXPECT_EQ(sim_attr(top, 2), 0x07);
    EXPECT_EQ(run_menu(menu, {KEY_RIGHT, KEY_ENTER}).code, 3);
}

TEST_F(MenuTest, WithoutAShadowAWideTitleOverTwoColumnsTakesItsWholeShift) {
    std::string menu = ":menu\nwindow,w\ntitle," + std::string(50, 'T') + "\n";
    for (int i = 0; i < 4; ++i) menu += std::string("option,") + static_cast<char>('A' + i) + " label 10\n";
    ASSERT_TRUE(run_menu(menu).out_of_keys);
    // Labels of 10 moved right by 20: the box window takes columns 1 to 79.
    int top = menu_top_row(4);
    EXPECT_EQ(sim_char(top, 3), 0xC9);
    EXPECT_EQ(sim_char(top, 77), 0xBB);
    EXPECT_EQ(sim_attrs(top, 1, 2), "1E 1E");
    EXPECT_EQ(sim_attrs(top, 78, 80), "1E 1E 07");
}

TEST_F(MenuTest, DefaultColoursAndTheirDerivations) {
    struct Case {
        std::vector<const char*> fields;   // of a window line
        int box, hotkey, title, option, bar;
    } cases[] = {
        {{"s"}, 0x1E, 0x1C, 0x1F, 0x1B, 0x39},
        {{"b4", "o14", "f0", "tBLA", "h15"}, 0x40, 0x4F, 0x48, 0x4E, 0x6C},
    };
    for (const Case& c : cases) {
        SetUp();
        window_settings = WINDOW_DEFAULTS;
        for (const char* field : c.fields) ASSERT_EQ(parse_window_field(field), 0) << field;
        MenuState menu = {};
        set_menu_attrs(&menu);
        EXPECT_EQ(menu.box_attr, c.box);
        EXPECT_EQ(menu.hotkey_attr, c.hotkey);
        EXPECT_EQ(menu.title_attr, c.title);
        EXPECT_EQ(menu.option_attr, c.option);
        EXPECT_EQ(menu.bar_attr, c.bar);
    }
    // The screen shows them: the frame, the title, the bar on option 1,
    // option 2 with its hotkey.
    SetUp();
    ASSERT_TRUE(run_menu(":menu\ntitle,T\nwindow,b4,o14,f0,tBLA,h15\noption,Go\noption,Stop\n").out_of_keys);
    int top = menu_top_row(2);
    EXPECT_EQ(sim_char(top, 34), 0xC9);                        // the frame's corner
    EXPECT_EQ(sim_attr(top, 34), 0x40);
    EXPECT_EQ(sim_attrs(top + 1, 40, 40), "48");               // the title
    EXPECT_EQ(sim_attrs(top + 3, 39, 39), "6C");               // the bar on Go
    EXPECT_EQ(sim_attrs(top + 4, 37, 39), "4E 4F 4E");         // Stop, S its hotkey
}

}  // namespace
