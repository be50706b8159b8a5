// korven and zt on the real Linux console, once without a UTF-8 locale
// (ASCII frames) and once with one (the console's line-drawing glyphs),
// each boot running every case in turn: the menu drawn (glyphs and
// attributes in video memory), chosen by the cursor keys and Enter and by
// a hotkey, ended by a signal; zt's box and key, and its error box; and
// after each the console as it was, with the cursor back at the shell's
// prompt. Without
// the console's vcsa device korven still takes its menu away.
#include <gtest/gtest.h>

#include <cstdio>

#include "console_run.h"

namespace {

// The cases of one boot, in this order (case n is CASES[n - 1]).
const std::vector<std::string> CASES = {
    "korven /m/main.mnu",
    "korven /m/main.mnu",
    "timeout -s TERM 5 korven /m/main.mnu",
    "zt /q~YN 'Save?' '~Yes ~No'",
    "zt /x Text",
    "rm /dev/vcsa1; korven /m/main.mnu",
};

constexpr int PROMPT_END = 9;   // the column after "case n> "

struct Frame {
    const char* top;
    const char* title;
};
const Frame ASCII_FRAME = {"+-----------------+", "|    Main menu    |"};
const Frame UTF8_FRAME = {"╔═════════════════╗", "║    Main menu    ║"};

// The screen before with ASCII text written from row, col on in the
// console's default colours, as the shell writes it.
DosScreen with_text(DosScreen s, int row, int col, const std::string& text) {
    for (char c : text) {
        std::size_t at = static_cast<std::size_t>((row - 1) * 160 + (col++ - 1) * 2);
        s.bytes.at(at) = static_cast<std::uint8_t>(c);
        s.bytes.at(at + 1) = 0x07;
    }
    return s;
}

void expect_same_screen(const DosScreen& expected, const DosScreen& shown) {
    ASSERT_TRUE(shown.valid());
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(shown.text(row), expected.text(row)) << "row " << row;
        EXPECT_EQ(shown.attrs(row), expected.attrs(row)) << "row " << row;
    }
}

// The bar (black on cyan, the hotkey in blue) on the option of that row.
bool bar_on(const DosScreen& s, const std::string& option) {
    int row = s.row_of(option);
    return row != 0 && s.attr(row, 35) == 0x39 && s.attr(row, 40) == 0x39;
}

// korven's menu as main.mnu has it, in the middle of the screen.
void expect_menu(const DosScreen& s, const Frame& frame) {
    ASSERT_TRUE(s.valid());
    EXPECT_EQ(s.row_of(frame.top), 9);
    EXPECT_EQ(s.text(9, 31, 49), frame.top);
    EXPECT_EQ(s.text(10, 31, 49), frame.title);
    EXPECT_EQ(s.attrs(9, 31, 31), "1E");            // yellow frame on blue
    EXPECT_EQ(s.attrs(10, 36, 44), "1F 1F 1F 1F 1F 1F 1F 1F 1F");   // the title, white
    EXPECT_EQ(s.text(12, 35, 45), "Edit a file");
    EXPECT_TRUE(bar_on(s, "Edit a file"));
    EXPECT_EQ(s.attrs(13, 35, 36), "1C 1B");        // hotkey red, the rest cyan
}

// Case n: the screen at its prompt, the row of the prompt, and the
// screen after it, read at the next prompt (where the script waits).
struct Case {
    int n = 0;
    DosScreen before, after;
    int prompt_row = 0;
};

Case start_case(LinuxConsole& console, int n) {
    Case c;
    c.n = n;
    c.before = console.at_case(n);
    c.prompt_row = c.before.row_of("case " + std::to_string(n) + "> ");
    return c;
}

