#include "../dos_set_line.h"
#include "sim.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "../common/cp437.h"
#include "../cp437_case.h"
#include "../platform.h"

SimMachine sim;

namespace {

// A run stopped for want of a key leaves its windows allocated; they are
// freed at the next reset, and the last run's at exit.
struct FreeLeftBlocks {
    ~FreeLeftBlocks() {
        for (void* block : sim.live_blocks) std::free(block);
        sim.live_blocks.clear();
    }
} free_left_blocks;

constexpr int MAX_EMPTY_POLLS = 1000;
constexpr std::uint64_t MAX_CLOCK_READS = 50'000'000;

void check_video(std::uint16_t offset, std::uint32_t bytes, const char* what) {
    if (offset + bytes > sizeof sim.video)
        throw std::out_of_range(std::string(what) + " past the video buffer at offset " +
                                std::to_string(offset) + " (" + std::to_string(bytes) +
                                " bytes)");
}

void note_segment(std::uint16_t seg) { sim.segments_used.insert(seg); }

std::uint16_t cursor_offset() {
    return static_cast<std::uint16_t>(sim.cursor_row * 160 + sim.cursor_col * 2);
}

// The BIOS word of a key code as kbd_getkey returns it.
int bios_word(int code) {
    if (code < 0) return code;  // not a key: a break, a pause, a quiet time
    if (code >= 256) return (code - 256) << 8;
    return code & 0xFF;
}

// DOS sees Ctrl-Break at a console read: the break handler runs, or
// the program ends as DOS would end it.
void take_breaks() {
    while (!sim.keys.empty() && sim.keys.front() == SIM_CTRL_BREAK) {
        sim.keys.pop_front();
        ++sim.breaks_seen;
        if (sim.break_handler == nullptr) throw SimExit{-1000};
        sim.break_handler();
    }
}

// A status check at a pause in the typing finds no key, once; at a quiet
// time the clock moves on first.
bool at_pause() {
    if (sim.keys.empty()) return false;
    int entry = sim.keys.front();
    if (entry != SIM_LATER && entry > SIM_QUIET) return false;
    if (entry <= SIM_QUIET) sim.clock += static_cast<std::uint32_t>(SIM_QUIET - entry);
    sim.keys.pop_front();
    return true;
}

bool mouse_next() { return !sim.keys.empty() && sim.keys.front() >= SIM_MOUSE; }

// A mouse event while the mouse does not report reaches nobody.
void drop_unheard_mouse() {
    while (mouse_next() && !sim.mouse_on) sim.keys.pop_front();
}

int next_key() {
    drop_unheard_mouse();
    take_breaks();
    while (at_pause()) take_breaks();
    if (sim.keys.empty()) throw SimOutOfKeys();
    int word = sim.keys.front();
    sim.keys.pop_front();
    return word;
}

}  // namespace

// ---- platform.h ------------------------------------------------------------

std::uint8_t plat_get_video_mode() { return sim.mode; }
void plat_set_video_mode(std::uint8_t mode) {
    sim.mode = mode;
    sim.modes_set.push_back(mode);
}
void plat_select_page(std::uint8_t) { ++sim.page_selects; }
std::uint8_t plat_ega_info() { return sim.ega_bl; }
void plat_set_cursor_type(std::uint8_t start, std::uint8_t end) {
    sim.cursor_start = start;
    sim.cursor_end = end;
}
void plat_set_cursor_pos(std::uint8_t row, std::uint8_t col) {
    sim.cursor_row = row;
    sim.cursor_col = col;
}
void plat_get_cursor(std::uint8_t* row, std::uint8_t* col, std::uint8_t* start,
                     std::uint8_t* end) {
    *row = sim.cursor_row;
    *col = sim.cursor_col;
    *start = sim.cursor_start;
    *end = sim.cursor_end;
}
std::uint16_t plat_read_char_attr() {
    std::uint16_t at = cursor_offset();
    check_video(at, 2, "BIOS read");
    return static_cast<std::uint16_t>(sim.video[at] | (sim.video[at + 1] << 8));
}
void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
    std::uint16_t at = cursor_offset();
    check_video(at, count * 2u, "BIOS write");
    for (std::uint16_t i = 0; i < count; ++i) {
        sim.video[at + 2 * i] = ch;
        sim.video[at + 2 * i + 1] = attr;
    }
}
void plat_set_border(std::uint8_t color) { sim.border = color; }
bool plat_monochrome() { return sim.monochrome; }
bool plat_cell_shown(std::uint8_t row, std::uint8_t col) {
    return row < sim.shown_rows && col < sim.shown_cols;
}

