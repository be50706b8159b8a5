#include "term_model.h"

#include "../../platform/common/cp437.h"
#include "../../platform/common/unicode_text.h"

namespace {
const int pc_of_ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int pc_of_rgb(int r, int g, int b) {
    static const int vga[16][3] = {{0, 0, 0}, {0, 0, 170}, {0, 170, 0}, {0, 170, 170},
                                   {170, 0, 0}, {170, 0, 170}, {170, 85, 0}, {170, 170, 170},
                                   {85, 85, 85}, {85, 85, 255}, {85, 255, 85}, {85, 255, 255},
                                   {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    for (int i = 0; i < 16; ++i)
        if (vga[i][0] == r && vga[i][1] == g && vga[i][2] == b) return i;
    return -1;
}

std::vector<int> split_params(const std::string& s) {
    std::vector<int> out;
    int n = -1;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            n = (n < 0 ? 0 : n) * 10 + (c - '0');
        } else if (c == ';') {
            out.push_back(n);
            n = -1;
        }
    }
    out.push_back(n);
    return out;
}
}  // namespace

TermModel::TermModel(int rows_, int cols_)
    : rows(rows_), cols(cols_), normal(static_cast<std::size_t>(rows_ * cols_)),
      alternate(static_cast<std::size_t>(rows_ * cols_)) {}

void TermModel::sgr(const std::vector<int>& p) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        int v = p[i] < 0 ? 0 : p[i];
        if (v == 0) attr = 0x07;
        else if (v >= 30 && v <= 37) attr = (attr & ~0x0F) | pc_of_ansi[v - 30];
        else if (v >= 90 && v <= 97) attr = (attr & ~0x0F) | (8 + pc_of_ansi[v - 90]);
        else if (v >= 40 && v <= 47) attr = (attr & ~0x70) | (pc_of_ansi[v - 40] << 4);
        else if (v == 5) attr |= 0x80;
        else if (v == 25) attr &= ~0x80;
        else if ((v == 38 || v == 48) && i + 4 < p.size() && p[i + 1] == 2) {
            int c = pc_of_rgb(p[i + 2], p[i + 3], p[i + 4]);
            if (c < 0 || (v == 48 && c > 7)) ++unknown;
            else if (v == 38) attr = (attr & ~0x0F) | c;
            else attr = (attr & ~0x70) | (c << 4);
            i += 4;
        } else {
            ++unknown;
        }
    }
}

void TermModel::csi(const std::string& params, char final) {
    std::vector<int> p = split_params(params);
    int n = p[0] < 1 ? 1 : p[0];
    if (!params.empty() && params[0] == '?') {
        int mode = split_params(params.substr(1))[0];
        bool set = final == 'h';
        if (mode == 25) cursor_visible = set;
        else if (mode == 7) autowrap = set;
        else if (mode == 1049) on_alternate = set;
        else ++unknown;
        return;
    }
    // An erase after a character in the last column: terminals differ on
    // whether the cell waiting to wrap is erased.
    if (final == 'X' && wrap_pending) ++unknown;
    if (final != 'm' && final != 'J') wrap_pending = false;  // the cursor moves
    switch (final) {
    case 'H':
        row = n - 1;
        col = (p.size() > 1 && p[1] > 0 ? p[1] : 1) - 1;
        break;
    case 'C': col += n; break;
    case 'D': col -= n; break;
    case 'A': row -= n; break;
    case 'B': row += n; break;
    case 'm': sgr(p); break;
    case 'J':
        if (p[0] == 2)
            for (ModelCell& c : grid()) c = ModelCell{' ', static_cast<std::uint8_t>(attr & 0x70)};
        else
            ++unknown;
        break;
    case 'X':  // erase n characters from the cursor, which stays
        for (int c = col; c < col + n && c < cols; ++c)
            at(row, c) = ModelCell{' ', static_cast<std::uint8_t>(attr & 0x70)};
        break;
    default: ++unknown;
    }
    if (row < 0) row = 0;
    if (row >= rows) row = rows - 1;
    if (col < 0) col = 0;
    if (col >= cols) col = cols - 1;
}

// A store into either half of a wide glyph blanks its other half.
void TermModel::store(int r, int c, const ModelCell& cell) {
    ModelCell& old = at(r, c);
    if (old.tail && c > 0) at(r, c - 1) = ModelCell{' ', at(r, c - 1).attr};
    if (!old.tail && !old.glyph.empty() && c + 1 < cols && at(r, c + 1).tail)
        at(r, c + 1) = ModelCell{' ', at(r, c + 1).attr};
    at(r, c) = cell;
}

// A wide glyph that does not fit the row goes to the next one, as
// terminals wrap it.
void TermModel::put(std::uint8_t ch, const std::string& glyph, int cells) {
    if ((wrap_pending || (cells == 2 && col + 1 >= cols)) && autowrap) {
        ++wraps;
        col = 0;
        if (++row >= rows) {
            row = rows - 1;
            ++scrolls;
        }
    }
    wrap_pending = false;
    std::uint8_t a = static_cast<std::uint8_t>(attr);
    store(row, col, ModelCell{ch, a, glyph, false});
    if (cells == 2 && col + 1 < cols) {
        store(row, col + 1, ModelCell{'?', a, "", true});
        ++col;
    }
    if (col + 1 < cols)
        ++col;
    else
        wrap_pending = true;
}

void TermModel::feed(const std::string& bytes) {
    std::string s = partial + bytes;
    partial.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b == 0x1B) {
            if (i + 1 >= s.size()) break;
            if (s[i + 1] != '[') {
                ++unknown;
                i += 2;
                continue;
            }
            std::size_t j = i + 2;
            while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7E)) ++j;
            if (j >= s.size()) break;
            csi(s.substr(i + 2, j - i - 2), s[j]);
            i = j + 1;
        } else if (b == '\r') {
            col = 0;
            wrap_pending = false;
            ++i;
        } else if (b == '\n') {
            wrap_pending = false;
            if (++row >= rows) {
                row = rows - 1;
                ++scrolls;
            }
            ++i;
        } else if (b < 0x20) {
            ++i;  // the bell and other controls leave the picture alone
        } else {
            std::uint32_t cp;
            int used = utf8_decode(s.data() + i, s.size() - i, &cp);
            if (used == 0) break;
            if (used < 0) {
                ++unknown;
                ++i;
                continue;
            }
            // The whole cluster, up to the next control or sequence.
            std::size_t run = i;
            while (run < s.size() && static_cast<unsigned char>(s[run]) >= 0x20 && s[run] != 0x7F) ++run;
            Glyph g = next_glyph(s.data() + i, run - i);
            int ch = cp == 0x20 ? 0x20 : unicode_to_cp437(cp);
            if (g.bytes == static_cast<std::size_t>(used) && ch >= 0)
                put(static_cast<std::uint8_t>(ch));
            else
                put('?', s.substr(i, g.bytes), g.cells == 2 ? 2 : 1);
            i += g.bytes;
        }
    }
    partial = s.substr(i);
}
