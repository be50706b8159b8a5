#include "hotkeys.h"

#include "../platform/platform.h"
#include "../screen/colors.h"
#include "../screen/text.h"
#include "driver.h"
#include "marks.h"
#include "menu_select.h"
#include "window_settings.h"

char option_labels[MAX_OPTIONS][LABEL_BYTES];
std::uint32_t used_hotkeys[USED_HOTKEYS_MAX + 1];
Choice menu_choices[MAX_OPTIONS];

namespace {

// Every option's action: the program ends with the chosen option's
// number. The records are filled at start rather than stored whole in the
// program file, where 26 of them take 416 bytes on DOS.
void choose_option() {
    exit_program(static_cast<std::int16_t>(chosen_item + 1));
}

// The widest label with which two columns still fit the screen with
// their frame and margins, and with the shadow when there is one.
constexpr std::int16_t TWO_COLUMN_LABEL_MAX = 30;
constexpr std::int16_t TWO_COLUMN_SHADOW_LABEL_MAX = 28;

// A field that starts with a letter names the hotkey by letter; any
// character past ASCII counts as one, whatever the script.
bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<std::uint8_t>(c) >= 0x80;
}

bool hotkey_used(std::uint32_t fold) {
    for (const std::uint32_t* u = used_hotkeys; *u != 0; ++u)
        if (*u == fold) return true;
    return false;
}

// Whether a glyph of s has the fold.
bool contains_folded(const char* s, std::uint32_t fold) {
    std::uint8_t cells;
    for (std::uint16_t n; (n = plat_glyph(s, &cells)) != 0; s += n)
        if (plat_glyph_fold(s, n) == fold) return true;
    return false;
}

// The number at the start of text as a 16-bit integer: blanks and tabs
// skipped, an optional sign, digits; 0 without digits.
std::int16_t field_number(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    std::uint16_t value = static_cast<std::uint16_t>(digits_value(text));
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

// Puts count blanks, or prefix, in front of label n. The label stays
// within cells cells: whole glyphs that a shift pushes past them are cut.
void shift_label(std::int16_t n, const char* prefix, std::int16_t count,
                 std::int16_t cells = LABEL_MAX) {
    char* label = option_labels[n - 1];
    char moved[LABEL_BYTES];
    for (std::int16_t i = 0; i < count; ++i) moved[i] = prefix == nullptr ? ' ' : prefix[i];
    moved[count] = '\0';
    str_append_cells(moved, label, cells, LABEL_BYTES);
    str_copy(label, moved, LABEL_BYTES - 1);
}

std::int16_t max_of(std::int16_t a, std::int16_t b) { return a > b ? a : b; }
std::int16_t min_of(std::int16_t a, std::int16_t b) { return a < b ? a : b; }

}  // namespace

void clear_options() {
    for (std::int16_t i = 0; i < MAX_OPTIONS; ++i) {
        option_labels[i][0] = '\0';
        menu_choices[i] = {option_labels[i], 0, choose_option, nullptr};
    }
    used_hotkeys[0] = plat_glyph_fold(" ", 1);
    used_hotkeys[1] = 0;
}

void hotkey_field(std::int16_t n, const char* label, const char* field) {
    Choice& option = menu_choices[n - 1];
    if (field == nullptr && window_settings.auto_hotkeys == 1) {
        option.hotkey = HOTKEY_AUTO;
        return;
    }
    std::int16_t position;
    if (field != nullptr && is_letter(field[0])) {
        position = find_hotkey_letter(label, field);
    } else {
        std::int16_t number = field == nullptr ? 0 : field_number(field);
        position = number > 0 ? glyph_index(label, static_cast<std::int16_t>(number - 1)) : -1;
    }
    if (position < 0) position = 0;
    note_hotkey(label, position);
    if (option.hotkey == HOTKEY_AUTO) return;
    // Under letter prefixes the hotkey is the prefix letter, also for an
    // option that an earlier block gave another index.
    option.hotkey = window_settings.prefix_width == 0 ? position : 0;
}

std::int16_t find_hotkey_letter(const char* label, const char* field) {
    std::uint8_t cells;
    for (std::int16_t i = 0, n; (n = static_cast<std::int16_t>(plat_glyph(label + i, &cells))) != 0;
         i = static_cast<std::int16_t>(i + n))
        if (contains_folded(field, plat_glyph_fold(label + i, static_cast<std::uint16_t>(n)))) return i;
    return 0;
}

void note_hotkey(const char* label, std::int16_t position) {
    if (label[position] == '\0') return;
    std::uint32_t fold = glyph_fold_at(label + position);
    if (hotkey_used(fold)) return;
    std::int16_t len = 0;
    while (used_hotkeys[len] != 0) ++len;
    if (len == USED_HOTKEYS_MAX) return;
    used_hotkeys[len] = fold;
    used_hotkeys[len + 1] = 0;
}

std::int16_t auto_hotkey(const char* label) {
    std::uint8_t cells;
    for (std::int16_t i = 0, n; (n = static_cast<std::int16_t>(plat_glyph(label + i, &cells))) != 0;
         i = static_cast<std::int16_t>(i + n)) {
        if (!hotkey_used(plat_glyph_fold(label + i, static_cast<std::uint16_t>(n)))) {
            note_hotkey(label, i);
            return i;
        }
    }
    window_settings.prefix_width = LETTER_PREFIX_WIDTH;
    clear_hotkeys();
    return HOTKEY_AUTO;
}

