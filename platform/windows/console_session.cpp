#include "console_session.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "../common/canvas.h"
#include "../common/after_exit.h"
#include "../common/canvas_place.h"
#include "../common/cp437.h"
#include "../common/mono_attr.h"
#include "../common/program_style.h"
#include "../common/session_input.h"
#include "../platform.h"
#include "console_glyphs.h"
#include "console_keys.h"
#include "console_mouse.h"

static_assert(CELL_LEADING == COMMON_LVB_LEADING_BYTE && CELL_TRAILING == COMMON_LVB_TRAILING_BYTE,
              "console_glyphs.h has wincon.h's marks of a wide character's halves");
static_assert(KEYSTATE_LEFT_CTRL == LEFT_CTRL_PRESSED && KEYSTATE_SHIFT == SHIFT_PRESSED &&
                  KEYSTATE_RIGHT_ALT == RIGHT_ALT_PRESSED,
              "console_keys.h has wincon.h's key state bits");

#ifndef ENABLE_VIRTUAL_TERMINAL_INPUT
#define ENABLE_VIRTUAL_TERMINAL_INPUT 0x0200
#endif
#ifndef COMMON_LVB_UNDERSCORE
#define COMMON_LVB_UNDERSCORE 0x8000
#endif

namespace {

constexpr ULONGLONG WINDOW_POLL_MS = 100;  // the longest a key wait goes without looking at the window
constexpr std::uint8_t START_SHAPE_START = 6, START_SHAPE_END = 7;  // the canvas's first cursor shape
// The input modes that would have the console edit, echo or act on keys
// before the program sees them.
constexpr DWORD COOKED_INPUT =
    ENABLE_PROCESSED_INPUT | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;

HANDLE out = INVALID_HANDLE_VALUE;
HANDLE in = INVALID_HANDLE_VALUE;
DWORD input_mode_at_start = 0;
DWORD run_input_mode = 0;  // the start's mode without the cooked input
volatile LONG input_taken = 0;  // our input mode is on; read by the control handler's thread
CONSOLE_CURSOR_INFO cursor_info_at_start;
COORD cursor_at_start;

// The console's window in its buffer, and where the canvas's top left cell
// lies there (above or left of the window on a window smaller than the
// canvas, where the menu program's canvas follows the drawing).
int win_top = 0, win_left = 0, win_rows = CANVAS_ROWS, win_cols = CANVAS_COLS;
int origin_row = 0, origin_col = 0;
bool following = false;
// The window's cells from when a following canvas was laid over it, to
// be put back.
std::vector<CHAR_INFO> window_at_start;
// The cursor's start, counted from the canvas's top left (it may lie
// beyond the canvas in a larger window), and the canvas cell that stands
// for it, as the program found it at the start.
int start_row = 0, start_col = 0;
int start_cell_row = 0, start_cell_col = 0;

// The console's cells under the canvas at the start, the same as canvas
// cells and glyphs (the canvas's first content), and what the console
// shows now, with the glyph each cell shows.
CHAR_INFO under[CANVAS_CELLS];
std::uint8_t under_cells[CANVAS_BYTES];
std::uint16_t under_glyphs[CANVAS_CELLS];
CHAR_INFO shown[CANVAS_CELLS];
std::uint16_t shown_glyphs[CANVAS_CELLS];
ConsoleKind console_kind = ConsoleKind::WINDOWS;
CONSOLE_CURSOR_INFO cursor_info_shown;
COORD cursor_shown;

std::uint16_t high_surrogate;  // the first half of a character typed as two units

bool monochrome = false;
// The mouse: reported while wanted; the left button's state of the last
// event, so that a press is told from a release.
bool mouse_wanted = false;
std::uint32_t mouse_held = 0;

// The canvas cells on the window: rows top-bottom, columns left-right.
struct CellRange {
    int top, bottom, left, right;
};
CellRange on_window() {
    auto low = [](int v) { return v > 0 ? v : 0; };
    auto high = [](int v, int limit) { return v < limit ? v : limit - 1; };
    return {low(win_top - origin_row), high(win_top + win_rows - 1 - origin_row, CANVAS_ROWS),
            low(win_left - origin_col), high(win_left + win_cols - 1 - origin_col, CANVAS_COLS)};
}

// What the console shows is not known: the next frame writes every cell.
void forget_shown() {
    for (CHAR_INFO& c : shown) {
        c.Char.UnicodeChar = 0xFFFF;
        c.Attributes = 0xFFFF;
    }
    for (std::uint16_t& g : shown_glyphs) g = 0xFFFF;
}

// Where the program has drawn: the cells it left as they were at the start
// (the console's, or blanks) count as undrawn, as blanks on black do.
DrawnArea program_drawing() {
    static std::uint8_t drawn[CANVAS_BYTES];
    for (int i = 0; i < CANVAS_BYTES; i += 2) {
        bool kept = canvas.cells[i] == under_cells[i] && canvas.cells[i + 1] == under_cells[i + 1] &&
                    canvas.glyphs[i / 2] == under_glyphs[i / 2];
        drawn[i] = kept ? ' ' : canvas.cells[i];
        drawn[i + 1] = kept ? 0x07 : canvas.cells[i + 1];
    }
    return drawn_area(drawn);
}

// A following canvas moves when what is drawn on it is not whole on the
// window where it stands, as on a terminal's alternate screen.
void follow_drawing() {
    if (!following) return;
    CanvasOrigin placed = follow_drawn({origin_row - win_top, origin_col - win_left}, win_rows, win_cols,
                                       program_drawing());
    int row = win_top + placed.row, col = win_left + placed.col;
    if (row == origin_row && col == origin_col) return;
    origin_row = row;
    origin_col = col;
    forget_shown();
}

}  // namespace

