#include "hotkeys.h"

#include "../platform/platform.h"
#include "../screen/colors.h"
#include "../screen/text.h"
#include "driver.h"
#include "menu_select.h"
#include "window_settings.h"

char option_labels[MAX_OPTIONS][LABEL_MAX + 1];
char used_hotkeys[256];
Choice menu_choices[MAX_OPTIONS];

namespace {

template <std::int16_t N>
void choose_option() {
    exit_program(N);
}

// Option n's action. The records are filled at start rather than stored
// whole in the program file, where 26 of them take 416 bytes on DOS.
void (*const option_actions[MAX_OPTIONS])() = {
    choose_option<1>,  choose_option<2>,  choose_option<3>,  choose_option<4>,
    choose_option<5>,  choose_option<6>,  choose_option<7>,  choose_option<8>,
    choose_option<9>,  choose_option<10>, choose_option<11>, choose_option<12>,
    choose_option<13>, choose_option<14>, choose_option<15>, choose_option<16>,
    choose_option<17>, choose_option<18>, choose_option<19>, choose_option<20>,
    choose_option<21>, choose_option<22>, choose_option<23>, choose_option<24>,
    choose_option<25>, choose_option<26>,
};

// The widest label with which two columns still fit the screen with
// their frame and margins, and with the shadow when there is one.
constexpr std::int16_t TWO_COLUMN_LABEL_MAX = 30;
constexpr std::int16_t TWO_COLUMN_SHADOW_LABEL_MAX = 28;

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool contains(const char* s, char c) {
    for (; *s != '\0'; ++s)
        if (*s == c) return true;
    return false;
}

bool contains_folded(const char* s, char c) {
    for (; *s != '\0'; ++s)
        if (up_char(*s) == c) return true;
    return false;
}

// The number at the start of text as a 16-bit integer: blanks and tabs
// skipped, an optional sign, digits; 0 without digits.
std::int16_t field_number(const char* text) {
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    std::uint16_t value = 0;
    for (; is_digit(*text); ++text) value = static_cast<std::uint16_t>(value * 10u + (*text - '0'));
    if (negative) value = static_cast<std::uint16_t>(0u - value);
    return static_cast<std::int16_t>(value);
}

// Puts count blanks, or prefix, in front of label n. The whole buffer
// moves (past the text's end it holds nothing read), so the label stays
// within its LABEL_MAX characters: what a shift pushes past them is cut.
void shift_label(std::int16_t n, const char* prefix, std::int16_t count) {
    char* label = option_labels[n - 1];
    for (std::int16_t i = static_cast<std::int16_t>(LABEL_MAX - count); i >= 0; --i)
        label[i + count] = label[i];
    label[LABEL_MAX] = '\0';
    for (std::int16_t i = 0; i < count; ++i) label[i] = prefix == nullptr ? ' ' : prefix[i];
}

std::int16_t max_of(std::int16_t a, std::int16_t b) { return a > b ? a : b; }

}  // namespace

void clear_options() {
    for (std::int16_t i = 0; i < MAX_OPTIONS; ++i) {
        option_labels[i][0] = '\0';
        menu_choices[i] = {option_labels[i], 0, option_actions[i], nullptr};
    }
    used_hotkeys[0] = ' ';
    used_hotkeys[1] = '\0';
}

void hotkey_field(std::int16_t n, const char* label, std::int16_t len, const char* field) {
    Choice& option = menu_choices[n - 1];
    if (field == nullptr && window_settings.auto_hotkeys == 1) {
        option.hotkey = HOTKEY_AUTO;
        return;
    }
    std::int16_t position;
    if (field != nullptr && is_letter(field[0]))
        position = find_hotkey_letter(label, field);
    else
        position = static_cast<std::int16_t>((field == nullptr ? 0 : field_number(field)) - 1);
    if (position < 0 || position >= len) position = 0;
    note_hotkey(label, position);
    if (option.hotkey == HOTKEY_AUTO) return;
    // Under letter prefixes the hotkey is the prefix letter, also for an
    // option that an earlier block gave another index.
    option.hotkey = window_settings.prefix_width == 0 ? position : 0;
}

std::int16_t find_hotkey_letter(const char* label, const char* field) {
    for (std::int16_t i = 0; label[i] != '\0'; ++i)
        if (contains_folded(field, up_char(label[i]))) return i;
    return 0;
}

void note_hotkey(const char* label, std::int16_t position) {
    char c = up_char(label[position]);
    if (c == '\0' || contains(used_hotkeys, c)) return;
    std::int16_t len = str_len(used_hotkeys);
    used_hotkeys[len] = c;
    used_hotkeys[len + 1] = '\0';
}

std::int16_t auto_hotkey(const char* label) {
    for (std::int16_t i = 0; label[i] != '\0'; ++i) {
        if (!contains(used_hotkeys, up_char(label[i]))) {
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
    std::int16_t title = str_len(menu_title);
    std::int16_t longest = widest;
    std::int16_t room = cols == 1 ? LABEL_MAX
                        : s.shadow == 1 ? TWO_COLUMN_SHADOW_LABEL_MAX : TWO_COLUMN_LABEL_MAX;
    std::int16_t pad = 0;
    for (std::int16_t i = 1; i <= n; ++i) {
        std::int16_t len = str_len(option_labels[i - 1]);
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
        menu_choices[i - 1].hotkey = static_cast<std::int16_t>(menu_choices[i - 1].hotkey + pad);
    }
}

void set_menu_attrs() {
    const WindowSettings& s = window_settings;
    if (plat_monochrome()) {
        // Normal text; the title and the hotkeys bright, the bar reversed.
        box_attr = option_attr = 0x07;
        title_attr = hotkey_attr = 0x0F;
        bar_attr = 0x70;
        return;
    }
    title_attr = make_attr(s.title_color, s.back_color);
    box_attr = make_attr(s.frame_color, s.back_color);
    hotkey_attr = make_attr(s.hotkey_color, s.back_color);
    bar_attr = make_attr(static_cast<std::int16_t>(s.back_color | 8),
                         static_cast<std::int16_t>(s.option_color & 7));
    option_attr = make_attr(s.option_color, s.back_color);
}

std::int16_t menu_top_row(std::int16_t n) {
    std::int16_t cols = window_settings.columns;
    std::int16_t rows = static_cast<std::int16_t>(n / cols + (cols == 2 && n % 2 == 1 ? 1 : 0));
    std::int16_t span = static_cast<std::int16_t>(rows + 3 + window_settings.title_rows);
    std::int16_t top = static_cast<std::int16_t>((25 - span) / 2 + 2);
    return top < 2 ? 2 : top;
}