// The console after case c, as it was before but for the lines that the
// shell writes from where the cursor was: the text given (the end mark
// when none is), then on new lines the end mark and the next prompt.
void expect_back(const Case& c, const DosScreen& after, int code, const std::string& text = "") {
    SCOPED_TRACE("case " + std::to_string(c.n));
    std::string mark = "end" + std::to_string(c.n) + " rc=" + std::to_string(code);
    std::vector<std::string> lines = {text.empty() ? mark : text};
    if (!text.empty()) lines.push_back(mark);
    lines.push_back("case " + std::to_string(c.n + 1) + "> ");
    DosScreen expected = c.before;
    int col = PROMPT_END;
    for (std::size_t i = 0; i < lines.size(); ++i, col = 1)
        expected = with_text(expected, c.prompt_row + static_cast<int>(i), col, lines[i]);
    expect_same_screen(expected, after);
}

void run_boot(const Frame& frame, bool utf8_locale) {
    ConsoleRun run;
    run.utf8_locale = utf8_locale;
    run.cases = CASES;
    double start = qemu_clock();
    LinuxConsole console(run);

    // The cursor keys and Enter: the bar follows, the third option's code.
    Case arrows = start_case(console, 1);
    ASSERT_TRUE(arrows.before.valid());
    ASSERT_TRUE(arrows.before.shows("black on white, a plain line"));
    DosScreen menu = console.wait_for("Send mail");
    expect_menu(menu, frame);
    console.type({"Down", "Down"});
    EXPECT_TRUE(console.wait_until([](const DosScreen& s) { return bar_on(s, "Send mail"); },
                                   "the bar on Send mail").valid());
    console.type({"Enter"});

    // A hotkey.
    Case hotkey = start_case(console, 2);
    expect_back(arrows, hotkey.before, 3);
    EXPECT_TRUE(console.wait_for("Send mail").valid());
    console.type({"p"});

    // SIGTERM while the menu waits: the shell's word for it lands where
    // the cursor was.
    Case signal = start_case(console, 3);
    expect_back(hotkey, signal.before, 2);
    EXPECT_TRUE(console.wait_for("Send mail").valid());

    // zt's box stays below the prompt, and the cursor goes back.
    Case box = start_case(console, 4);
    expect_back(signal, box.before, 143, "Terminated");
    DosScreen shown = console.wait_for("Save?");
    ASSERT_TRUE(shown.valid());
    EXPECT_EQ(shown.text(shown.row_of("Save?") + 1, 35, 46),
              frame.top[0] == '+' ? "|  Yes No  |" : "║  Yes No  ║");
    console.type({"y"});

    // zt's error box over all that, dismissed with Enter: the console as
    // before, the message on standard error where the cursor was.
    Case error = start_case(console, 5);
    EndMark m = end_mark(error.before, 4);
    EXPECT_EQ(m.code, 1);
    EXPECT_EQ(m.row, box.prompt_row);
    EXPECT_EQ(m.col, PROMPT_END);
    for (int row = 1; row < box.prompt_row; ++row)
        EXPECT_EQ(error.before.text(row), box.before.text(row)) << "row " << row;
    EXPECT_TRUE(error.before.shows("Save?"));
    EXPECT_TRUE(console.wait_for("Invalid Parameter!").valid());
    console.type({"Enter"});

    // Without the vcsa device the menu goes all the same.
    Case no_device = start_case(console, 6);
    expect_back(error, no_device.before, 0, "zt: Invalid Parameter!  /x");
    EXPECT_TRUE(console.wait_for("Send mail").valid());
    console.type({"Enter"});
    DosScreen last = console.wait_for("all done");
    EXPECT_EQ(end_mark(last, 6).code, 1);
    EXPECT_FALSE(last.shows("Main menu"));
    EXPECT_FALSE(last.shows("Send mail"));

    EXPECT_TRUE(console.finished());
    std::printf("boot to the first prompt %.1f s, the whole boot %.1f s\n", console.boot_seconds(),
                qemu_clock() - start);
}

TEST(LinuxConsole, WithoutAUtf8LocaleAsciiFrames) { run_boot(ASCII_FRAME, false); }
TEST(LinuxConsole, WithTheUtf8LocaleLineDrawing) { run_boot(UTF8_FRAME, true); }

}  // namespace
