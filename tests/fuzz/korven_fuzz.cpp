// korven on the simulated PC: a fuzzed menu file, how the program is
// started, and the keys typed at the menu.
//
// Input: a machine byte (see start_machine), a start byte (bits 0-1: the
// arguments: file; file and menu name; file, name and one more; none;
// bit 2: the file lies in a PATH directory; bit 3: POSIX separators;
// bit 4: the file comes through standard input, named "-"), a
// key count and that many key bytes, the menu name up to a line break
// when one is given, then the menu file itself.
#include <string>

#include "sim_input.h"

namespace {

constexpr int ARGS_NAME = 1, ARGS_EXTRA = 2, ARGS_NONE = 3;

std::string take_line(FuzzBytes& in, std::size_t most) {
    std::string s;
    while (in.at < in.size && s.size() < most) {
        char c = static_cast<char>(in.next());
        if (c == '\n') break;
        s += c;
    }
    return s;
}

void place_file(std::uint8_t start, const std::string& contents) {
    bool posix = start & 8;
    sim.path_sep = posix ? ':' : ';';
    sim.dir_sep = posix ? '/' : '\\';
    if (start & 4) {
        sim.env["PATH"] = posix ? "/none:/menus" : "C:\\NONE;C:\\MENUS\\";
        sim.files[posix ? "/menus/m.mnu" : "C:\\MENUS\\m.mnu"] = contents;
    } else {
        sim.files["m.mnu"] = contents;
    }
}

// Whether text is option numbers (1-26) in rising order, each followed
// by sep (the last one by end instead, when end is given); count is
// set to how many.
bool rising_numbers(const std::string& text, const std::string& sep, const std::string& end,
                    int* count) {
    *count = 0;
    if (!end.empty() && text == end) return true;
    int last = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t digits = at;
        while (digits < text.size() && digits - at < 2 && text[digits] >= '0' && text[digits] <= '9')
            ++digits;
        if (digits == at || text[at] == '0') return false;
        int n = std::stoi(text.substr(at, digits - at));
        if (n <= last || n > 26) return false;
        last = n;
        ++*count;
        if (text.compare(digits, end.size(), end) == 0 && digits + end.size() == text.size() &&
            !end.empty())
            return true;
        if (text.compare(digits, sep.size(), sep) != 0) return false;
        at = digits + sep.size();
    }
    return end.empty() || text == end;
}

// A list's answer: a checklist's numbers one a line, its exit code their
// count; or one SET line of a variable name (letters, digits and '_')
// and the numbers separated by blanks, the exit code their count or,
// from a radio list, its one number.
bool list_answer(const std::string& out, int code) {
    int count = 0;
    if (out.compare(0, 4, "SET ") != 0)
        return rising_numbers(out, "\r\n", "", &count) && count == code;
    std::size_t eq = out.find('=');
    if (eq == std::string::npos || eq == 4) return false;
    for (std::size_t i = 4; i < eq; ++i) {
        char c = out[i];
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 4 && c >= '0' && c <= '9')) return false;
    }
    std::string numbers = out.substr(eq + 1);
    if (!rising_numbers(numbers, " ", "\r\n", &count)) return false;
    return count == code || (count == 1 && std::to_string(code) + "\r\n" == numbers);
}

// What every way out but the out-of-memory stop must leave: no window
// open, the cursor back and a black border; with a menu file also the
// screen as it was when the first window opened (the menu and any error
// box gone, a repaint by the file kept).
void expect_clean_exit(const SimResult& r, int form) {
    expect(r.code >= 0 && r.code <= 26, "an exit code no option has", std::to_string(r.code));
    expect(sim.live_blocks.empty(), "a window left open at exit");
    expect(sim.out.empty() || sim.out == "\a" || list_answer(sim.out, r.code),
           "output other than a beep or a list's answer", sim.out);
    expect(sim.cursor_start == 6 && sim.cursor_end == 7, "the cursor shape not restored");
    expect(sim.border == 0, "the border not black at exit");
    expect(!sim.mouse_on, "the mouse left on at exit");
    if (form == ARGS_NONE) {
        expect(r.code == 0, "the help ended with a code other than 0");
        return;
    }
    expect(sim.allocations > 0, "an exit without a menu or an error box");
    expect(sim_changes_since(sim.screen_at_first_alloc).empty(),
           "the screen not restored at exit:", sim_changes_since(sim.screen_at_first_alloc));
    bool home = sim.cursor_row == 0 && sim.cursor_col == 0;
    expect((sim.cursor_row == 11 && sim.cursor_col == 30) || home,
           "the cursor not back in its place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in{data, size};
    start_machine(in.next());
    std::uint8_t start = in.next();
    int form = start & 3;
    queue_keys(in, in.next());
    sim.keys.push_back(KEY_ESC);    // then ends a menu that Esc ends,
    sim.keys.push_back(KEY_ENTER);  // or takes the bar's option

    std::vector<std::string> args;
    bool piped = start & 16;
    if (form != ARGS_NONE) args.push_back(piped ? "-" : "m");
    if (form == ARGS_NAME || form == ARGS_EXTRA) args.push_back(take_line(in, 24));
    if (form == ARGS_EXTRA) args.push_back("extra");
    place_file(start, in.rest());
    sim.stdin_redirected = piped;
    sim.stdin_text = in.rest();

    SimResult r = sim_run_program(args);
    expect_video_only();
    if (r.exited && !out_of_memory_stop(r)) expect_clean_exit(r, form);
    return 0;
}
