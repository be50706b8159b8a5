#include "../../platform/posix/term_view.h"

#include <gtest/gtest.h>

#include <random>

#include "cleared_view.h"
#include "term_model.h"

namespace {

struct Frame {
    std::uint8_t cells[CANVAS_BYTES];
    Frame() {
        for (int i = 0; i < CANVAS_CELLS; ++i) {
            cells[2 * i] = ' ';
            cells[2 * i + 1] = 0x07;
        }
    }
    void put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
        cells[(row * CANVAS_COLS + col) * 2] = ch;
        cells[(row * CANVAS_COLS + col) * 2 + 1] = attr;
    }
};

bool blank(std::uint8_t ch) { return ch == ' ' || ch == 0; }

// The model shows the canvas where the canvas lies on the terminal.
void expect_shows(TermModel& model, const TermView& v, const Frame& f) {
    for (int r = 0; r < CANVAS_ROWS && v.origin_row + r < v.rows; ++r)
        for (int c = 0; c < CANVAS_COLS && v.origin_col + c < v.cols; ++c) {
            const std::uint8_t* cell = f.cells + 2 * (r * CANVAS_COLS + c);
            ModelCell m = model.at(v.origin_row + r, v.origin_col + c);
            if (blank(cell[0])) {
                ASSERT_TRUE(blank(m.ch)) << r << "," << c;
                ASSERT_EQ(m.attr & 0x70, cell[1] & 0x70) << r << "," << c;
            } else {
                ASSERT_EQ(m.ch, cell[0]) << r << "," << c;
                ASSERT_EQ(m.attr, cell[1]) << r << "," << c;
            }
        }
}

TEST(TermView, AnUnchangedFrameWritesNothing) {
    std::string out;
    TermView v = cleared_view(out);
    Frame f;
    f.put(3, 4, 'A', 0x1E);
    render_changes(v, f.cells, out);
    out.clear();
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "");
}

TEST(TermView, OneChangedCellIsOneShortUpdate) {
    std::string out;
    TermView v = cleared_view(out);
    Frame f;
    f.put(4, 9, 'A', 0x1E);
    render_changes(v, f.cells, out);
    out.clear();
    f.put(4, 9, 'B', 0x1E);
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "\x1b[D" "B");  // back over the A; the colours are still in force
    out.clear();
    v.cursor_row = v.cursor_col = -1;
    f.put(20, 70, 'C', 0x1E);
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "\x1b[21;71H" "C");
}

TEST(TermView, ColoursInThePcOrder) {
    struct Case {
        int attr;
        bool truecolor;
        const char* sgr;
    };
    const Case cases[] = {
        {0x1E, false, "0;93;44"},  // yellow on blue: PC blue is 1, ANSI blue 4
        {0x4F, false, "0;97;41"},  // white on red
        {0x07, false, "0;37;40"},
        {0x9E, false, "0;93;44;5"},  // the blink bit
        {0x1E, true, "0;38;2;255;255;85;48;2;0;0;170"},
        {0x06, true, "0;38;2;170;85;0;48;2;0;0;0"},  // brown, not dark yellow
    };
    for (const Case& c : cases) {
        TermView v;
        v.truecolor = c.truecolor;
        EXPECT_EQ(sgr_of_attr(v, c.attr), c.sgr) << c.attr;
    }
}

// Random frames, each drawn over the last, always leave the terminal
// showing the canvas, with no line ever scrolled or wrapped.
TEST(TermView, AnySequenceOfFramesEndsShowingTheCanvas) {
    struct Setup {
        int rows, cols, origin_row, origin_col;
        bool utf8, truecolor;
    };
    const Setup setups[] = {
        {25, 80, 0, 0, true, false},   {24, 80, 0, 0, true, false},
        {43, 132, 9, 26, true, true},  {20, 60, 0, 0, false, false},
    };
    std::mt19937 rng(7);
    for (const Setup& s : setups) {
        std::string out;
        TermModel model(s.rows, s.cols);
        TermView v;
        v.rows = s.rows;
        v.cols = s.cols;
        v.origin_row = s.origin_row;
        v.origin_col = s.origin_col;
        v.utf8 = s.utf8;
        v.truecolor = s.truecolor;
        out = "\x1b[?7l";
        render_clear(v, out);
        for (bool& t : v.touched) t = true;
        Frame f;
        for (int frame = 0; frame < 40; ++frame) {
            int changes = 1 + static_cast<int>(rng() % 200);
            for (int i = 0; i < changes; ++i) {
                int row = static_cast<int>(rng() % CANVAS_ROWS), col = static_cast<int>(rng() % CANVAS_COLS);
                int len = 1 + static_cast<int>(rng() % 12);
                std::uint8_t ch = static_cast<std::uint8_t>(rng() % 256);
                std::uint8_t attr = static_cast<std::uint8_t>(rng() % 256);
                for (int k = 0; k < len && col + k < CANVAS_COLS; ++k) f.put(row, col + k, ch, attr);
            }
            render_changes(v, f.cells, out);
            render_cursor(v, static_cast<int>(rng() % CANVAS_ROWS), static_cast<int>(rng() % CANVAS_COLS),
                          rng() % 2 == 0, out);
            model.feed(out);
            out.clear();
            if (s.utf8) {
                ASSERT_NO_FATAL_FAILURE(expect_shows(model, v, f)) << "frame " << frame;
            }
            ASSERT_EQ(model.scrolls, 0);
            ASSERT_EQ(model.unknown, 0);
        }
    }
}

