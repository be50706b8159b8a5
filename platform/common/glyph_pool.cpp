/*
 * Pairs a vector, giving a number's text and cells, with a map that finds the number of a text
 * already held; entries are never removed, so a number stays good.
 */
#include "glyph_pool.h"

#include <unordered_map>
#include <vector>

namespace {

struct PoolGlyph {
    std::string utf8;
    int cells;
};

// Entry 0 stands for the glyphs that are no entry.
std::vector<PoolGlyph> glyphs = {{"", 1}};
std::unordered_map<std::string, std::uint16_t> numbers;

}  // namespace

std::uint16_t glyph_intern(const char* utf8, std::size_t bytes, int cells) {
    std::string text(utf8, bytes);
    auto found = numbers.find(text);
    if (found != numbers.end()) return found->second;
    // Numbers stay below 8000h to leave the GLYPH_TAIL bit free; a full pool still finds its old
    // glyphs.
    if (glyphs.size() >= GLYPH_TAIL) return 0;
    std::uint16_t id = static_cast<std::uint16_t>(glyphs.size());
    glyphs.push_back({text, cells == 2 ? 2 : 1});
    numbers.emplace(std::move(text), id);
    return id;
}

// The reference holds only until glyph_intern adds a glyph, which may move the vector's entries.
const std::string& glyph_utf8(std::uint16_t id) {
    return id < glyphs.size() ? glyphs[id].utf8 : glyphs[0].utf8;
}

int glyph_cells(std::uint16_t id) { return id < glyphs.size() ? glyphs[id].cells : 1; }
