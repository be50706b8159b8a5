// A text file's bytes on their way to a program that reads code page 437:
// UTF-8 converted, other bytes passed as they are (text written on DOS).
#pragma once

#include <cstdint>
#include <string>

// One open file's state: the bytes of a character that a read cut off,
// and converted text not yet handed over.
struct FileText {
    std::string cut;
    std::string text;
};

// Reads up to bytes bytes of the file's text in code page 437 through
// read_raw (bytes read, 0 at the end, -1 on an error), as plat_file_read
// gives them.
std::int16_t file_text_read(FileText& file, std::int16_t (*read_raw)(std::int16_t, void*, std::uint16_t),
                            std::int16_t handle, void* to, std::uint16_t bytes);