// Writing the last column leaves the cursor on it, waiting to wrap: a
// move to the left counts from that column, and with wrapping off the
// next character overwrites it.
TEST(TermModel, TheLastColumnHoldsTheCursor) {
    TermModel model(2, 4);
    model.feed("abcd" "\x1b[DX");
    EXPECT_EQ(model.at(0, 2).ch, 'X');
    EXPECT_EQ(model.wraps, 0);
    model.feed("\x1b[?7l" "\x1b[2;1Hefgh" "Y");
    EXPECT_EQ(model.at(1, 3).ch, 'Y');
    EXPECT_EQ(model.col, 3);
    model.feed("\x1b[?7h" "\x1b[1;4HZW");
    EXPECT_EQ(model.wraps, 1);
    EXPECT_EQ(model.at(1, 0).ch, 'W');
}

TEST(TermView, OnlyCellsTheProgramWroteAreDrawn) {
    // A terminal whose text the program does not know: a box drawn on it
    // changes those cells only, blanks included.
    TermView v;
    Frame f;
    for (int c = 10; c < 14; ++c) {
        f.put(5, c, ' ', 0x1F);
        v.touched[5 * CANVAS_COLS + c] = true;
    }
    std::string out;
    render_changes(v, f.cells, out);
    TermModel model(25, 80);
    model.at(5, 9) = ModelCell{'x', 0x07};
    model.at(5, 14) = ModelCell{'y', 0x07};
    model.feed(out);
    EXPECT_EQ(model.at(5, 9).ch, 'x');
    EXPECT_EQ(model.at(5, 14).ch, 'y');
    for (int c = 10; c < 14; ++c) EXPECT_EQ(model.at(5, c).attr & 0x70, 0x10) << c;
}

// A canvas centred on a wide terminal, the cursor left of it on the row
// to draw: the terminal text between the cursor and the canvas is not
// the canvas's, so the cursor moves over it instead of writing it.
TEST(TermView, TheCursorLeftOfTheCanvasMovesOverTheTerminalsText) {
    for (int row = 0; row < 2; ++row) {
        std::string out;
        TermView v = cleared_view(out, 5, 90);
        v.origin_col = 5;
        v.cursor_row = row;
        v.cursor_col = 3;
        TermModel model(5, 90);
        for (int c = 0; c < 5; ++c) model.at(row, c) = ModelCell{'x', 0x07};
        model.row = row;
        model.col = 3;
        model.attr = 0x07;
        Frame f;
        f.put(row, 1, 'A', 0x07);
        out.clear();
        render_changes(v, f.cells, out);
        model.feed(out);
        EXPECT_EQ(model.at(row, 3).ch, 'x') << row;
        EXPECT_EQ(model.at(row, 4).ch, 'x') << row;
        EXPECT_EQ(model.at(row, 6).ch, 'A') << row;
    }
}

TEST(TermView, ASmallTerminalClipsTheCanvas) {
    std::string out;
    TermView v = cleared_view(out, 24, 70);
    Frame f;
    f.put(24, 0, 'X', 0x1E);   // the bottom row, below the terminal
    f.put(0, 75, 'Y', 0x1E);   // right of it
    out.clear();
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "");
}

