// The menu files under examples/, as a user would start them.
#include <fstream>
#include <sstream>

#include "menu_fixture.h"

namespace {

class ExampleTest : public MenuTest {
protected:
    // Puts examples/name into the simulated current directory.
    void load(const std::string& name) {
        std::ifstream in(std::string(EXAMPLES_DIR) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        sim.files[name] = text.str();
    }
};

TEST_F(ExampleTest, MainMenuInTwoColumns) {
    load("main.mnu");
    ASSERT_TRUE(run({"main"}).out_of_keys);
    EXPECT_EQ(picture(8, 18, 17, 65),
              "                                                 \n"
              "  ╔═════════════════════════════════════════╗    \n"
              "  ║             Office Main Menu            ║    \n"
              "  ║ ─────────────────────────────────────── ║    \n"
              "  ║   Word processor   │   Mail             ║    \n"
              "  ║   Spreadsheet      │   Backup           ║    \n"
              "  ║   Database         │   DOS shell        ║    \n"
              "  ║   Accounts         │   Quit             ║    \n"
              "  ╚═════════════════════════════════════════╝    \n"
              "                                                 \n"
              "                                                 \n");
    // White frame on blue; the shadow two columns right and a row down.
    EXPECT_EQ(sim_attrs(8, 17, 18), "1F 1F");
    EXPECT_EQ(sim_attrs(8, 63, 65), "1F 07 07");
    EXPECT_EQ(sim_attrs(9, 63, 66), "1F 08 08 07");
    EXPECT_EQ(sim_attrs(18, 18, 19), "07 08");
    EXPECT_EQ(sim_attrs(18, 65, 66), "08 07");
}

TEST_F(ExampleTest, MainMenuChoices) {
    struct Case {
        std::initializer_list<int> keys;
        int code;
    } cases[] = {{{'w'}, 1}, {{'M'}, 5}, {{'o'}, 7}, {{'q'}, 8}, {{KEY_RIGHT, KEY_DOWN, KEY_ENTER}, 6},
                 {{KEY_ESC}, 0}};
    for (const Case& c : cases) {
        SetUp();
        load("main.mnu");
        EXPECT_EQ(run({"main"}, c.keys).code, c.code);
    }
}

// The bar starts on Work, the countdown runs in the bottom frame line,
// and ten seconds later Work is chosen; a key first stops it.
TEST_F(ExampleTest, StartupMenuWithDefaultAndTimeout) {
    sim.clock_step = 0;
    load("startup.mnu");
    ASSERT_TRUE(run({"startup"}, {sim_quiet_ms(3000)}).out_of_keys);
    EXPECT_EQ(picture(9, 16, 30, 49),
              "╔══════════════════╗\n"
              "║   Good morning   ║\n"
              "║ ──────────────── ║\n"
              "║    Mail          ║\n"
              "║    Work          ║\n"
              "║    Backup        ║\n"
              "║    Shut down     ║\n"
              "╚════════ 7 ═══════╝\n");
    // The bar on Work.
    EXPECT_NE(sim_attr(13, 40), sim_attr(12, 40));
    EXPECT_EQ(sim_attr(14, 40), sim_attr(12, 40));
    struct Case {
        std::initializer_list<int> keys;
        int code;
    } cases[] = {{{sim_quiet_ms(10000)}, 2}, {{KEY_DOWN, sim_quiet_ms(60000), KEY_ENTER}, 3}, {{'s'}, 4}};
    for (const Case& c : cases) {
        SetUp();
        sim.clock_step = 0;
        load("startup.mnu");
        EXPECT_EQ(run({"startup"}, c.keys).code, c.code);
    }
}

TEST_F(ExampleTest, NamedMenusInOneFile) {
    struct Case {
        std::vector<std::string> args;
        std::initializer_list<int> keys;
        int code;
        const char* title;
    } cases[] = {
        {{"tools"}, {'g'}, 2, "Start"},
        {{"tools", "disk"}, {'p'}, 3, "Disk tools"},
        {{"tools", "DISK"}, {KEY_END, KEY_ENTER}, 4, "Disk tools"},
        {{"tools", "games"}, {'a'}, 3, "Games"},
        {{"tools", "games"}, {'h'}, 2, "Games"},
        {{"tools", "games", "extra"}, {'x'}, 3, "Start"},
    };
    for (const Case& c : cases) {
        SetUp();
        load("tools.mnu");
        ASSERT_TRUE(run(c.args).out_of_keys);
        EXPECT_NE(picture(1, 25).find(c.title), std::string::npos) << c.title;
        SetUp();
        load("tools.mnu");
        EXPECT_EQ(run(c.args, c.keys).code, c.code) << c.title;
    }
}

TEST_F(ExampleTest, LetterPrefixes) {
    load("letters.mnu");
    ASSERT_TRUE(run({"letters.mnu"}).out_of_keys);
    EXPECT_NE(sim_text(12).find("A  Back up the whole disk"), std::string::npos);
    EXPECT_NE(sim_text(16).find("E  Show the last log"), std::string::npos);
    for (auto [key, code] : {std::pair{'c', 3}, {'E', 5}, {'b', 2}}) {
        SetUp();
        load("letters.mnu");
        EXPECT_EQ(run({"letters.mnu"}, {key}).code, code);
    }
}

// The packages checklist starts with Editor and Compiler marked and sets
// PICKS; the size radio list starts on Medium.
TEST_F(ExampleTest, PickListsAnswer) {
    load("pick.mnu");
    SimResult r = run({"pick"}, {KEY_DOWN, KEY_DOWN, ' ', 'e', KEY_ENTER});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(sim.out, "SET PICKS=2 3\r\n");
    SetUp();
    load("pick.mnu");
    EXPECT_EQ(run({"pick", "size"}, {KEY_ENTER}).code, 2);
    SetUp();
    load("pick.mnu");
    EXPECT_EQ(run({"pick", "size"}, {'l', KEY_ENTER}).code, 3);
    EXPECT_EQ(sim.out, "");
}

}  // namespace

