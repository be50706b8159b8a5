#include "colors.h"

#include "cells.h"
#include "text.h"

const char color_names[8][4] = {"BLA", "BLU", "GRE", "CYA", "RED", "MAG", "YEL", "WHI"};

namespace {

// The digits of a value are gathered in a buffer of five.
constexpr std::int16_t VALUE_DIGITS_MAX = 5;

bool same_letters(const char* text, const char* name, bool fold) {
    for (std::int16_t i = 0; i < 3; ++i) {
        char a = fold ? up_char(text[i]) : text[i];
        if (a != name[i]) return false;   // also stops at the end of text
    }
    return true;
}

// A colour name follows when the first character is above the digit 9.
bool starts_name(const char* text) {
    return static_cast<std::uint8_t>(text[0]) > '9' && static_cast<std::uint8_t>(text[0]) < 128;
}

}  // namespace

std::int16_t make_attr(std::int16_t fg, std::int16_t bg) {
    return static_cast<std::int16_t>(fg + 16 * bg);
}

std::int16_t color_by_name(const char* text) {
    std::int16_t result = VALUE_UNSET;
    for (std::int16_t k = 0; k < 8; ++k) {
        if (same_letters(text, color_names[k], true)) result = k;
        if (same_letters(text, color_names[k], false)) result = static_cast<std::int16_t>(k + 8);
    }
    return result;
}

std::int16_t digits_value(const char* text) {
    std::int16_t value = 0;
    for (; is_digit(*text); ++text) value = static_cast<std::int16_t>(value * 10 + (*text - '0'));
    return value;
}

std::int16_t whole_number(const char* text, std::int16_t most) {
    while (*text == ' ') ++text;
    std::int16_t digits = 0;
    while (digits <= most && is_digit(text[digits])) ++digits;
    const char* rest = text + digits;
    while (*rest == ' ') ++rest;
    if (digits == 0 || digits > most || *rest != '\0') return -1;
    return digits_value(text);
}

std::int16_t color_value(const char* text) {
    if (starts_name(text)) return color_by_name(text);
    return digits_value(text);
}

// Walks to the terminator rather than taking a 16-bit length: a POSIX
// command-line argument can be longer than that.
bool value_too_long(const char* letter) {
    for (std::int16_t i = 0; i <= VALUE_DIGITS_MAX; ++i)
        if (letter[i] == '\0') return false;
    for (const char* c = letter + VALUE_DIGITS_MAX + 1; *c != '\0'; ++c)
        if (is_digit(*c)) return true;
    return false;
}

std::int16_t background_fill_char(const char* letter) {
    std::int16_t fill = 0;
    if (letter[1] == '\0') return fill;
    // The same test as the value's: a byte of 128 or above starts no name.
    if (starts_name(letter + 1)) {
        if (letter[2] != '\0' && letter[3] != '\0' && letter[4] != '\0' && !is_digit(letter[4]))
            fill = static_cast<std::uint8_t>(letter[4]);
        return fill;
    }
    for (std::int16_t i = 1; i <= 3 && letter[i] != '\0'; ++i)
        if (!is_digit(letter[i])) fill = static_cast<std::uint8_t>(letter[i]);
    return fill;
}

std::int16_t background_attr(std::int16_t background) {
    return background == 7 ? make_attr(8, background) : make_attr(7, background);
}

void set_screen_background(std::int16_t background, std::int16_t fill_char) {
    scr_fill(1, 1, SCREEN_ROWS, SCREEN_COLS, fill_char, background_attr(background));
}
