#include "terminal_session.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <langinfo.h>
#include <string>
#include <unistd.h>

#include "../common/after_exit.h"
#include "../common/canvas_place.h"
#include "../common/mono_attr.h"
#include "../common/program_style.h"
#include "../common/session_input.h"
#include "../platform.h"
#include "console_screen.h"
#include "input_stream.h"
#include "key_decoder.h"
#include "term_caps.h"
#include "tty.h"

namespace {

constexpr int REPORT_WAIT_MS = 200;   // the terminal's answer to a query
// A click's release, after the press that ended a wait: it comes at once
// from a terminal at hand, later over a slow link.
constexpr int RELEASE_WAIT_MS = 300;
constexpr char ENTER_ALTERNATE[] = "\x1b[?1049h";
constexpr char LEAVE_ALTERNATE[] = "\x1b[?1049l";
constexpr char NO_WRAP[] = "\x1b[?7l";
// Clicks and the wheel (1000), reported in the SGR form (1006).
constexpr char MOUSE_ON[] = "\x1b[?1000h\x1b[?1006h";
constexpr char MOUSE_OFF[] = "\x1b[?1006l\x1b[?1000l";

TermView view;         // the screen in use
TermView normal_view;  // the normal screen's, while a window is on the alternate one
std::uint8_t cells_at_switch[CANVAS_BYTES];
std::uint16_t glyphs_at_switch[CANVAS_CELLS];
LocaleText locale_text;  // the locale's character set, when it is not UTF-8
bool on_alternate = false;
bool utf8_input = true;

InputStream input;

bool mouse_wanted = false;  // the program's wish
bool mouse_usable = true;   // not under a terminal that holds Esc back for it
bool mouse_shown = false;   // what the terminal was last told
bool release_owed = false;  // a press came, its release not yet

// Where the terminal's cursor stood at the start (0-based), and the canvas
// cell that stands for it.
int start_row = 0, start_col = 0;
// The terminal did not tell where its cursor stood: it keeps that place
// itself (save cursor), and gives it back for the start cell.
bool start_saved = false;

// Set-up bytes that wait to go out with the first frame.
std::string setup_bytes;

// Colours, wrapping, the screen and the cursor as the terminal had them.
std::string restore_bytes(bool show_cursor = true) {
    std::string s = "\x1b[0m\x1b[?7h";
    if (mouse_shown) s += MOUSE_OFF;
    if (on_alternate) s += LEAVE_ALTERNATE;
    return show_cursor ? s + "\x1b[?25h" : s;
}

// The cursor to where it stood when the console's screen was saved.
std::string console_cursor_bytes() {
    int row, col;
    console_screen_cursor(&row, &col);
    return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

// What a signal that ends or stops the program writes: the terminal as it
// was, and on the normal screen the cursor back at its start, where the
// shell goes on writing. The handler puts a saved console screen back
// after these bytes.
std::string signal_restore_bytes() {
    std::string s = restore_bytes(false);
    if (on_alternate && console_screen_saved()) s += console_cursor_bytes();
    if (!program_style.alternate_screen) {
        if (start_saved)
            s += "\x1b" "8";  // restore cursor
        else
            s += "\x1b[" + std::to_string(start_row + 1) + ";" + std::to_string(start_col + 1) + "H";
    }
    return s + "\x1b[?25h";
}

// The canvas follows what is drawn on it (every cell but black blanks): a
// menu or a box is whole on a terminal smaller than 80 x 25 whenever it
// fits. It moves only when the drawing does not fit where it stands, so it
// stays put while a menu is open, and on the common 80 x 24 it stays at
// the top. On the alternate screen, which the program owns, it may move at
// any frame; on the normal screen, whose text is the shell's, only before
// its first frame there (and after a resize), since the drawing a move
// leaves behind could not be taken away. True when it moved.
bool canvas_moved = false;  // by a look at what is shown, before its frame
bool normal_frame_out = false;  // a frame on the normal screen has gone out
bool follow_drawing() {
    if (!on_alternate && normal_frame_out) return false;
    if (view.rows >= CANVAS_ROWS && view.cols >= CANVAS_COLS) return false;
    CanvasOrigin placed =
        follow_drawn({view.origin_row, view.origin_col}, view.rows, view.cols, drawn_area(canvas.cells));
    if (placed.row == view.origin_row && placed.col == view.origin_col) return false;
    view.origin_row = placed.row;
    view.origin_col = placed.col;
    return true;
}

void place_canvas() {
    int rows = CANVAS_ROWS, cols = CANVAS_COLS;
    tty_size(&rows, &cols);
    view.rows = rows;
    view.cols = cols;
    bool centred = program_style.alternate_screen;
    view.origin_row = canvas_origin(rows, CANVAS_ROWS, centred);
    view.origin_col = canvas_origin(cols, CANVAS_COLS, centred);
    follow_drawing();
}

// The locale's character set: UTF-8 (true); else the view writes what
// the set has through iconv, or ASCII stand-ins where the set is ASCII or
// iconv does not know it.
bool locale_is_utf8() {
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0) return true;
    bool ascii = codeset == nullptr || std::strcmp(codeset, "ANSI_X3.4-1968") == 0 ||
                 std::strcmp(codeset, "ASCII") == 0 || std::strcmp(codeset, "US-ASCII") == 0;
    if (!ascii && locale_text_open(locale_text, codeset)) view.locale = &locale_text;
    return false;
}

// Leaving the alternate screen gives back the main screen as it was, so
// what was drawn on the alternate one need not be taken away first. The
// Linux console has no alternate screen (its TERM has no such capability):
// there the screen saved from the console's vcsa device goes back, or,
// where none could be saved, the cells under the windows are drawn again
// before the exit.
bool leaving_restores_screen() {
    const char* term = std::getenv("TERM");
    bool linux_console = term != nullptr && std::strncmp(term, "linux", 5) == 0 &&
                         (term[5] == '\0' || term[5] == '-');
    return on_alternate && (!linux_console || console_screen_saved());
}

// On a console whose screen was saved at the switch to the alternate
// screen: the cells back, after what out holds (which goes out first), and
// the cursor where it stood then. False, with out untouched, elsewhere.
bool put_console_back(std::string& out) {
    if (!console_screen_saved()) return false;
    out += console_cursor_bytes();
    tty_write(out);
    out.clear();
    console_screen_put_back();
    console_screen_release();
    return true;
}

bool colorterm_is_truecolor() {
    const char* c = std::getenv("COLORTERM");
    return c != nullptr && (std::strcmp(c, "truecolor") == 0 || std::strcmp(c, "24bit") == 0);
}

// The alternate screen, cleared to black; the whole canvas is drawn on it.
// A Linux console, which has none, keeps its screen in the program instead
// where its vcsa device lets it.
void show_alternate(std::string& out) {
    out += ENTER_ALTERNATE;
    on_alternate = true;
    console_screen_save(tty_console(), view.rows, view.cols);
    view.attr = -1;
    view.cursor_row = view.cursor_col = -1;
    render_clear(view, out);
    for (bool& t : view.touched) t = true;
    tty_set_restore(signal_restore_bytes());
}

// Asks the terminal a question; false when it does not answer in time.
// Keys typed meanwhile are dropped.
bool ask_terminal(const char* query, DecodedInput::Kind answer_kind, DecodedInput* answer) {
    tty_write(query);
    std::uint32_t deadline = tty_now_ms() + REPORT_WAIT_MS;
    bool waited_on = false;
    std::string bytes;  // the start of a sequence, once keys are dropped
    for (;;) {
        std::uint32_t now = tty_now_ms();
        if (now >= deadline) {
            // An answer still coming in (over a slow line) gets one more
            // wait, so that its rest does not arrive as keys.
            if (bytes.empty() || waited_on) return false;
            waited_on = true;
            deadline = now + REPORT_WAIT_MS;
        }
        char b;
        TtyEvent e = tty_wait(static_cast<int>(deadline - now), &b);
        if (e == TtyEvent::HANGUP) return false;
        if (e == TtyEvent::RESIZE || e == TtyEvent::CONTINUED) place_canvas();  // nothing drawn yet
        if (e != TtyEvent::BYTE) continue;
        bytes += b;
        while (!bytes.empty()) {
            DecodedInput d = decode_key(bytes.data(), bytes.size(), true, utf8_input);
            if (d.kind == DecodedInput::NEED_MORE) break;
            bytes.erase(0, static_cast<std::size_t>(d.used));
            if (d.kind == answer_kind) {
                *answer = d;
                return true;
            }
        }
    }
}

// Where the terminal's cursor is; false, with the start at the top left,
// when it does not answer in time.
bool read_start_cursor() {
    DecodedInput d;
    if (!ask_terminal("\x1b[6n", DecodedInput::CURSOR_REPORT, &d) || d.row < 1 || d.col < 1)
        return false;
    start_row = d.row - 1;
    start_col = d.col - 1;
    return true;
}

// GNU screen, while a window has mouse reporting on (any of its modes),
// holds a lone Esc back until the next byte comes, so Esc seems dead and
// the key after it arrives with it. Its windows carry STY, which a
// terminal started inside one inherits too: screen itself tells by its
// secondary device attributes, whose first number is 83 ("S").
bool under_gnu_screen() {
    const char* sty = std::getenv("STY");
    if (sty == nullptr || sty[0] == '\0') return false;
    constexpr int GNU_SCREEN = 83;
    DecodedInput d;
    return ask_terminal("\x1b[>c", DecodedInput::DEVICE_ATTRIBUTES, &d) && d.row == GNU_SCREEN;
}

// The canvas cell the program's cursor stands on, except that the cell
// that stands for the cursor's start means the start itself (which may lie
// outside the canvas on a larger terminal).
void cursor_target(int* row, int* col) {
    *row = canvas.cursor_row;
    *col = canvas.cursor_col;
    if (program_style.alternate_screen || on_alternate) return;
    if (*row == start_cell(start_row, CANVAS_ROWS) && *col == start_cell(start_col, CANVAS_COLS)) {
        *row = start_row - view.origin_row;
        *col = start_col - view.origin_col;
    }
}

// The terminal's cursor to the program's, shown or hidden.
void put_cursor(bool visible, std::string& out) {
    bool on_start = canvas.cursor_row == 0 && canvas.cursor_col == 0;
    if (start_saved && !on_alternate && on_start && visible) {
        // Once back there, the terminal's cursor is left where it is.
        if (view.cursor_row >= 0 || view.cursor_col >= 0) {
            out += "\x1b" "8";  // restore cursor, and the colours saved with it
            view.cursor_row = view.cursor_col = -1;
            view.attr = -1;
        }
        if (!view.cursor_visible) out += "\x1b[?25h";
        view.cursor_visible = true;
        return;
    }
    int row, col;
    cursor_target(&row, &col);
    render_cursor(view, row, col, visible, out);
}

// A report while the program listens, on a cell of the canvas.
void take_mouse(const DecodedInput& d) {
    int row = d.row - 1 - view.origin_row, col = d.col - 1 - view.origin_col;
    if (!mouse_wanted || !mouse_shown || row < 0 || row >= CANVAS_ROWS || col < 0 || col >= CANVAS_COLS)
        return;
    session_queue_mouse({static_cast<std::uint8_t>(d.bios), static_cast<std::uint8_t>(row),
                         static_cast<std::uint8_t>(col)});
}

// What the input has made of its bytes: keys, clicks and the wheel; the
// answers to queries come only while one waits for them.
void take_events() {
    for (; !input.events.empty(); input.events.pop_front()) {
        const DecodedInput& d = input.events.front().what;
        if (d.kind == DecodedInput::KEY) session_queue_key(d.bios, d.code_point);
        if (d.kind == DecodedInput::MOUSE_RELEASE) release_owed = false;
        if (d.kind != DecodedInput::MOUSE) continue;
        if (d.bios == MOUSE_CLICK) release_owed = true;
        take_mouse(d);
    }
}

// The terminal has gone (its window closed, its line dropped): what had
// arrived is taken as it stands, before the hang-up's Esc.
void take_hang_up() {
    input_flush(input);
    take_events();
    session_hang_up();
}

// A resize or a continue that came while a frame was being written: the
// next key wait handles it.
TtyEvent held_event = TtyEvent::TIMEOUT;

// The press that ended a wait has its release on the way (a terminal
// sends both at once for a quick click). It is taken before the terminal
// stops reporting: after that it would reach the shell as text. Keys that
// come meanwhile stay; a report left unfinished is dropped.
void await_release() {
    std::uint32_t deadline = tty_now_ms() + RELEASE_WAIT_MS;
    while (release_owed && !session_hung_up() && held_event == TtyEvent::TIMEOUT) {
        int left = static_cast<int>(deadline - tty_now_ms());
        if (left <= 0) break;
        char b;
        TtyEvent e = tty_wait(left, &b);
        if (e == TtyEvent::BYTE) input_feed(input, b, tty_now_ms());
        if (e == TtyEvent::HANGUP) take_hang_up();
        if (e == TtyEvent::RESIZE || e == TtyEvent::CONTINUED) held_event = e;
        take_events();
    }
    release_owed = false;
    input_drop_sequence(input);
}

// The terminal's mouse mode to the program's wish; the restore bytes,
// which a signal writes, follow it.
void sync_mouse(std::string& out) {
    if (mouse_wanted == mouse_shown) return;
    if (!mouse_wanted) await_release();
    out += mouse_wanted ? MOUSE_ON : MOUSE_OFF;
    mouse_shown = mouse_wanted;
    if (!mouse_shown) session_drop_mouse();
    tty_set_restore(signal_restore_bytes());
}

void write_frame(std::string& out) {
    out += setup_bytes;
    setup_bytes.clear();
    sync_mouse(out);
    bool moved = follow_drawing() || canvas_moved;
    canvas_moved = false;
    if (!on_alternate) normal_frame_out = true;
    if (moved && on_alternate) {
        // Everything shown moves: the terminal is cleared and drawn anew.
        view.cursor_row = view.cursor_col = -1;
        render_clear(view, out);
    }
    render_changes(view, canvas.cells, canvas.glyphs, out);
    put_cursor((canvas.cursor_start & CURSOR_OFF) == 0, out);
}

void redraw_after_resize() {
    place_canvas();
    std::string out;
    view.cursor_row = view.cursor_col = -1;
    if (on_alternate) {
        render_clear(view, out);
    } else {
        for (bool& k : view.known) k = false;  // the terminal may have moved its text
        normal_frame_out = false;
    }
    write_frame(out);
    tty_write(out);
}

// Back after a stop, which left the display as the shell had it: no-wrap
// and the alternate screen again, then all drawn anew.
void redraw_after_continue() {
    std::string out = NO_WRAP;
    if (on_alternate) out += ENTER_ALTERNATE;
    tty_write(out);
    mouse_shown = false;  // the stop turned it off; the frame turns it on again
    view.attr = -1;
    view.cursor_visible = true;  // the restore bytes showed it
    redraw_after_resize();
}

}  // namespace

