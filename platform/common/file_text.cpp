/*
 * Converts another raw chunk only when no converted text is left, then hands over what fits and
 * keeps the rest for the next call.
 */
#include "file_text.h"

#include <cstring>

#include "cp437.h"

std::int16_t file_text_read(FileText& f, std::int16_t (*read_raw)(std::int16_t, void*, std::uint16_t),
                            std::int16_t handle, void* to, std::uint16_t bytes) {
    if (bytes > 32767) bytes = 32767;
    // A chunk holding only the start of a character converts to nothing, so reading goes on:
    // returning 0 would mean the end.
    while (f.text.empty()) {
        char chunk[512];
        std::int16_t n = read_raw(handle, chunk, sizeof chunk);
        if (n < 0) return -1;
        f.cut.append(chunk, static_cast<std::size_t>(n));
        f.cut.erase(0, utf8_to_cp437(f.cut.data(), f.cut.size(), n > 0, f.text));
        if (n == 0) break;
    }
    std::size_t given = f.text.size() < bytes ? f.text.size() : bytes;
    std::memcpy(to, f.text.data(), given);
    f.text.erase(0, given);
    return static_cast<std::int16_t>(given);
}
