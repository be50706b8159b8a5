// The hardware cursor, single-cell recolouring and the keyboard.
#pragma once

#include <cstdint>

#include "../platform/platform.h"

// Key codes: a character 1-255, or 256 + the BIOS scan code.
constexpr std::int16_t KEY_NONE = 0;   // no key came before a deadline
constexpr std::int16_t KEY_ENTER = 13;
constexpr std::int16_t KEY_ESC = 27;
constexpr std::int16_t KEY_F1 = 256 + 0x3B;
constexpr std::int16_t KEY_HOME = 256 + 0x47;
constexpr std::int16_t KEY_UP = 256 + 0x48;
constexpr std::int16_t KEY_LEFT = 256 + 0x4B;
constexpr std::int16_t KEY_RIGHT = 256 + 0x4D;
constexpr std::int16_t KEY_END = 256 + 0x4F;
constexpr std::int16_t KEY_DOWN = 256 + 0x50;
// Not a key: a mouse event, which kbd_mouse holds.
constexpr std::int16_t KEY_MOUSE = 512;

// The cursor shape remembered at the first cur_hide or cur_show; -1 while
// nothing is remembered.
extern std::int16_t cur_saved_start;
extern std::int16_t cur_saved_end;

void cur_get(std::int16_t* row, std::int16_t* col, std::int16_t* start,
             std::int16_t* end);
void cur_goto(std::int16_t row, std::int16_t col);
void cur_hide();
void cur_show();

// Gives the cell the attribute, keeps its character; the cursor is left
// on the cell. A cell off the screen is left alone.
void cell_recolor(std::int16_t row, std::int16_t col, std::int16_t attr);
// The text's characters, then its hotkey character (index from 0) recoloured.
void put_hotkey_text(std::int16_t row, std::int16_t col, std::int16_t hotkey,
                     std::int16_t attr, const char* text);

// The event of the last KEY_MOUSE.
extern PlatMouse kbd_mouse;

// Waits for a key. With mouse true (a menu or a dialog box) the mouse
// reports meanwhile, and an event of it ends the wait as KEY_MOUSE.
std::int16_t kbd_getkey(bool mouse = false);
// kbd_getkey, but only until plat_timer_ms reaches deadline: KEY_NONE when
// no key came by then.
std::int16_t kbd_getkey_until(std::uint32_t deadline, bool mouse = false);
// kbd_mouse is a click on one of the cells from (top, left), 1-based,
// rows high and cols wide.
bool kbd_clicked(std::int16_t top, std::int16_t left, std::int16_t rows, std::int16_t cols);
void kbd_flush();
// Installed as the Ctrl-Break handler: the program carries on.
void break_handler();