bool session_cell_shown(int row, int col) {
    follow_drawing();
    CellRange shown_part = on_window();
    return row >= shown_part.top && row <= shown_part.bottom && col >= shown_part.left &&
           col <= shown_part.right;
}

namespace {

// Each glyph's cells on this console, worked out once.
std::vector<ConsoleGlyph> console_glyphs;
std::vector<bool> glyph_known;

const ConsoleGlyph& glyph_on_console(std::uint16_t glyph) {
    glyph = static_cast<std::uint16_t>(glyph & ~GLYPH_TAIL);
    if (glyph >= console_glyphs.size()) {
        console_glyphs.resize(glyph + 1u);
        glyph_known.resize(glyph + 1u);
    }
    if (!glyph_known[glyph]) {
        const std::string& utf8 = glyph_utf8(glyph);
        console_glyphs[glyph] = console_glyph(utf8.data(), utf8.size(), glyph_cells(glyph), console_kind);
        glyph_known[glyph] = true;
    }
    return console_glyphs[glyph];
}

// Wine's console draws on a Unix terminal, a column a cell; its ntdll has
// wine_get_version, which Windows's lacks.
ConsoleKind kind_of_console() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    bool wine = ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    return wine ? ConsoleKind::UNIX_TERMINAL : ConsoleKind::WINDOWS;
}

// A canvas cell as the console shows it. A cell the program left as it
// was (or put back) is the console's own, exactly: character, wide-glyph
// halves and all attribute bits. Bit 7 of the program's attributes, which
// is blinking on the PC, would be a bright background on the console: it
// is left out, and the cell shows its colours without blinking.
// A glyph beyond code page 437 is its character (console_glyphs.h), the
// halves of a wide one marked.
CHAR_INFO console_cell(int cell) {
    const std::uint8_t* c = canvas.cells + 2 * cell;
    std::uint16_t glyph = canvas.glyphs[cell];
    if (c[0] == under_cells[2 * cell] && c[1] == under_cells[2 * cell + 1] && glyph == under_glyphs[cell])
        return under[cell];
    CHAR_INFO ci;
    ci.Char.UnicodeChar = static_cast<WCHAR>(c[0] == 0 ? ' ' : cp437_to_unicode[c[0]]);
    ci.Attributes = static_cast<WORD>(c[1] & 0x7F);
    if (glyph != 0) {
        const ConsoleGlyph& g = glyph_on_console(glyph);
        int half = glyph_is_tail(glyph) ? 1 : 0;
        ci.Char.UnicodeChar = static_cast<WCHAR>(g.unit[half]);
        ci.Attributes = static_cast<WORD>(ci.Attributes | g.marks[half]);
    }
    if (monochrome) {
        // Grey and black only: reverse video, bright text, blue text on
        // black underlined; hidden text as blanks on its background.
        int attr = mono_attr(c[1]);
        WORD marks = static_cast<WORD>(ci.Attributes & (COMMON_LVB_LEADING_BYTE | COMMON_LVB_TRAILING_BYTE));
        if (attr < 0) {
            ci.Char.UnicodeChar = ' ';
            marks = 0;
            attr = (c[1] & 0x70) == 0x70 ? 0x70 : 0x07;
        }
        ci.Attributes = static_cast<WORD>(((attr & 0x70) ? 0x70 : 0x07) | (attr & 0x08) | marks |
                                          ((attr & 0x77) == 0x01 ? COMMON_LVB_UNDERSCORE : 0));
    }
    return ci;
}

