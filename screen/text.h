// Small string helpers for code that runs without a C library.
//
// Texts are in the platform's character set (platform.h): str_len counts
// their bytes, the str_cells family the cells their glyphs take on the
// screen, which is what every limit and every layout counts. In code page
// 437 the two are the same. A cut text keeps whole glyphs.
#pragma once

#include <cstdint>

// A longer text (a POSIX argument can be) counts as 32767 characters,
// where the 16-bit count ends, and nothing past that is read.
inline std::int16_t str_len(const char* s) {
    std::int16_t n = 0;
    while (n < 32767 && s[n] != '\0') ++n;
    return n;
}

// Only a to z change, as on the PC's code page.
inline char up_char(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Copies at most limit characters of from, always terminating to.
// to must have room for limit + 1 bytes.
inline void str_copy(char* to, const char* from, std::int16_t limit) {
    std::int16_t i = 0;
    for (; i < limit && from[i] != '\0'; ++i) to[i] = from[i];
    to[i] = '\0';
}

// Appends from to the string in to, keeping the whole at most limit
// characters; to must have room for limit + 1 bytes.
inline void str_append(char* to, const char* from, std::int16_t limit) {
    std::int16_t n = str_len(to);
    if (n < limit) str_copy(to + n, from, static_cast<std::int16_t>(limit - n));
}

// Writes value in decimal into to (room for 7 bytes) and returns to.
inline char* int_to_text(std::int16_t value, char* to) {
    char digits[6];
    std::int16_t n = 0;
    std::int32_t v = value;
    bool negative = v < 0;
    if (negative) v = -v;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    char* out = to;
    if (negative) *out++ = '-';
    while (n > 0) *out++ = digits[--n];
    *out = '\0';
    return to;
}

// A variable name a script's setting line can carry (plat_write_answer):
// letters a to z in either case, '_', and digits after the first, at most
// VARIABLE_MAX characters.
constexpr std::int16_t VARIABLE_MAX = 32;
inline bool is_variable_name(const char* s) {
    std::int16_t n = 0;
    for (; s[n] != '\0'; ++n) {
        char c = up_char(s[n]);
        bool letter = (c >= 'A' && c <= 'Z') || c == '_';
        if (!(letter || (n > 0 && is_digit(c))) || n == VARIABLE_MAX) return false;
    }
    return n > 0;
}

// Cells the text takes; a text longer than 32767 bytes counts with its
// first 32767.
std::int16_t str_cells(const char* s);
// Cells the glyphs before byte index bytes take: the column of the glyph
// there, counted from the text's first.
std::int16_t str_cells_before(const char* s, std::int16_t bytes);
// The byte index of glyph number index (from 0); -1 past the last.
std::int16_t glyph_index(const char* s, std::int16_t index);
// The fold of the glyph at s (platform.h), to match it without case.
std::uint32_t glyph_fold_at(const char* s);
// Copies the glyphs of from that fit in cells cells and in room - 1 bytes
// (to has room bytes), and terminates to. False when some were left over.
bool str_copy_cells(char* to, const char* from, std::int16_t cells, std::int16_t room);
// Appends from to to, keeping the whole within cells cells and room - 1
// bytes, as str_copy_cells.
bool str_append_cells(char* to, const char* from, std::int16_t cells, std::int16_t room);
// Each character of s through up_char, in place.
void str_up(char* s);