std::uint8_t plat_in_port(std::uint16_t port) {
    std::uint8_t value = 0;
    if (port == 0x3DA) {
        // Alternate display and retrace, so that every wait ends.
        value = (sim.status_reads++ % 2 == 0) ? 0x00 : 0x09;
    }
    sim.ports.push_back({SimPortEvent::in, port, value});
    return value;
}
void plat_out_port(std::uint16_t port, std::uint8_t value) {
    sim.ports.push_back({SimPortEvent::out, port, value});
}
std::uint8_t plat_bios_crt_mode() { return sim.bios_crt_mode; }
void plat_interrupts_off() { sim.ports.push_back({SimPortEvent::interrupts_off, 0, 0}); }
void plat_interrupts_on() { sim.ports.push_back({SimPortEvent::interrupts_on, 0, 0}); }

void plat_video_fill(std::uint16_t seg, std::uint16_t offset, std::uint16_t word,
                     std::uint16_t count) {
    note_segment(seg);
    check_video(offset, count * 2u, "fill");
    for (std::uint16_t i = 0; i < count; ++i) {
        sim.video[offset + 2 * i] = static_cast<std::uint8_t>(word & 0xFF);
        sim.video[offset + 2 * i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
}
void plat_video_paint(std::uint16_t seg, std::uint16_t offset, std::uint8_t attr,
                      std::uint16_t count) {
    note_segment(seg);
    check_video(offset, count * 2u, "paint");
    for (std::uint16_t i = 0; i < count; ++i) sim.video[offset + 2 * i + 1] = attr;
}
void plat_video_read(std::uint16_t seg, std::uint16_t offset, void* to, std::uint16_t bytes) {
    note_segment(seg);
    check_video(offset, bytes, "read");
    std::memcpy(to, sim.video + offset, bytes);
}
void plat_video_write(std::uint16_t seg, std::uint16_t offset, const void* from,
                      std::uint16_t bytes) {
    note_segment(seg);
    check_video(offset, bytes, "write");
    std::memcpy(sim.video + offset, from, bytes);
}
void plat_video_poke(std::uint16_t seg, std::uint16_t offset, std::uint8_t byte) {
    note_segment(seg);
    check_video(offset, 1, "store");
    sim.video[offset] = byte;
}
// Code page 437 cells: a glyph is its one byte.
void plat_video_glyph(std::uint16_t seg, std::uint16_t offset, const char* glyph,
                      std::uint16_t bytes) {
    if (bytes != 1) throw std::logic_error("a glyph of " + std::to_string(bytes) + " bytes");
    plat_video_poke(seg, offset, static_cast<std::uint8_t>(*glyph));
}
std::uint16_t plat_cell_block_bytes() { return 2; }
std::uint32_t plat_key_fold() { return cp437_capital(sim.last_key_char); }
std::uint16_t plat_key_text(char* to) {
    to[0] = static_cast<char>(sim.last_key_char);
    to[1] = '\0';
    return sim.last_key_char != 0 ? 1 : 0;
}
// As on DOS: the text, or a SET line.
void plat_write_answer(const char* variable, const char* text) {
    if (variable == nullptr) {
        sim.out += std::string(text) + "\r\n";
        return;
    }
    std::string line(4 + std::strlen(variable) + 2 * std::strlen(text) + 3, '\0');
    line.resize(dos_set_line(variable, text, &line[0]));
    sim.out += line;
}
bool plat_answer_holds(const char* glyph, std::uint16_t) { return dos_batch_holds(*glyph); }

bool plat_key_waiting() {
    drop_unheard_mouse();
    if (at_pause() || mouse_next()) return false;
    if (!sim.keys.empty() && sim.keys.front() != SIM_CTRL_BREAK) {
        sim.empty_polls = 0;
        return true;
    }
    take_breaks();
    if (at_pause()) return false;
    if (!sim.keys.empty()) return true;
    if (++sim.empty_polls >= MAX_EMPTY_POLLS) throw SimOutOfKeys();
    return false;
}
std::uint16_t plat_read_key() {
    sim.empty_polls = 0;
    int word = next_key();
    sim.last_key_char = static_cast<std::uint8_t>(word & 0xFF);
    return static_cast<std::uint16_t>(word);
}
bool plat_console_ready() {
    if (sim.console_scan >= 0) return true;
    drop_unheard_mouse();
    take_breaks();
    if (at_pause()) return false;
    return !sim.keys.empty();
}
std::uint8_t plat_console_read() {
    if (sim.console_scan >= 0) {
        std::uint8_t scan = static_cast<std::uint8_t>(sim.console_scan);
        sim.console_scan = -1;
        return scan;
    }
    int word = next_key();
    std::uint8_t ch = static_cast<std::uint8_t>(word & 0xFF);
    if (ch == 0) sim.console_scan = word >> 8;
    sim.last_key_char = ch;
    return ch;
}
void plat_set_break_handler(void (*handler)()) { sim.break_handler = handler; }

void plat_mouse_wait(bool on) {
    if (!sim.mouse_driver || on == sim.mouse_on) return;
    sim.mouse_on = on;
    if (on) ++sim.mouse_ons;
}
bool plat_mouse_read(PlatMouse* event) {
    drop_unheard_mouse();
    if (!mouse_next()) return false;
    int e = sim.keys.front() - SIM_MOUSE;
    sim.keys.pop_front();
    sim.empty_polls = 0;
    *event = {static_cast<std::uint8_t>(e >> 16), static_cast<std::uint8_t>((e >> 8) & 0xFF),
              static_cast<std::uint8_t>(e & 0xFF)};
    return true;
}

std::int16_t plat_argc() { return static_cast<std::int16_t>(sim.args.size()); }
const char* plat_argv(std::int16_t index) { return sim.args.at(index).c_str(); }
const char* plat_getenv(const char* name) {
    auto it = sim.env.find(name);
    return it == sim.env.end() ? nullptr : it->second.c_str();
}
std::uint32_t plat_clock_ms() {
    if (++sim.clock_reads > MAX_CLOCK_READS)
        throw std::runtime_error("the program read the clock endlessly");
    std::uint32_t now = sim.clock;
    sim.clock += sim.clock_step;
    return now;
}
std::uint32_t plat_timer_ms() { return plat_clock_ms(); }
void plat_write_stdout(const char* text, std::uint16_t length) { sim.out.append(text, length); }
void plat_error_shown(const char* message) { sim.errors += std::string(message) + "\n"; }
void plat_exit(std::int16_t code) { throw SimExit{code}; }
void* plat_alloc(std::uint16_t bytes) {
    if (++sim.allocations == 1) sim.screen_at_first_alloc = sim_screen();
    if (sim.allocations == sim.fail_allocation) return nullptr;
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    sim.live_blocks.insert(block);
    return block;
}
void plat_free(void* block) {
    if (block == nullptr) return;
    if (sim.live_blocks.erase(block) == 0)
        throw std::logic_error("plat_free of a block that is not allocated");
    std::free(block);
}

namespace {
struct SimFile {
    std::string data;
    std::size_t at = 0;
    bool open = false;
    bool by_lines = false;   // standard input: a line a read
    int codepage = 0;   // named by a codepage line; 0: none yet
};
std::vector<SimFile> open_files;
}  // namespace

std::int16_t plat_file_open(const char* path) {
    sim.opened.push_back(path);
    auto it = sim.files.find(path);
    if (it == sim.files.end()) return -1;
    open_files.push_back({it->second, 0, true, false, 0});
    return static_cast<std::int16_t>(open_files.size() - 1);
}
std::int16_t plat_file_stdin(bool) {
    if (!sim.stdin_redirected) return -1;
    open_files.push_back({sim.stdin_text, 0, true, true, 0});
    return static_cast<std::int16_t>(open_files.size() - 1);
}
std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    SimFile& f = open_files.at(handle);
    if (!f.open) throw std::logic_error("read of a closed file");
    std::size_t n = std::min<std::size_t>(bytes, f.data.size() - f.at);
    if (f.by_lines) {
        sim.stdin_screens.push_back(sim_screen());
        std::size_t end = f.data.find('\n', f.at);
        if (end != std::string::npos) n = std::min(n, end + 1 - f.at);
    }
    std::memcpy(to, f.data.data() + f.at, n);
    f.at += n;
    return static_cast<std::int16_t>(n);
}
void plat_file_close(std::int16_t handle) { open_files.at(handle).open = false; }
std::int16_t plat_file_codepage(std::int16_t handle, std::int16_t codepage) {
    SimFile& f = open_files.at(handle);
    sim.codepage_lines.push_back(codepage);
    if (sim.known_codepages.empty()) return CODEPAGE_PASSED_OVER;
    if (sim.known_codepages.count(codepage) == 0) return CODEPAGE_UNKNOWN;
    if (f.codepage != 0) return CODEPAGE_PASSED_OVER;
    f.codepage = codepage;
    f.at = 0;
    return CODEPAGE_READ_AGAIN;
}
// The tests see every codepage line the reader tells.
bool plat_file_codepages() { return true; }
char plat_path_list_separator() { return sim.path_sep; }
char plat_dir_separator() { return sim.dir_sep; }
bool plat_names_fold_case() { return sim.names_fold_case; }

// ---- test control ----------------------------------------------------------

void sim_reset() {
    for (void* block : sim.live_blocks) std::free(block);
    sim = SimMachine{};
    for (int i = 0; i < 2000; ++i) {
        sim.video[2 * i] = ' ';
        sim.video[2 * i + 1] = 0x07;
    }
    open_files.clear();
}

void sim_keys(std::initializer_list<int> codes) {
    for (int code : codes) sim.keys.push_back(bios_word(code));
}

void sim_mouse(std::uint8_t kind, int row, int col) {
    sim.keys.push_back(SIM_MOUSE + (kind << 16) + ((row - 1) << 8) + (col - 1));
}

void sim_type(const std::string& text) {
    for (unsigned char c : text) sim.keys.push_back(c);
}

SimResult sim_run(const std::function<void()>& entry) {
    SimResult result;
    try {
        entry();
    } catch (const SimExit& e) {
        result.exited = true;
        result.code = e.code;
    } catch (const SimOutOfKeys&) {
        result.out_of_keys = true;
    }
    return result;
}

std::string sim_text(int row, int left, int right) {
    std::string s;
    for (int col = left; col <= right; ++col) s += cp437_to_utf8(sim_char(row, col));
    return s;
}

std::string sim_attrs(int row, int left, int right) {
    static const char hex[] = "0123456789ABCDEF";
    std::string s;
    for (int col = left; col <= right; ++col) {
        if (col > left) s += ' ';
        std::uint8_t a = sim_attr(row, col);
        s += hex[a >> 4];
        s += hex[a & 15];
    }
    return s;
}

std::uint8_t sim_char(int row, int col) { return sim.video[(row - 1) * 160 + (col - 1) * 2]; }
std::uint8_t sim_attr(int row, int col) { return sim.video[(row - 1) * 160 + (col - 1) * 2 + 1]; }

void sim_put_text(int row, int col, const std::string& ascii, std::uint8_t attr) {
    for (std::size_t i = 0; i < ascii.size(); ++i) {
        int at = (row - 1) * 160 + (col - 1 + static_cast<int>(i)) * 2;
        sim.video[at] = static_cast<std::uint8_t>(ascii[i]);
        sim.video[at + 1] = attr;
    }
}

void sim_pattern() {
    for (int i = 0; i < 2000; ++i) {
        sim.video[2 * i] = static_cast<std::uint8_t>('!' + i % 90);
        sim.video[2 * i + 1] = static_cast<std::uint8_t>(i % 251 + 1);
    }
}

std::string sim_screen() {
    return std::string(reinterpret_cast<const char*>(sim.video), sizeof sim.video);
}

std::string sim_changes_since(const std::string& before) {
    std::string now = sim_screen(), list;
    int shown = 0;
    for (int i = 0; i < 2000 && shown < 8; ++i)
        if (now[2 * i] != before[2 * i] || now[2 * i + 1] != before[2 * i + 1]) {
            list += std::to_string(i / 80 + 1) + "," + std::to_string(i % 80 + 1) + " ";
            ++shown;
        }
    return list;
}

int sim_count(SimPortEvent::Kind kind, std::uint16_t port) {
    int n = 0;
    for (const SimPortEvent& e : sim.ports)
        if (e.kind == kind && (port == 0 || e.port == port)) ++n;
    return n;
}
