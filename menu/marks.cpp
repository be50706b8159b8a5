#include "marks.h"

#include "../platform/platform.h"
#include "../screen/text.h"
#include "driver.h"
#include "hotkeys.h"
#include "window_settings.h"

namespace {

// The byte of a label that shows its mark, and the mark of each kind.
constexpr std::int16_t MARK_AT = 1;
const char MARKED[] = " X*";

char& mark_of(std::int16_t i) { return option_labels[i][MARK_AT]; }

}  // namespace

const char* mark_column() { return window_settings.list_kind == LIST_CHECK ? "[ ] " : "( ) "; }

bool is_marked(std::int16_t i) { return mark_of(i) != ' '; }

void toggle_mark(std::int16_t n, std::int16_t i) {
    char mark = MARKED[window_settings.list_kind];
    if (window_settings.list_kind == LIST_RADIO)
        for (std::int16_t k = 0; k < n; ++k) mark_of(k) = ' ';
    mark_of(i) = is_marked(i) ? ' ' : mark;
}

void end_list(std::int16_t n, const char* variable) {
    // Up to 26 numbers of two digits, each with a blank after it; the
    // last blank becomes the end of the text.
    char numbers[3 * MAX_OPTIONS + 1];
    char* end = numbers;
    std::int16_t count = 0;
    std::int16_t last = 0;
    bool lines = variable == nullptr && window_settings.list_kind == LIST_CHECK;
    for (std::int16_t i = 0; i < n; ++i) {
        if (!is_marked(i)) continue;
        last = static_cast<std::int16_t>(i + 1);
        ++count;
        char* number = end;
        if (last >= 10) *end++ = static_cast<char>('0' + last / 10);
        *end++ = static_cast<char>('0' + last % 10);
        *end = '\0';
        if (lines) plat_write_answer(nullptr, number);
        *end++ = ' ';
    }
    end[count > 0 ? -1 : 0] = '\0';
    if (variable != nullptr) plat_write_answer(variable, numbers);
    exit_program(window_settings.list_kind == LIST_CHECK ? count : last);
}
