#include "markers_query.h"

#include "../platform/platform.h"
#include "../screen/cursor_keys.h"
#include "../screen/text.h"
#include "box.h"

namespace {

constexpr char MARKER = '~';
constexpr std::int16_t ESC_ANSWER = 99;

// Where the first key with the fold stands in key_list, counted in
// glyphs; the number of keys when none has it (a fold of 0: no character).
std::int16_t key_position(std::uint32_t fold) {
    std::int16_t i = 0;
    std::uint8_t cells;
    for (const char* k = key_list; std::uint16_t n = plat_glyph(k, &cells); k += n, ++i)
        if (fold != 0 && plat_glyph_fold(k, n) == fold) return i;
    return i;
}

// The fold of a byte read as a character (a scan code that follows a 0).
std::uint32_t byte_fold(std::int16_t key) {
    char c = static_cast<char>(key);
    return plat_glyph_fold(&c, 1);
}

}  // namespace

std::int16_t key_count() { return key_position(0); }

Countdown query_countdown;

std::int16_t extract_markers(const char* text, std::int16_t line) {
    char* out = line_text[line];
    std::int16_t len = 0;
    std::int16_t cells = 0;
    std::int16_t count = 0;
    std::uint8_t width;
    for (std::uint16_t n; (n = plat_glyph(text, &width)) != 0; text += n) {
        if (n == 1 && *text == MARKER) {
            if (count < MARKER_SLOTS) marker_pos[line][count++] = len;   // the glyph after it
            continue;
        }
        if (cells + width > MAX_LINE_LEN || len + n >= LINE_BUFFER) {
            out[len] = '\0';
            return MAX_LINE_LEN + 1;
        }
        for (std::uint16_t i = 0; i < n; ++i) out[len++] = text[i];
        cells = static_cast<std::int16_t>(cells + width);
    }
    out[len] = '\0';
    return cells;
}

bool is_query_key(std::uint32_t fold) { return key_position(fold) < key_count(); }

std::int16_t query_key() {
    std::int16_t count = key_count();
    bool esc_allowed = key_list[0] == MARKER;
    std::int16_t scan = -1;
    bool console_scan = false;
    for (;;) {
        // DOS console input: an extended key comes as 0, then its scan code,
        // which is matched as a character. The first key of a timed query
        // comes through the countdown, in the same two parts.
        std::int16_t key;
        std::uint32_t fold;
        if (scan >= 0) {
            key = scan;
            scan = -1;
            fold = byte_fold(key);
        } else if (query_countdown.seconds > 0) {
            key = countdown_key(&query_countdown);
            fold = plat_key_fold();
            if (key == KEY_NONE) {
                key = box_options.default_key;
                fold = box_options.default_fold;
            }
            if (key > 255) {
                scan = static_cast<std::int16_t>(key - 256);
                key = 0;
                fold = 0;
            }
        } else {
            key = plat_console_read();
            fold = console_scan ? byte_fold(key) : plat_key_fold();
            console_scan = !console_scan && key == 0;
        }
        std::int16_t pos = key_position(fold);
        if (key == KEY_ESC && esc_allowed) pos = ESC_ANSWER;
        if (pos == count) {
            beep();
            continue;
        }
        if (pos == ESC_ANSWER) return 0;
        return esc_allowed ? pos : static_cast<std::int16_t>(pos + 1);
    }
}

void pause_tenths(std::int16_t n) {
    std::uint32_t target = static_cast<std::uint32_t>(n) * 100;
    std::uint32_t start = plat_clock_ms();
    // Each read of the clock naps on the hosts (see platform.h).
    while (plat_clock_ms() - start <= target) {
    }
}

void beep() { plat_write_stdout("\a", 1); }
