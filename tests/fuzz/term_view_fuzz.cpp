// The terminal renderer on any terminal and any drawing: frames of the
// 80 x 25 canvas drawn on a model terminal of the user's size, UTF-8 or
// not, 16 colours or 24-bit, with the canvas anywhere on it.
//
// Input: four setting bytes, then drawing operations.
//   flags: bit 0 UTF-8, bit 1 truecolor, bit 2 the alternate screen
//          (cleared, the whole canvas drawn) instead of the normal one
//          (its text unknown, only what the program writes drawn);
//          bits 3-4 the origin: top left, centred, at (a, b), or above
//          and left of the terminal at (-a, -b), as the canvas stands when
//          it follows a drawing on a small terminal
//   size:  an index into the table of terminal sizes below
//   a, b:  a row and a column (the origin's, and the cursor's start on
//          the normal screen)
// Each operation is a byte, kind in bits 0-2, then its arguments:
//   0 cell  row col ch attr        1 run   row col length ch attr
//     (with bit 6, a cell gets glyph ch of the table below instead: wide,
//     narrow, of several code points, as the canvas keeps them)
//   2 fill  top left height width ch attr
//   3 text  row col attr n, then n characters
//   4 cursor row col (canvas cells, any number: off the terminal too),
//          shown when bit 5 is set
//   5 the alternate screen again   6 a resize   7 a stop and continue
// Bit 3 writes the cells without noting them (the program wrote memory
// the terminal does not hear of); bit 4 leaves the frame open for the
// next operation. Every frame ends as the terminal session's does: the
// changed cells, then the cursor.
#include <cstring>
#include <string>

#include "../../platform/common/cp437.h"
#include "../../platform/common/glyph_pool.h"
#include "../../platform/common/unicode_text.h"
#include "../../platform/posix/term_view.h"
#include "../posix/term_model.h"
#include "fuzz_check.h"

namespace {

struct Size {
    int rows, cols;
};
const Size sizes[] = {
    {25, 80}, {24, 80}, {43, 132}, {10, 40}, {1, 1},   {26, 81}, {25, 79}, {2, 3},
    {60, 200}, {24, 100}, {30, 70}, {1, 80}, {25, 1}, {50, 80}, {25, 160}, {5, 90},
};

// Glyphs code page 437 lacks, none of which joins a glyph before it.
const char* const glyph_table[] = {
    "中", "文", "\xf0\x9f\x98\x80", "Ж", "ś", "e\xcc\x81", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd",
    "\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa", "\xe2\x91\xa0", "한", "ｱ", "\xe2\x9d\xa4\xef\xb8\x8f",
};
constexpr int GLYPHS = sizeof glyph_table / sizeof glyph_table[0];

struct Input {
    const unsigned char* data;
    std::size_t size, at = 0;
    bool more() const { return at < size; }
    int next() { return at < size ? data[at++] : 0; }
};

// A colour sequence (CSI ... m) with a 38;2 or 48;2 in it; the text
// drawn may hold the same characters.
bool has_24_bit_colour(const std::string& out) {
    for (std::size_t at = out.find("\x1b["); at != std::string::npos; at = out.find("\x1b[", at + 1)) {
        std::size_t end = out.find_first_of("ABCDHJKXhlm", at + 2);
        if (end == std::string::npos) return false;
        std::string params = ";" + out.substr(at + 2, end - at - 2);
        if (out[end] == 'm' && (params.find(";38;2;") != std::string::npos ||
                                params.find(";48;2;") != std::string::npos))
            return true;
    }
    return false;
}

bool blank(std::uint8_t ch) { return ch == ' ' || ch == 0; }

// As the renderer's tests compare: a blank shows as a blank on the same
// background; any other character as its glyph (or, without UTF-8, its
// ASCII stand-in) in the same attribute.
bool shows(const ModelCell& m, std::uint8_t ch, std::uint8_t attr, bool utf8) {
    if (blank(ch)) return blank(m.ch) && (m.attr & 0x70) == (attr & 0x70);
    std::uint8_t glyph = utf8 ? ch : static_cast<std::uint8_t>(cp437_to_ascii(ch));
    return m.ch == glyph && m.attr == attr;
}

struct Run {
    TermView view;
    TermModel model;
    std::uint8_t canvas[CANVAS_BYTES];
    std::uint16_t glyphs[CANVAS_CELLS] = {};
    // What the model showed where the program has not drawn: its text at
    // the start, or the cleared screen.
    std::string before_ch, before_attr;
    int cursor_row = 0, cursor_col = 0;
    bool cursor_shown = false;
    bool alternate;

    Run(const Size& s, bool alternate_)
        : model(s.rows, s.cols), alternate(alternate_) {}

    void take_picture() {
        before_ch.assign(model.normal.size(), ' ');
        before_attr.assign(model.normal.size(), 0);
        for (std::size_t i = 0; i < model.normal.size(); ++i) {
            before_ch[i] = static_cast<char>(model.grid()[i].ch);
            before_attr[i] = static_cast<char>(model.grid()[i].attr);
        }
    }

