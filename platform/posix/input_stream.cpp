/*
 * Turns bytes and the times they came into decoded events. Each fed byte joins the pending ones,
 * which are decoded as far as they go; an unfinished start stays until more bytes complete it, its
 * wait runs out, or the caller flushes or drops it. The caller can ask for the remaining wait and,
 * once that has passed, expire what is left.
 */
#include "input_stream.h"

namespace {

bool starts_sequence(const std::string& bytes) {
    return bytes.size() >= 2 && bytes[0] == '\x1b' && bytes[1] == '[';
}

int wait_of(const InputStream& s) {
    return s.skipping || starts_sequence(s.pending) ? SEQUENCE_WAIT_MS : ESC_WAIT_MS;
}

void take(InputStream& s, int used) {
    s.pending.erase(0, static_cast<std::size_t>(used));
    s.offset += static_cast<std::uint32_t>(used);
}

// Decodes what pends, as far as it goes; with more_coming false the
// first unfinished sequence is taken as it stands.
void decode(InputStream& s, bool more_coming, std::uint32_t now) {
    while (!s.pending.empty()) {
        if (s.skipping) {
            unsigned char b = static_cast<unsigned char>(s.pending[0]);
            if (b < 0x20 || b > 0x7E) {
                s.skipping = false;  // no sequence byte: it ended unfinished
                // The byte stays pending, so the next pass decodes it as fresh input: an Esc here
                // starts a new sequence.
                continue;
            }
            take(s, 1);
            s.since = now;
            if (b >= 0x40) s.skipping = false;  // its final byte
            continue;
        }
        DecodedInput d = decode_key(s.pending.data(), s.pending.size(), more_coming, s.utf8);
        if (d.kind == DecodedInput::NEED_MORE) return;
        std::uint32_t first = s.offset;
        take(s, d.used);
        s.since = now;
        if (d.kind == DecodedInput::TOO_LONG) s.skipping = true;
        if (d.kind != DecodedInput::IGNORED && d.kind != DecodedInput::TOO_LONG)
            s.events.push_back({d, first});
        more_coming = true;  // only the first unfinished one was waited for
    }
}

}  // namespace

void input_feed(InputStream& s, char byte, std::uint32_t now) {
    // Later bytes don't restart the wait of an unfinished sequence.
    if (s.pending.empty() && !s.skipping) s.since = now;
    s.pending += byte;
    decode(s, true, now);
}

void input_expire(InputStream& s, std::uint32_t now) {
    while ((s.skipping || !s.pending.empty()) && input_wait_ms(s, now) == 0) {
        if (s.pending.empty()) {
            s.skipping = false;  // the over-long sequence never ended
            return;
        }
        std::size_t before = s.pending.size();
        decode(s, false, now);
        // Without progress the wait would still be 0 and this loop would never end.
        if (s.pending.size() == before) return;
    }
}

int input_wait_ms(const InputStream& s, std::uint32_t now) {
    if (s.pending.empty() && !s.skipping) return -1;
    // The unsigned difference survives a clock wrap: since 0xFFFFFFF0 and now 0x10 make 32 ms,
    // leaving 18 of 50.
    int left = wait_of(s) - static_cast<int>(now - s.since);
    return left > 0 ? left : 0;
}

void input_flush(InputStream& s) {
    s.skipping = false;
    while (!s.pending.empty()) decode(s, false, s.since);
}

bool input_drop_sequence(InputStream& s) {
    bool dropping = s.skipping || starts_sequence(s.pending);
    if (!dropping) return false;
    s.skipping = false;
    take(s, static_cast<int>(s.pending.size()));
    return true;
}
