#include "menu_select.h"

#include "../screen/cells.h"
#include "../screen/countdown.h"
#include "../screen/cursor_keys.h"
#include "../screen/text.h"
#include "../screen/window.h"
#include "marks.h"

char menu_title[MENU_TITLE_BYTES];
std::int16_t chosen_item;

void set_start_colours() {
    box_attr = START_BOX_ATTR;
    hotkey_attr = START_HOTKEY_ATTR;
    bar_attr = START_BAR_ATTR;
}

namespace {

constexpr std::int16_t SHADOW_ATTR = 0x08;
constexpr std::int16_t SINGLE_HORIZONTAL = 0xC4;
constexpr std::int16_t SINGLE_VERTICAL = 0xB3;
constexpr std::int16_t DOUBLE_HORIZONTAL = 0xCD;

struct MenuLayout {
    const MenuState* s;
    std::int16_t n;
    std::int16_t cols;
    std::int16_t half;
    std::int16_t odd;
    std::int16_t width;    // one label column with its margins
    std::int16_t top;
    std::int16_t centre;
    std::int16_t left;
    std::int16_t right;
    std::int16_t first;    // the first item row
    std::int16_t bottom;   // the box window's bottom row
    std::int16_t row[MAX_OPTIONS];
    std::int16_t col[MAX_OPTIONS];
};

void lay_out(MenuLayout* m, const MenuState& s, std::int16_t n, const Choice* items, std::int16_t top,
             std::int16_t centre) {
    std::int16_t cols = s.columns;
    m->s = &s;
    m->n = n;
    m->cols = cols;
    m->half = static_cast<std::uint16_t>(n) / 2u;   // n is at least 1
    m->odd = n % cols;
    std::int16_t longest = 0;
    for (std::int16_t i = 0; i < n; ++i) {
        std::int16_t len = str_cells(items[i].label);
        if (len > longest) longest = len;
    }
    std::int16_t title = str_cells(s.title);
    std::int16_t across = longest * cols > title ? static_cast<std::int16_t>(longest * cols) : title;
    std::int16_t w = across / cols + 8;
    std::int16_t two = cols == 2 ? 1 : 0;
    m->width = w;
    m->top = top;
    m->centre = centre;
    std::int16_t half_width = static_cast<std::uint16_t>(w) / 2u;
    m->left = centre + two - half_width * cols;
    m->right = m->left + cols * (w - 1);
    m->first = top + s.title_rows + (s.title_rows == 0 ? 1 : 0);
    m->bottom = m->first + n / cols + m->odd + 1;
    for (std::int16_t i = 0; i < n; ++i) {
        if (cols == 1 || i < m->half) {
            m->row[i] = m->first + i;
            m->col[i] = m->left + 1;
        } else if (m->odd == 1 && i == n - 1) {
            m->row[i] = m->first + m->half;
            m->col[i] = m->left + half_width + 1;
        } else {
            m->row[i] = m->first + i - m->half;
            m->col[i] = m->left + w;
        }
    }
}

void draw_labels(const MenuLayout& m, const Choice* items) {
    for (std::int16_t i = 0; i < m.n; ++i)
        put_hotkey_text(m.row[i], m.col[i] + 3, items[i].hotkey, m.s->hotkey_attr,
                        items[i].label);
}

// The shadow first, then the box with its frame, title, item area,
// divider and labels.
void draw_menu(const MenuLayout& m, const Choice* items, Window** shadow, Window** box) {
    const MenuState& s = *m.s;
    std::int16_t top = m.top, left = m.left, right = m.right, bottom = m.bottom;
    if (s.shadow == 1) {
        *shadow = win_open(top, left, bottom + 1,
                           static_cast<std::int16_t>(right + 4), 0);
        scr_paint(top, right + 3, bottom,
                  static_cast<std::int16_t>(right + 4), SHADOW_ATTR);
        scr_paint(bottom + 1, left, bottom + 1,
                  static_cast<std::int16_t>(right + 4), SHADOW_ATTR);
    }
    *box = win_open(top - 1, left - 2, bottom,
                    static_cast<std::int16_t>(right + 2), 1, m.s->box_attr, FRAME_NONE, m.s->box_attr);
    scr_frame(top, left, bottom - 1, right, FRAME_DOUBLE, m.s->box_attr);
    if (s.title_rows == 3) {
        std::int16_t row = top + 1;
        scr_paint(row, left + 1, row, right - 1,
                  s.title_attr);
        scr_center(row, m.centre + (m.cols == 2 ? 1 : 0), s.title);
        scr_fill(row + 1, left + 2,
                 static_cast<std::int16_t>(row + 1), right - 2,
                 SINGLE_HORIZONTAL, m.s->box_attr);
    }
    scr_paint(m.first, left + 1, bottom - 2,
              static_cast<std::int16_t>(right - 1), s.option_attr);
    if (m.cols == 2 && m.n >= 2) {
        std::int16_t mid = left + m.width - 1;
        scr_fill(m.first, mid, m.first + m.half - 1, mid, SINGLE_VERTICAL,
                 m.s->box_attr);
    }
    draw_labels(m, items);
}

// The bar keeps its window of the cells beneath; closing it brings the
// label's own colours back.
Window* show_bar(const MenuLayout& m, const Choice& item, std::int16_t i) {
    std::int16_t row = m.row[i], col = m.col[i];
    std::int16_t end = col + m.width - 3;
    Window* bar = win_open(row, col, row, end, 0);
    scr_paint(row, col, row, end, m.s->bar_attr);
    glyph_recolor(row, col + 3, item.label, item.hotkey,
                  static_cast<std::int16_t>(m.s->bar_attr & 0xF7));
    return bar;
}

// Left and Right step through the items in reading order, row by row,
// in two columns; in one column they do nothing. Reading order puts a
// row's left item (from 0) at an even place, its right item (from half)
// at the odd place after it, and a lone last item last.
std::int16_t step_across(const MenuLayout& m, std::int16_t i, std::int16_t key) {
    std::int16_t n = m.n, h = m.half;
    if (m.cols != 2) return i;
    std::int16_t place = i < h ? 2 * i : i < 2 * h ? 2 * (i - h) + 1 : n - 1;
    place = (place + (key == KEY_LEFT ? n - 1 : 1)) % n;
    if (place == 2 * h) return place;   // the lone last item
    // place is not negative: unsigned, its row is a shift away.
    std::uint16_t row = static_cast<std::uint16_t>(place) / 2u;
    return (place & 1) == 0 ? row : h + row;
}

// The item the bar moves to on a key that is not a choice.
std::int16_t move_bar(const MenuLayout& m, std::int16_t i, std::int16_t key) {
    switch (key) {
    case KEY_HOME: return 0;
    case KEY_END: return m.n - 1;
    case KEY_UP: return (i == 0 ? m.n : i) - 1;
    case KEY_DOWN: return i + 1 == m.n ? 0 : i + 1;
    case KEY_LEFT:
    case KEY_RIGHT: return step_across(m, i, key);
    default: return i;
    }
}

// What a click on item i stands for: CLICKED + i.
constexpr std::int16_t CLICKED = 1024;

// A mouse event as a key: the wheel moves the bar, a click on an item is
// CLICKED + its index, and anything else stands for no key (0).
std::int16_t mouse_key(const MenuLayout& m) {
    if (kbd_mouse.kind == MOUSE_WHEEL_UP) return KEY_UP;
    if (kbd_mouse.kind == MOUSE_WHEEL_DOWN) return KEY_DOWN;
    for (std::int16_t i = 0; i < m.n; ++i)
        if (kbd_clicked(m.row[i], m.col[i], 1, m.width - 2))
            return CLICKED + i;
    return 0;
}

}  // namespace

