// The screen library and the menu program on the host canvas with UTF-8
// texts, as on a terminal, without the terminal: the canvas, its glyphs
// and the text functions are the POSIX backend's own; keys, files,
// arguments and the rest come from this record, as the simulated PC's do.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "../../platform/common/canvas.h"

struct HostMachine {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::map<std::string, std::string> files;   // path -> bytes
    std::deque<std::string> keys;                // each a terminal key's bytes
    std::string errors;                          // plat_error_shown's, a line each
    std::uint32_t clock = 0;
};

extern HostMachine host;

// Thrown by plat_exit.
struct HostExit {
    int code;
};

// A blank canvas, no keys, files or arguments.
void host_reset();
// Runs the program until it exits (its code) or waits for a key the test
// did not queue (-1).
int host_run();
// The canvas's row (1-based) from left to right as UTF-8: a wide glyph
// once, for its two cells.
std::string host_text(int row, int left = 1, int right = CANVAS_COLS);
std::uint8_t host_attr(int row, int col);
// The glyph number of a cell (glyph_pool.h).
std::uint16_t host_glyph(int row, int col);
// Every wide glyph of the canvas has its right half, and every right half
// its wide glyph.
bool host_pairs_whole();
