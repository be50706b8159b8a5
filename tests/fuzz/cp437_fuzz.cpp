// The UTF-8 and code page 437 conversions on any bytes: arguments and
// menu files from a UTF-8 system, and what the terminal shows.
//
// Input: a byte that says where to cut the text in two, then the text.
#include <string>

#include "../../platform/common/cp437.h"
#include "fuzz_check.h"

namespace {

std::size_t control_codes(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += c < 0x20 || c == 0x7F;
    return n;
}

void check_decode(const char* in, std::size_t len) {
    std::uint32_t cp = 0;
    int used = utf8_decode(in, len, &cp);
    expect(used >= -1 && used <= 4 && (used <= 0 || static_cast<std::size_t>(used) <= len),
           "utf8_decode takes too many bytes");
    expect(used != 0 || len < 4, "utf8_decode waits for more than a sequence");
    if (used <= 0) return;
    expect(cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF), "utf8_decode gives no character");
    if (cp < 0x10000) {
        char again[4];
        expect(utf8_encode(cp, again) == static_cast<std::size_t>(used) &&
                   std::string(again, used) == std::string(in, used),
               "utf8_decode takes a form that is not the shortest");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    const char* in = reinterpret_cast<const char*>(data + 1);
    std::size_t len = size - 1;
    std::size_t cut = len == 0 ? 0 : data[0] % (len + 1);

    for (std::size_t at = 0; at < len; ++at) check_decode(in + at, len - at);

    std::string whole;
    expect(utf8_to_cp437(in, len, false, whole) == len, "a conversion leaves bytes over");
    // No character becomes a control code: those in the text stay, one
    // for one, and nothing else turns into one.
    expect(control_codes(whole) == control_codes(std::string(in, len)),
           "a character became a control code");

    // Read in two pieces, the text converts as in one.
    std::string pieces;
    std::size_t used = utf8_to_cp437(in, cut, true, pieces);
    expect(used <= cut, "a conversion takes more than it was given");
    utf8_to_cp437(in + used, len - used, false, pieces);
    expect(pieces == whole, "a text converts differently when read in two pieces");

    for (unsigned char c : whole) {
        char a = cp437_to_ascii(c);
        expect(a >= 0x20 && a <= 0x7E, "a character without a printable ASCII stand-in");
        std::uint32_t cp = 0;
        std::string glyph = cp437_to_utf8(c);
        expect(utf8_decode(glyph.data(), glyph.size(), &cp) == static_cast<int>(glyph.size()),
               "a glyph that is not one UTF-8 character");
    }
    return 0;
}