void clear_hotkeys() {
    for (std::int16_t i = 0; i < MAX_OPTIONS; ++i) menu_choices[i].hotkey = 0;
}

void add_letter_prefixes(std::int16_t n) {
    for (std::int16_t i = 1; i <= n; ++i) {
        char prefix[LETTER_PREFIX_WIDTH] = {static_cast<char>('@' + i), ' ', ' '};
        shift_label(i, prefix, LETTER_PREFIX_WIDTH);
    }
}

std::int16_t auto_hotkey_pass(std::int16_t n, std::int16_t widest) {
    const WindowSettings& s = window_settings;
    if (s.auto_hotkeys == 1 && s.prefix_width == 0) {
        for (std::int16_t i = 0; i < n; ++i) {
            if (menu_choices[i].hotkey != HOTKEY_AUTO) continue;
            std::int16_t position = auto_hotkey(option_labels[i]);
            if (position == HOTKEY_AUTO) {
                add_letter_prefixes(n);
                return static_cast<std::int16_t>(widest + LETTER_PREFIX_WIDTH);
            }
            menu_choices[i].hotkey = position;
        }
    }
    // An option marked before a window line switched to letter prefixes
    // is never chosen for: it takes its first character.
    for (std::int16_t i = 0; i < n; ++i)
        if (menu_choices[i].hotkey == HOTKEY_AUTO) menu_choices[i].hotkey = 0;
    return widest;
}

void align_labels(std::int16_t n, std::int16_t widest) {
    WindowSettings& s = window_settings;
    if (s.prefix_width == LETTER_PREFIX_WIDTH) s.center_labels = 0;
    if (n >= 12) s.columns = 2;
    std::int16_t cols = s.columns;
    std::int16_t title = str_cells(menu_title);
    std::int16_t longest = widest;
    std::int16_t room = cols == 1 ? LABEL_MAX
                        : s.shadow == 1 ? TWO_COLUMN_SHADOW_LABEL_MAX : TWO_COLUMN_LABEL_MAX;
    // A list's marks come in front of the aligned labels and take from
    // their room; in two columns a label too wide for the rest is cut.
    std::int16_t marks = s.list_kind != LIST_NONE ? MARK_CELLS : 0;
    room = static_cast<std::int16_t>(room - marks);
    std::int16_t pad = 0;
    for (std::int16_t i = 1; i <= n; ++i) {
        std::int16_t len = str_cells(option_labels[i - 1]);
        // Centred labels, and the lone last option of two columns, are
        // centred in the column's width; under a wider title the others
        // move right as a block; otherwise a label takes the shift before it.
        bool lone_last = i == n && cols == 2 && n % 2 == 1;
        if (s.center_labels == 1 || lone_last) {
            longest = static_cast<std::int16_t>(max_of(longest * cols, title) / cols);
            pad = static_cast<std::int16_t>((longest - len) / 2);
        } else if (title > longest * cols && i < n) {
            // In two columns the shift is kept small enough that the menu
            // still fits the screen.
            pad = static_cast<std::int16_t>((title - longest) / 2);
            if (pad > room - longest) pad = static_cast<std::int16_t>(max_of(0, room - longest));
        }
        shift_label(i, nullptr, pad);
        Choice& option = menu_choices[i - 1];
        option.hotkey = static_cast<std::int16_t>(option.hotkey + pad);
        if (marks == 0) continue;
        shift_label(i, mark_column(), marks, static_cast<std::int16_t>(room + marks));
        std::int16_t end = str_len(option_labels[i - 1]);
        option.hotkey = static_cast<std::int16_t>(min_of(option.hotkey + marks, end));
    }
}

void set_menu_attrs(MenuState* menu) {
    const WindowSettings& s = window_settings;
    if (plat_monochrome()) {
        // Normal text; the title and the hotkeys bright, the bar reversed.
        menu->box_attr = menu->option_attr = 0x07;
        menu->title_attr = menu->hotkey_attr = 0x0F;
        menu->bar_attr = 0x70;
        return;
    }
    menu->title_attr = make_attr(s.title_color, s.back_color);
    menu->box_attr = make_attr(s.frame_color, s.back_color);
    menu->hotkey_attr = make_attr(s.hotkey_color, s.back_color);
    menu->bar_attr = make_attr(static_cast<std::int16_t>(s.back_color | 8),
                               static_cast<std::int16_t>(s.option_color & 7));
    menu->option_attr = make_attr(s.option_color, s.back_color);
}

std::int16_t menu_top_row(std::int16_t n) {
    std::int16_t cols = window_settings.columns;
    std::int16_t rows = static_cast<std::int16_t>(n / cols + (cols == 2 && n % 2 == 1 ? 1 : 0));
    std::int16_t span = static_cast<std::int16_t>(rows + 3 + window_settings.title_rows);
    // At most 26 options in at most 13 rows: span is below 25, and halves unsigned.
    std::int16_t top = static_cast<std::int16_t>(static_cast<std::uint16_t>(25 - span) / 2u + 2);
    return top < 2 ? 2 : top;
}
