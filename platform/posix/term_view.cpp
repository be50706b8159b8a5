#include "term_view.h"

#include "../common/cp437.h"
#include "../common/glyph_pool.h"

namespace {

// The PC's colour order (blue 1, red 4) to the ANSI one (red 1, blue 4).
const int ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The VGA text palette.
const std::uint32_t vga_rgb[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr int FG_MASK = 0x0F, BG_MASK = 0x70, BLINK = 0x80;

bool is_blank(std::uint8_t ch) { return ch == 0 || ch == ' '; }

// The glyph numbers of the frame being drawn; null for none.
const std::uint16_t* frame_glyphs = nullptr;

bool wide_glyph(std::uint16_t g) { return g != 0 && !glyph_is_tail(g) && glyph_cells(g) == 2; }

// A cell's glyph number as drawn: a wide glyph with its right half, that
// half (glyph_is_tail), or any other glyph of one cell. A half without its
// other half, or a number the pool does not have, shows the cell's byte.
std::uint16_t glyph_at(int cell) {
    if (frame_glyphs == nullptr) return 0;
    std::uint16_t g = frame_glyphs[cell];
    int col = cell % CANVAS_COLS;
    if (glyph_is_tail(g))
        return col > 0 && wide_glyph(frame_glyphs[cell - 1]) && (frame_glyphs[cell - 1] | GLYPH_TAIL) == g ? g : 0;
    if (g == 0 || glyph_utf8(g).empty()) return 0;
    if (wide_glyph(g) && (col + 1 == CANVAS_COLS || frame_glyphs[cell + 1] != (g | GLYPH_TAIL))) return 0;
    return g;
}

// Two cells look the same: equal, or both blanks on the same background
// (a blank shows neither its foreground nor its blinking).
bool looks_same(const std::uint8_t* a, const std::uint8_t* b) {
    if (a[0] == b[0] && a[1] == b[1]) return true;
    return is_blank(a[0]) && is_blank(b[0]) && (a[1] & BG_MASK) == (b[1] & BG_MASK);
}

void append_number(std::string& out, int n) { out += std::to_string(n); }

void append_color(const TermView& view, std::string& out, int color, bool background) {
    if (view.truecolor) {
        std::uint32_t rgb = vga_rgb[color];
        out += background ? "48;2;" : "38;2;";
        append_number(out, static_cast<int>(rgb >> 16));
        out += ';';
        append_number(out, static_cast<int>((rgb >> 8) & 0xFF));
        out += ';';
        append_number(out, static_cast<int>(rgb & 0xFF));
    } else if (background) {
        append_number(out, 40 + ansi_of_pc[color & 7]);
    } else {
        append_number(out, (color < 8 ? 30 : 90) + ansi_of_pc[color & 7]);
    }
}

// The SGR that takes the terminal from its attribute to attr; for a blank
// only the background has to match.
void set_attr(TermView& view, int attr, bool blank, std::string& out) {
    int from = view.attr;
    if (from == attr) return;
    if (from < 0 || view.mono) {
        out += "\x1b[";
        out += sgr_of_attr(view, attr);
        out += 'm';
        view.attr = attr;
        return;
    }
    int to = blank ? (from & ~BG_MASK) | (attr & BG_MASK) : attr;
    if (to == from) return;
    std::string params;
    auto add = [&params]() -> std::string& {
        if (!params.empty()) params += ';';
        return params;
    };
    if ((to & FG_MASK) != (from & FG_MASK)) append_color(view, add(), to & FG_MASK, false);
    if ((to & BG_MASK) != (from & BG_MASK)) append_color(view, add(), (to & BG_MASK) >> 4, true);
    if ((to & BLINK) != (from & BLINK)) add() += (to & BLINK) ? "5" : "25";
    out += "\x1b[";
    out += params;
    out += 'm';
    view.attr = to;
}

std::string cup(int row, int col) {
    if (row == 0 && col == 0) return "\x1b[H";
    std::string s = "\x1b[" + std::to_string(row + 1);
    if (col != 0) s += ";" + std::to_string(col + 1);
    return s + "H";
}

// Within the row: to col from the cursor's column.
std::string horizontal(int from, int to) {
    if (from == to) return "";
    if (to == 0) return "\r";
    int n = to > from ? to - from : from - to;
    std::string s = "\x1b[";
    if (n > 1) s += std::to_string(n);
    return s + (to > from ? "C" : "D");
}

// The shortest of an absolute move, a move along the row, and a line feed
// to the next row (never from the bottom row, where it would scroll).
std::string move_to(const TermView& view, int row, int col) {
    std::string best = cup(row, col);
    if (view.cursor_row < 0 || view.cursor_col < 0) return best;
    std::string along;
    if (row == view.cursor_row) {
        along = horizontal(view.cursor_col, col);
    } else if (row == view.cursor_row + 1) {
        along = "\n" + horizontal(view.cursor_col, col);
    } else {
        return best;
    }
    return along.size() < best.size() ? along : best;
}

// A glyph number's UTF-8, or the byte's code page 437 character: as it is
// on a UTF-8 terminal, else in the locale's set where it has it (a code
// page 437 character it lacks as its ASCII stand-in, any other glyph as a
// '?' a cell), else the ASCII stand-ins.
void append_glyph(const TermView& view, std::uint8_t ch, std::uint16_t glyph, std::string& out) {
    if (glyph != 0) {
        const std::string& text = glyph_utf8(glyph);
        if (view.utf8)
            out += text;
        else if (view.locale != nullptr)
            locale_text_write(*view.locale, text.data(), text.size(), out);
        else
            out.append(static_cast<std::size_t>(glyph_cells(glyph)), '?');
        return;
    }
    if (view.utf8) {
        out += cp437_to_utf8(ch);
    } else if (view.locale != nullptr && (ch < 0x20 || ch >= 0x7F)) {
        std::string text = cp437_to_utf8(ch), in_set;
        locale_text_write(*view.locale, text.data(), text.size(), in_set);
        if (in_set == "?") in_set = cp437_to_ascii(ch);
        out += in_set;
    } else {
        out += cp437_to_ascii(ch);
    }
}

std::size_t glyph_bytes(const TermView& view, std::uint8_t ch) {
    return view.utf8 ? cp437_to_utf8(ch).size() : 1;
}

// The canvas as a monochrome view shows it: each cell's attribute in
// monochrome terms, hidden text as blanks.
const std::uint8_t* mono_canvas(const std::uint8_t* canvas) {
    static std::uint8_t cells[CANVAS_BYTES];
    for (int i = 0; i < CANVAS_BYTES; i += 2) {
        int attr = mono_attr(canvas[i + 1]);
        cells[i] = attr < 0 ? ' ' : canvas[i];
        // Hidden text shows its background: light grey is the reverse one.
        if (attr < 0) attr = (canvas[i + 1] & BG_MASK) == BG_MASK ? 0x70 : 0x07;
        cells[i + 1] = static_cast<std::uint8_t>(attr);
    }
    return cells;
}

inline std::uint16_t raw_glyph(int cell) { return frame_glyphs == nullptr ? 0 : frame_glyphs[cell]; }

// Cells without glyph numbers, most of them, cost no more than before.
bool needs_drawing(const TermView& view, const std::uint8_t* canvas, int cell) {
    if (!view.touched[cell]) return false;
    if (!view.known[cell]) return true;
    std::uint16_t shown = view.shown_glyph[cell];
    if ((shown | raw_glyph(cell)) != 0 && shown != glyph_at(cell)) return true;
    return !looks_same(view.shown + 2 * cell, canvas + 2 * cell);
}

// Cells cell .. cell + count - 1 can be written again as they are shown,
// with the attribute now in force, in fewer bytes than limit.
bool cheap_to_rewrite(const TermView& view, int cell, int count, std::size_t limit) {
    std::size_t bytes = 0;
    for (int i = cell; i < cell + count; ++i) {
        const std::uint8_t* shown = view.shown + 2 * i;
        bool fits = shown[1] == view.attr ||
                    (is_blank(shown[0]) && (shown[1] & BG_MASK) == (view.attr & BG_MASK));
        if (!view.known[i] || !fits || view.shown_glyph[i] != 0) return false;
        bytes += glyph_bytes(view, shown[0]);
        if (bytes >= limit) return false;
    }
    return true;
}

bool several_code_points(std::uint16_t glyph) {
    if (glyph == 0) return false;
    std::uint32_t cp;
    const std::string& text = glyph_utf8(glyph);
    return utf8_decode(text.data(), text.size(), &cp) != static_cast<int>(text.size());
}

void take_as_shown(TermView& view, const std::uint8_t* from, std::uint16_t glyph, int cell) {
    view.shown[2 * cell] = from[0];
    view.shown[2 * cell + 1] = from[1];
    view.shown_glyph[cell] = glyph;
    view.known[cell] = true;
}

// Writes one canvas cell at the cursor, which stands on it: a wide glyph
// with its right half (from holds both). Where the terminal's last column
// or its first cuts a wide glyph, a blank stands for its half there.
void put_cell(TermView& view, const std::uint8_t* from, std::uint16_t glyph, int cell, std::string& out) {
    int cells = glyph_is_tail(glyph) ? 0 : wide_glyph(glyph) ? 2 : 1;
    bool cut = cells == 0 || (cells == 2 && view.cursor_col + 1 >= view.cols);
    set_attr(view, from[1], is_blank(from[0]) && glyph == 0, out);
    if (cut)
        out += ' ';
    else
        append_glyph(view, from[0], glyph, out);
    take_as_shown(view, from, glyph, cell);
    if (cells == 2) take_as_shown(view, from + 2, static_cast<std::uint16_t>(glyph | GLYPH_TAIL), cell + 1);
    // At the last column the terminal's cursor stays or waits to wrap:
    // take its place as unknown. So after a glyph of several code points
    // (marks, joiners, modifiers), whose width terminals do not agree on.
    view.cursor_col += cut ? 1 : cells;
    if (view.cursor_col >= view.cols || (!cut && several_code_points(glyph)))
        view.cursor_row = view.cursor_col = -1;
}

// A run of blanks from cell on, in its canvas row and on the terminal:
// blanks on the background of the first that need drawing or already show
// as such a blank (never the terminal's own text), up to the last that
// needs drawing. 0 when the cell holds no blank.
int blank_run(const TermView& view, const std::uint8_t* canvas, int cell, int term_col) {
    const std::uint8_t* first = canvas + 2 * cell;
    if (!is_blank(first[0])) return 0;
    int room = CANVAS_COLS - cell % CANVAS_COLS;
    if (view.cols - term_col < room) room = view.cols - term_col;
    int run = 0;
    for (int i = 0; i < room; ++i) {
        const std::uint8_t* want = canvas + 2 * (cell + i);
        if (!is_blank(want[0]) || (want[1] & BG_MASK) != (first[1] & BG_MASK)) break;
        if (needs_drawing(view, canvas, cell + i))
            run = i + 1;
        else if (!view.touched[cell + i])
            break;
    }
    return run;
}

// Blanks count cells at the cursor with an erase of that many characters,
// in the background in force, when the erase and the move past it are
// shorter than spaces. The cursor stays; a cell written after the run
// follows. False when spaces are shorter.
bool erase_run(TermView& view, const std::uint8_t* canvas, int cell, int count, std::string& out) {
    std::string erase = "\x1b[" + std::to_string(count) + "X";
    std::size_t past = horizontal(view.cursor_col, view.cursor_col + count).size();
    if (erase.size() + past >= static_cast<std::size_t>(count)) return false;
    set_attr(view, canvas[2 * cell + 1], true, out);
    out += erase;
    for (int i = cell; i < cell + count; ++i) take_as_shown(view, canvas + 2 * i, 0, i);
    return true;
}

}  // namespace

std::string sgr_of_attr(const TermView& view, int attr) {
    if (view.mono) {
        std::string s = "0";
        if (attr & BG_MASK) s += ";7";
        if (attr & 8) s += ";1";
        if ((attr & 7) == 1 && !(attr & BG_MASK)) s += ";4";
        if (attr & BLINK) s += ";5";
        return s;
    }
    std::string s = "0;";
    append_color(view, s, attr & FG_MASK, false);
    s += ';';
    append_color(view, s, (attr & BG_MASK) >> 4, true);
    if (attr & BLINK) s += ";5";
    return s;
}

void render_changes(TermView& view, const std::uint8_t* canvas, const std::uint16_t* glyphs,
                    std::string& out) {
    frame_glyphs = glyphs;
    if (view.mono) {
        // Hidden text shows no glyph either.
        static std::uint16_t mono_glyphs[CANVAS_CELLS];
        for (int i = 0; glyphs != nullptr && i < CANVAS_CELLS; ++i)
            mono_glyphs[i] = mono_attr(canvas[2 * i + 1]) < 0 ? 0 : glyphs[i];
        if (glyphs != nullptr) frame_glyphs = mono_glyphs;
        canvas = mono_canvas(canvas);
    }
    // Without a glyph number on the canvas or the terminal, every cell is
    // a code page 437 one, as the frames of most menus are.
    std::uint16_t any = 0;
    for (std::uint16_t g : view.shown_glyph) any = static_cast<std::uint16_t>(any | g);
    for (int i = 0; glyphs != nullptr && i < CANVAS_CELLS; ++i) any = static_cast<std::uint16_t>(any | glyphs[i]);
    bool plain = any == 0;
    bool hid_cursor = false;
    for (int row = 0; row < CANVAS_ROWS; ++row) {
        int term_row = view.origin_row + row;
        if (term_row >= view.rows) break;
        if (term_row < 0) continue;
        for (int col = 0; col < CANVAS_COLS; ++col) {
            int term_col = view.origin_col + col;
            if (term_col >= view.cols) break;
            if (term_col < 0) continue;
            int cell = row * CANVAS_COLS + col;
            std::uint16_t glyph = 0;
            bool wide = false;
            if (plain || (raw_glyph(cell) | view.shown_glyph[cell]) == 0) {
                // A code page 437 cell, shown as one: the test of old.
                if (!view.touched[cell] ||
                    (view.known[cell] && looks_same(view.shown + 2 * cell, canvas + 2 * cell)))
                    continue;
            } else {
                glyph = glyph_at(cell);
                // A wide glyph's right half is drawn with its left, unless
                // the left lies off the terminal.
                if (glyph_is_tail(glyph) && term_col > 0) continue;
                wide = wide_glyph(glyph);
                if (!needs_drawing(view, canvas, cell) && !(wide && needs_drawing(view, canvas, cell + 1)))
                    continue;
            }
            if (!hid_cursor && view.cursor_visible) {
                out += "\x1b[?25l";
                view.cursor_visible = false;
            }
            hid_cursor = true;
            if (term_row != view.cursor_row || term_col != view.cursor_col) {
                std::string move = move_to(view, term_row, term_col);
                // Cells between the cursor and this one can be written
                // again only when they are the canvas's (not the terminal
                // text left of a canvas that does not start at its edge).
                int gap = term_col - view.cursor_col;
                if (term_row == view.cursor_row && gap > 0 && gap <= col &&
                    cheap_to_rewrite(view, cell - gap, gap, move.size())) {
                    for (int i = cell - gap; i < cell; ++i) put_cell(view, view.shown + 2 * i, 0, i, out);
                } else {
                    out += move;
                    view.cursor_row = term_row;
                    view.cursor_col = term_col;
                }
            }
            // An erased run is always followed by a written cell (its last
            // blank, where nothing else follows): a terminal multiplexer
            // may report erased cells at a line's end as empty, without
            // their background.
            int run = blank_run(view, canvas, cell, term_col);
            bool followed = term_col + run < view.cols && col + run < CANVAS_COLS &&
                            needs_drawing(view, canvas, cell + run);
            if (!followed) --run;
            if (run > 1 && erase_run(view, canvas, cell, run, out)) {
                col += run - 1;
                continue;
            }
            put_cell(view, canvas + 2 * cell, glyph, cell, out);
            if (wide) ++col;
        }
    }
    frame_glyphs = nullptr;
}

void render_clear(TermView& view, std::string& out) {
    view.attr = -1;
    set_attr(view, 0x07, false, out);
    out += "\x1b[2J";
    for (int i = 0; i < CANVAS_CELLS; ++i) {
        view.shown[2 * i] = ' ';
        view.shown[2 * i + 1] = 0x07;
        view.shown_glyph[i] = 0;
        view.known[i] = true;
    }
}

void render_cursor(TermView& view, int row, int col, bool visible, std::string& out) {
    if (visible) {
        int term_row = view.origin_row + row, term_col = view.origin_col + col;
        if (term_row >= view.rows) term_row = view.rows - 1;
        if (term_col >= view.cols) term_col = view.cols - 1;
        if (term_row < 0) term_row = 0;
        if (term_col < 0) term_col = 0;
        if (term_row != view.cursor_row || term_col != view.cursor_col) {
            out += move_to(view, term_row, term_col);
            view.cursor_row = term_row;
            view.cursor_col = term_col;
        }
    }
    if (visible != view.cursor_visible) out += visible ? "\x1b[?25h" : "\x1b[?25l";
    view.cursor_visible = visible;
}