bool session_utf8() { return utf8_input; }  // as the locale says
const char* session_line_end() { return "\n"; }

bool session_monochrome() { return view.mono; }

bool session_cell_shown(int row, int col) {
    canvas_moved = follow_drawing() || canvas_moved;
    int r = row + view.origin_row, c = col + view.origin_col;
    return r >= 0 && r < view.rows && c >= 0 && c < view.cols;
}

bool session_start() {
    if (!tty_open()) return false;
    utf8_input = locale_is_utf8();
    input.utf8 = utf8_input;
    view.utf8 = utf8_input;
    view.truecolor = colorterm_is_truecolor();
    view.mono = monochrome_asked(std::getenv("NO_COLOR"));
    const char* term = std::getenv("TERM");
    view.bce = term_erases_in_colour(term);
    view.erase_chars = !term_is_gnu_screen(term, std::getenv("STY"));
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        canvas.cells[2 * i] = ' ';
        canvas.cells[2 * i + 1] = 0x07;
    }
    place_canvas();
    mouse_usable = !under_gnu_screen();
    std::string out = NO_WRAP;
    if (program_style.alternate_screen) {
        // The alternate screen starts with the cursor hidden; the exit
        // shows it again.
        show_alternate(out);
        out += "\x1b[?25l";
        view.cursor_visible = false;
        canvas.cursor_start = CURSOR_OFF;
        canvas.cursor_end = 0;
    } else {
        // Without an answer the terminal's cursor may be anywhere: the
        // first move is then an absolute one.
        bool answered = read_start_cursor();
        view.cursor_row = answered ? start_row : -1;
        view.cursor_col = answered ? start_col : -1;
        if (!answered) {
            tty_write("\x1b" "7");  // save cursor: nothing has moved it yet
            start_saved = true;
        }
        canvas.cursor_row = static_cast<std::uint8_t>(start_cell(start_row, CANVAS_ROWS));
        canvas.cursor_col = static_cast<std::uint8_t>(start_cell(start_col, CANVAS_COLS));
    }
    tty_set_restore(signal_restore_bytes());
    setup_bytes = out;
    return true;
}

