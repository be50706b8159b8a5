/*
 * Runs the program in the test's own process, answering its platform calls from the host record
 * and leaving the screen on the canvas for the test to inspect. A test calls host_reset, fills in
 * files, arguments and keys, calls host_run, then reads the cells back. Exits and missing keys
 * travel as exceptions out of program_main to host_run, which turns them into a result. File bytes
 * go through the Unicode file layer on their way to the program, so code pages are converted as
 * they are read.
 */
#include "host_machine.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <stdexcept>

#include "../../platform/common/cp437.h"
#include "../../platform/common/unicode_file.h"
#include "../../platform/common/unicode_text.h"
#include "../../platform/platform.h"
#include "../../platform/posix/key_decoder.h"

HostMachine host;

namespace {

// Thrown when the program wants a key and none is queued; host_run catches it and returns -1.
struct OutOfKeys {};

// The code point of the key read last. plat_read_key sets it, and plat_key_fold and plat_key_text
// answer from it, so they must be called after the read they ask about.
std::uint32_t last_key_point;
// Every block handed out by plat_alloc and not yet freed.
std::set<void*> blocks;

// A run stopped for want of a key leaves its windows allocated; they are
// freed at the next reset, and the last run's at exit.
struct FreeLeftBlocks {
    // The object is defined after the set, so it is destroyed first and the set still exists here.
    ~FreeLeftBlocks() {
        for (void* block : blocks) std::free(block);
        blocks.clear();
    }
} free_left_blocks;

// The raw bytes and the read position in them serve read_raw; text is what the program reads from,
// filled on the first read.
struct OpenFile {
    std::string bytes;
    std::size_t at = 0;
    UnicodeFile text;
    bool loaded = false;
};
// A handle is an index into this list. Closing removes nothing, so a handle keeps its meaning
// until host_reset.
std::vector<OpenFile> open_files;

// Gives at most what is left, and 0 at the end: a file of 10 bytes asked for 8 at a time gives 8,
// 2, then 0.
std::int16_t read_raw(std::int16_t handle, void* to, std::uint16_t bytes) {
    OpenFile& f = open_files.at(static_cast<std::size_t>(handle));
    std::size_t n = std::min<std::size_t>(bytes, f.bytes.size() - f.at);
    std::memcpy(to, f.bytes.data() + f.at, n);
    f.at += n;
    return static_cast<std::int16_t>(n);
}

}  // namespace

void canvas_touched(std::uint16_t, std::uint32_t) {}
void canvas_saving_cells() {}

bool plat_monochrome() { return false; }
// Throws instead of answering false, so a program that polls for a key ends its run and does not
// loop forever.
bool plat_key_waiting() {
    if (host.keys.empty()) throw OutOfKeys();
    return true;
}
std::uint16_t plat_read_key() {
    if (host.keys.empty()) throw OutOfKeys();
    std::string k = host.keys.front();
    host.keys.pop_front();
    DecodedInput d = decode_key(k.data(), k.size(), false, true);
    last_key_point = d.code_point;
    // Input that decodes to something other than a key is used up and reported as 0.
    return d.kind == DecodedInput::KEY ? d.bios : 0;
}
std::uint32_t plat_key_fold() {
    char utf8[4];
    return last_key_point == 0 ? 0 : plat_glyph_fold(utf8, static_cast<std::uint16_t>(utf8_encode(last_key_point, utf8)));
}
// No key is typed ahead: the start-up flush drops none of the queued ones.
std::uint16_t plat_key_text(char* to) {
    // The caller's buffer needs room for the longest UTF-8 character and the NUL, five bytes.
    std::uint16_t n = static_cast<std::uint16_t>(utf8_encode(last_key_point, to));
    to[n] = '\0';
    return n;
}
bool plat_console_ready() { return false; }
void plat_set_break_handler(void (*)()) {}
void plat_mouse_wait(bool) {}
bool plat_mouse_read(PlatMouse*) { return false; }

