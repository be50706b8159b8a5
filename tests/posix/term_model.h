// A model terminal that reads what the terminal backend writes (cursor
// moves, colours, erase, the alternate screen, UTF-8 or ASCII text) and
// keeps the picture as code page 437 cells with PC attributes, and the
// other glyphs (grapheme clusters) by their UTF-8: a wide one in two
// cells, as a terminal shows it. The tests compare it with the canvas; the
// benchmark reads bar moves off it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ModelCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    std::string glyph = {};   // a glyph code page 437 lacks ('?' in ch); empty for none
    bool tail = false;   // the right half of a wide glyph, which the cell to the left holds
    bool operator==(const ModelCell& o) const {
        return ch == o.ch && attr == o.attr && glyph == o.glyph && tail == o.tail;
    }
};

struct TermModel {
    int rows, cols;
    std::vector<ModelCell> normal, alternate;
    bool on_alternate = false;
    int row = 0, col = 0;
    int attr = 0x07;
    bool cursor_visible = true;
    bool autowrap = true;
    // A character went into the last column: the cursor stays on it, and
    // the next character wraps first (with autowrap on) or overwrites it.
    bool wrap_pending = false;
    int scrolls = 0;        // line feeds on the bottom row
    int wraps = 0;          // text written past the last column with autowrap on
    int unknown = 0;        // sequences the model does not know

    TermModel(int rows_, int cols_);
    std::vector<ModelCell>& grid() { return on_alternate ? alternate : normal; }
    ModelCell& at(int r, int c) { return grid()[static_cast<std::size_t>(r * cols + c)]; }
    void feed(const std::string& bytes);
    // No sequence or character is waiting for the rest of its bytes.
    bool idle() const { return partial.empty(); }

private:
    std::string partial;  // an unfinished sequence or character
    void sgr(const std::vector<int>& params);
    void csi(const std::string& params, char final);
    void put(std::uint8_t ch, const std::string& glyph = "", int cells = 1);
    void store(int r, int c, const ModelCell& cell);
};