void canvas_touched(std::uint16_t offset, std::uint32_t bytes) {
    if (bytes == 0) return;
    std::uint32_t last = (offset + bytes - 1) / 2;
    for (std::uint32_t cell = offset / 2u; cell <= last && cell < CANVAS_CELLS; ++cell)
        view.touched[cell] = true;
}

void canvas_saving_cells() {
    if (on_alternate) return;
    normal_view = view;
    std::memcpy(cells_at_switch, canvas.cells, sizeof cells_at_switch);
    std::memcpy(glyphs_at_switch, canvas.glyphs, sizeof glyphs_at_switch);
    std::string out;
    show_alternate(out);
    tty_write(out);
}

void session_present() {
    std::string out;
    write_frame(out);
    if (!out.empty()) tty_write(out);
}

bool session_await_key(int timeout_ms) {
    std::uint32_t start = tty_now_ms();
    for (;;) {
        input_expire(input, tty_now_ms());  // nothing followed in time: as they stand
        take_events();
        if (session_key_queued()) return true;
        if (session_hung_up() || (timeout_ms >= 0 && session_mouse_queued())) return false;
        int elapsed = static_cast<int>(tty_now_ms() - start);
        int wait = timeout_ms < 0 ? -1 : (elapsed < timeout_ms ? timeout_ms - elapsed : 0);
        int input_left = input_wait_ms(input, tty_now_ms());
        if (input_left >= 0 && (wait < 0 || input_left < wait)) wait = input_left;
        char b;
        TtyEvent e = held_event;
        held_event = TtyEvent::TIMEOUT;
        if (e == TtyEvent::TIMEOUT) e = tty_wait(wait, &b);
        switch (e) {
        case TtyEvent::BYTE:
            input_feed(input, b, tty_now_ms());
            break;
        case TtyEvent::RESIZE:
            redraw_after_resize();
            break;
        case TtyEvent::CONTINUED:
            redraw_after_continue();
            break;
        case TtyEvent::HANGUP:
            take_hang_up();
            return true;
        case TtyEvent::TIMEOUT:
            if (timeout_ms >= 0 && static_cast<int>(tty_now_ms() - start) >= timeout_ms)
                return false;
            break;
        }
    }
}