std::int16_t plat_argc() { return static_cast<std::int16_t>(host.args.size()); }
const char* plat_argv(std::int16_t index) { return host.args.at(static_cast<std::size_t>(index)).c_str(); }
const char* plat_getenv(const char* name) {
    auto it = host.env.find(name);
    return it == host.env.end() ? nullptr : it->second.c_str();
}
// Both clocks share one counter that moves 1 ms a call, so a wait on the time comes to an end and
// runs repeat exactly.
std::uint32_t plat_clock_ms() { return host.clock++; }
std::uint32_t plat_timer_ms() { return host.clock++; }
void plat_write_stdout(const char*, std::uint16_t) {}
void plat_write_answer(const char*, const char*) {}
bool plat_answer_holds(const char*, std::uint16_t) { return true; }
// The canvas is the whole display here.
bool plat_cell_shown(std::uint8_t, std::uint8_t) { return true; }
void plat_error_shown(const char* message) { host.errors += std::string(message) + "\n"; }
void plat_exit(std::int16_t code) { throw HostExit{code}; }
void* plat_alloc(std::uint16_t bytes) {
    // A request for 0 bytes still allocates one, since malloc(0) may return null.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    blocks.insert(block);
    return block;
}
void plat_free(void* block) {
    if (block == nullptr) return;
    // Catches a second free as well as a foreign pointer. host_run does not catch this exception,
    // so it reaches the test.
    if (blocks.erase(block) == 0) throw std::logic_error("plat_free of a block that is not allocated");
    std::free(block);
}

std::int16_t plat_file_open(const char* path) {
    auto it = host.files.find(path);
    if (it == host.files.end()) return -1;
    OpenFile f;
    f.bytes = it->second;
    open_files.push_back(f);
    return static_cast<std::int16_t>(open_files.size() - 1);
}
std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    OpenFile& f = open_files.at(static_cast<std::size_t>(handle));
    // Conversion waits for the first read and happens once per open. It pulls the raw bytes
    // through read_raw by the same handle; the fallback code page is KORVEN_CODEPAGE's number, or
    // 437 when that is unset.
    if (!f.loaded) {
        const char* named = plat_getenv("KORVEN_CODEPAGE");
        unicode_file_load(f.text, read_raw, handle, named != nullptr ? std::atoi(named) : 437);
        f.loaded = true;
    }
    return unicode_file_read(f.text, to, bytes);
}
std::int16_t plat_file_codepage(std::int16_t handle, std::int16_t codepage) {
    return unicode_file_codepage(open_files.at(static_cast<std::size_t>(handle)).text, codepage);
}
bool plat_file_codepages() { return true; }
void plat_file_close(std::int16_t) {}
std::int16_t plat_file_stdin(bool) { return -1; }
char plat_path_list_separator() { return ':'; }
char plat_dir_separator() { return '/'; }
bool plat_names_fold_case() { return false; }

void host_reset() {
    for (void* block : blocks) std::free(block);
    blocks.clear();
    // Replaces the whole record, so a test must queue its keys and files after the reset, not
    // before.
    host = HostMachine{};
    open_files.clear();
    plat_set_video_mode(3);
    plat_set_cursor_type(6, 7);
    plat_set_cursor_pos(0, 0);
}

int host_run() {
    try {
        program_main();
    } catch (const HostExit& e) {
        return e.code;
    } catch (const OutOfKeys&) {
    }
    return -1;
}

std::string host_text(int row, int left, int right) {
    std::string s;
    for (int col = left; col <= right; ++col) {
        std::uint16_t g = host_glyph(row, col);
        // The right half is skipped because its left half already gave the whole glyph. A cell
        // with glyph number 0 holds a plain code page 437 character.
        if (glyph_is_tail(g)) continue;
        s += g != 0 ? glyph_utf8(g) : cp437_to_utf8(canvas.cells[((row - 1) * CANVAS_COLS + col - 1) * 2]);
    }
    return s;
}

std::uint8_t host_attr(int row, int col) { return canvas.cells[((row - 1) * CANVAS_COLS + col - 1) * 2 + 1]; }

std::uint16_t host_glyph(int row, int col) { return canvas.glyphs[(row - 1) * CANVAS_COLS + col - 1]; }

// Checks pairs from both sides: a wide glyph needs its own number with GLYPH_TAIL set in the next
// cell, and a tail needs that wide glyph just before it. The column tests come first, so a pair
// cannot span two rows and the neighbour's index stays inside the canvas.
bool host_pairs_whole() {
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        std::uint16_t g = canvas.glyphs[i];
        bool wide = g != 0 && !glyph_is_tail(g) && glyph_cells(g) == 2;
        bool last_col = i % CANVAS_COLS == CANVAS_COLS - 1;
        if (wide && (last_col || canvas.glyphs[i + 1] != (g | GLYPH_TAIL))) return false;
        if (glyph_is_tail(g) && (i % CANVAS_COLS == 0 || (canvas.glyphs[i - 1] | GLYPH_TAIL) != g ||
                                 glyph_cells(canvas.glyphs[i - 1]) != 2))
            return false;
    }
    return true;
}