// A canvas that starts above and left of a small terminal: only its part
// on the terminal is drawn, in its place there, and the cursor stays on it.
TEST(TermView, ACanvasAboveAndLeftOfTheTerminal) {
    std::string out;
    TermView v = cleared_view(out, 10, 30);
    v.origin_row = -5;
    v.origin_col = -20;
    TermModel model(10, 30);
    model.feed(out);
    Frame f;
    f.put(4, 25, 'A', 0x1E);   // above the terminal
    f.put(7, 19, 'B', 0x1E);   // left of it
    f.put(5, 20, 'C', 0x1E);   // its top left cell
    f.put(14, 49, 'D', 0x4F);  // its bottom right cell
    f.put(15, 49, 'E', 0x1E);  // below it
    out.clear();
    render_changes(v, f.cells, out);
    render_cursor(v, 0, 0, true, out);
    model.feed(out);
    EXPECT_EQ(model.at(0, 0), (ModelCell{'C', 0x1E}));
    EXPECT_EQ(model.at(9, 29), (ModelCell{'D', 0x4F}));
    int drawn = 0;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 30; ++c) drawn += model.at(r, c).ch != ' ';
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(model.scrolls + model.wraps + model.unknown, 0);
    EXPECT_EQ(model.row * 100 + model.col, 0);
}

TEST(TermView, AsciiFramesWithoutUtf8) {
    std::string out;
    TermView v = cleared_view(out);
    v.utf8 = false;
    Frame f;
    const std::uint8_t frame_row[] = {0xC9, 0xCD, 0xBB};
    for (int c = 0; c < 3; ++c) f.put(0, c, frame_row[c], 0x07);
    out.clear();
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "\x1b[H+-+");
}

TEST(TermView, BlanksIgnoreTheirForeground) {
    // A shadow painted over blanks shows no change.
    std::string out;
    TermView v = cleared_view(out);
    Frame f;
    for (int c = 0; c < 10; ++c) f.put(2, c, ' ', 0x08);
    out.clear();
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "");
}

// Runs of blanks on one background: erased where the erase and the move
// past it are shorter than the spaces, with a written cell after each
// erase (the run's last blank where nothing else follows on the row).
TEST(TermView, BlankRunsAreErasedWhereThatIsShorter) {
    struct Case {
        const char* what;
        int cols;           // the terminal's width
        int from, to;       // blanks on blue in row 2, from .. to - 1
        bool letter_after;  // an 'A' drawn right after the run
        const char* bytes;
    };
    const Case cases[] = {
        {"a long run, then more", 80, 10, 40, true, "\x1b[3;11H\x1b[44m\x1b[30X\x1b[30C\x1b[93mA"},
        {"a run to the terminal's edge", 80, 60, 80, false, "\x1b[3;61H\x1b[44m\x1b[19X\x1b[19C "},
        {"to the canvas's edge on a wider terminal", 90, 60, 80, false, "\x1b[3;61H\x1b[44m\x1b[19X\x1b[19C "},
        {"too short to erase before more", 80, 10, 14, true, "\x1b[3;11H\x1b[44m    \x1b[93mA"},
        {"too short to erase alone", 80, 10, 15, false, "\x1b[3;11H\x1b[44m     "},
    };
    for (const Case& c : cases) {
        std::string out;
        TermView v = cleared_view(out, 25, c.cols);
        TermModel model(25, c.cols);
        model.feed(out);
        for (int col = 0; col < c.cols; ++col) model.at(2, col) = ModelCell{'x', 0x07};
        Frame f;
        for (int col = c.from; col < c.to; ++col) f.put(2, col, ' ', 0x17);
        if (c.letter_after) f.put(2, c.to, 'A', 0x1E);
        // The rest of the row already shows what the frame holds there.
        for (int col = 0; col < c.cols; ++col)
            if (col < c.from || col >= c.to + (c.letter_after ? 1 : 0)) model.at(2, col) = ModelCell{' ', 0x07};
        for (int col = 80; col < c.cols; ++col) model.at(2, col) = ModelCell{'x', 0x07};
        out.clear();
        render_changes(v, f.cells, out);
        EXPECT_EQ(out, c.bytes) << c.what;
        model.feed(out);
        ASSERT_NO_FATAL_FAILURE(expect_shows(model, v, f)) << c.what;
        for (int col = 80; col < c.cols; ++col) EXPECT_EQ(model.at(2, col).ch, 'x') << c.what;
        EXPECT_EQ(model.unknown, 0) << c.what;
    }
}

