// The menu on the screen: a framed list of choices in one or two columns
// with a highlight bar, until a hotkey, Enter or Esc.
#pragma once

#include <cstdint>

#include "../screen/dialog.h"

// The menu's limits: the title's cells, and its bytes with the
// terminating NUL; the options.
constexpr std::int16_t MENU_TITLE_MAX = 55;
constexpr std::int16_t MENU_TITLE_BYTES = 4 * MENU_TITLE_MAX + 1;
constexpr std::int16_t MAX_OPTIONS = 26;

extern char menu_title[MENU_TITLE_BYTES];
extern std::int16_t title_attr;
extern std::int16_t option_attr;
// Where the bar stands when the menu opens (an item index; any other
// value counts as the first item), and the seconds of the countdown at its
// first wait for a key (0: none). The first key ends the countdown for
// good; when it runs out, the item under the bar is chosen as Enter
// chooses it.
extern std::int16_t menu_start;
extern std::int16_t menu_timeout;

// The first item whose hotkey glyph has the fold (platform.h); -1 for none.
std::int16_t find_hotkey_item(const Choice* items, std::int16_t n, std::uint32_t fold);

// Shows items 0 to n - 1 (n from 1 to MAX_OPTIONS) with the frame's top line on row
// top, centred on column centre. Enter chooses the item under the bar, a
// typed hotkey the first item with that character. Returns 0 after Esc,
// or after the chosen item's action has run; otherwise the chosen hotkey,
// upper-cased. In a checklist or a radio list (marks.h) Space, a
// hotkey or a click marks instead, and Enter returns 1 without running
// an action. The screen is as before whenever it returns or runs an
// action.
std::int16_t menu_select(std::int16_t n, const Choice* items, std::int16_t top,
                         std::int16_t centre);
