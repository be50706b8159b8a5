#include "../../platform/common/file_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The raw file behind plat_file_read: its reads give these pieces in
// turn (-1 for an entry "error"), then 0 at the end.
struct RawFile {
    std::vector<std::string> reads;
    std::size_t next = 0;
};
RawFile raw;

std::int16_t read_raw(std::int16_t, void* to, std::uint16_t bytes) {
    if (raw.next == raw.reads.size()) return 0;
    const std::string& piece = raw.reads[raw.next++];
    if (piece == "error") return -1;
    EXPECT_LE(piece.size(), bytes);
    piece.copy(static_cast<char*>(to), piece.size());
    return static_cast<std::int16_t>(piece.size());
}

// Every read of up to bytes bytes until the end, each result's text.
std::vector<std::string> read_all(std::vector<std::string> reads, std::uint16_t bytes) {
    raw = {std::move(reads), 0};
    FileText file;
    std::vector<std::string> results;
    for (;;) {
        char to[600];
        std::int16_t n = file_text_read(file, read_raw, 3, to, bytes);
        if (n <= 0) {
            results.push_back(n == 0 ? "(end)" : "(error)");
            return results;
        }
        results.emplace_back(to, static_cast<std::size_t>(n));
    }
}

using Reads = std::vector<std::string>;

TEST(FileText, Utf8BecomesCodePage437AcrossReads) {
    // é cut between two raw reads.
    EXPECT_EQ(read_all({"h\xc3", "\xa9llo"}, 512), (Reads{"h", "\x82llo", "(end)"}));
    EXPECT_EQ(read_all({"\xe2\x94\x80\xe2\x95", "\x90"}, 512), (Reads{"\xc4", "\xcd", "(end)"}));
    // Text written on DOS passes as it is.
    EXPECT_EQ(read_all({"caf\x82\r\n"}, 512), (Reads{"caf\x82\r\n", "(end)"}));
}

TEST(FileText, ACharacterCutByTheEndOfTheFileStaysAsItIs) {
    EXPECT_EQ(read_all({"ab\xc3"}, 512), (Reads{"ab", "\xc3", "(end)"}));
}

TEST(FileText, ShortReadsHandOverTheRestLater) {
    EXPECT_EQ(read_all({"h\xc3\xa9llo"}, 2), (Reads{"h\x82", "ll", "o", "(end)"}));
}

TEST(FileText, AReadErrorIsOne) {
    EXPECT_EQ(read_all({"ab\xc3", "error"}, 512), (Reads{"ab", "(error)"}));
}

}  // namespace
