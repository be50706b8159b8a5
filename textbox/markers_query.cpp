#include "markers_query.h"

#include "../platform/platform.h"
#include "../screen/cursor_keys.h"
#include "../screen/text.h"
#include "box.h"

namespace {

constexpr char MARKER = '~';
constexpr std::int16_t ESC_ANSWER = 99;

// Where c stands in key_list, or the list's length when it is not there.
std::int16_t key_position(char c, std::int16_t count) {
    if (c == '\0') return count;
    for (std::int16_t i = 0; i < count; ++i)
        if (key_list[i] == c) return i;
    return count;
}

}  // namespace

Countdown query_countdown;

std::int16_t extract_markers(const char* text, std::int16_t line) {
    char* out = line_text[line];
    std::int16_t len = 0;
    std::int16_t count = 0;
    for (; *text != '\0' && len <= MAX_LINE_LEN; ++text) {
        if (*text != MARKER) {
            out[len++] = *text;
        } else if (count < MARKER_SLOTS) {
            marker_pos[line][count++] = len;   // the character after the marker
        }
    }
    out[len] = '\0';
    return len;
}

bool is_query_key(char c) {
    std::int16_t count = str_len(key_list);
    return key_position(c, count) < count;
}

std::int16_t query_key() {
    std::int16_t count = str_len(key_list);
    bool esc_allowed = key_list[0] == MARKER;
    std::int16_t scan = -1;
    for (;;) {
        // DOS console input: an extended key comes as 0, then its scan code.
        // The first key of a timed query comes through the countdown, in
        // the same two parts.
        std::int16_t key;
        if (scan >= 0) {
            key = scan;
            scan = -1;
        } else if (query_countdown.seconds > 0) {
            key = countdown_key(&query_countdown);
            if (key == KEY_NONE) key = box_options.default_key;
            if (key > 255) {
                scan = static_cast<std::int16_t>(key - 256);
                key = 0;
            }
        } else {
            key = plat_console_read();
        }
        char c = up_char(static_cast<char>(key));
        std::int16_t pos = key_position(c, count);
        if (c == KEY_ESC && esc_allowed) pos = ESC_ANSWER;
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