bool same_cell(const CHAR_INFO& a, const CHAR_INFO& b) {
    return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
}

// Writes the shown cells of rows top-bottom, columns left-right (canvas
// cells) to the console.
void write_cells(int top, int left, int bottom, int right) {
    SMALL_RECT region = {static_cast<SHORT>(origin_col + left), static_cast<SHORT>(origin_row + top),
                         static_cast<SHORT>(origin_col + right), static_cast<SHORT>(origin_row + bottom)};
    WriteConsoleOutputW(out, shown, COORD{CANVAS_COLS, CANVAS_ROWS},
                        COORD{static_cast<SHORT>(left), static_cast<SHORT>(top)}, &region);
}

// A glyph that is two UTF-16 units, written as text over its blank cells
// (which then take back their attributes); the cursor goes back where
// the console showed it.
void write_pair(int cell, const ConsoleGlyph& g) {
    COORD at = {static_cast<SHORT>(origin_col + cell % CANVAS_COLS), static_cast<SHORT>(origin_row + cell / CANVAS_COLS)};
    WCHAR pair[2] = {static_cast<WCHAR>(g.pair[0]), static_cast<WCHAR>(g.pair[1])};
    WORD attrs[2] = {shown[cell].Attributes, shown[cell].Attributes};
    DWORD done = 0;
    SetConsoleCursorPosition(out, at);
    WriteConsoleW(out, pair, 2, &done, nullptr);
    WriteConsoleOutputAttribute(out, attrs, glyph_cells(canvas.glyphs[cell]) == 2 ? 2 : 1, at, &done);
    SetConsoleCursorPosition(out, cursor_shown);
}

// The glyph a cell shows, as console_cell makes it.
std::uint16_t glyph_shown(int cell) {
    const std::uint8_t* c = canvas.cells + 2 * cell;
    bool hidden = monochrome && mono_attr(c[1]) < 0;
    return hidden ? 0 : canvas.glyphs[cell];
}

// A half of a wide glyph whose other half lies off the window: a blank
// stands for it, as the console can show no half.
bool cut_by_window(int cell, std::uint16_t glyph, const CellRange& shows) {
    if (glyph == 0 || glyph_cells(glyph & ~GLYPH_TAIL) != 2) return false;
    int col = cell % CANVAS_COLS;
    return glyph_is_tail(glyph) ? col == shows.left : col == shows.right;
}

// The changed cells in one write: the rectangle that holds them all; then
// the glyphs among them that are written as text.
void present_cells() {
    follow_drawing();
    CellRange shows = on_window();
    int top = CANVAS_ROWS, left = CANVAS_COLS, bottom = -1, right = -1;
    std::vector<int> pairs;
    for (int cell = 0; cell < CANVAS_CELLS; ++cell) {
        int r = cell / CANVAS_COLS, c = cell % CANVAS_COLS;
        if (r < shows.top || r > shows.bottom || c < shows.left || c > shows.right) continue;
        CHAR_INFO want = console_cell(cell);
        std::uint16_t glyph = glyph_shown(cell);
        if (cut_by_window(cell, glyph, shows)) {
            want.Char.UnicodeChar = ' ';
            want.Attributes = static_cast<WORD>(want.Attributes & ~(COMMON_LVB_LEADING_BYTE | COMMON_LVB_TRAILING_BYTE));
            glyph = 0;
        }
        if (same_cell(want, shown[cell]) && glyph == shown_glyphs[cell]) continue;
        shown[cell] = want;
        shown_glyphs[cell] = glyph;
        if (glyph != 0 && !glyph_is_tail(glyph) && glyph_on_console(glyph).as_text) pairs.push_back(cell);
        int row = cell / CANVAS_COLS, col = cell % CANVAS_COLS;
        if (row < top) top = row;
        if (row > bottom) bottom = row;
        if (col < left) left = col;
        if (col > right) right = col;
    }
    if (bottom >= 0) write_cells(top, left, bottom, right);
    for (int cell : pairs) write_pair(cell, glyph_on_console(canvas.glyphs[cell]));
}