    // The session turns wrapping off; the model keeps it on, so that any
    // character written past the last column counts as a wrap.
    void feed(const std::string& out) {
        model.feed(out);
        expect(model.scrolls == 0, "the terminal scrolled");
        expect(model.wraps == 0, "text wrapped past the last column");
        expect(model.unknown == 0, "a sequence the terminal does not know");
        expect(model.idle(), "a sequence or character left unfinished");
        if (!view.utf8)
            for (char c : out) expect(static_cast<unsigned char>(c) < 0x80, "not ASCII without UTF-8");
        if (!view.truecolor)
            expect(!has_24_bit_colour(out), "24-bit colour on a 16-colour terminal");
    }

    // As the session does when it shows the alternate screen.
    void clear_screen() {
        std::string out;
        view.attr = -1;
        view.cursor_row = view.cursor_col = -1;
        render_clear(view, out);
        for (bool& t : view.touched) t = true;
        feed(out);
        take_picture();
    }

    // After a resize the terminal may have moved its text and its cursor.
    void redraw() {
        view.cursor_row = view.cursor_col = -1;
        if (alternate) {
            clear_screen();
        } else {
            for (bool& k : view.known) k = false;
        }
    }

    // A stop puts the terminal back (colours reset, cursor shown); the
    // continue draws everything anew.
    void stop_and_continue() {
        feed("\x1b[0m\x1b[?25h");
        view.attr = -1;
        view.cursor_visible = true;
        redraw();
    }

    bool wide(int cell) const {
        std::uint16_t g = glyphs[cell];
        return g != 0 && !glyph_is_tail(g) && glyph_cells(g) == 2;
    }

    // As the canvas stores: the other half of a wide glyph the store cuts
    // becomes a blank, noted as the store is.
    void break_pair(int cell, bool touch) {
        int other = glyph_is_tail(glyphs[cell]) ? cell - 1 : wide(cell) ? cell + 1 : -1;
        glyphs[cell] = 0;
        if (other < 0) return;
        canvas[2 * other] = ' ';
        glyphs[other] = 0;
        if (touch) view.touched[other] = true;
    }

    void put(int cell, int ch, int attr, bool touch) {
        if (cell < 0 || cell >= CANVAS_CELLS) return;
        break_pair(cell, touch);
        canvas[2 * cell] = static_cast<std::uint8_t>(ch);
        canvas[2 * cell + 1] = static_cast<std::uint8_t>(attr);
        if (touch) view.touched[cell] = true;
    }

    // A glyph of the table; a wide one at a row's end is a blank there.
    void put_glyph(int cell, int which, int attr, bool touch) {
        const char* text = glyph_table[which % GLYPHS];
        Glyph g = next_glyph(text, std::strlen(text));
        bool two = g.cells == 2;
        if (two && cell % CANVAS_COLS == CANVAS_COLS - 1) {
            put(cell, ' ', attr, touch);
            return;
        }
        std::uint16_t id = glyph_intern(text, g.bytes, two ? 2 : 1);
        put(cell, '?', attr, touch);
        glyphs[cell] = id;
        if (!two) return;
        put(cell + 1, '?', attr, touch);
        glyphs[cell + 1] = static_cast<std::uint16_t>(id | GLYPH_TAIL);
        // The terminal shows a wide glyph whole: the canvas notes both
        // halves or neither.
        if (view.touched[cell] || view.touched[cell + 1]) view.touched[cell] = view.touched[cell + 1] = true;
    }

    // What the terminal shows for a glyph of the canvas: its UTF-8 (or a
    // '?' a cell without UTF-8), a wide one with its right half; a blank
    // where the terminal's edge cuts a wide glyph.
    bool shows_glyph(const ModelCell& m, int cell, int term_col) const {
        std::uint16_t g = glyphs[cell];
        bool right_half = glyph_is_tail(g);
        bool cut = right_half ? term_col == 0 : wide(cell) && term_col == view.cols - 1;
        if (cut) return blank(m.ch) && m.glyph.empty();
        if (!view.utf8) return m.ch == '?' && m.glyph.empty();
        if (right_half) return m.tail;
        return m.glyph == glyph_utf8(g) && m.attr == canvas[2 * cell + 1];
    }

