#include "../../platform/posix/term_caps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A compiled terminfo entry as tic writes one: the header, the names, then
// one byte per boolean capability.
std::string compiled_entry(int magic, const std::string& names, const std::string& booleans) {
    std::string e;
    auto le16 = [&e](int v) {
        e += static_cast<char>(v & 0xFF);
        e += static_cast<char>(v >> 8);
    };
    le16(magic);
    le16(static_cast<int>(names.size() + 1));
    le16(static_cast<int>(booleans.size()));
    le16(0);
    le16(0);
    le16(0);
    return e + names + '\0' + booleans;
}

// Booleans up to and including bce, bce set or not.
std::string booleans_with_bce(bool bce) {
    std::string b(TERMINFO_BCE + 1, '\0');
    b[1] = 1;  // am, as most entries have
    b[TERMINFO_BCE] = bce ? 1 : 0;
    return b;
}

struct TerminfoDirs : ::testing::Test {
    std::string root;
    void SetUp() override {
        char name[] = "/tmp/terminfo_test_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
    }
    void TearDown() override {
        unsetenv("TERMINFO");
        unsetenv("TERMINFO_DIRS");
        std::system(("rm -rf '" + root + "'").c_str());
    }
    void write(const std::string& path, const std::string& bytes) {
        std::string dir = path.substr(0, path.rfind('/'));
        std::system(("mkdir -p '" + dir + "'").c_str());
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
};

TEST_F(TerminfoDirs, TheBceFlagOfEachKindOfEntry) {
    // Folders named by the first character, or by its code in hex.
    write(root + "/k/k-yes", compiled_entry(0432, "k-yes|with bce", booleans_with_bce(true)));
    write(root + "/k/k-no", compiled_entry(0432, "k-no|without", booleans_with_bce(false)));
    write(root + "/k/k-ext", compiled_entry(01036, "k-ext|32-bit numbers", booleans_with_bce(true)));
    write(root + "/k/k-short", compiled_entry(0432, "k-short|few booleans", std::string(10, '\1')));
    write(root + "/k/k-junk", "not a terminfo file at all");
    write(root + "/k/k-cut", compiled_entry(0432, "k-cut", booleans_with_bce(true)).substr(0, 20));
    write(root + "/6b/k-hex", compiled_entry(0432, "k-hex|hex folders", booleans_with_bce(true)));
    setenv("TERMINFO", root.c_str(), 1);
    const struct {
        const char* term;
        int flag;
    } cases[] = {
        {"k-yes", 1}, {"k-no", 0}, {"k-ext", 1}, {"k-short", 0},
        {"k-junk", -1}, {"k-cut", -1}, {"k-hex", 1}, {"k-none", -1},
        {"../k/k-yes", -1}, {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(terminfo_boolean(c.term, TERMINFO_BCE), c.flag) << c.term;
    EXPECT_EQ(terminfo_boolean(nullptr, TERMINFO_BCE), -1);
}

// $TERMINFO_DIRS is searched in order; a later folder is reached when the
// earlier ones hold no entry of that name.
TEST_F(TerminfoDirs, TheFolderListInOrder) {
    write(root + "/one/k/k-both", compiled_entry(0432, "k-both", booleans_with_bce(false)));
    write(root + "/two/k/k-both", compiled_entry(0432, "k-both", booleans_with_bce(true)));
    write(root + "/two/k/k-second", compiled_entry(0432, "k-second", booleans_with_bce(true)));
    setenv("TERMINFO_DIRS", (root + "/missing:" + root + "/one:" + root + "/two").c_str(), 1);
    EXPECT_EQ(terminfo_boolean("k-both", TERMINFO_BCE), 0);
    EXPECT_EQ(terminfo_boolean("k-second", TERMINFO_BCE), 1);
    EXPECT_EQ(terminfo_boolean("k-nowhere", TERMINFO_BCE), -1);
}

// With an entry its flag decides; without one, the name.
TEST(TermCaps, ErasingInColourByEntryOrName) {
    const struct {
        const char* term;
        int entry;
        bool in_colour;
    } cases[] = {
        {"screen", 1, true},  {"xterm", 0, false},
        {"screen", -1, false}, {"screen-256color", -1, false}, {"screen.xterm-256color", -1, false},
        {"tmux-256color", -1, false}, {"screen-bce", -1, true}, {"screen-256color-bce", -1, true},
        {"xterm-256color", -1, true}, {"linux", -1, true}, {"rxvt-unicode", -1, true},
        {"st-256color", -1, true}, {nullptr, -1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(erases_in_colour(c.term, c.entry), c.in_colour) << (c.term ? c.term : "(unset)") << c.entry;
}

TEST(TermCaps, GnuScreenByNameOrSession) {
    EXPECT_TRUE(term_is_gnu_screen("screen", nullptr));
    EXPECT_TRUE(term_is_gnu_screen("screen.xterm-256color", nullptr));
    EXPECT_TRUE(term_is_gnu_screen("xterm-256color", "1234.pts-0.host"));
    EXPECT_FALSE(term_is_gnu_screen("xterm-256color", nullptr));
    EXPECT_FALSE(term_is_gnu_screen("xterm-256color", ""));
    EXPECT_FALSE(term_is_gnu_screen(nullptr, nullptr));
}

}  // namespace
