#include "console_glyphs.h"

#include <utf8proc.h>

#include <cstdlib>

namespace {

constexpr std::uint32_t REPLACEMENT = 0xFFFD;

bool surrogate(std::uint32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

// The first code point of the cluster after composition; REPLACEMENT for
// bytes that are not UTF-8.
std::uint32_t first_composed(const char* utf8, std::size_t bytes) {
    utf8proc_uint8_t* composed = nullptr;
    utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8),
                                      static_cast<utf8proc_ssize_t>(bytes), &composed,
                                      static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    utf8proc_int32_t cp = -1;
    if (n > 0) utf8proc_iterate(composed, n, &cp);
    std::free(composed);
    return cp < 0 ? REPLACEMENT : static_cast<std::uint32_t>(cp);
}

}  // namespace

ConsoleGlyph console_glyph(const char* utf8, std::size_t bytes, int cells, ConsoleKind kind) {
    ConsoleGlyph g = {{' ', ' '}, {0, 0}, {0, 0}, false};
    std::uint32_t cp = first_composed(utf8, bytes);
    bool wide = cells == 2;
    if (cp > 0xFFFF) {
        if (kind == ConsoleKind::UNIX_TERMINAL) {
            g.unit[0] = static_cast<std::uint16_t>(REPLACEMENT);
            return g;
        }
        cp -= 0x10000;
        g.pair[0] = static_cast<std::uint16_t>(0xD800 + (cp >> 10));
        g.pair[1] = static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF));
        g.as_text = true;
        return g;
    }
    g.unit[0] = static_cast<std::uint16_t>(surrogate(cp) ? REPLACEMENT : cp);
    // A first character narrower than the cluster (a heart before its
    // emoji selector) leaves the right half a blank.
    if (!wide || utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp)) != 2) return g;
    if (kind == ConsoleKind::UNIX_TERMINAL) {
        g.unit[1] = NO_COLUMN;
    } else {
        g.unit[1] = g.unit[0];
        g.marks[0] = CELL_LEADING;
        g.marks[1] = CELL_TRAILING;
    }
    return g;
}

void console_unit_utf8(std::uint16_t unit, std::string& out) {
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t n = utf8proc_encode_char(surrogate(unit) ? REPLACEMENT : unit, buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}
