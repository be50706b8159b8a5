// The checklist (window field m) and the radio list (r): a mark column
// before every label, "[X]" or "[ ]" in a checklist, "(*)" or "( )" in
// a radio list, kept in the label's own text, and the answer the list
// gives when it ends.
#pragma once

#include <cstdint>

constexpr std::int16_t LIST_NONE = 0;
constexpr std::int16_t LIST_CHECK = 1;
constexpr std::int16_t LIST_RADIO = 2;
// The mark and the blank after it, put in front of each aligned label.
constexpr std::int16_t MARK_CELLS = 4;

// The unmarked column of the list's kind: "[ ] " or "( ) ".
const char* mark_column();
bool is_marked(std::int16_t i);
// Space, a hotkey or a click on option index i of n: a checklist turns
// its mark over, a radio list moves its one mark there.
void toggle_mark(std::int16_t n, std::int16_t i);
// Enter: a checklist writes the marked options' numbers, one a line, or
// one line setting variable (when not null) to them separated by blanks,
// and ends with their count; a radio list ends with the marked option's
// number, written only as the variable's setting.
[[noreturn]] void end_list(std::int16_t n, const char* variable);
