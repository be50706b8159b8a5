// A text file on its way to a program that reads UTF-8: read whole at
// open, then handed out from memory. Valid UTF-8 passes as it is, after a
// byte order mark; any other file is read in a code page (code_pages.h):
// a codepage line's, else the fallback the file was opened with.
#pragma once

#include <cstdint>
#include <string>

struct UnicodeFile {
    std::string raw;          // the file's bytes
    std::string text;         // its text in UTF-8
    std::size_t at = 0;       // the next byte of text to hand out
    bool utf8 = false;        // the file is valid UTF-8
    int codepage = 437;       // otherwise the code page it is read in
    bool named = false;       // a codepage line has changed it
};

// Files hold at most this much; the rest of a longer one is not read.
constexpr std::size_t UNICODE_FILE_MAX = 1 << 20;

// Reads the file through read_raw (bytes read, 0 at the end, -1 on an
// error, which ends it there too) and makes its text, in fallback_codepage
// where it is not UTF-8 (437 when that code page is unknown).
void unicode_file_load(UnicodeFile& f, std::int16_t (*read_raw)(std::int16_t, void*, std::uint16_t),
                       std::int16_t handle, int fallback_codepage);
// Gives up to bytes bytes of the text, as plat_file_read: 0 at its end.
std::int16_t unicode_file_read(UnicodeFile& f, void* to, std::uint16_t bytes);
// plat_file_codepage's answer for the file, which it follows.
std::int16_t unicode_file_codepage(UnicodeFile& f, int codepage);
