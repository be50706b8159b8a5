#include "dos_fixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

const char* const NATIONAL_MENU =
    ":menu\r\n"
    "title,Langues\r\n"
    "codepage,850\r\n"
    "option,One\r\n"
    "option,Se\xA4or,\xA4\r\n"
    "option,\x9A" "bung,\x9A\r\n"
    "option,\x82t\x82,\x82\r\n"
    ":end_menu\r\n";

void add_list_files(std::map<std::string, std::string>* files) {
    const std::string options = "option,Alpha\r\noption,Bravo\r\noption,Charlie\r\n";
    (*files)["CHECKS.MNU"] = ":menu\r\nwindow,m\r\n" + options;
    (*files)["RADIO.MNU"] = ":menu\r\nwindow,r\r\n" + options;
    (*files)["PICK.BAT"] = example_file("PICK.BAT");
    (*files)["PICK.MNU"] = example_file("pick.mnu");
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary);
    out << contents;
}

std::string example_file(const std::string& name) {
    return read_file(std::string(EXAMPLES_DIR) + "/" + name);
}

void expect_cursor_as_before(const DosScreen& after) {
    ASSERT_TRUE(after.valid());
    EXPECT_EQ(after.cursor_row(), 8);
    EXPECT_EQ(after.cursor_col(), 12);
    EXPECT_EQ(after.cursor_start(), 5);
    EXPECT_EQ(after.cursor_end(), 7);
}

void expect_screen_as_before(const DosScreen& before, const DosScreen& after) {
    ASSERT_TRUE(before.valid() && after.valid());
    EXPECT_TRUE(before.cells() == after.cells()) << "the screen was not restored";
    expect_cursor_as_before(after);
}

void expect_hello_box(const DosScreen& s) {
    ASSERT_TRUE(s.valid());
    EXPECT_EQ(s.text(11, 35, 45), "╔═════════╗");
    EXPECT_EQ(s.text(13, 35, 45), "║  Hello  ║");
    EXPECT_EQ(s.text(15, 35, 45), "╚═════════╝");
    EXPECT_EQ(s.attrs(11, 35, 35), "1E");   // yellow frame on blue
    EXPECT_EQ(s.attrs(13, 38, 38), "1F");   // white text
}

void expect_hello_box_over(const DosScreen& before, const DosScreen& after) {
    ASSERT_TRUE(before.valid() && after.valid());
    expect_hello_box(after);
    expect_cursor_as_before(after);
    EXPECT_EQ(after.text(10), before.text(10));
    EXPECT_EQ(after.attrs(16), before.attrs(16));
    EXPECT_EQ(after.text(13, 1, 34), before.text(13, 1, 34));
}
