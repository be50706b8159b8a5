#include "../../menu/menu_file.h"

#include "../../menu/hotkeys.h"
#include "../../menu/menu_select.h"
#include "../../menu/window_settings.h"
#include "menu_fixture.h"

namespace {

struct ReadCase {
    const char* what;
    std::string file;
    const char* name;                 // menu name, null for none
    int count;
    std::vector<std::string> labels;  // labels 1 to count
    ReadError error;
    std::string title;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ReadTest : public MenuTest, public ::testing::WithParamInterface<ReadCase> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        window_settings = WINDOW_DEFAULTS;
        clear_options();
        menu_title[0] = '\0';
    }

    MenuRead read(const std::string& file, const char* name = nullptr) {
        sim.files["t.mnu"] = file;
        MenuMarkers markers;
        form_markers(&markers, name);
        MenuRead r;
        std::int16_t handle = plat_file_open("t.mnu");
        read_menu_file(handle, &markers, &r);
        plat_file_close(handle);
        return r;
    }
};

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

TEST_P(ReadTest, ReadsTheBlock) {
    const ReadCase& c = GetParam();
    MenuRead r = read(c.file, c.name);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.error, c.error);
    for (std::size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(option_labels[i], c.labels[i]) << i;
    EXPECT_EQ(menu_title, c.title);
}

const ReadError OK = ReadError::read_ok;

INSTANTIATE_TEST_SUITE_P(
    Files, ReadTest,
    ::testing::Values(
        ReadCase{"lines before the block", "Tools menu\n:menu\noption,First\noption,Second\n:end_menu\n",
                 nullptr, 2, {"First", "Second"}, OK, ""},
        ReadCase{"any case", ":MeNu\r\nTiTlE,T\r\nOpTiOn,A\r\nwInDoW,s\r\n:End_Menu\r\noption,B\r\n",
                 nullptr, 1, {"A"}, OK, "T"},
        ReadCase{"a named block", ":menu\noption,M\n:end_menu\n:TOOLS\noption,T1\noption,T2\n:END_TOOLS\n",
                 "tools", 2, {"T1", "T2"}, OK, ""},
        ReadCase{"the name counts with 15 characters",
                 ":abcdefghijklmnopqrst\noption,X\n:end_abcdefghijklmno\noption,Y\n",
                 "abcdefghijklmnopqrst", 1, {"X"}, OK, ""},
        ReadCase{"keywords stand in the first column", ":menu\n option,X\noption,Y\n", nullptr, 1, {"Y"},
                 OK, ""},
        ReadCase{"keywords with more letters", ":menu\noptional,Y\ntitles,Z\n", nullptr, 1, {"Y"}, OK, "Z"},
        ReadCase{"nothing outside a block", "option,X\ntitle,T\n:menu\noption,Y\n:end_menu\noption,Z\n",
                 nullptr, 1, {"Y"}, OK, ""},
        ReadCase{"separators", ":menu\noption,,3\noption\tTab\t\tx\noption, Exit\noption\noption,,\n",
                 nullptr, 5, {"3", "Tab", " Exit", "", ""}, OK, ""},
        ReadCase{"the title's second field", ":menu\ntitle,Main menu, second part\ntitle\toption,x\noption,A\n",
                 nullptr, 1, {"A"}, OK, "option"},
        ReadCase{"a title line without text", ":menu\ntitle,Old\ntitle\noption,A\n", nullptr, 1, {"A"}, OK, ""},
        ReadCase{"a title of 55", ":menu\ntitle," + repeat('t', 55) + "\noption,A\n", nullptr, 1, {"A"}, OK,
                 repeat('t', 55)},
        ReadCase{"a title of 56", ":menu\noption,A\ntitle," + repeat('t', 56) + "\noption,B\n", nullptr, 1,
                 {"A"}, ReadError::title_too_long, repeat('t', 55)},
        ReadCase{"an option of 25", ":menu\noption," + repeat('o', 25) + "\n", nullptr, 1, {repeat('o', 25)},
                 OK, ""},
        ReadCase{"an option of 26", ":menu\noption,A\noption," + repeat('o', 26) + "\noption,C\n", nullptr, 1,
                 {"A"}, ReadError::option_too_long, ""},
        ReadCase{"an option of 22 with prefixes", ":menu\nwindow,l\noption," + repeat('o', 22) + "\n", nullptr,
                 1, {"A  " + repeat('o', 22)}, OK, ""},
        ReadCase{"an option of 23 with prefixes", ":menu\nwindow,l\noption," + repeat('o', 23) + "\n",
                 nullptr, 0, {}, ReadError::option_too_long, ""},
        ReadCase{"prefixes only after the window line", ":menu\noption,One\nwindow,l\noption,Two\n", nullptr,
                 2, {"One", "B  Two"}, OK, ""},
        ReadCase{"a block without an end", ":menu\noption,A\n\n\noption,B", nullptr, 2, {"A", "B"}, OK, ""},
        ReadCase{"no start marker", "option,A\n:end_menu\n", nullptr, 0, {}, OK, ""},
        ReadCase{"a block without options", ":menu\ntitle,T\n:end_menu\n", nullptr, 0, {}, OK, "T"},
        ReadCase{"Ctrl-Z ends the file", ":menu\r\noption,A\r\noption,B\x1A\r\noption,C\r\n", nullptr, 2,
                 {"A", "B"}, OK, ""},
        ReadCase{"a restarted block", ":menu\noption,A\noption,B\n:menu\noption,C\n", nullptr, 1, {"C", "B"},
                 OK, ""},
        ReadCase{":MENU2 restarts the block too", ":menu\noption,A\noption,B\n:end_menu\n:menu2\noption,C\n"
                 ":end_menu2\noption,D\n", nullptr, 1, {"C"}, OK, ""},
        ReadCase{"the line is cut after 79 characters",
                 ":menu\noption,Long,2,x," + repeat('r', 79 - 16) + "option,Extra\n", nullptr, 2,
                 {"Long", "Extra"}, OK, ""},
        ReadCase{"79 characters and the line end",
                 ":menu\r\noption,Long,2,x," + repeat('r', 79 - 16) + "\r\noption,B\r\n", nullptr, 2,
                 {"Long", "B"}, OK, ""},
        // A NUL byte ends the text of its line, as in any C string; the
        // rest of that line is lost, the next line is read as usual.
        ReadCase{"a NUL byte inside a line", std::string(":menu\noption,A\0B,2\noption,C\n", 28), nullptr,
                 2, {"A", "C"}, OK, ""},
        ReadCase{"a lone CR is a character of the line", ":menu\noption,A\rB\n", nullptr, 1, {"A\rB"},
                 OK, ""},
        ReadCase{"binary data around the block",
                 std::string("\xFF\xFE\0\x01\x80garbage\n:menu\noption,A\n\x80\x81\x1B\n", 32), nullptr,
                 1, {"A"}, OK, ""},
        // The CR of option,A is the last byte of the first 128.
        ReadCase{"a CR LF across two chunks",
                 ":menu\r\n" + repeat('-', 60) + "\r\n" + repeat('-', 48) + "\r\noption,A\r\noption,B\r\n",
                 nullptr, 2, {"A", "B"}, OK, ""}));