// The canvas cell the program's cursor stands on, except that the cell
// that stands for the cursor's start means the start itself (which may lie
// outside the canvas in a larger window). Kept on the window, so that the
// console does not scroll to it.
COORD cursor_target() {
    int row = canvas.cursor_row, col = canvas.cursor_col;
    if (!program_style.alternate_screen && row == start_cell_row && col == start_cell_col) {
        row = start_row;
        col = start_col;
    } else {
        CellRange shows = on_window();
        row = row < shows.top ? shows.top : (row > shows.bottom ? shows.bottom : row);
        col = col < shows.left ? shows.left : (col > shows.right ? shows.right : col);
    }
    return COORD{static_cast<SHORT>(origin_col + col), static_cast<SHORT>(origin_row + row)};
}

// The BIOS cursor shape as the console's: the start shape is the console's
// own cursor, another one its share of the cell's eight lines. A hidden
// cursor keeps the size shown: wine's console window, told to change the
// size and hide the cursor at once, reshapes it and goes on showing it.
CONSOLE_CURSOR_INFO cursor_info_of_shape() {
    CONSOLE_CURSOR_INFO info = cursor_info_at_start;
    info.bVisible = (canvas.cursor_start & CURSOR_OFF) == 0;
    if (!info.bVisible) {
        info.dwSize = cursor_info_shown.dwSize;
        return info;
    }
    if (canvas.cursor_start == START_SHAPE_START && canvas.cursor_end == START_SHAPE_END) return info;
    int lines = canvas.cursor_end - (canvas.cursor_start & 0x1F) + 1;
    if (lines < 1 || lines > 8) lines = 8;
    info.dwSize = static_cast<DWORD>(lines * 100 / 8);
    return info;
}

void present_cursor() {
    CONSOLE_CURSOR_INFO info = cursor_info_of_shape();
    if (info.bVisible) {
        COORD at = cursor_target();
        if (at.X != cursor_shown.X || at.Y != cursor_shown.Y) {
            SetConsoleCursorPosition(out, at);
            cursor_shown = at;
        }
    }
    if (info.bVisible != cursor_info_shown.bVisible || info.dwSize != cursor_info_shown.dwSize) {
        SetConsoleCursorInfo(out, &info);
        cursor_info_shown = info;
    }
}

// The mode found at the start. Quick edit, which the mouse turns off, goes
// back on only with the extended flags beside it.
void give_input_back() {
    if (InterlockedExchange(&input_taken, 0) == 0) return;
    DWORD mode = input_mode_at_start;
    if (mode & ENABLE_QUICK_EDIT_MODE) mode |= ENABLE_EXTENDED_FLAGS;
    SetConsoleMode(in, mode);
}

void take_mouse_record(const MOUSE_EVENT_RECORD& m) {
    ConsoleMouse event = {m.dwMousePosition.Y, m.dwMousePosition.X, static_cast<std::uint32_t>(m.dwButtonState),
                          static_cast<std::uint32_t>(m.dwEventFlags)};
    PlatMouse e;
    if (mouse_wanted && program_mouse_of(event, mouse_held, origin_row, origin_col, &e)) session_queue_mouse(e);
    if (!(m.dwEventFlags & (CONSOLE_WHEELED | MOUSE_HWHEELED))) mouse_held = event.buttons;
}

// Ctrl-C and Ctrl-Break end nothing. Where the console still reports
// Ctrl-C as a control event with processed input off (wine does), the key
// is put into the input, where the console would have left it. The
// program's own break handler only lets it carry on, which returning TRUE
// does. A closing console gets its input mode back before the end.
BOOL WINAPI on_control(DWORD type) {
    if (type == CTRL_C_EVENT) {
        if (input_taken != 0) {
            INPUT_RECORD r = {};
            r.EventType = KEY_EVENT;
            r.Event.KeyEvent.bKeyDown = TRUE;
            r.Event.KeyEvent.wRepeatCount = 1;
            r.Event.KeyEvent.wVirtualKeyCode = 'C';
            r.Event.KeyEvent.wVirtualScanCode = 0x2E;
            r.Event.KeyEvent.uChar.UnicodeChar = 3;
            r.Event.KeyEvent.dwControlKeyState = LEFT_CTRL_PRESSED;
            DWORD written = 0;
            WriteConsoleInputW(in, &r, 1, &written);
        }
        return TRUE;
    }
    if (type == CTRL_BREAK_EVENT) return TRUE;
    give_input_back();
    return FALSE;
}

