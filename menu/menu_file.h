// The menu file: blocks of keyword lines between a start and an end
// marker, read once from top to bottom into the program's menu records.
#pragma once

#include <cstdint>

#include "../screen/text.h"

// A line is cut after this many glyphs; the rest is read as a line of its
// own. Its bytes, with room for glyphs of several, and the NUL.
constexpr std::int16_t LINE_MAX = 79;
constexpr std::int16_t LINE_BYTES = 4 * LINE_MAX + 1;
// A menu name counts with its first 15 cells.
constexpr std::int16_t MENU_NAME_MAX = 15;
constexpr std::int16_t MENU_NAME_BYTES = 4 * MENU_NAME_MAX;
// An option text's limit, in cells (the title's is MENU_TITLE_MAX).
constexpr std::int16_t OPTION_TEXT_MAX = 25;
// The longest field of a default line (an option number) and of a
// timeout line (seconds, up to 9999).
constexpr std::int16_t DEFAULT_DIGITS = 2;
constexpr std::int16_t TIMEOUT_DIGITS = 4;
// A default line's fields that are kept: one an option.
constexpr std::int16_t DEFAULT_FIELDS = 26;
// A variable line's name is kept to one character past the longest a
// list takes, so that a longer one is seen.
constexpr std::int16_t VARIABLE_KEPT = VARIABLE_MAX + 1;

struct MenuMarkers {
    char start[MENU_NAME_BYTES + 2];   // ":" + name
    char end[MENU_NAME_BYTES + 6];     // ":END_" + name
};

enum class ReadError : std::int16_t {
    read_ok, bad_window_field, option_too_long, title_too_long, unknown_codepage
};

struct MenuRead {
    std::int16_t count;             // options in the last block read
    ReadError error;
    std::int16_t option;            // the option whose text was too long
    char field[LINE_BYTES];         // the rejected window field, as written
    std::int16_t widest;            // the widest label stored in cells, prefix included
    // The last default line's fields (a menu's default is the first; a
    // list marks them all) and the timeout line's: a number, -1 for a
    // single glyph that is no digit (its fold, platform.h, in
    // default_folds), or 0 (too long, empty, or no such field).
    std::int16_t defaults[DEFAULT_FIELDS];
    std::uint32_t default_folds[DEFAULT_FIELDS];
    std::int16_t timeout;
    // The last variable line's name, as written (empty without one).
    char variable[VARIABLE_KEPT + 1];
    // A codepage line changed the file's text (platform.h): the reading
    // stopped, to start again from the file's start on fresh records.
    bool read_again;
};

// ":MENU" and ":END_MENU" without a name (null); else ":" + NAME and
// ":END_" + NAME, the name cut to 15 cells and its letters a to z put in
// capitals. Lines match them without regard to case, glyph by glyph.
void form_markers(MenuMarkers* markers, const char* name);

// Reads the open file to its end or to the first error. Inside a block,
// the fields of "default,N[,N...]", "timeout,SECONDS" and
// "variable,NAME" lines are kept too, for the driver to make sense of,
// and a "codepage,NNN" line goes to plat_file_codepage.
void read_menu_file(std::int16_t handle, const MenuMarkers* markers, MenuRead* result);
