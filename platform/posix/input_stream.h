// Terminal input bytes as they arrive in time, to keys and reports: the
// waits that tell a lone Esc from the start of a sequence and a report
// split across reads from one cut short, and the dropping of an
// over-long sequence up to its final byte. Pure: the caller reads the
// bytes and the clock.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "key_decoder.h"

// A lone Esc, or a character's first bytes: nothing followed within this.
constexpr int ESC_WAIT_MS = 50;
// Once ESC [ has come, the rest of the sequence (a report over a slow
// link) may take this long; what has not come by then is dropped.
constexpr int SEQUENCE_WAIT_MS = 1000;

struct InputEvent {
    DecodedInput what;    // never NEED_MORE, IGNORED or TOO_LONG
    std::uint32_t first;  // where its first byte stands in the input, from 0
};

struct InputStream {
    bool utf8 = true;
    std::string pending;         // bytes not decoded yet
    std::uint32_t since = 0;     // when pending's first byte (or the skip) began
    std::uint32_t offset = 0;    // where pending's first byte stands in the input
    bool skipping = false;       // inside an over-long sequence
    std::deque<InputEvent> events;
};

// One byte that arrived at now; what it completes joins events.
void input_feed(InputStream& s, char byte, std::uint32_t now);
// No byte has come until now: bytes whose wait has run out are taken as
// they stand.
void input_expire(InputStream& s, std::uint32_t now);
// Milliseconds from now until the wait of what pends runs out; -1 when
// nothing pends.
int input_wait_ms(const InputStream& s, std::uint32_t now);
// All that pends, taken as it stands at once (the input has gone).
void input_flush(InputStream& s);
// Drops what pends when it is the start of a sequence after ESC [ (a
// report left unfinished when the mouse goes off; a lone Esc stays);
// true when it did.
bool input_drop_sequence(InputStream& s);
