#include "gauge.h"

#include "../platform/platform.h"
#include "../screen/cells.h"
#include "../screen/colors.h"
#include "../screen/text.h"
#include "box.h"

namespace {

constexpr std::int16_t NO_NUMBER = -1;
constexpr char END_OF_TEXT = 0x1A;   // Ctrl-Z ends a DOS text file

std::int16_t input = -1;

// The value of a line that holds only a number from 0 to 100 (blanks
// around it allowed); NO_NUMBER for any other line.
std::int16_t percent_of(const char* line) {
    while (*line == ' ' || *line == '\t') ++line;
    std::int16_t value = digits_value(line);
    std::int16_t digits = 0;
    for (; is_digit(*line) && digits < 4; ++line) ++digits;
    while (*line == ' ' || *line == '\t') ++line;
    if (digits == 0 || *line != '\0' || value > 100) return NO_NUMBER;
    return value;
}

// The bar takes the cells where a line of the longest length stands:
// its filled part in the line's colour turned round, the rest as the
// line, the percentage on it.
void draw_bar(const BoxRect& b, std::int16_t percent) {
    std::int16_t row = line_row(b, text_count);
    std::int16_t first = static_cast<std::int16_t>(b.left + 3);
    // percent is 0 to 100 and longest at most a line's length: divided
    // unsigned, which takes no sign extension.
    std::uint16_t p = static_cast<std::uint16_t>(percent);
    std::int16_t split = static_cast<std::int16_t>(first + static_cast<std::uint16_t>(longest * p) / 100u);
    scr_fill(row, first, row, static_cast<std::int16_t>(split - 1), ' ', reversed_line_attr());
    scr_fill(row, split, row, static_cast<std::int16_t>(first + longest - 1), ' ', line_attr(0));
    char label[5] = {' ', ' ', ' ', '%', '\0'};
    char* digit = label + 3;
    do {
        *--digit = static_cast<char>('0' + p % 10u);
        p = static_cast<std::uint16_t>(p / 10u);
    } while (p != 0);
    scr_center(row, line_centre(b), label);
}

// A line that is no number: the box's last text line says it now.
void replace_last_line(const BoxRect& b, const char* text) {
    if (text_count == 0) return;
    std::int16_t l = static_cast<std::int16_t>(text_count - 1);
    str_copy_cells(line_text[l], text, longest, LINE_BUFFER);
    std::int16_t row = line_row(b, l);
    scr_fill(row, static_cast<std::int16_t>(b.left + 1), row, static_cast<std::int16_t>(b.right - 1),
             ' ', line_attr(l));
    scr_center(row, line_centre(b), line_text[l]);
}

void take_line(const BoxRect& b, const char* line) {
    std::int16_t percent = percent_of(line);
    if (percent == NO_NUMBER)
        replace_last_line(b, line);
    else
        draw_bar(b, percent);
}

}  // namespace

bool gauge_open() {
    input = plat_file_stdin(true);
    if (input < 0) return false;
    if (longest < GAUGE_WIDTH_MIN) longest = GAUGE_WIDTH_MIN;
    return true;
}

void run_gauge(const BoxRect& b) {
    draw_bar(b, 0);
    char line[LINE_BUFFER];
    std::int16_t len = 0;
    char chunk[64];
    for (;;) {
        std::int16_t n = plat_file_read(input, chunk, sizeof chunk);
        bool ended = n <= 0;
        for (std::int16_t i = 0; i < n && !ended; ++i) {
            char c = chunk[i];
            if (c == END_OF_TEXT) {
                ended = true;
            } else if (c == '\n') {
                line[len] = '\0';
                take_line(b, line);
                len = 0;
            } else if (c != '\r' && len < LINE_BUFFER - 1) {
                line[len++] = c;
            }
        }
        if (ended) break;
    }
    // A last line without its line end still counts.
    if (len > 0) {
        line[len] = '\0';
        take_line(b, line);
    }
    plat_file_close(input);
}
