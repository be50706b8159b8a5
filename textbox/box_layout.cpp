#include "box_layout.h"

#include "../platform/platform.h"
#include "../screen/cells.h"
#include "../screen/colors.h"
#include "../screen/cursor_keys.h"
#include "../screen/window.h"
#include "box.h"
#include "input_line.h"

namespace {

constexpr std::int16_t SHADOW_ATTR = 0x08;   // dark grey on black

// Highlights take line 1's colour one step brighter, or black after white.
void derive_enhanced_color() {
    BoxOptions& o = box_options;
    if (o.enhanced_color != VALUE_UNSET) return;
    o.enhanced_color = o.line_colors[0] < 15 ? static_cast<std::int16_t>(o.line_colors[0] + 1) : 0;
}

}  // namespace

BoxRect place_box() {
    BoxOptions& o = box_options;
    std::int16_t d = o.double_spacing;
    // A gauge's bar is one more line of the box.
    std::int16_t lines =
        static_cast<std::int16_t>(text_count + o.gauge + (input_line.most > 0 ? 1 : 0));
    std::int16_t height = static_cast<std::int16_t>(1 + o.margin_rows + lines + (lines - d) * d);
    std::int16_t width = static_cast<std::int16_t>(longest + 5);
    // At most six lines of at most 70 cells: the room left is never
    // negative, and halves unsigned.
    if (o.top_row == VALUE_UNSET)
        o.top_row = static_cast<std::int16_t>(static_cast<std::uint16_t>(25 - height) / 2u + 1);
    if (o.left_col == VALUE_UNSET)
        o.left_col = static_cast<std::int16_t>(static_cast<std::uint16_t>(80 - longest) / 2u - 2);

    // The bottom frame row is at most 25, or 24 when the shadow needs row 25.
    if (o.top_row + height > 24) o.top_row = static_cast<std::int16_t>(25 - height);
    if (o.shadow == 1 && o.top_row + height > 23) --o.top_row;
    // The right frame column is at most 80, or 78 when the shadow needs 79 and 80.
    if (o.shadow == 1) {
        if (o.left_col + width > 78) o.left_col = static_cast<std::int16_t>(78 - width);
    } else if (o.left_col + width > 79) {
        o.left_col = static_cast<std::int16_t>(80 - width);
    }
    // A row from /h counts from the cursor row, and a sum past 32767 wraps
    // below row 1; keep the box on the screen there too.
    if (o.top_row < 1) o.top_row = 1;
    if (o.left_col < 1) o.left_col = 1;

    return BoxRect{o.top_row, o.left_col, static_cast<std::int16_t>(o.top_row + height),
                   static_cast<std::int16_t>(o.left_col + width)};
}

std::int16_t line_row(const BoxRect& b, std::int16_t l) {
    const BoxOptions& o = box_options;
    return static_cast<std::int16_t>(b.top + (o.margin_rows == 0 ? 1 : o.margin_rows) +
                                     l * (1 + o.double_spacing));
}

// With the extra column for an even length, every line of the longest
// length starts at left + 3. Widths and lengths are never negative, and
// halve unsigned, by a shift.
std::int16_t line_centre(const BoxRect& b) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b.right - b.left) / 2u + b.left +
                                     (longest % 2 == 0 ? 1 : 0));
}

std::int16_t line_attr(std::int16_t l) {
    return make_attr(box_options.line_colors[l], box_options.back_color);
}

std::int16_t reversed_line_attr() {
    if (plat_monochrome()) return 0x70;
    std::int16_t attr = line_attr(0);
    return static_cast<std::int16_t>(((attr << 4) & 0x70) | ((attr >> 4) & 0x0F));
}

void draw_box(const BoxRect& b) {
    BoxOptions& o = box_options;
    win_draw(b.top, b.left, b.bottom, b.right, line_attr(0),
             o.frame_style, make_attr(o.frame_color, o.back_color));
    if (o.shadow == 1) {
        scr_paint(static_cast<std::int16_t>(b.top + 1), static_cast<std::int16_t>(b.right + 1),
                  b.bottom, static_cast<std::int16_t>(b.right + 2), SHADOW_ATTR);
        scr_paint(static_cast<std::int16_t>(b.bottom + 1), static_cast<std::int16_t>(b.left + 2),
                  static_cast<std::int16_t>(b.bottom + 1), static_cast<std::int16_t>(b.right + 2),
                  SHADOW_ATTR);
    }

    std::int16_t centre = line_centre(b);
    for (std::int16_t l = 0; l < text_count; ++l) {
        std::int16_t row = line_row(b, l);
        scr_paint(row, static_cast<std::int16_t>(b.left + 1), row,
                  static_cast<std::int16_t>(b.right - 1), line_attr(l));
        std::int16_t first =
            static_cast<std::int16_t>(centre - static_cast<std::uint16_t>(line_len[l]) / 2u);
        for (std::int16_t slot = 0; slot < MARKER_SLOTS; ++slot) {
            derive_enhanced_color();
            std::int16_t p = marker_pos[l][slot];
            if (p != VALUE_UNSET)
                glyph_recolor(row, first, line_text[l], p, make_attr(o.enhanced_color, o.back_color));
        }
        scr_center(row, centre, line_text[l]);
    }
}