// One erase spans blanks already shown; it never reaches over cells the
// program did not write (the terminal's own text).
TEST(TermView, AnEraseSpansShownBlanksButNotTheTerminalsText) {
    std::string out;
    TermView v = cleared_view(out);
    Frame f;
    for (int col = 10; col < 20; ++col) f.put(0, col, ' ', 0x17);
    render_changes(v, f.cells, out);
    out.clear();
    for (int col = 0; col < 30; ++col) f.put(0, col, ' ', 0x17);
    v.cursor_row = v.cursor_col = -1;
    render_changes(v, f.cells, out);
    EXPECT_EQ(out, "\x1b[H\x1b[29X\x1b[29C ");

    TermView text;  // a terminal with text the program does not know
    Frame g;
    for (int col = 0; col < 40; ++col) {
        g.put(0, col, ' ', 0x17);
        text.touched[col] = col < 10 || col >= 20;
    }
    TermModel model(25, 80);
    for (int col = 0; col < 40; ++col) model.at(0, col) = ModelCell{'x', 0x07};
    out.clear();
    render_changes(text, g.cells, out);
    model.feed(out);
    for (int col = 0; col < 40; ++col) {
        bool drawn = col < 10 || col >= 20;
        EXPECT_EQ(model.at(0, col).ch, drawn ? ' ' : 'x') << col;
        EXPECT_EQ(model.at(0, col).attr & 0x70, drawn ? 0x10 : 0x00) << col;
    }
    EXPECT_EQ(model.unknown, 0);
}

// An erase blanks with the background in force and leaves the cursor;
// after a character in the last column (the cursor waiting to wrap)
// terminals differ, so the model counts such an erase as unknown.
TEST(TermModel, AnEraseKeepsTheCursor) {
    TermModel model(2, 8);
    model.feed("abcdefgh");
    model.feed("\x1b[X");
    EXPECT_EQ(model.unknown, 1);
    model.feed("\x1b[1;3H\x1b[44m\x1b[2X");
    EXPECT_EQ(model.at(0, 2), (ModelCell{' ', 0x10}));
    EXPECT_EQ(model.at(0, 3), (ModelCell{' ', 0x10}));
    EXPECT_EQ(model.at(0, 4).ch, 'e');
    EXPECT_EQ(model.col, 2);
    model.feed("\x1b[1;7H\x1b[9X");  // no further than the line's end
    EXPECT_EQ(model.at(0, 7), (ModelCell{' ', 0x10}));
    EXPECT_EQ(model.at(1, 0).ch, ' ');
    EXPECT_EQ(model.at(1, 0).attr, 0x07);
    EXPECT_EQ(model.unknown, 1);
}

}  // namespace

namespace {

// Without colour, each attribute shows as a monochrome display shows it.
TEST(TermView, MonochromeAttributes) {
    const struct {
        int attr, shown;
    } cases[] = {
        {0x07, 0x07}, {0x0F, 0x0F}, {0x70, 0x70}, {0x01, 0x01}, {0x09, 0x09},
        {0x1E, 0x0F},  // yellow on blue: bright text
        {0x1B, 0x0F}, {0x17, 0x07},
        {0x39, 0x78},  // bright blue on cyan: the background is lighter
        {0x31, 0x70}, {0x4E, 0x0F}, {0x10, 0x70},
        {0x08, 0x07},  // dark grey: not bright
        {0x78, 0x70}, {0x7F, 0x0F}, {0x9E, 0x8F},  // blinking
        {0x00, -1}, {0x11, -1}, {0x77, -1},      // text in its background's colour
    };
    for (const auto& c : cases) EXPECT_EQ(mono_attr(c.attr), c.shown) << std::hex << c.attr;
}

// A frame in colours writes no colour at all, and hidden text as blanks.
TEST(TermView, MonochromeFramesWriteNoColour) {
    std::string out;
    TermView v = cleared_view(out);
    v.mono = true;
    out.clear();
    Frame f;
    for (int a = 0; a < 256; ++a) f.put(a / 80, a % 80, 'x', static_cast<std::uint8_t>(a));
    render_changes(v, f.cells, out);
    std::size_t at = 0;
    int sgrs = 0;
    while ((at = out.find("\x1b[", at)) != std::string::npos) {
        std::size_t end = out.find_first_of("ABCDHJKlhm", at + 2);
        ASSERT_NE(end, std::string::npos);
        if (out[end] == 'm') {
            ++sgrs;
            std::string params = out.substr(at + 2, end - at - 2) + ";";
            for (std::size_t p = 0, q; (q = params.find(';', p)) != std::string::npos; p = q + 1) {
                std::string one = params.substr(p, q - p);
                EXPECT_TRUE(one == "0" || one == "1" || one == "4" || one == "5" || one == "7") << params;
            }
        }
        at = end;
    }
    EXPECT_GT(sgrs, 4);
    // 'x' in attribute 00h and 77h shows as a blank: 16 hidden attributes.
    std::size_t xs = 0;
    for (char ch : out) xs += ch == 'x';
    EXPECT_EQ(xs, 256u - 16u);
}

}  // namespace
