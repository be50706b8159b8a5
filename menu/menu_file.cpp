#include "menu_file.h"

#include "../platform/platform.h"
#include "../screen/colors.h"
#include "../screen/text.h"
#include "hotkeys.h"
#include "menu_select.h"
#include "window_settings.h"

namespace {

constexpr char CTRL_Z = 0x1A;

// The file is read in chunks into one small buffer, and handed out a byte
// at a time with one byte of look-ahead for CR LF. The rest of a line cut
// after LINE_MAX glyphs waits in carry, which is handed out first.
struct FileReader {
    std::int16_t handle;
    std::int16_t size;      // bytes in chunk
    std::int16_t at;        // next byte in chunk
    bool ended;             // end of file, a read error or Ctrl-Z
    char chunk[128];
    std::int16_t carry_size, carry_at;
    char carry[LINE_BYTES];
};

FileReader reader;

// The next byte without taking it; -1 at the end of the file.
std::int16_t peek_byte() {
    if (reader.carry_at < reader.carry_size) return static_cast<std::uint8_t>(reader.carry[reader.carry_at]);
    if (reader.ended) return -1;
    if (reader.at == reader.size) {
        reader.size = plat_file_read(reader.handle, reader.chunk, sizeof reader.chunk);
        reader.at = 0;
        if (reader.size <= 0) reader.ended = true;
    }
    if (!reader.ended && reader.chunk[reader.at] == CTRL_Z) reader.ended = true;
    if (reader.ended) return -1;
    return static_cast<std::uint8_t>(reader.chunk[reader.at]);
}

void take_byte() {
    if (reader.carry_at < reader.carry_size)
        ++reader.carry_at;
    else
        ++reader.at;
}

// Reads one line as DOS text: CR LF or LF ends it and is not kept; after
// LINE_MAX glyphs it is cut, and the rest (with its line end) is read as
// the next line. False at the end of the file.
bool read_line(char* line) {
    std::int16_t len = 0;
    std::int16_t c = peek_byte();
    if (c < 0) return false;
    bool line_end = false;
    while (c >= 0 && len < LINE_BYTES - 1) {
        take_byte();
        line_end = c == '\n' || (c == '\r' && peek_byte() == '\n');
        if (line_end) {
            if (c == '\r') take_byte();
            break;
        }
        line[len++] = static_cast<char>(c);
        c = peek_byte();
    }
    line[len] = '\0';
    // The carry is all taken by now: it is shorter than a line's bytes.
    std::int16_t cut = glyph_index(line, LINE_MAX);
    if (cut >= 0) {
        str_copy(reader.carry, line + cut, LINE_BYTES - 2);
        line[cut] = '\0';
        reader.carry_size = str_len(reader.carry);
        if (line_end) reader.carry[reader.carry_size++] = '\n';
        reader.carry_at = 0;
    }
    return true;
}

// Whether line begins with word's glyphs, without regard to case.
bool begins_with(const char* line, const char* word) {
    std::uint8_t cells;
    for (std::uint16_t n; (n = plat_glyph(word, &cells)) != 0; word += n) {
        std::uint16_t m = plat_glyph(line, &cells);
        if (m == 0 || plat_glyph_fold(line, m) != plat_glyph_fold(word, n)) return false;
        line += m;
    }
    return true;
}

bool is_separator(char c) { return c == '\t' || c == ',' || c == '\n'; }

// Copies field number index (from 0) of line into to; separators in a
// row count as one. False when the line has no such field, and to is
// then empty.
bool line_field(const char* line, std::int16_t index, char* to) {
    for (;;) {
        while (is_separator(*line)) ++line;
        if (*line == '\0') {
            to[0] = '\0';
            return false;
        }
        std::int16_t len = 0;
        while (line[len] != '\0' && !is_separator(line[len])) ++len;
        if (index == 0) {
            str_copy(to, line, len);
            return true;
        }
        line += len;
        --index;
    }
}

void read_window_line(const char* line, MenuRead* r) {
    char field[LINE_BYTES];
    for (std::int16_t i = 1; line_field(line, i, field); ++i) {
        if (parse_window_field(field) != 0) {
            r->error = ReadError::bad_window_field;
            str_copy(r->field, field, LINE_BYTES - 1);
            return;
        }
    }
}

void read_title_line(const char* line, MenuRead* r) {
    char title[LINE_BYTES];
    line_field(line, 1, title);
    window_settings.title_rows = 3;
    if (!str_copy_cells(menu_title, title, MENU_TITLE_MAX, MENU_TITLE_BYTES))
        r->error = ReadError::title_too_long;
}

// Option n; the counter moves on only when the option was taken.
bool read_option_line(const char* line, std::int16_t n, MenuRead* r) {
    char text[LINE_BYTES];
    char hotkey[LINE_BYTES];
    line_field(line, 1, text);
    bool prefixed = window_settings.prefix_width == LETTER_PREFIX_WIDTH;
    char* label = option_labels[n - 1];
    label[0] = '\0';
    if (prefixed) {
        char prefix[LETTER_PREFIX_WIDTH + 1] = {static_cast<char>('@' + n), ' ', ' ', '\0'};
        str_copy(label, prefix, LETTER_PREFIX_WIDTH);
    }
    if (!str_append_cells(label, text, OPTION_TEXT_MAX, LABEL_BYTES)) {
        label[0] = '\0';
        r->error = ReadError::option_too_long;
        r->option = n;
        return false;
    }
    std::int16_t cells = str_cells(label);
    if (cells > r->widest) r->widest = cells;
    hotkey_field(n, label, line_field(line, 2, hotkey) ? hotkey : nullptr);
    return true;
}

// Field index of a default or timeout line, blanks before and after it
// passed over: its value when it is a whole number of at most max digits;
// -1 when it is one glyph that is no digit, whose fold then goes to *fold
// (unless null); 0 for anything else (a fraction, digits and more,
// nothing, no such field).
std::int16_t short_field(const char* line, std::int16_t index, std::int16_t max, std::uint32_t* fold) {
    char field[LINE_BYTES];
    if (!line_field(line, index, field)) return 0;
    std::int16_t number = whole_number(field, max);
    if (number >= 0) return number;
    const char* f = field;
    while (*f == ' ') ++f;
    if (*f == '\0' || is_digit(*f)) return 0;
    // One glyph, and only blanks after it.
    std::int16_t next = glyph_index(f, 1);
    for (const char* rest = f + (next < 0 ? str_len(f) : next); *rest != '\0'; ++rest)
        if (*rest != ' ') return 0;
    if (fold != nullptr) *fold = glyph_fold_at(f);
    return -1;
}

// The number of a codepage line, for the platform to read the file in.
void read_codepage_line(const char* line, MenuRead* r) {
    char field[LINE_BYTES];
    line_field(line, 1, field);
    // A whole number, as every value; anything else names no code page.
    std::int16_t codepage = whole_number(field, 4);
    std::int16_t answer = plat_file_codepage(reader.handle, codepage < 0 ? 0 : codepage);
    if (answer == CODEPAGE_UNKNOWN) r->error = ReadError::unknown_codepage;
    r->read_again = answer == CODEPAGE_READ_AGAIN;
}

// The keywords of a block's lines, in the order of their numbers.
enum LineKeyword : std::int16_t {
    WINDOW_LINE, TITLE_LINE, OPTION_LINE, DEFAULT_LINE, TIMEOUT_LINE, VARIABLE_LINE, CODEPAGE_LINE,
    OTHER_LINE
};
const char* const KEYWORDS[OTHER_LINE] = {"WINDOW",  "TITLE",    "OPTION",  "DEFAULT",
                                          "TIMEOUT", "VARIABLE", "CODEPAGE"};

// The keyword the line begins with; a codepage line only where the
// platform may act on it.
std::int16_t line_keyword(const char* line) {
    std::int16_t known = plat_file_codepages() ? OTHER_LINE : CODEPAGE_LINE;
    for (std::int16_t k = 0; k < known; ++k)
        if (begins_with(line, KEYWORDS[k])) return k;
    return OTHER_LINE;
}

}  // namespace

