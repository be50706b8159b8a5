// zt's input line: an edit field under the box's texts, whose text goes
// to standard output when the user ends it with Enter.
#pragma once

#include <cstdint>

#include "box_layout.h"

// The field's narrowest width without /iN: a short question still gets
// room to type in.
constexpr std::int16_t INPUT_CELLS_MIN = 30;
// The most glyphs a field takes, and the room for their bytes.
constexpr std::int16_t INPUT_GLYPHS_MAX = 70;
constexpr std::int16_t INPUT_BYTES = 255;

struct InputLine {
    std::int16_t most;          // glyphs at most; 0: no input line
    std::int16_t width;         // cells the field shows, when /iN set one
    std::int16_t mask;          // 1: each glyph shows as '*' (a password)
    const char* start;          // the starting text (/v), or null
    const char* variable;       // the variable an answer line sets (/n), or null
    const char* switch_text;    // the /i switch as typed, for its error
    const char* other_switch;   // the last /v or /n as typed
};

extern InputLine input_line;

// /i[*][N], /vTEXT, /nNAME: ACCEPTED (0) or INVALID (1), as parse_switch.
std::int16_t input_switch(char letter, const char* text, const char* argument);
// Makes the box wide enough for the field. Returns the switch to report
// as invalid (a /v or /n without /i; /i with /q or /m), or null.
const char* input_prepare();
// Edits the text in the field, the row after the box's texts, until Enter
// (the answer written, 1) or Esc (nothing written, 0).
std::int16_t run_input(const BoxRect& box);