// A crash leaves the console's input mode and cursor as they were.
LONG WINAPI on_crash(EXCEPTION_POINTERS*) {
    give_input_back();
    SetConsoleCursorInfo(out, &cursor_info_at_start);
    return EXCEPTION_CONTINUE_SEARCH;
}

// The canvas over the window: centred for the menu program (which puts
// everything back), at the window's top left for the box program. On a
// window smaller than the canvas the menu program's canvas starts blank
// and follows what it draws, so that a menu that fits is whole.
void place_canvas(const SMALL_RECT& window) {
    win_top = window.Top;
    win_left = window.Left;
    win_rows = window.Bottom - window.Top + 1;
    win_cols = window.Right - window.Left + 1;
    bool centred = program_style.alternate_screen;
    origin_row = win_top + canvas_origin(win_rows, CANVAS_ROWS, centred);
    origin_col = win_left + canvas_origin(win_cols, CANVAS_COLS, centred);
    following = centred && (win_rows < CANVAS_ROWS || win_cols < CANVAS_COLS);
    start_row = cursor_at_start.Y - origin_row;
    start_col = cursor_at_start.X - origin_col;
}

SMALL_RECT window_rect() {
    return {static_cast<SHORT>(win_left), static_cast<SHORT>(win_top), static_cast<SHORT>(win_left + win_cols - 1),
            static_cast<SHORT>(win_top + win_rows - 1)};
}

// The characters of the cells under the canvas as canvas cells: what code
// page 437 has as its byte, any other as a glyph, a wide one (the
// character in two cells marked as its halves) in both.
void take_under_glyphs() {
    for (int cell = 0; cell < CANVAS_CELLS; ++cell) {
        WCHAR unit = under[cell].Char.UnicodeChar;
        int ch = unicode_to_cp437(unit);
        under_glyphs[cell] = 0;
        under_cells[2 * cell] = static_cast<std::uint8_t>(ch < 0 ? GLYPH_STAND_IN : ch);
        if (ch >= 0) continue;
        bool wide = (under[cell].Attributes & COMMON_LVB_LEADING_BYTE) != 0 && cell % CANVAS_COLS != CANVAS_COLS - 1 &&
                    (under[cell + 1].Attributes & COMMON_LVB_TRAILING_BYTE) != 0 &&
                    under[cell + 1].Char.UnicodeChar == unit;
        std::string utf8;
        console_unit_utf8(unit, utf8);
        under_glyphs[cell] = glyph_intern(utf8.data(), utf8.size(), wide ? 2 : 1);
        if (!wide || under_glyphs[cell] == 0) continue;
        ++cell;
        under_cells[2 * cell] = GLYPH_STAND_IN;
        under_glyphs[cell] = static_cast<std::uint16_t>(under_glyphs[cell - 1] | GLYPH_TAIL);
    }
}

// The console's cells under the canvas, which the cells the program leaves
// as they were show; a following canvas shows blanks there instead, and
// keeps the window to put back.
void read_under() {
    for (int cell = 0; cell < CANVAS_CELLS; ++cell) {
        under[cell].Char.UnicodeChar = ' ';
        under[cell].Attributes = 0x07;
    }
    if (following) {
        window_at_start.resize(static_cast<std::size_t>(win_rows) * win_cols);
        SMALL_RECT region = window_rect();
        ReadConsoleOutputW(out, window_at_start.data(),
                           COORD{static_cast<SHORT>(win_cols), static_cast<SHORT>(win_rows)}, COORD{0, 0}, &region);
    } else {
        CellRange shows = on_window();
        SMALL_RECT region = {static_cast<SHORT>(origin_col), static_cast<SHORT>(origin_row),
                             static_cast<SHORT>(origin_col + shows.right), static_cast<SHORT>(origin_row + shows.bottom)};
        ReadConsoleOutputW(out, under, COORD{CANVAS_COLS, CANVAS_ROWS}, COORD{0, 0}, &region);
    }
}

