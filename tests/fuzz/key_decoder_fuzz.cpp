// The terminal's key decoder on any bytes a terminal (or a user pasting
// into it) can send, and the input stream over it on keys and reports
// that arrive split, cut or over-long.
//
// Input: a flags byte (bit 0: a UTF-8 terminal, bit 1: mouse reports in
// the older form), then the bytes read; the same bytes are then read as
// tokens of keys, pauses and reports (see terminal_bytes.h).

#include "../../platform/posix/key_decoder.h"
#include "fuzz_check.h"
#include "terminal_bytes.h"

namespace {

bool same(const DecodedInput& a, const DecodedInput& b) {
    return a.kind == b.kind && a.used == b.used && a.bios == b.bios &&
           ((a.kind != DecodedInput::CURSOR_REPORT && a.kind != DecodedInput::MOUSE) ||
            (a.row == b.row && a.col == b.col));
}

// One decode at the front of the bytes left: it takes some of them, and
// what it makes of them does not depend on the bytes after those.
DecodedInput decode_one(const char* in, std::size_t len, bool more_coming, bool utf8) {
    DecodedInput d = decode_key(in, len, more_coming, utf8);
    if (d.kind == DecodedInput::NEED_MORE) {
        expect(more_coming, "waits for more when no more can come");
        expect(d.used == 0, "takes bytes while it waits for more");
        return d;
    }
    expect(d.used >= 1 && static_cast<std::size_t>(d.used) <= len, "takes no bytes or too many");
    DecodedInput alone = decode_key(in, static_cast<std::size_t>(d.used), false, utf8);
    expect(same(d, alone), "reads the same bytes differently when others follow");
    return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    bool utf8 = data[0] & 1;
    const char* in = reinterpret_cast<const char*>(data + 1);
    std::size_t len = size - 1;
    // As the terminal driver reads: decode while bytes are coming; once
    // none follow within the Esc wait, take what is left as it stands.
    std::size_t at = 0;
    while (at < len) {
        DecodedInput d = decode_one(in + at, len - at, true, utf8);
        if (d.kind == DecodedInput::NEED_MORE) d = decode_one(in + at, len - at, false, utf8);
        at += static_cast<std::size_t>(d.used);
    }

    struct Tokens {
        const unsigned char* data;
        std::size_t size, at;
        std::uint8_t next() { return at < size ? data[at++] : 0; }
    } tokens{data, size, 1};
    TerminalBytes t;
    t.stream.utf8 = utf8;
    t.older_form = (data[0] & 2) != 0;
    while (tokens.at < tokens.size) send_token(t, tokens);
    check_terminal_events(t);
    return 0;
}
