// The run of the menu program, from start-up to exit code.
#include "driver.h"

#include <cstddef>

#include "../platform/platform.h"
#include "../screen/cells.h"
#include "../screen/cursor_keys.h"
#include "../screen/dialog.h"
#include "../screen/text.h"
#include "help.h"
#include "hotkeys.h"
#include "marks.h"
#include "menu_file.h"
#include "menu_select.h"
#include "window_settings.h"

SavedCursor saved_cursor = {1, 1, 0, 0};

namespace {

// Room for a menu file name as typed plus ".mnu", and for a directory
// from PATH in front of it. A longer name can't be opened.
constexpr std::int16_t NAME_MAX = 255;
constexpr std::int16_t PATH_MAX_LEN = 383;

char file_name[NAME_MAX + 5];
char path_name[PATH_MAX_LEN + 1];
bool name_cut;
bool extension_added;
bool from_stdin;   // "-": the menu comes through standard input
MenuMarkers markers;
MenuRead menu_read;

// Whether s has more than limit characters; looks at no more than
// limit + 1 of them, so an argument longer than a 16-bit count is
// measured safely.
bool longer_than(const char* s, std::int16_t limit) {
    for (std::int16_t i = 0; i <= limit; ++i)
        if (s[i] == '\0') return false;
    return true;
}

bool has_dot(const char* s) {
    for (; *s != '\0'; ++s)
        if (*s == '.') return true;
    return false;
}

// The part of a path after its last directory separator.
const char* last_part(const char* path) {
    const char* part = path;
    for (; *path != '\0'; ++path)
        if (*path == plat_dir_separator()) part = path + 1;
    return part;
}

// The first argument, with ".mnu" added when it has no dot: anywhere in it
// where names fold case (on DOS a dot in a folder's name counts), in its
// last part elsewhere.
void form_file_name(const char* arg) {
    name_cut = longer_than(arg, NAME_MAX);
    str_copy(file_name, arg, NAME_MAX);
    from_stdin = arg[0] == '-' && arg[1] == '\0';
    extension_added =
        !from_stdin && !has_dot(plat_names_fold_case() ? file_name : last_part(file_name));
    if (extension_added) str_append(file_name, ".mnu", NAME_MAX + 4);
}

// The message text followed by the file name, in capitals where names
// fold case, else as typed.
[[noreturn]] void report_file_error(const char* text) {
    char message[ERROR_TEXT_BYTES];
    str_copy(message, text, ERROR_TEXT_MAX);
    std::int16_t at = str_len(message);
    str_append_cells(message, file_name, ERROR_TEXT_MAX, ERROR_TEXT_BYTES);
    if (plat_names_fold_case()) str_up(message + at);
    report_error(message);
}

bool ends_directory(char c) { return c == '\\' || c == '/' || c == ':'; }

// Tries the file under each directory named in PATH, in order; -1 when
// none has it.
std::int16_t open_on_path() {
    const char* path = plat_getenv("PATH");
    if (path == nullptr) return -1;
    char list_sep = plat_path_list_separator();
    // Entries are measured by pointers: one may be longer than a 16-bit count.
    std::int16_t room = static_cast<std::int16_t>(PATH_MAX_LEN - 1 - str_len(file_name));
    while (*path != '\0') {
        const char* end = path;
        while (*end != '\0' && *end != list_sep) ++end;
        std::ptrdiff_t entry = end - path;
        if (entry > 0 && entry <= room) {
            std::int16_t len = static_cast<std::int16_t>(entry);
            str_copy(path_name, path, len);
            if (!ends_directory(path[len - 1])) {
                path_name[len] = plat_dir_separator();
                path_name[len + 1] = '\0';
            }
            str_append(path_name, file_name, PATH_MAX_LEN);
            std::int16_t handle = plat_file_open(path_name);
            if (handle >= 0) return handle;
        }
        path = end;
        if (*path == list_sep) ++path;
    }
    return -1;
}

std::int16_t open_here_or_on_path() {
    std::int16_t handle = plat_file_open(file_name);
    return handle >= 0 ? handle : open_on_path();
}

// "-" is standard input (a pipe, a here-document). Where case counts, a
// name whose ".mnu" file is nowhere is tried as typed (a pipe such as
// /dev/fd/63); messages then name it so.
std::int16_t open_menu_file() {
    if (from_stdin) return plat_file_stdin(false);
    if (name_cut) return -1;
    std::int16_t handle = open_here_or_on_path();
    if (handle >= 0 || !extension_added || plat_names_fold_case()) return handle;
    std::int16_t end = static_cast<std::int16_t>(str_len(file_name) - 4);
    file_name[end] = '\0';
    handle = open_here_or_on_path();
    if (handle < 0) file_name[end] = '.';
    return handle;
}

// A list's variable must be a name a script can set; a menu passes the
// line over, as it always has.
void check_variable(MenuRead* r) {
    if (window_settings.list_kind == LIST_NONE || r->error != ReadError::read_ok) return;
    if (r->variable[0] == '\0' || is_variable_name(r->variable)) return;
    r->error = ReadError::bad_window_field;
    str_copy(r->field, r->variable, VARIABLE_KEPT);
}

[[noreturn]] void report_read_error(const MenuRead& r) {
    char message[ERROR_TEXT_BYTES];
    char number[8];
    str_copy(message, "Invalid Parameter!  ", ERROR_TEXT_MAX);
    if (r.error == ReadError::bad_window_field) {
        str_append_cells(message, r.field, ERROR_TEXT_MAX, ERROR_TEXT_BYTES);
    } else if (r.error == ReadError::unknown_codepage) {
        report_file_error("Menu Format Error in ");
    } else if (r.error == ReadError::option_too_long) {
        str_append(message, "Option ", ERROR_TEXT_MAX);
        str_append(message, int_to_text(r.option, number), ERROR_TEXT_MAX);
        str_append(message, " text is too long!", ERROR_TEXT_MAX);
    } else {
        str_append(message, "Title text is too long!", ERROR_TEXT_MAX);
    }
    report_error(message);
}

// The index of the option the default line's field names, by its number
// or by a hotkey glyph as typed; menu_select takes any other for the
// first.
std::int16_t default_option(std::int16_t n, std::int16_t field) {
    std::int16_t d = menu_read.defaults[field];
    if (d >= 0) return static_cast<std::int16_t>(d - 1);
    return find_hotkey_item(menu_choices, n, menu_read.default_folds[field]);
}

// Every program-wide record starts afresh, whatever an earlier run in the
// same process left.
void start_records() {
    set_start_colours();
    window_settings = WINDOW_DEFAULTS;
    menu_title[0] = '\0';
    clear_options();
    form_markers(&markers, nullptr);
}

// A list marks the options its default line names (a radio list the
// one under the bar), and ends on Enter with its answer, on Esc always
// with 0, since it has no other way to be left unanswered.
[[noreturn]] void run_list(MenuState& menu, std::int16_t n, std::int16_t top) {
    const char* variable = menu_read.variable[0] != '\0' ? menu_read.variable : nullptr;
    if (static_cast<std::uint16_t>(menu.start) >= static_cast<std::uint16_t>(n)) menu.start = 0;
    if (menu.list_kind == LIST_RADIO) {
        toggle_mark(n, menu.start);
    } else {
        for (std::int16_t field = 0; field < DEFAULT_FIELDS; ++field) {
            std::int16_t i = default_option(n, field);
            if (static_cast<std::uint16_t>(i) < static_cast<std::uint16_t>(n) && !is_marked(i))
                toggle_mark(n, i);
        }
    }
    if (menu_select(menu, n, menu_choices, top, 40) == 0) exit_program(0);
    end_list(n, variable);
}

// Shows the menu until it ends the program: an option's action, or Esc
// when Esc may end it.
void run_menu(MenuState& menu, std::int16_t n, std::int16_t top) {
    if (menu.list_kind != LIST_NONE) run_list(menu, n, top);
    for (;;) {
        std::int16_t result = menu_select(menu, n, menu_choices, top, 40);
        if ((result == 0) == (window_settings.esc_exits == 1)) return;
    }
}

}  // namespace

