// platform.h on a terminal: video memory and the BIOS cursor are the
// canvas, the keyboard is the terminal's input, and the rest is POSIX.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/cp437.h"
#include "../platform.h"
#include "program_style.h"
#include "terminal_session.h"
#include "tty.h"

namespace {

constexpr std::uint8_t TEXT_MODE = 3;        // 80 x 25 colour text
constexpr std::uint8_t VGA_PRESENT = 0x00;   // BL after INT 10h 12h: not 10h
constexpr std::uint8_t CGA_MODE_TEXT80 = 0x29;
constexpr int KEY_POLL_MS = 50;              // one wait of kbd_getkey's loop

int console_scan = -1;  // the second read of a key without a character

// The part of a store that lies inside the canvas.
std::uint32_t inside(std::uint16_t offset, std::uint32_t bytes) {
    if (offset >= CANVAS_BYTES) return 0;
    std::uint32_t room = static_cast<std::uint32_t>(CANVAS_BYTES - offset);
    return bytes < room ? bytes : room;
}

std::uint16_t cursor_offset() { return static_cast<std::uint16_t>(canvas.cursor_row * 160 + canvas.cursor_col * 2); }

void write_fd(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

}  // namespace

// ---- Video BIOS ------------------------------------------------------------

std::uint8_t plat_get_video_mode() { return TEXT_MODE; }
void plat_set_video_mode(std::uint8_t) {
    // Setting a mode clears the screen.
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        canvas.cells[2 * i] = ' ';
        canvas.cells[2 * i + 1] = 0x07;
    }
    session_touch(0, CANVAS_BYTES);
}
void plat_select_page(std::uint8_t) {}
std::uint8_t plat_ega_info() { return VGA_PRESENT; }
void plat_set_cursor_type(std::uint8_t start, std::uint8_t end) {
    canvas.cursor_start = start;
    canvas.cursor_end = end;
}
void plat_set_cursor_pos(std::uint8_t row, std::uint8_t col) {
    canvas.cursor_row = row < CANVAS_ROWS ? row : CANVAS_ROWS - 1;
    canvas.cursor_col = col < CANVAS_COLS ? col : CANVAS_COLS - 1;
}
void plat_get_cursor(std::uint8_t* row, std::uint8_t* col, std::uint8_t* start, std::uint8_t* end) {
    *row = canvas.cursor_row;
    *col = canvas.cursor_col;
    *start = canvas.cursor_start;
    *end = canvas.cursor_end;
}
std::uint16_t plat_read_char_attr() {
    std::uint16_t at = cursor_offset();
    return static_cast<std::uint16_t>(canvas.cells[at] | (canvas.cells[at + 1] << 8));
}
void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
    std::uint16_t at = cursor_offset();
    std::uint32_t bytes = inside(at, count * 2u);
    for (std::uint32_t i = 0; i < bytes; i += 2) {
        canvas.cells[at + i] = ch;
        canvas.cells[at + i + 1] = attr;
    }
    session_touch(at, bytes);
}
// The area outside the canvas is the terminal's own, black.
void plat_set_border(std::uint8_t) {}
bool plat_monochrome() { return session_monochrome(); }

// ---- Ports, BIOS data, interrupts: nothing behind them here ----------------

std::uint8_t plat_in_port(std::uint16_t) { return 0; }
void plat_out_port(std::uint16_t, std::uint8_t) {}
std::uint8_t plat_bios_crt_mode() { return CGA_MODE_TEXT80; }
void plat_interrupts_off() {}
void plat_interrupts_on() {}

// ---- Video buffer ----------------------------------------------------------