TEST_F(ReadTest, TwentySixOptionsABlock) {
    std::string file = ":menu\n";
    for (int i = 1; i <= 28; ++i) file += "option," + std::to_string(i) + "\n";
    MenuRead r = read(file);
    EXPECT_EQ(r.count, 26);
    EXPECT_STREQ(option_labels[25], "26");
    EXPECT_EQ(r.error, ReadError::read_ok);
}

TEST_F(ReadTest, ARejectedFieldStopsTheLineAndTheFile) {
    MenuRead r = read(":menu\nwindow,s,w,  q7 x,c\noption,A\nwindow,e\n");
    EXPECT_EQ(r.error, ReadError::bad_window_field);
    EXPECT_STREQ(r.field, "  q7 x");
    EXPECT_EQ(window_settings.shadow, 1);
    EXPECT_EQ(window_settings.columns, 2);
    EXPECT_EQ(window_settings.center_labels, 0);
    EXPECT_EQ(r.count, 0);
    EXPECT_STREQ(option_labels[0], "");
}

TEST_F(ReadTest, TheOptionNumberOfATooLongText) {
    MenuRead r = read(":menu\noption,A\noption,B\noption,C\noption," + repeat('x', 30) + "\n");
    EXPECT_EQ(r.error, ReadError::option_too_long);
    EXPECT_EQ(r.option, 4);
}

TEST_F(ReadTest, TheWidestLabelOfAnyBlockCounts) {
    MenuRead r = read(":menu\noption,A long label\n:menu\noption,B\n");
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.widest, 12);
    r = read(":menu\nwindow,l\noption,Four\n");
    EXPECT_EQ(r.widest, 7);
}

TEST_F(ReadTest, Markers) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
    } cases[] = {
        {nullptr, ":MENU", ":END_MENU"},
        {"Tools", ":TOOLS", ":END_TOOLS"},
        {"abcdefghijklmnopqrst", ":ABCDEFGHIJKLMNO", ":END_ABCDEFGHIJKLMNO"},
        {"m\x84n-1", ":M\x84N-1", ":END_M\x84N-1"},
    };
    for (const Case& c : cases) {
        MenuMarkers m;
        form_markers(&m, c.name);
        EXPECT_STREQ(m.start, c.start);
        EXPECT_STREQ(m.end, c.end);
    }
}

}  // namespace

namespace {

// The codepage line as the reader tells the platform of it: passed over
// where every text is in the active code page (DOS), the file read again
// from its start on fresh records where the platform takes the code page,
// and a Menu Format Error for a number the platform does not know.
TEST_F(MenuTest, CodepageLinesGoToThePlatform) {
    const std::string menu = ":menu\ntitle,Old\noption,One\ncodepage,866\noption,Two\n:end_menu\n"
                             ":other\ncodepage,999\n:end_other\n";
    // As on DOS: the line means nothing.
    EXPECT_EQ(run_menu(menu, {KEY_DOWN, KEY_ENTER}).code, 2);
    EXPECT_EQ(sim.codepage_lines, std::vector<int>{866});

    // Read again: the options before the line are not taken twice.
    SetUp();
    sim.known_codepages = {850, 866};
    EXPECT_EQ(run_menu(menu, {KEY_END, KEY_ENTER}).code, 2);
    EXPECT_EQ(sim.codepage_lines, (std::vector<int>{866, 866}));

    // An unknown number, also with blanks before it or no digits.
    for (const char* line : {"codepage,999", "codepage, 123", "codepage,", "CODEPAGE,x"}) {
        SetUp();
        sim.known_codepages = {850, 866};
        sim.files["t.mnu"] = std::string(":menu\noption,One\n") + line + "\n";
        expect_error({"t.mnu"}, "Menu Format Error in T.MNU");
    }
}

}  // namespace