void set_border(std::int16_t color) { plat_set_border(static_cast<std::uint8_t>(color)); }

void exit_program(std::int16_t code) {
    cur_goto(saved_cursor.row, saved_cursor.col);
    cur_show();
    kbd_flush();
    set_border(0);
    plat_exit(code);
}

void report_error(const char* message) {
    box_attr = 0x4E;
    hotkey_attr = 0x4F;
    plat_write_stdout("\a", 1);
    error_box(message);
    exit_program(0);
}

void program_main() {
    plat_set_break_handler(break_handler);
    kbd_flush();
    set_border(0);
    scr_init();
    cur_get(&saved_cursor.row, &saved_cursor.col, &saved_cursor.start, &saved_cursor.end);
    cur_hide();
    start_records();
    if (plat_argc() == 0) show_help();

    form_file_name(plat_argv(0));
    std::int16_t handle = open_menu_file();
    if (handle < 0) report_file_error("Couldn't Find ");
    // A codepage line may have the file read again, once, in its code page.
    do {
        start_records();
        if (plat_argc() == 2) form_markers(&markers, plat_argv(1));
        read_menu_file(handle, &markers, &menu_read);
    } while (menu_read.read_again);
    plat_file_close(handle);
    std::int16_t n = menu_read.count;
    std::int16_t widest = auto_hotkey_pass(n, menu_read.widest);
    if (n == MAX_OPTIONS) window_settings.esc_exits = 1;
    check_variable(&menu_read);
    if (menu_read.error != ReadError::read_ok) report_read_error(menu_read);
    if (n == 0) report_file_error("Menu Format Error in ");

    align_labels(n, widest);
    const WindowSettings& s = window_settings;
    static MenuState menu;
    menu = {menu_title, s.title_rows, s.columns, s.shadow, s.list_kind, 0, 0, 0, 0, 0,
            default_option(n, 0), menu_read.timeout > 0 ? menu_read.timeout : std::int16_t(0)};
    set_menu_attrs(&menu);
    run_menu(menu, n, menu_top_row(n));
    exit_program(0);
}