void plat_video_fill(std::uint16_t, std::uint16_t offset, std::uint16_t word, std::uint16_t count) {
    std::uint32_t bytes = inside(offset, count * 2u) & ~1u;
    for (std::uint32_t i = 0; i < bytes; i += 2) {
        canvas.cells[offset + i] = static_cast<std::uint8_t>(word & 0xFF);
        canvas.cells[offset + i + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    session_touch(offset, bytes);
}
void plat_video_paint(std::uint16_t, std::uint16_t offset, std::uint8_t attr, std::uint16_t count) {
    std::uint32_t bytes = inside(offset, count * 2u) & ~1u;
    for (std::uint32_t i = 0; i < bytes; i += 2) canvas.cells[offset + i + 1] = attr;
    session_touch(offset, bytes);
}
void plat_video_read(std::uint16_t, std::uint16_t offset, void* to, std::uint16_t bytes) {
    session_saving_cells();
    std::uint32_t n = inside(offset, bytes);
    if (n > 0) std::memcpy(to, canvas.cells + offset, n);
}
void plat_video_write(std::uint16_t, std::uint16_t offset, const void* from, std::uint16_t bytes) {
    std::uint32_t n = inside(offset, bytes);
    if (n > 0) std::memcpy(canvas.cells + offset, from, n);
    session_touch(offset, n);
}
void plat_video_poke(std::uint16_t, std::uint16_t offset, std::uint8_t byte) {
    if (inside(offset, 1) == 0) return;
    canvas.cells[offset] = byte;
    session_touch(offset, 1);
}

// ---- Keyboard: each wait shows the frame first -----------------------------

// A terminal that has gone gives the program one Esc. A program that waits
// for a key after it (Esc was no way out where it stood) would wait for
// ever: the run ends there, with 0, as after Esc.
bool plat_key_waiting() {
    session_present();
    if (session_await_key(KEY_POLL_MS)) return true;
    if (session_hung_up()) session_end(0);
    return false;
}
std::uint16_t plat_read_key() {
    session_present();
    if (!session_await_key(-1)) session_end(0);  // only a terminal that has gone
    return session_take_key();
}
// A poll does not wait, so it shows no frame: the next wait or the exit
// does (and korven's exit, leaving the alternate screen, needs none).
bool plat_console_ready() {
    if (console_scan >= 0) return true;
    return session_await_key(0) || session_input_pending();
}
std::uint8_t plat_console_read() {
    if (console_scan >= 0) {
        std::uint8_t scan = static_cast<std::uint8_t>(console_scan);
        console_scan = -1;
        return scan;
    }
    std::uint16_t key = plat_read_key();
    std::uint8_t ch = static_cast<std::uint8_t>(key & 0xFF);
    if (ch == 0) console_scan = key >> 8;
    return ch;
}
// The mouse mode reaches the terminal with the frame that the key wait
// shows anyway.
void plat_mouse_wait(bool on) { session_mouse(on); }
bool plat_mouse_read(PlatMouse* event) {
    return session_take_mouse(&event->kind, &event->row, &event->col);
}
// Ctrl-C arrives as a key (the terminal's signal keys are off), so there
// is no break to handle.
void plat_set_break_handler(void (*)()) {}

// ---- Process ---------------------------------------------------------------

const char* plat_getenv(const char* name) { return std::getenv(name); }

// The waits with a deadline sleep in plat_key_waiting: no nap here.
std::uint32_t plat_timer_ms() { return tty_now_ms(); }

// A pause reads the clock in a loop: show the frame, and sleep a little
// so the loop does not take the processor.
std::uint32_t plat_clock_ms() {
    static const std::uint32_t start = tty_now_ms();
    session_present();
    timespec nap = {0, 1000000};
    nanosleep(&nap, nullptr);
    return tty_now_ms() - start;
}
// On a terminal, a beep sounds at once; other text (the out-of-memory
// message) waits for the end of the run, when the terminal is back in its
// own mode and on its main screen, where it stays readable.
void plat_write_stdout(const char* text, std::uint16_t length) {
    session_present();  // what was drawn before shows before a beep
    if (!isatty(STDOUT_FILENO)) {
        write_fd(STDOUT_FILENO, text, length);
        return;
    }
    for (std::uint16_t i = 0; i < length; ++i) {
        if (text[i] == '\a')
            write_fd(STDOUT_FILENO, text + i, 1);
        else
            session_after_exit(text[i]);
    }
}

// One line for scripts and logs: the program's name, then the message,
// its code page 437 characters as the terminal's locale shows them. UTF-8
// in it (a file name as typed) stays as it is; control codes show as their
// pictures, so the line is never a terminal sequence.
void plat_error_shown(const char* message) {
    std::string line = std::string(program_style.name) + ": ";
    std::size_t length = std::strlen(message);
    for (std::size_t i = 0; i < length;) {
        std::uint8_t ch = static_cast<std::uint8_t>(message[i]);
        std::uint32_t cp;
        int n = session_utf8() ? utf8_decode(message + i, length - i, &cp) : -1;
        if (n > 1) {
            line.append(message + i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
            continue;
        }
        bool plain = ch >= 32 && ch < 127;
        if (plain)
            line += static_cast<char>(ch);
        else if (session_utf8())
            line += cp437_to_utf8(ch);
        else
            line += cp437_to_ascii(ch);
        ++i;
    }
    session_error_after_exit(line + "\n");
}
void plat_exit(std::int16_t code) { session_end(code); }
void* plat_alloc(std::uint16_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }
void plat_free(void* block) { std::free(block); }

// ---- Files -----------------------------------------------------------------

// A regular file or a pipe is a file here (a pipe as `korven <(command)`
// names it): a folder or a device is taken as one that is not there.
// Opened without waiting, so that a FIFO without a writer does not hold
// the program up; reading one finds its end at once.
std::int16_t plat_file_open(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) || fd > 32767 ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return static_cast<std::int16_t>(fd);
}
namespace {

std::int16_t read_raw(std::int16_t handle, void* to, std::uint16_t bytes) {
    for (;;) {
        ssize_t n = read(handle, to, bytes);
        if (n >= 0) return static_cast<std::int16_t>(n);
        if (errno != EINTR) return -1;
    }
}

// A file's text on its way to the program: the bytes of a character that
// a read cut off, and converted text not yet handed over.
struct FileText {
    std::string cut;
    std::string text;
};
std::map<std::int16_t, FileText> file_texts;

}  // namespace

// On a UTF-8 terminal a file's text reaches the program in code page 437,
// as it would on DOS; bytes that are not UTF-8 pass as they are.
std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    if (bytes > 32767) bytes = 32767;
    if (!session_utf8()) return read_raw(handle, to, bytes);
    FileText& f = file_texts[handle];
    while (f.text.empty()) {
        char chunk[512];
        std::int16_t n = read_raw(handle, chunk, sizeof chunk);
        if (n < 0) return -1;
        f.cut.append(chunk, static_cast<std::size_t>(n));
        f.cut.erase(0, utf8_to_cp437(f.cut.data(), f.cut.size(), n > 0, f.text));
        if (n == 0) break;
    }
    std::size_t given = f.text.size() < bytes ? f.text.size() : bytes;
    std::memcpy(to, f.text.data(), given);
    f.text.erase(0, given);
    return static_cast<std::int16_t>(given);
}
void plat_file_close(std::int16_t handle) {
    file_texts.erase(handle);
    close(handle);
}
char plat_path_list_separator() { return ':'; }
char plat_dir_separator() { return '/'; }
bool plat_names_fold_case() { return false; }
