// zt's program-wide data: the box settings and the text-line tables.
//
// One instance of each for the run. The switches fill the settings, the
// text arguments fill the line tables, and the driver lays out and draws
// the box from both.
#pragma once

#include <cstdint>

constexpr std::int16_t MAX_LINES = 5;
constexpr std::int16_t MAX_LINE_LEN = 70;    // characters after marker removal
constexpr std::int16_t LINE_BUFFER = 75;
constexpr std::int16_t MARKER_SLOTS = 10;
constexpr std::int16_t KEY_LIST_MAX = 79;

struct BoxOptions {
    std::int16_t line_colors[MAX_LINES];   // 0-15, +128 for blinking
    std::int16_t enhanced_color;           // 99: derived from line 1 when drawing
    std::int16_t frame_color;
    std::int16_t back_color;
    std::int16_t frame_style;              // 0 double, 1 single, 2 none
    std::int16_t margin_rows;              // 2: a blank row above and below the text
    std::int16_t double_spacing;
    std::int16_t shadow;
    std::int16_t alert;
    std::int16_t top_row;                  // 99: centred
    std::int16_t left_col;                 // 99: centred
    std::int16_t pause;                    // -1 none, 0 until a key, n tenths
    std::int16_t query;
    std::int16_t wait;                     // seconds of a timed query; 0: none
    std::int16_t default_key;              // its answer when the time runs out, upper-cased
    std::int16_t gauge;                    // 1: a bar under the texts, fed by standard input
};

extern BoxOptions box_options;
extern char key_list[KEY_LIST_MAX + 1];           // upper-cased; a leading ~ is a flag
extern char line_text[MAX_LINES][LINE_BUFFER];
extern std::int16_t line_len[MAX_LINES];
extern std::int16_t text_count;
extern std::int16_t longest;
extern std::int16_t marker_pos[MAX_LINES][MARKER_SLOTS];   // 99: free slot
extern std::int16_t saved_row;
extern std::int16_t saved_col;
// The /w and /d switches as typed, null when not given: whether they make
// a timed query is known only once every argument has been read.
extern const char* wait_switch;
extern const char* default_switch;
extern const char* gauge_switch;

// Puts every setting and table back to its start-up value.
void reset_box_state();