    void frame();
    void check_picture();
    void check_cursor();
};

void Run::check_picture() {
    for (int r = 0; r < model.rows; ++r)
        for (int c = 0; c < model.cols; ++c) {
            const ModelCell& m = model.at(r, c);
            int row = r - view.origin_row, col = c - view.origin_col;
            bool on_canvas = row >= 0 && row < CANVAS_ROWS && col >= 0 && col < CANVAS_COLS;
            int cell = row * CANVAS_COLS + col;
            if (on_canvas && view.touched[cell] && glyphs[cell] != 0) {
                expect(shows_glyph(m, cell, c), "a glyph the program drew is not shown");
            } else if (on_canvas && view.touched[cell]) {
                expect(shows(m, canvas[2 * cell], canvas[2 * cell + 1], view.utf8) && m.glyph.empty() && !m.tail,
                       "a cell the program drew is not shown");
            } else {
                // Redrawn at most as it stood (the renderer may write a
                // known cell again to save a move).
                std::size_t i = static_cast<std::size_t>(r * model.cols + c);
                expect(shows(m, static_cast<std::uint8_t>(before_ch[i]),
                             static_cast<std::uint8_t>(before_attr[i]), true),
                       "a cell the program did not draw changed",
                       std::to_string(r) + "," + std::to_string(c) + " shows " + std::to_string(m.ch) +
                           (m.tail ? " (a right half)" : "") + m.glyph);
            }
        }
}

void Run::check_cursor() {
    expect(model.cursor_visible == cursor_shown, "the cursor is shown or hidden wrongly");
    if (!cursor_shown) return;
    int row = view.origin_row + cursor_row, col = view.origin_col + cursor_col;
    if (row >= view.rows) row = view.rows - 1;
    if (col >= view.cols) col = view.cols - 1;
    if (row < 0) row = 0;
    if (col < 0) col = 0;
    expect(model.row == row && model.col == col, "the cursor is not where it was put");
}

void Run::frame() {
    std::string out;
    render_changes(view, canvas, glyphs, out);
    render_cursor(view, cursor_row, cursor_col, cursor_shown, out);
    feed(out);
    check_picture();
    check_cursor();
    out.clear();
    render_changes(view, canvas, glyphs, out);
    expect(out.empty(), "an unchanged canvas writes bytes");
    render_cursor(view, cursor_row, cursor_col, cursor_shown, out);
    expect(out.empty(), "an unmoved cursor writes bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Input in{data, size};
    int flags = in.next();
    const Size& s = sizes[in.next() % (sizeof sizes / sizeof sizes[0])];
    int a = in.next(), b = in.next();
    Run run(s, (flags & 4) != 0);
    TermView& v = run.view;
    v.utf8 = flags & 1;
    v.truecolor = flags & 2;
    v.rows = s.rows;
    v.cols = s.cols;
    switch ((flags >> 3) & 3) {
    case 0: break;
    case 2:
        v.origin_row = a % s.rows;
        v.origin_col = b % s.cols;
        break;
    case 3:
        v.origin_row = -(a % CANVAS_ROWS);
        v.origin_col = -(b % CANVAS_COLS);
        break;
    default:
        v.origin_row = s.rows > CANVAS_ROWS ? (s.rows - CANVAS_ROWS) / 2 : 0;
        v.origin_col = s.cols > CANVAS_COLS ? (s.cols - CANVAS_COLS) / 2 : 0;
    }
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        run.canvas[2 * i] = ' ';
        run.canvas[2 * i + 1] = 0x07;
    }
    if (run.alternate) {
        run.clear_screen();
    } else {
        // The shell's text, in colours the renderer does not know; the
        // cursor where the terminal said it stands.
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c)
                run.model.at(r, c) = ModelCell{static_cast<std::uint8_t>('a' + (r * 7 + c) % 26), 0x07};
        run.model.attr = 0x5A;
        run.model.row = v.cursor_row = a % s.rows;
        run.model.col = v.cursor_col = b % s.cols;
        run.cursor_shown = true;
        run.take_picture();
    }

    while (in.more()) {
        int op = in.next();
        bool touch = (op & 8) == 0;
        switch (op & 7) {
        case 0: {
            int row = in.next() % CANVAS_ROWS, col = in.next() % CANVAS_COLS;
            int ch = in.next();
            if (op & 0x40)
                run.put_glyph(row * CANVAS_COLS + col, ch, in.next(), touch);
            else
                run.put(row * CANVAS_COLS + col, ch, in.next(), touch);
            break;
        }
        case 1: {
            int row = in.next() % CANVAS_ROWS, col = in.next() % CANVAS_COLS;
            int len = in.next(), ch = in.next(), attr = in.next();
            for (int i = 0; i < len; ++i) run.put(row * CANVAS_COLS + col + i, ch, attr, touch);
            break;
        }
        case 2: {
            int top = in.next() % CANVAS_ROWS, left = in.next() % CANVAS_COLS;
            int height = in.next(), width = in.next(), ch = in.next(), attr = in.next();
            for (int r = top; r < top + height && r < CANVAS_ROWS; ++r)
                for (int c = left; c < left + width && c < CANVAS_COLS; ++c)
                    run.put(r * CANVAS_COLS + c, ch, attr, touch);
            break;
        }
        case 3: {
            int row = in.next() % CANVAS_ROWS, col = in.next() % CANVAS_COLS;
            int attr = in.next(), n = in.next();
            for (int i = 0; i < n && in.more(); ++i)
                run.put(row * CANVAS_COLS + col + i, in.next(), attr, touch);
            break;
        }
        case 4:
            run.cursor_row = in.next();
            run.cursor_col = in.next();
            run.cursor_shown = (op & 0x20) != 0;
            break;
        case 5: run.clear_screen(); break;
        case 6: run.redraw(); break;
        case 7: run.stop_and_continue(); break;
        }
        if ((op & 0x10) == 0 || !in.more()) run.frame();
    }
    return 0;
}
