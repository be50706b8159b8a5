// The settings of the menu file's window lines: the menu's colours and
// behaviour, one letter a field.
#pragma once

#include <cstdint>

// A letter prefix before a label: its letter and two blanks ("A  ").
constexpr std::int16_t LETTER_PREFIX_WIDTH = 3;

struct WindowSettings {
    std::int16_t frame_color;    // f: fill, frame, separator and divider
    std::int16_t back_color;     // b: background of the whole menu window
    std::int16_t title_color;    // t
    std::int16_t option_color;   // o: labels; its low bits are the bar's background
    std::int16_t hotkey_color;   // h
    std::int16_t screen_color;   // k: the background the screen was repainted with
    std::int16_t shadow;         // s
    std::int16_t center_labels;  // c
    std::int16_t columns;        // w: 1 or 2
    std::int16_t esc_exits;      // ~: Esc ends the program instead of redrawing
    std::int16_t blank_edge;     // e: a later k also blanks the screen's edge
    std::int16_t prefix_width;   // l: 0, or LETTER_PREFIX_WIDTH for letter prefixes
    std::int16_t title_rows;     // 3 once a title line was read
    std::int16_t auto_hotkeys;   // a
    std::int16_t list_kind;      // m: a checklist, r: a radio list (marks.h)
};

constexpr WindowSettings WINDOW_DEFAULTS = {14, 1, 15, 11, 12, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};

extern WindowSettings window_settings;

// Applies one field of a window line at once; 0 when accepted, 1 when
// invalid (the settings are then unchanged).
std::int16_t parse_window_field(const char* field);
