/*
 * Walks the message once, copying multi-byte UTF-8 sequences whole and turning each other byte
 * into a printable character of the output's encoding.
 */
#include "error_line.h"

#include <cstdint>
#include <cstring>

#include "cp437.h"

std::string error_line(const char* program, const char* message, bool utf8) {
    std::string line = std::string(program) + ": ";
    std::size_t length = std::strlen(message);
    for (std::size_t i = 0; i < length;) {
        std::uint8_t ch = static_cast<std::uint8_t>(message[i]);
        std::uint32_t cp;
        int n = utf8 ? utf8_decode(message + i, length - i, &cp) : -1;
        // A result of 1 is plain ASCII, while 0 (cut off) and -1 (not UTF-8) leave a single byte
        // to show by itself.
        if (n > 1) {
            line.append(message + i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
            continue;
        }
        if (ch >= 32 && ch < 127)
            line += static_cast<char>(ch);
        else if (utf8)
            line += cp437_to_utf8(ch);
        else
            line += cp437_to_ascii(ch);
        ++i;
    }
    return line;
}
