// Option labels and their hotkeys: explicit, automatic or by letter
// prefix; then the labels' alignment, the menu's colours and top row.
#pragma once

#include <cstdint>

#include "../screen/dialog.h"
#include "menu_select.h"

constexpr std::int16_t LABEL_MAX = 49;
// A hotkey index still to be chosen by the automatic pass; also what
// auto_hotkey gives when no character of the label is free.
constexpr std::int16_t HOTKEY_AUTO = 99;

extern char option_labels[MAX_OPTIONS][LABEL_MAX + 1];
// Option n is record n - 1; its action ends the program with code n.
extern Choice menu_choices[MAX_OPTIONS];
// The characters taken as hotkeys, in capitals; each is kept once.
extern char used_hotkeys[256];

// Each option record on its label and action: empty labels, hotkey
// indexes 0, and only a blank taken.
void clear_options();

void hotkey_field(std::int16_t n, const char* label, std::int16_t len, const char* field);
std::int16_t find_hotkey_letter(const char* label, const char* field);
void note_hotkey(const char* label, std::int16_t position);
std::int16_t auto_hotkey(const char* label);
void clear_hotkeys();
void add_letter_prefixes(std::int16_t n);
// Gives back the widest label length, LETTER_PREFIX_WIDTH more when
// prefixes were added.
std::int16_t auto_hotkey_pass(std::int16_t n, std::int16_t widest);

void align_labels(std::int16_t n, std::int16_t widest);
void set_menu_attrs();
std::int16_t menu_top_row(std::int16_t n);
