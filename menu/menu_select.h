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

// The colours a run starts with (those of the default window line), for
// the help screens and any error box.
constexpr std::int16_t START_BOX_ATTR = 0x1E;      // yellow on blue
constexpr std::int16_t START_HOTKEY_ATTR = 0x1C;   // light red on blue
constexpr std::int16_t START_TITLE_ATTR = 0x1F;    // white on blue
constexpr std::int16_t START_OPTION_ATTR = 0x1B;   // light cyan on blue
constexpr std::int16_t START_BAR_ATTR = 0x39;      // light blue on cyan
void set_start_colours();

// One menu as menu_select shows it, which it reads instead of the
// program-wide records: the driver (or the help screens) fills it, the
// colours through set_menu_attrs (hotkeys.h).
struct MenuState {
    const char* title;          // shown when title_rows is 3
    std::int16_t title_rows;    // 3 with a title line, else 0
    std::int16_t columns;       // 1 or 2
    std::int16_t shadow;        // 1: a shadow
    std::int16_t list_kind;     // LIST_NONE, LIST_CHECK or LIST_RADIO (marks.h)
    std::int16_t title_attr;
    std::int16_t option_attr;
    std::int16_t box_attr;      // the frame's
    std::int16_t hotkey_attr;
    std::int16_t bar_attr;
    std::int16_t start;         // the item the bar starts on; any other: the first
    std::int16_t timeout;       // the countdown's seconds, 0 for none; 0 once shown
};

// The first item whose hotkey glyph has the fold (platform.h); -1 for none.
std::int16_t find_hotkey_item(const Choice* items, std::int16_t n, std::uint32_t fold);

// The index of the item whose action menu_select runs, set before it
// runs: one action serves every option of a menu.
extern std::int16_t chosen_item;

// Shows items 0 to n - 1 (n from 1 to MAX_OPTIONS) with the frame's top line on row
// top, centred on column centre. Enter chooses the item under the bar, a
// typed hotkey the first item with that character. Returns 0 after Esc,
// or after the chosen item's action has run; otherwise the chosen hotkey,
// upper-cased. In a checklist or a radio list (marks.h) Space, a
// hotkey or a click marks instead, and Enter returns 1 without running
// an action. The screen is as before whenever it returns or runs an
// action.
std::int16_t menu_select(MenuState& state, std::int16_t n, const Choice* items, std::int16_t top,
                         std::int16_t centre);
