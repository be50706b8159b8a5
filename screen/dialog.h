// The modal dialog box with framed choice buttons, and the error box.
#pragma once

#include <cstdint>

// One selectable item of a menu or a dialog box.
struct Choice {
    const char* label;
    std::int16_t hotkey;    // byte index of the hotkey glyph in label
    void (*action)();       // run after the menu or dialog has closed
    void (*help)();         // run by the menu on F1
};

// Colour settings, read at each use.
extern std::int16_t box_attr;
extern std::int16_t hotkey_attr;
extern std::int16_t bar_attr;

extern const Choice ok_choice[1];

// Longest text line the error box shows, in cells; longer texts are cut so
// that the box stays on the screen. Its bytes, with room for glyphs of
// several bytes, and the terminating NUL.
constexpr std::int16_t ERROR_TEXT_MAX = 75;
constexpr std::int16_t ERROR_TEXT_BYTES = 4 * ERROR_TEXT_MAX + 1;

// A box centred on (row, col) with the lines over a row of buttons; waits
// for a button: a typed hotkey chooses the first button with that
// glyph, without regard to case, Enter the current one. Returns 0 when the chosen button has
// an action (already run), else the choosing key upper-cased (for Enter
// the current button's hotkey character).
std::int16_t msg_box(std::int16_t row, std::int16_t col, std::int16_t button_count,
                     const Choice* buttons, std::int16_t line_count,
                     const char* const* lines);
// The text with one OK button at the screen's centre; once it is closed,
// the text goes to plat_error_shown.
std::int16_t error_box(const char* text);
