// The terminal diff with glyphs beyond code page 437: wide ones in two
// cells, clusters of several code points, and locales that are not UTF-8.
#include "../../platform/posix/term_view.h"

#include <gtest/gtest.h>

#include <random>

#include "../../platform/common/cp437.h"
#include "../../platform/common/glyph_pool.h"
#include "../../platform/common/unicode_text.h"
#include "cleared_view.h"
#include "term_model.h"

namespace {

// A canvas with glyph numbers, written as the canvas's own video
// functions write it.
struct GlyphFrame {
    std::uint8_t cells[CANVAS_BYTES];
    std::uint16_t glyphs[CANVAS_CELLS] = {};
    GlyphFrame() {
        for (int i = 0; i < CANVAS_CELLS; ++i) {
            cells[2 * i] = ' ';
            cells[2 * i + 1] = 0x07;
        }
    }
    // Each glyph of the UTF-8 text from (row, col) on, a wide one in two cells.
    void text(int row, int col, const std::string& utf8, std::uint8_t attr) {
        for (std::size_t i = 0; i < utf8.size();) {
            Glyph g = next_glyph(utf8.data() + i, utf8.size() - i);
            int cell = row * CANVAS_COLS + col;
            std::uint32_t cp;
            int byte = utf8_decode(utf8.data() + i, g.bytes, &cp) == static_cast<int>(g.bytes)
                           ? unicode_to_cp437(cp) : -1;
            cells[2 * cell] = byte > 0 ? static_cast<std::uint8_t>(byte) : '?';
            cells[2 * cell + 1] = attr;
            glyphs[cell] = byte > 0 ? 0 : glyph_intern(utf8.data() + i, g.bytes, g.cells);
            if (g.cells == 2) {
                cells[2 * cell + 2] = '?';
                cells[2 * cell + 3] = attr;
                glyphs[cell + 1] = static_cast<std::uint16_t>(glyphs[cell] | GLYPH_TAIL);
            }
            col += g.cells == 2 ? 2 : 1;
            i += g.bytes;
        }
    }
};

// A cleared terminal of the given size, its model showing what it shows,
// and a canvas to draw on.
struct Screen {
    std::string out;
    TermView v;
    TermModel model;
    GlyphFrame f;
    explicit Screen(int rows = 25, int cols = 80) : v(cleared_view(out, rows, cols)), model(rows, cols) {
        model.feed(out);
    }
    // One frame: its bytes go to the model and stay in out.
    void draw() {
        out.clear();
        render_changes(v, f.cells, f.glyphs, out);
        model.feed(out);
    }
};

// The model shows each glyph where the canvas has it, a wide one with its
// right half beside it.
void expect_shows(TermModel& model, const GlyphFrame& f, int rows = CANVAS_ROWS, int cols = CANVAS_COLS) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            int cell = r * CANVAS_COLS + c;
            std::uint16_t g = f.glyphs[cell];
            const ModelCell& m = model.at(r, c);
            if (glyph_is_tail(g)) {
                ASSERT_TRUE(m.tail) << r << "," << c;
            } else if (g != 0) {
                ASSERT_EQ(m.glyph, glyph_utf8(g)) << r << "," << c;
                ASSERT_EQ(m.attr, f.cells[2 * cell + 1]) << r << "," << c;
            } else if (f.cells[2 * cell] != ' ') {
                ASSERT_EQ(m.ch, f.cells[2 * cell]) << r << "," << c;
                ASSERT_TRUE(m.glyph.empty() && !m.tail) << r << "," << c;
            }
        }
}

TEST(TermViewGlyphs, AWideGlyphIsWrittenOnceAndTheCursorMovesTwo) {
    Screen s;
    s.f.text(2, 10, "中文x", 0x1E);
    s.draw();
    // One move, the colours, then the glyphs with nothing between them.
    EXPECT_NE(s.out.find("中文x"), std::string::npos) << s.out;
    expect_shows(s.model, s.f);
    EXPECT_EQ(s.model.col, 15);
    s.draw();
    EXPECT_EQ(s.out, "");
}

TEST(TermViewGlyphs, ChangesOfEitherHalfRedrawTheGlyph) {
    Screen s;
    s.f.text(5, 20, "日本語", 0x1F);
    s.draw();
    // The right half's colour alone: the glyph again, in its left's colour.
    s.f.cells[2 * (5 * 80 + 23) + 1] = 0x4E;
    s.draw();
    EXPECT_NE(s.out.find("本"), std::string::npos) << s.out;
    // Two narrow glyphs over a wide one.
    s.f.text(5, 22, "ab", 0x1F);
    s.draw();
    EXPECT_NE(s.out.find("ab"), std::string::npos) << s.out;
    expect_shows(s.model, s.f);
    // A wide glyph over a narrow one and the left half of another.
    s.f.text(5, 23, "字 ", 0x1F);   // the blank for the right half of 語, as the canvas blanks it
    s.draw();
    expect_shows(s.model, s.f);
}

