#include "mono_attr.h"

#include <cstdint>

namespace {

constexpr int FG_MASK = 0x0F, BG_MASK = 0x70, BLINK = 0x80;

// How light each of the 16 colours looks (0.30 R + 0.59 G + 0.11 B of the
// VGA text palette).
const std::uint8_t lightness[16] = {0, 19, 100, 119, 51, 70, 101, 170,
                                    85, 103, 184, 203, 135, 154, 235, 255};

}  // namespace

int mono_attr(int attr) {
    int fg = attr & FG_MASK, bg = (attr & BG_MASK) >> 4;
    if (fg == bg) return -1;
    int shown = lightness[bg] > lightness[fg] ? 0x70 : ((fg & 7) == 1 && bg == 0 ? 0x01 : 0x07);
    return shown | (fg > 8 ? 8 : 0) | (attr & BLINK);  // dark grey is not bright
}

bool monochrome_asked(const char* no_color) { return no_color != nullptr && no_color[0] != '\0'; }
