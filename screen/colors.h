// Colour numbers, three-letter colour names and text attributes.
#pragma once

#include <cstdint>

// Marks a value that is not set, or is to be chosen automatically.
constexpr std::int16_t VALUE_UNSET = 99;

extern const char color_names[8][4];

std::int16_t make_attr(std::int16_t fg, std::int16_t bg);
// 0-7 for a name in any mix of case, 8-15 for a name in capitals, 99 for none.
std::int16_t color_by_name(const char* text);
// The value of a setting, from the text right after its letter: a colour
// name, or the leading run of digits (0 when there is none).
std::int16_t color_value(const char* text);
// The leading run of decimal digits, 0 when text does not start with one.
std::int16_t digits_value(const char* text);
// The value of a text that is a whole number of 1 to most digits (most at
// most 4), blanks before and after it allowed; -1 for any other text (a
// fraction, digits and more, none).
std::int16_t whole_number(const char* text, std::int16_t most);
// True when a digit stands six or more places after the letter at letter:
// the value would not fit the five-digit buffer, and the field is invalid.
bool value_too_long(const char* letter);
// The fill character of a screen-background setting whose letter is at
// letter; 0 when the field gives none.
std::int16_t background_fill_char(const char* letter);
// Repaints the whole screen with the fill character, light grey on the
// background (dark grey on light grey).
void set_screen_background(std::int16_t background, std::int16_t fill_char);
// The attribute set_screen_background uses.
std::int16_t background_attr(std::int16_t background);