// After a cluster of several code points the cursor is placed anew: a
// terminal may give it another width than the canvas does.
TEST(TermViewGlyphs, AfterAClusterTheCursorMovesAbsolutely) {
    Screen s;
    s.f.text(3, 0, "e\xcc\x81" "x", 0x07);
    s.draw();
    EXPECT_NE(s.out.find("e\xcc\x81\x1b[4;2H" "x"), std::string::npos) << s.out;
}

// A frame with wide glyphs inside stays straight on the model terminal.
TEST(TermViewGlyphs, AFrameAroundWideGlyphsStaysStraight) {
    Screen s;
    s.f.text(4, 30, "╔══════════╗", 0x1E);
    s.f.text(5, 30, "║中文 Жж 👍║", 0x1E);
    s.f.text(6, 30, "║e\xcc\x81" "ñ   ①②③④ ║", 0x1E);
    s.f.text(7, 30, "╚══════════╝", 0x1E);
    s.draw();
    expect_shows(s.model, s.f);
    for (int row = 4; row <= 7; ++row) EXPECT_TRUE(s.model.at(row, 41).glyph.empty()) << row;
    EXPECT_EQ(s.model.at(5, 41).ch, 0xBA);
    EXPECT_EQ(s.model.at(6, 41).ch, 0xBA);
}

// A terminal narrower than the canvas cuts a wide glyph at its last
// column: a blank stands for it there.
TEST(TermViewGlyphs, TheTerminalsEdgeCutsNoGlyph) {
    Screen s(25, 41);
    s.f.text(1, 37, "a中文", 0x07);
    s.draw();
    EXPECT_EQ(s.model.at(1, 38).glyph, "中");
    EXPECT_EQ(s.model.at(1, 40).ch, ' ');
    EXPECT_TRUE(s.model.at(1, 40).glyph.empty());
    EXPECT_EQ(s.model.wraps, 0);
}

// A locale whose set is not UTF-8 gets what the set has, code page 437
// lines as ASCII stand-ins, and a '?' a cell for the rest.
TEST(TermViewGlyphs, ALocaleWithoutUtf8) {
    LocaleText lt;
    ASSERT_TRUE(locale_text_open(lt, "ISO-8859-5"));
    std::string out;
    TermView v = cleared_view(out);
    v.utf8 = false;
    v.locale = &lt;
    GlyphFrame f;
    f.text(0, 0, "Жж中", 0x07);
    f.cells[2 * 5] = 0xCD;   // a double line, code page 437's
    out.clear();
    render_changes(v, f.cells, f.glyphs, out);
    EXPECT_NE(out.find("\xb6\xd6??"), std::string::npos) << out;   // Ж ж in ISO-8859-5
    EXPECT_NE(out.find("-"), std::string::npos) << out;
    locale_text_close(lt);

    TermView ascii = cleared_view(out);
    ascii.utf8 = false;
    out.clear();
    render_changes(ascii, f.cells, f.glyphs, out);
    EXPECT_NE(out.find("???? -"), std::string::npos) << out;
}

// Random frames of glyphs, each over the last: the terminal always ends
// showing the canvas, its wide glyphs whole.
TEST(TermViewGlyphs, AnySequenceOfFramesEndsShowingTheCanvas) {
    const char* pieces[] = {"a", "Ж", "中", "文", "👍", "e\xcc\x81", " ", "═", "ś", "①"};
    std::mt19937 rng(11);
    Screen s;
    GlyphFrame& f = s.f;
    for (int frame = 0; frame < 200; ++frame) {
        int row = static_cast<int>(rng() % 25), col = static_cast<int>(rng() % 70);
        std::string text;
        for (int n = static_cast<int>(rng() % 6); n >= 0; --n) text += pieces[rng() % 10];
        // The canvas breaks the pairs a store cuts; the frame does so too.
        int cell = row * 80 + col;
        if (glyph_is_tail(f.glyphs[cell])) f.text(row, col - 1, " ", f.cells[2 * cell - 1]);
        f.text(row, col, text, static_cast<std::uint8_t>(rng() % 256));
        int end = col + text_cells(text.data(), text.size());
        if (end < 80 && glyph_is_tail(f.glyphs[row * 80 + end])) f.text(row, end, " ", 0x07);
        s.draw();
        ASSERT_NO_FATAL_FAILURE(expect_shows(s.model, f)) << frame;
        ASSERT_EQ(s.model.wraps, 0);
        ASSERT_EQ(s.model.scrolls, 0);
    }
}

}  // namespace
