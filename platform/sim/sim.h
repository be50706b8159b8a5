// The simulated machine behind platform.h, for the unit tests.
//
// A plain 4000-byte cell array stands for video memory; BIOS answers are
// fields a test sets; port traffic and the interrupt flag are recorded in
// order; keys come from a scripted queue that feeds both the BIOS and the
// DOS console reads; the clock moves only as the test lets it.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

struct SimPortEvent {
    enum Kind { in, out, interrupts_off, interrupts_on } kind;
    std::uint16_t port;
    std::uint8_t value;
};

// A queue entry that is not a key: DOS sees Ctrl-Break.
constexpr int SIM_CTRL_BREAK = -1;
// A queue entry that is not a key: a pause in the typing. The next check
// for a waiting key (BIOS or DOS) finds none; the keys after it come then.
// Keys before it are typed ahead, and a program's start-up flush drops
// them; keys after it reach the program's first wait for a key.
constexpr int SIM_LATER = -2;
// A queue entry that is not a key: ms milliseconds pass without a key. The
// next check for a waiting key (BIOS or DOS) finds none and the clock moves
// on by ms at once; the keys after it come then.
constexpr int SIM_QUIET = -10;
constexpr int sim_quiet_ms(int ms) { return SIM_QUIET - ms; }

// Queue entries from this value up are mouse events (see sim_mouse).
constexpr int SIM_MOUSE = 0x100000;

struct SimMachine {
    std::uint8_t video[4000];
    std::set<std::uint16_t> segments_used;

    // BIOS video answers and state.
    std::uint8_t mode = 3;
    std::uint8_t ega_bl = 0x00;            // 10h: no EGA or VGA
    std::vector<std::uint8_t> modes_set;
    int page_selects = 0;
    std::uint8_t bios_crt_mode = 0x29;     // byte at 0040:0065
    std::uint8_t cursor_row = 0, cursor_col = 0;   // 0-based, as the BIOS
    std::uint8_t cursor_start = 6, cursor_end = 7;
    int border = -1;                        // -1: never set
    bool monochrome = false;

    // Ports and the interrupt flag, in order.
    std::vector<SimPortEvent> ports;
    std::uint32_t status_reads = 0;

    // Keys: entries are BIOS words (scan * 256 + character) or SIM_CTRL_BREAK.
    std::deque<int> keys;
    int console_scan = -1;                  // second byte of an extended key
    std::uint8_t last_key_char = 0;         // the character of the key last read
    int empty_polls = 0;
    void (*break_handler)() = nullptr;
    int breaks_seen = 0;

    // The mouse: whether a driver answers, whether the program has it
    // reporting now, and how often it turned it on.
    bool mouse_driver = true;
    bool mouse_on = false;
    int mouse_ons = 0;

    std::uint32_t clock = 0;
    std::uint32_t clock_step = 1;           // ms added at every clock read
    std::uint64_t clock_reads = 0;

    std::string out;                        // standard output
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::map<std::string, std::string> files;   // path -> contents
    std::vector<std::string> opened;            // every path tried, in order
    char path_sep = ';';
    char dir_sep = '\\';
    bool names_fold_case = true;                // DOS file names; false: POSIX ones
    // The code pages a codepage line may name. Empty: every line is passed
    // over, as on DOS. Otherwise a file's first known one has it read again
    // from its start (its bytes as they are), and another number is unknown.
    std::set<int> known_codepages;
    std::vector<int> codepage_lines;            // the numbers the reader told, in order
    std::string errors;                         // plat_error_shown's messages, a line each

    int allocations = 0;
    int fail_allocation = 0;                // fail the Nth allocation (1-based); 0: never
    std::string screen_at_first_alloc;      // the video buffer when the first window opened
    std::set<void*> live_blocks;
};

extern SimMachine sim;

// Thrown by plat_exit; caught by sim_run.
struct SimExit {
    int code;
};

// The code waited for a key the test did not supply.
struct SimOutOfKeys : std::runtime_error {
    SimOutOfKeys() : std::runtime_error("the program waited for a key that the test did not queue") {}
};

// A fresh machine: blank screen (blanks, attribute 07h), cursor at the top
// left, VGA in mode 3, no keys, no files, frees what earlier runs left.
void sim_reset();

// Queues key codes as kbd_getkey returns them: a character 1-255, or
// 256 + a scan code; SIM_CTRL_BREAK queues a Ctrl-Break.
void sim_keys(std::initializer_list<int> codes);
// Queues a mouse event (MOUSE_CLICK, MOUSE_WHEEL_UP or MOUSE_WHEEL_DOWN)
// on the screen cell row, col (1-based). It reaches the program when it is
// next in the queue while the program has the mouse on and a driver is
// there; otherwise nobody notices it and it is dropped.
void sim_mouse(std::uint8_t kind, int row = 1, int col = 1);
// Queues the characters of a text as keys.
void sim_type(const std::string& text);

struct SimResult {
    bool exited = false;        // plat_exit was called
    int code = -1;              // its exit code
    bool out_of_keys = false;   // stopped waiting for a key
};

// Runs entry until it exits or waits for a key that is not queued.
SimResult sim_run(void (*entry)());
// Sets the argument vector and runs the program's entry.
SimResult sim_run_program(const std::vector<std::string>& args);

// Text pictures of the screen. Characters show as their UTF-8 glyphs,
// code 0 as a blank; attributes as two hex digits a cell, blank-separated.
std::string sim_text(int row, int left = 1, int right = 80);
std::string sim_attrs(int row, int left = 1, int right = 80);
std::uint8_t sim_char(int row, int col);
std::uint8_t sim_attr(int row, int col);
void sim_put_text(int row, int col, const std::string& ascii, std::uint8_t attr);
// Fills every cell with a distinct character and attribute pattern, so
// that a missed restore shows.
void sim_pattern();

// The whole video buffer, to compare screens; and the cells that differ
// from such an earlier copy, as "row,col" items (at most 8), empty when
// the screens are the same.
std::string sim_screen();
std::string sim_changes_since(const std::string& before);

// Port traffic helpers.
int sim_count(SimPortEvent::Kind kind, std::uint16_t port = 0);
