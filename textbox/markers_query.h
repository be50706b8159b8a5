// The "~" highlight markers, the key query, the timed pause and the beep.
#pragma once

#include <cstdint>

#include "../screen/countdown.h"

// Copies the text into line_text[line] without its "~" markers and records
// in marker_pos[line] the byte index where each marked glyph now stands
// (the first ten markers). Returns the cells without markers; reading
// stops before a glyph past the 70 cells a line may hold (or past its
// buffer's bytes), and such a text gives 71.
std::int16_t extract_markers(const char* text, std::int16_t line);
// The countdown of a timed query (seconds 0: none). The first key stops
// it; when it runs out, the query ends as if its default key was pressed.
extern Countdown query_countdown;

// Waits for a key of key_list (letters in either case, matched by their
// folds) and returns its number from 1; with a leading "~", Esc and "~"
// answer 0. Other keys beep.
std::int16_t query_key();
// Whether a key with the fold (platform.h) is one of key_list's keys.
bool is_query_key(std::uint32_t fold);
// The keys (glyphs) in key_list.
std::int16_t key_count();
// Returns once more than n tenths of a second have passed; keys typed
// meanwhile stay queued.
void pause_tenths(std::int16_t n);
// The BEL character on standard output.
void beep();