std::int16_t find_hotkey_item(const Choice* items, std::int16_t n, std::uint32_t fold) {
    for (std::int16_t i = 0; i < n; ++i)
        if (glyph_fold_at(items[i].label + items[i].hotkey) == fold) return i;
    return -1;
}

std::int16_t menu_select(MenuState& state, std::int16_t n, const Choice* items, std::int16_t top,
                         std::int16_t centre) {
    MenuLayout m;
    lay_out(&m, state, n, items, top, centre);
    Window* shadow = nullptr;
    Window* box = nullptr;
    draw_menu(m, items, &shadow, &box);

    bool marking = state.list_kind != LIST_NONE;
    std::int16_t current = static_cast<std::uint16_t>(state.start) < n ? state.start : 0;
    // The count's end chooses the option under the bar: the bar must show.
    Countdown countdown = {state.timeout, static_cast<std::int16_t>(m.bottom - 1), m.left, m.right,
                           state.box_attr, DOUBLE_HORIZONTAL, m.row[current], m.col[current],
                           static_cast<std::int16_t>(m.col[current] + m.width - 3), 0, false};
    for (;;) {
        Window* bar = show_bar(m, items[current], current);
        const Choice& item = items[current];
        std::int16_t key = countdown_key(&countdown, true);
        state.timeout = 0;
        if (key == KEY_NONE) key = KEY_ENTER;   // the countdown ran out
        while (key == KEY_F1) {
            if (item.help != nullptr) item.help();
            key = kbd_getkey(true);
        }
        if (key == KEY_MOUSE) {
            key = mouse_key(m);
            // Only a mouse event leaves the count going: a click beside the
            // options is no key, anything else ends the count.
            if (countdown.seconds > 0) {
                if (key == 0) {
                    win_close(bar);
                    continue;
                }
                countdown_stop(&countdown);
            }
        }
        if (key >= CLICKED) {
            // The bar goes to the clicked item, which Enter then chooses,
            // or Space marks in a list.
            current = key - CLICKED;
            key = marking ? ' ' : KEY_ENTER;
        }
        win_close(bar);

        std::int16_t chosen = -1;
        if (key == KEY_ENTER) {
            // The item under the bar (a click has just put it there),
            // whatever its hotkey character.
            key = static_cast<std::uint8_t>(up_char(items[current].label[items[current].hotkey]));
            chosen = current;
        } else if (key >= 32 && key <= 255) {
            key = static_cast<std::uint8_t>(up_char(static_cast<char>(key)));
            chosen = marking && key == ' ' ? current : find_hotkey_item(items, n, plat_key_fold());
            if (chosen < 0) continue;
            if (marking) {
                current = chosen;
                toggle_mark(n, chosen);
                draw_labels(m, items);
                continue;
            }
        } else if (key != KEY_ESC) {
            current = move_bar(m, current, key);
            continue;
        }
        win_close(box);
        win_close(shadow);
        if (chosen < 0) return 0;
        if (marking) return 1;
        if (items[chosen].action == nullptr) return key;
        chosen_item = chosen;
        items[chosen].action();
        return 0;
    }
}