// The canvas's first content: the cells under it, as canvas cells and
// glyphs.
void start_canvas() {
    for (int cell = 0; cell < CANVAS_CELLS; ++cell) {
        under_cells[2 * cell + 1] = static_cast<std::uint8_t>(under[cell].Attributes & 0xFF);
        shown[cell] = under[cell];
    }
    take_under_glyphs();
    std::memcpy(canvas.cells, under_cells, sizeof under_cells);
    std::memcpy(canvas.glyphs, under_glyphs, sizeof under_glyphs);
    std::memcpy(shown_glyphs, under_glyphs, sizeof under_glyphs);
    if (following) forget_shown();
}

// The console as it was under the canvas (the window, for a following one).
void put_back() {
    if (following) {
        SMALL_RECT region = window_rect();
        WriteConsoleOutputW(out, window_at_start.data(),
                            COORD{static_cast<SHORT>(win_cols), static_cast<SHORT>(win_rows)}, COORD{0, 0}, &region);
    } else {
        CellRange shows = on_window();
        std::memcpy(shown, under, sizeof shown);
        write_cells(0, 0, shows.bottom, shows.right);
    }
}

// A window resized or scrolled: the canvas leaves the console as it was
// and is laid over the window anew, as on a terminal that changed size;
// the next frame draws all of it. True when it moved.
bool follow_window() {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info)) return false;
    const SMALL_RECT& w = info.srWindow;
    if (w.Top == win_top && w.Left == win_left && w.Bottom - w.Top + 1 == win_rows &&
        w.Right - w.Left + 1 == win_cols)
        return false;
    put_back();
    place_canvas(w);
    read_under();
    forget_shown();
    cursor_shown = COORD{-1, -1};
    return true;
}

HANDLE open_console(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

void close_console() {
    if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
    if (in != INVALID_HANDLE_VALUE) CloseHandle(in);
    out = in = INVALID_HANDLE_VALUE;
}

// The input records that have arrived, the keys among them queued. A
// console whose input fails has gone.
void take_input() {
    DWORD waiting = 0;
    INPUT_RECORD records[32];
    DWORD n = 0;
    if (!GetNumberOfConsoleInputEvents(in, &waiting) ||
        (waiting > 0 && !ReadConsoleInputW(in, records, 32, &n))) {
        session_hang_up();
        return;
    }
    for (DWORD i = 0; i < n; ++i) {
        if (records[i].EventType == MOUSE_EVENT) take_mouse_record(records[i].Event.MouseEvent);
        if (records[i].EventType != KEY_EVENT || !records[i].Event.KeyEvent.bKeyDown) continue;
        const KEY_EVENT_RECORD& k = records[i].Event.KeyEvent;
        std::uint32_t ch = console_char(high_surrogate, static_cast<std::uint16_t>(k.uChar.UnicodeChar));
        ConsoleKey event = {k.wVirtualKeyCode, k.wVirtualScanCode, ch, static_cast<std::uint32_t>(k.dwControlKeyState)};
        std::uint16_t key = bios_key_of(event);
        // A key the console gives without its character (wine's Esc) has the BIOS's.
        if (ch == 0) ch = key & 0xFF;
        for (WORD r = 0; key != 0 && r < k.wRepeatCount; ++r) session_queue_key(key, (key & 0xFF) == 0 ? 0 : ch);
    }
}

void write_handle(HANDLE h, const char* text, DWORD length) {
    DWORD written = 0;
    while (length > 0 && WriteFile(h, text, length, &written, nullptr) && written > 0) {
        text += written;
        length -= written;
    }
}

}  // namespace