void form_markers(MenuMarkers* markers, const char* name) {
    char upper[MENU_NAME_BYTES + 1];
    str_copy_cells(upper, name == nullptr ? "MENU" : name, MENU_NAME_MAX, MENU_NAME_BYTES + 1);
    str_up(upper);
    markers->start[0] = ':';
    str_copy(markers->start + 1, upper, MENU_NAME_BYTES);
    str_copy(markers->end, ":END_", 5);
    str_copy(markers->end + 5, upper, MENU_NAME_BYTES);
}

void read_menu_file(std::int16_t handle, const MenuMarkers* markers, MenuRead* r) {
    reader.handle = handle;
    reader.size = 0;
    reader.at = 0;
    reader.ended = false;
    reader.carry_size = reader.carry_at = 0;
    *r = MenuRead{};   // every result starts at 0: no error, no options, no fields

    bool in_block = false;
    std::int16_t counter = 0;   // the next option's number; 0 before any block
    char line[LINE_BYTES];
    while (r->error == ReadError::read_ok && read_line(line)) {
        if (in_block && !begins_with(line, markers->end)) {
            switch (line_keyword(line)) {
            case WINDOW_LINE: read_window_line(line, r); break;
            case TITLE_LINE: read_title_line(line, r); break;
            case OPTION_LINE:
                if (counter <= MAX_OPTIONS && read_option_line(line, counter, r)) ++counter;
                break;
            case DEFAULT_LINE:
                for (std::int16_t i = 0; i < DEFAULT_FIELDS; ++i)
                    r->defaults[i] = short_field(line, static_cast<std::int16_t>(i + 1), DEFAULT_DIGITS,
                                                 &r->default_folds[i]);
                break;
            case TIMEOUT_LINE: r->timeout = short_field(line, 1, TIMEOUT_DIGITS, nullptr); break;
            case VARIABLE_LINE: {
                char name[LINE_BYTES];
                line_field(line, 1, name);
                str_copy(r->variable, name, VARIABLE_KEPT);
                break;
            }
            case CODEPAGE_LINE:
                read_codepage_line(line, r);
                if (r->read_again) return;
                break;
            default: break;
            }
        }
        if (begins_with(line, markers->start)) {
            in_block = true;
            counter = 1;
        } else if (begins_with(line, markers->end)) {
            in_block = false;
        }
    }
    r->count = counter > 0 ? static_cast<std::int16_t>(counter - 1) : 0;
}
