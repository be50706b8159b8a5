/*
 * Measures, indexes and cuts texts by walking them one glyph at a time with plat_glyph, which
 * gives a glyph's bytes and its cells. A length of 0 ends a walk. Appending measures what is
 * already there and leaves the rest to the copy.
 */
#include "text.h"

#include "../platform/platform.h"

std::int16_t str_cells(const char* s) {
    return str_cells_before(s, 32767);
}

std::int16_t str_cells_before(const char* s, std::int16_t bytes) {
    std::int16_t cells = 0;
    std::uint8_t width;
    // A glyph that starts before bytes counts in full, even when bytes falls inside it.
    for (std::int16_t at = 0; at < bytes;) {
        std::uint16_t n = plat_glyph(s + at, &width);
        if (n == 0 || n > static_cast<std::uint16_t>(32767 - at)) break;
        at = static_cast<std::int16_t>(at + n);
        cells = static_cast<std::int16_t>(cells + width);
    }
    return cells;
}

std::int16_t glyph_index(const char* s, std::int16_t index) {
    std::uint8_t width;
    std::int16_t at = 0;
    for (; index > 0; --index) {
        std::uint16_t n = plat_glyph(s + at, &width);
        if (n == 0) return -1;
        at = static_cast<std::int16_t>(at + n);
    }
    // For "OK", index 2 lands on the terminator and gives -1.
    return s[at] == '\0' ? static_cast<std::int16_t>(-1) : at;
}

std::uint32_t glyph_fold_at(const char* s) {
    std::uint8_t width;
    return plat_glyph_fold(s, plat_glyph(s, &width));
}

bool str_copy_cells(char* to, const char* from, std::int16_t cells, std::int16_t room) {
    std::int16_t at = 0;
    std::uint8_t width;
    for (;;) {
        std::uint16_t n = plat_glyph(from + at, &width);
        if (n == 0) break;
        // One byte is kept for the terminator: with room 5, a two-byte glyph at 3 is left out,
        // since 5 > 4.
        if (width > cells || at + n > room - 1) {
            to[at] = '\0';
            return false;
        }
        for (std::uint16_t i = 0; i < n; ++i) to[at + i] = from[at + i];
        at = static_cast<std::int16_t>(at + n);
        cells = static_cast<std::int16_t>(cells - width);
    }
    to[at] = '\0';
    return true;
}

void str_up(char* s) {
    for (; *s != '\0'; ++s) *s = up_char(*s);
}

bool str_append_cells(char* to, const char* from, std::int16_t cells, std::int16_t room) {
    // If to already exceeds cells, the remainder is negative and nothing is added.
    std::int16_t n = str_len(to);
    return str_copy_cells(to + n, from, static_cast<std::int16_t>(cells - str_cells(to)),
                          static_cast<std::int16_t>(room - n));
}
