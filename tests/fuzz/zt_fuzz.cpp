// zt on the simulated PC: a fuzzed argument vector and the keys typed at
// its query or pause.
//
// Input: a machine byte (see start_machine), a key count and that many
// key bytes, then the arguments, each ended by a NUL byte (the last one
// may lack it). No bytes left: no arguments, the help screen. An argument
// that begins with "<" is standard input instead (what a gauge reads), as
// a shell's redirection would give it.
#include <string>
#include <vector>

#include "../../textbox/box.h"
#include "../../textbox/input_line.h"
#include "sim_input.h"

namespace {

constexpr std::size_t MOST_ARGS = 24;

std::vector<std::string> split_args(const std::string& bytes) {
    std::vector<std::string> args;
    std::size_t from = 0;
    while (from < bytes.size() && args.size() < MOST_ARGS) {
        std::size_t nul = bytes.find('\0', from);
        if (nul == std::string::npos) nul = bytes.size();
        std::string arg = bytes.substr(from, nul - from);
        if (!arg.empty() && arg[0] == '<') {
            sim.stdin_redirected = true;
            sim.stdin_text = arg.substr(1);
        } else {
            args.push_back(arg);
        }
        from = nul + 1;
    }
    return args;
}

// The numbers a query can answer: 1 for the first key of the list, 0 for
// Esc or "~" when the list begins with "~".
int most_answer() {
    int keys = 0;
    while (key_list[keys] != '\0') ++keys;
    return key_list[0] == '~' ? keys - 1 : keys;
}

// An input line ends with 1 (Enter: its answer line on standard output)
// or 0 (Esc).
void expect_clean_exit(const SimResult& r) {
    bool answered = input_line.most > 0 && r.code == 1;
    int most = box_options.query ? most_answer() : input_line.most > 0 ? 1 : 0;
    expect(r.code >= 0 && r.code <= most, "an exit code no key has", std::to_string(r.code));
    expect(sim.live_blocks.empty(), "a window left open at exit");
    if (!answered)
        expect(sim.out.find_first_not_of('\a') == std::string::npos, "output other than beeps",
               sim.out);
    expect(sim.cursor_start == 6 && sim.cursor_end == 7, "the cursor shape not restored");
    expect(!sim.mouse_on, "the mouse left on at exit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzBytes in{data, size};
    start_machine(in.next());
    queue_keys(in, in.next());
    reset_box_state();

    std::vector<std::string> args = split_args(in.rest());
    SimResult r = sim_run_program(args);
    expect_video_only();
    if (r.exited && !out_of_memory_stop(r)) expect_clean_exit(r);
    return 0;
}
