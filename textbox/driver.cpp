// zt's entry: start-up, the pass over the arguments, the two error
// reports, the box, and the closing beep, query and pause.
#include "../platform/platform.h"
#include "../screen/cells.h"
#include "../screen/colors.h"
#include "../screen/countdown.h"
#include "../screen/cursor_keys.h"
#include "../screen/dialog.h"
#include "../screen/text.h"
#include "box.h"
#include "box_layout.h"
#include "gauge.h"
#include "input_line.h"
#include "help.h"
#include "markers_query.h"
#include "switches.h"

BoxOptions box_options;
char key_list[KEY_LIST_BYTES];
char line_text[MAX_LINES][LINE_BUFFER];
std::int16_t line_len[MAX_LINES];
std::int16_t text_count;
std::int16_t longest;
std::int16_t marker_pos[MAX_LINES][MARKER_SLOTS];
std::int16_t saved_row;
std::int16_t saved_col;
const char* wait_switch;
const char* default_switch;
const char* gauge_switch;

namespace {

constexpr BoxOptions BOX_DEFAULTS = {
    {15, 15, 15, 15, 15},   // line_colors: white
    VALUE_UNSET,            // enhanced_color
    14,                     // frame_color: yellow
    1,                      // back_color: blue
    0,                      // frame_style: double
    2,                      // margin_rows
    0, 0, 0,                // double_spacing, shadow, alert
    VALUE_UNSET,            // top_row: centred
    VALUE_UNSET,            // left_col: centred
    -1,                     // pause: none
    0,                      // query
    0,                      // wait: none
    0,                      // default_key: none
    0,                      // default_fold
    0,                      // gauge: none
};

// The rejected argument is appended to the prefix; what does not fit the
// buffer is dropped, and the error box cuts the text to what it can show.
constexpr std::int16_t MESSAGE_BUFFER = 130;
char invalid_message[MESSAGE_BUFFER];
BoxRect input_box;   // where the input line stands, once drawn
const char INVALID_PREFIX[] = "Invalid Parameter!  ";
const char TEXT_TOO_LONG[] = " Text segment too long (Max 70 characters)! ";

void start_up() {
    reset_box_state();
    plat_set_break_handler(break_handler);
    kbd_flush();
    scr_init();
    cur_hide();
    box_attr = 0x4E;      // yellow on red
    hotkey_attr = 0x4F;   // white on red
    std::int16_t start, end;
    cur_get(&saved_row, &saved_col, &start, &end);
}

// The cursor stays where it was at start-up: the error box puts it back.
[[noreturn]] void report_error(const char* text) {
    beep();
    error_box(text);
    cur_show();
    plat_exit(0);
}

[[noreturn]] void report_invalid(const char* argument) {
    str_copy(invalid_message, INVALID_PREFIX, MESSAGE_BUFFER - 1);
    str_append_cells(invalid_message, argument, 32767, MESSAGE_BUFFER);
    report_error(invalid_message);
}

bool is_switch(const char* argument) { return argument[0] == '/' || argument[0] == '\0'; }

// Applies every argument in order; a sixth and later text is ignored.
// Ends the program at the first invalid switch or too long text.
void read_arguments() {
    for (std::int16_t i = 0; i < plat_argc(); ++i) {
        const char* argument = plat_argv(i);
        if (is_switch(argument)) {
            if (parse_switch(argument, text_count) == 0) continue;
            report_invalid(argument);
        }
        if (text_count >= MAX_LINES) continue;
        std::int16_t len = extract_markers(argument, text_count);
        if (len > MAX_LINE_LEN) report_error(TEXT_TOO_LONG);
        line_len[text_count] = len;
        if (len > longest) longest = len;
        ++text_count;
    }
}

// A wait needs a query and a default key, and a default key must be one of
// the query's keys: otherwise that switch is the invalid one.
void check_timed_query() {
    const BoxOptions& o = box_options;
    if (wait_switch != nullptr && (o.query == 0 || default_switch == nullptr))
        report_invalid(wait_switch);
    if (default_switch != nullptr && !is_query_key(o.default_fold))
        report_invalid(default_switch);
}

// The countdown of a timed query runs on the box's bottom frame line, in
// the frame's colour; without a box it is not shown.
void set_query_countdown(const BoxRect& b) {
    static const std::uint8_t frame_lines[3] = {0xCD, 0xC4, ' '};
    const BoxOptions& o = box_options;
    Countdown& c = query_countdown;
    c.row = b.bottom;
    c.left = b.left;
    c.right = b.right;
    c.line = frame_lines[o.frame_style];
    c.attr = make_attr(o.frame_style == 2 ? o.line_colors[0] : o.frame_color, o.back_color);
}

// The beep, the query and the wait; returns the exit code.
std::int16_t close_box() {
    const BoxOptions& o = box_options;
    if (o.alert == 1) beep();
    std::int16_t code = input_line.most > 0 ? run_input(input_box) : o.query == 1 ? query_key() : 0;
    if (o.pause == 0)
        kbd_getkey();
    else if (o.pause > 0)
        pause_tenths(o.pause);
    cur_goto(saved_row, saved_col);
    cur_show();
    return code;
}

}  // namespace

void reset_box_state() {
    box_options = BOX_DEFAULTS;
    key_list[0] = '\0';
    wait_switch = nullptr;
    default_switch = nullptr;
    gauge_switch = nullptr;
    input_line = InputLine{};
    query_countdown = Countdown{};
    text_count = 0;
    longest = 0;
    for (auto& line : marker_pos)
        for (std::int16_t& slot : line) slot = VALUE_UNSET;
}

void program_main() {
    start_up();
    if (plat_argc() == 0) {
        show_help();
        cur_goto(SCREEN_ROWS, 1);
        cur_show();
        plat_exit(0);
    }
    read_arguments();
    check_timed_query();
    if (box_options.gauge == 1 && !gauge_open()) report_invalid(gauge_switch);
    if (const char* rejected = input_prepare()) report_invalid(rejected);
    query_countdown.seconds = box_options.wait;
    if (text_count > 0 || box_options.gauge == 1 || input_line.most > 0) {
        BoxRect box = place_box();
        draw_box(box);
        if (box_options.gauge == 1) run_gauge(box);
        input_box = box;
        set_query_countdown(box);
        // While the box waits the (hidden) cursor rests in it, where screen
        // readers and braille displays look; the end puts it back.
        cur_goto(static_cast<std::int16_t>(box.top + 1), static_cast<std::int16_t>(box.left + 1));
    }
    plat_exit(close_box());
}
