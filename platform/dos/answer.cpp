// The key's text and the answer line: texts are in the active code page,
// a character a byte, and a batch file takes an answer through SET.
#include "../dos_set_line.h"
#include "../platform.h"
#include "dos_internal.h"

namespace {

// SET, the longest variable name, every character of a text doubled, the
// line end.
char answer_line[4 + 32 + 2 * 255 + 3];

}  // namespace

std::uint16_t plat_key_text(char* to) {
    to[0] = static_cast<char>(dos_last_key_char);
    to[1] = '\0';
    return dos_last_key_char != 0 ? 1 : 0;
}

void plat_write_answer(const char* variable, const char* text) {
    if (variable == nullptr) {
        std::uint16_t n = 0;
        while (text[n] != '\0') ++n;
        plat_write_stdout(text, n);
        plat_write_stdout("\r\n", 2);
        return;
    }
    plat_write_stdout(answer_line, dos_set_line(variable, text, answer_line));
}

bool plat_answer_holds(const char* glyph, std::uint16_t) { return dos_batch_holds(*glyph); }