// The terminal's mode follows at the next frame, so that turning it off
// and on again between two frames writes nothing; every way the program
// ends or stops turns it off.
void session_mouse(bool on) { mouse_wanted = on && mouse_usable; }
bool session_mouse_wanted() { return mouse_wanted; }

bool session_input_pending() { return !input.pending.empty() || input.skipping; }

bool session_stdout_is_display() { return isatty(STDOUT_FILENO) == 1; }

// A write to a pipe whose reader has gone raises SIGPIPE, which ends a
// program: a script that stops reading (or closes the output) ends
// nothing here, so the signal such a write raises is taken back. One sent
// from outside still restores the terminal and ends the program.
void session_stdout_write(const char* text, std::size_t length) {
    sigset_t pipe_only, old, pending;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigprocmask(SIG_BLOCK, &pipe_only, &old);
    sigpending(&pending);
    bool sent_before = sigismember(&pending, SIGPIPE) == 1;
    write_all(STDOUT_FILENO, text, length);
    sigpending(&pending);
    if (!sent_before && sigismember(&pending, SIGPIPE) == 1) {
        timespec no_wait = {0, 0};
        sigtimedwait(&pipe_only, nullptr, &no_wait);
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

// The terminal shows no error box once it is back: the line goes out.
void session_stderr_write(const char* text, std::size_t length) { write_all(STDERR_FILENO, text, length); }

void session_end(int code) {
    if (mouse_shown) await_release();
    std::string out;
    if (!program_style.alternate_screen) {
        if (on_alternate) {
            // Back to the normal screen as it was left, at the size and
            // with the cursor visibility of now.
            out += LEAVE_ALTERNATE;
            bool console_back = put_console_back(out);
            on_alternate = false;
            bool visible = view.cursor_visible;
            int rows = view.rows, cols = view.cols;
            view = normal_view;
            view.attr = -1;
            view.cursor_visible = visible;
            // The console's cursor is where the saved screen had it, which
            // need not be where the normal screen's view left it.
            if (console_back) view.cursor_row = view.cursor_col = -1;
            if (rows != view.rows || cols != view.cols) {
                place_canvas();
                view.cursor_row = view.cursor_col = -1;
                for (bool& k : view.known) k = false;
            }
            for (int i = 0; i < CANVAS_CELLS; ++i)
                if (std::memcmp(canvas.cells + 2 * i, cells_at_switch + 2 * i, 2) != 0 ||
                    canvas.glyphs[i] != glyphs_at_switch[i])
                    view.touched[i] = true;
        }
        write_frame(out);
        put_cursor(true, out);
    } else if (leaving_restores_screen()) {
        out += setup_bytes;  // left only when no frame went out; none is needed now
    } else {
        write_frame(out);
    }
    out += restore_bytes(!view.cursor_visible);
    put_console_back(out);
    tty_set_restore("");
    tty_write(out);
    tty_close();
    // The terminal is back: a closed standard output does not change the
    // exit status now.
    std::signal(SIGPIPE, SIG_IGN);
    after_exit_write();
    std::exit(code & 0xFF);
}
