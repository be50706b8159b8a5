#include "dos_internal.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::int16_t split_command_line(const char* tail, std::uint16_t length, char* text,
                                char** args, std::int16_t max_args) {
    std::int16_t count = 0;
    unsigned i = 0;  // 32-bit: as an index it needs no widening on DOS
    for (;;) {
        while (i < length && is_blank(tail[i])) ++i;
        if (i >= length || count >= max_args) break;
        args[count++] = text;
        bool quoted = false;
        while (i < length && (quoted || !is_blank(tail[i]))) {
            if (tail[i] == '\\' && i + 1 < length && tail[i + 1] == '"') {
                *text++ = '"';
                i += 2;
            } else if (tail[i] == '"') {
                quoted = !quoted;
                ++i;
            } else {
                *text++ = tail[i++];
            }
        }
        *text++ = '\0';
    }
    return count;
}
