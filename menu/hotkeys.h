// Option labels and their hotkeys: explicit, automatic or by letter
// prefix; then the labels' alignment, the menu's colours and top row.
#pragma once

#include <cstdint>

#include "../screen/dialog.h"
#include "menu_select.h"

// A label's cells, and its bytes with the terminating NUL.
constexpr std::int16_t LABEL_MAX = 49;
constexpr std::int16_t LABEL_BYTES = 4 * LABEL_MAX + 1;
// A hotkey index still to be chosen by the automatic pass; also what
// auto_hotkey gives when no character of the label is free.
constexpr std::int16_t HOTKEY_AUTO = 99;

extern char option_labels[MAX_OPTIONS][LABEL_BYTES];
// Option n is record n - 1; its action ends the program with code n.
extern Choice menu_choices[MAX_OPTIONS];
// The folds (platform.h) of the glyphs taken as hotkeys, each once; 0
// ends the list. Room for as many as a code page has characters; once it
// is full, further ones are not kept.
constexpr std::int16_t USED_HOTKEYS_MAX = 255;
extern std::uint32_t used_hotkeys[USED_HOTKEYS_MAX + 1];

// Each option record on its label and action: empty labels, hotkey
// indexes 0, and only a blank taken.
void clear_options();

// Hotkey indexes are byte indexes of a glyph of the label; a field's
// number counts glyphs from 1.
void hotkey_field(std::int16_t n, const char* label, const char* field);
std::int16_t find_hotkey_letter(const char* label, const char* field);
void note_hotkey(const char* label, std::int16_t position);
std::int16_t auto_hotkey(const char* label);
void clear_hotkeys();
void add_letter_prefixes(std::int16_t n);
// Gives back the widest label's cells, LETTER_PREFIX_WIDTH more when
// prefixes were added.
std::int16_t auto_hotkey_pass(std::int16_t n, std::int16_t widest);

void align_labels(std::int16_t n, std::int16_t widest);
// The menu's colours from the window settings, into its record.
void set_menu_attrs(MenuState* menu);
// The menu's top row for n options (at most MAX_OPTIONS, in the columns
// align_labels has settled), centred on the screen.
std::int16_t menu_top_row(std::int16_t n);