bool session_start() {
    out = open_console(L"CONOUT$");
    in = open_console(L"CONIN$");
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (out == INVALID_HANDLE_VALUE || in == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(out, &info) ||
        !GetConsoleMode(in, &input_mode_at_start) || !GetConsoleCursorInfo(out, &cursor_info_at_start)) {
        close_console();
        return false;
    }
    cursor_at_start = cursor_shown = info.dwCursorPosition;
    cursor_info_shown = cursor_info_at_start;
    console_kind = kind_of_console();
    place_canvas(info.srWindow);
    read_under();
    start_canvas();
    canvas.cursor_row = static_cast<std::uint8_t>(start_cell(start_row, CANVAS_ROWS));
    canvas.cursor_col = static_cast<std::uint8_t>(start_cell(start_col, CANVAS_COLS));
    start_cell_row = canvas.cursor_row;
    start_cell_col = canvas.cursor_col;
    canvas.cursor_start = START_SHAPE_START;
    canvas.cursor_end = START_SHAPE_END;
    SetConsoleCtrlHandler(on_control, TRUE);
    SetUnhandledExceptionFilter(on_crash);
    monochrome = monochrome_asked(std::getenv("NO_COLOR"));
    input_taken = 1;
    run_input_mode = (input_mode_at_start & ~(COOKED_INPUT | ENABLE_MOUSE_INPUT)) | ENABLE_WINDOW_INPUT;
    SetConsoleMode(in, run_input_mode);
    return true;
}

// Each frame compares the whole canvas with what the console shows, so
// neither the writes nor the saves need noting.
void canvas_touched(std::uint16_t, std::uint32_t) {}
void canvas_saving_cells() {}

void session_present() {
    present_cells();
    present_cursor();
}

// The window is looked at after every wake, and at least every
// WINDOW_POLL_MS: wine reports a resize as an input record, a Windows
// console only a change of the buffer's size, not of the window's.
bool session_await_key(int timeout_ms) {
    ULONGLONG start = GetTickCount64();
    for (;;) {
        if (session_key_queued()) return true;
        if (session_hung_up()) return false;
        // A mouse event ends a wait with a limit, so that it is taken at once.
        if (timeout_ms >= 0 && mouse_wanted && session_mouse_queued()) return false;
        ULONGLONG wait = WINDOW_POLL_MS;
        bool last = false;  // the wait up to the limit
        if (timeout_ms >= 0) {
            ULONGLONG elapsed = GetTickCount64() - start, limit = static_cast<ULONGLONG>(timeout_ms);
            ULONGLONG left = elapsed < limit ? limit - elapsed : 0;
            last = left <= wait;
            if (last) wait = left;
        }
        DWORD r = WaitForSingleObject(in, static_cast<DWORD>(wait));
        if (r == WAIT_OBJECT_0) {
            take_input();
        } else if (r != WAIT_TIMEOUT) {
            session_hang_up();
        }
        if (follow_window()) session_present();
        if (r == WAIT_TIMEOUT && last) return session_key_queued();
    }
}

bool session_monochrome() { return monochrome; }
// The console's cells take any character: its text is UTF-16, converted.
bool session_utf8() { return true; }
const char* session_line_end() { return "\r\n"; }

// While the mouse reports, the console's quick edit (which would take a
// click for a selection) is off; events from before are dropped.
void session_mouse(bool on) {
    if (on == mouse_wanted || input_taken == 0) return;
    mouse_wanted = on;
    session_drop_mouse();
    DWORD mode = run_input_mode;
    if (on) mode = (mode | ENABLE_MOUSE_INPUT | ENABLE_EXTENDED_FLAGS) & ~ENABLE_QUICK_EDIT_MODE;
    else if (mode & ENABLE_QUICK_EDIT_MODE) mode |= ENABLE_EXTENDED_FLAGS;
    SetConsoleMode(in, mode);
}

bool session_mouse_wanted() { return mouse_wanted; }

bool session_stdout_is_display() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}
void session_stdout_write(const char* text, std::size_t length) {
    write_handle(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(length));
}
// The box has shown the message on the console; a file or a pipe (a log)
// gets it as a line, and the console stays as it was.
void session_stderr_write(const char* text, std::size_t length) {
    HANDLE std_err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (std_err != nullptr && std_err != INVALID_HANDLE_VALUE && !GetConsoleMode(std_err, &mode))
        write_handle(std_err, text, static_cast<DWORD>(length));
}

void session_end(int code) {
    session_present();
    if (program_style.alternate_screen) {
        put_back();
        SetConsoleCursorPosition(out, cursor_at_start);
    }
    SetConsoleCursorInfo(out, &cursor_info_at_start);
    give_input_back();
    after_exit_write();
    close_console();
    ExitProcess(static_cast<UINT>(code));
}
