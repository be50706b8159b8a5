/*
 * Reads a file whole, settles whether it is UTF-8 or in a code page, and serves it as UTF-8 piece
 * by piece. unicode_file_load must come first, as it resets all state; unicode_file_read then
 * moves f.at through f.text. unicode_file_codepage can change the page midway, converting the kept
 * raw bytes again and restarting from the beginning.
 */
#include "unicode_file.h"

#include <cstring>

#include "../platform.h"
#include "code_pages.h"
#include "unicode_text.h"

namespace {

void make_text(UnicodeFile& f) {
    // codepage_to_utf8 appends, so the old text has to go first.
    f.text.clear();
    f.at = 0;
    if (f.utf8) {
        std::size_t bom = utf8_bom(f.raw.data(), f.raw.size());
        f.text.assign(f.raw, bom, std::string::npos);
    } else {
        codepage_to_utf8(f.codepage, f.raw.data(), f.raw.size(), f.text);
    }
}

}  // namespace

void unicode_file_load(UnicodeFile& f, std::int16_t (*read_raw)(std::int16_t, void*, std::uint16_t),
                       std::int16_t handle, int fallback_codepage) {
    f = UnicodeFile();
    char chunk[4096];
    while (f.raw.size() < UNICODE_FILE_MAX) {
        std::int16_t n = read_raw(handle, chunk, sizeof chunk);
        // An error ends the loading as the end of the file does, keeping what was read.
        if (n <= 0) break;
        f.raw.append(chunk, static_cast<std::size_t>(n));
    }
    if (f.raw.size() > UNICODE_FILE_MAX) f.raw.resize(UNICODE_FILE_MAX);
    // Only a file that is not UTF-8 asks for a converter (loading one takes
    // a while for a static program).
    f.utf8 = utf8_valid(f.raw.data(), f.raw.size());
    if (!f.utf8) f.codepage = codepage_known(fallback_codepage) ? fallback_codepage : 437;
    make_text(f);
}

std::int16_t unicode_file_read(UnicodeFile& f, void* to, std::uint16_t bytes) {
    if (bytes > 32767) bytes = 32767;
    std::size_t left = f.text.size() - f.at;
    std::size_t given = left < bytes ? left : bytes;
    std::memcpy(to, f.text.data() + f.at, given);
    f.at += given;
    return static_cast<std::int16_t>(given);
}

std::int16_t unicode_file_codepage(UnicodeFile& f, int codepage) {
    if (!codepage_known(codepage)) return CODEPAGE_UNKNOWN;
    if (f.utf8 || f.named) return CODEPAGE_PASSED_OVER;
    // The first known page named settles the matter, even if it is the one in use; later ones are
    // passed over.
    f.named = true;
    if (codepage == f.codepage) return CODEPAGE_PASSED_OVER;
    f.codepage = codepage;
    make_text(f);
    return CODEPAGE_READ_AGAIN;
}
