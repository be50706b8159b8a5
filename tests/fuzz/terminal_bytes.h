// Fuzzed input as a terminal sends it: keys (characters, control bytes,
// the keys' own sequences) and reports (clicks, releases, the wheel,
// cursor reports, one far too long), split at any point with a pause
// between the parts, or cut short; run through the terminal backend's
// input stream on a clock of its own. Whatever the bytes, no byte of a
// report is ever taken as a key, and a whole click is that click.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../../platform/platform.h"
#include "../../platform/posix/input_stream.h"
#include "fuzz_check.h"

struct TerminalBytes {
    InputStream stream;
    std::uint32_t now = 0;
    std::uint32_t sent = 0;  // bytes sent so far
    struct Report {
        std::uint32_t first, end;  // its bytes
        bool click;                // a whole press of the left button
        int row, col;
    };
    std::vector<Report> reports;
    bool older_form = false;       // the three-byte mouse reports, not SGR
    struct Taken {
        InputEvent event;
        std::uint32_t at;  // when the stream gave it
    };
    std::vector<Taken> taken;
};

namespace terminal_bytes_detail {

inline void drain(TerminalBytes& t) {
    for (; !t.stream.events.empty(); t.stream.events.pop_front())
        t.taken.push_back({t.stream.events.front(), t.now});
}

inline void pass(TerminalBytes& t, std::uint32_t ms) {
    std::uint32_t until = t.now + ms;
    for (int left; (left = input_wait_ms(t.stream, t.now)) >= 0 &&
                   t.now + static_cast<std::uint32_t>(left) <= until;) {
        t.now += static_cast<std::uint32_t>(left);
        input_expire(t.stream, t.now);
        drain(t);
    }
    t.now = until;
}

inline void send(TerminalBytes& t, const std::string& bytes) {
    for (char b : bytes) {
        input_feed(t.stream, b, t.now);
        ++t.sent;
        drain(t);
    }
}

// A report from three fuzzed bytes: a mouse report in this run's form, or
// a cursor report, or a sequence longer than any.
inline std::string report_bytes(TerminalBytes& t, std::uint8_t what, std::uint8_t a, std::uint8_t b,
                                bool* click, int* row, int* col) {
    static const int buttons[] = {0, 0, 0, 1, 2, 64, 65, 32, 35, 4, 16};
    int button = buttons[what % 11];
    bool release = (what & 0x10) != 0;
    *row = a % 30 + 1;
    *col = b % 90 + 1;
    *click = button == 0 && !release;
    if ((what & 0xE0) == 0xE0) {
        *click = false;
        return "\x1b[" + std::to_string(*row) + ";" + std::to_string(*col) + "R";
    }
    if ((what & 0xE0) == 0xC0) {
        *click = false;
        return "\x1b[<" + std::string(static_cast<std::size_t>(a) * 8, static_cast<char>('0' + b % 10)) +
               ";1;1M";
    }
    if (t.older_form) {
        int value = release ? 3 : button;
        return std::string("\x1b[M") + static_cast<char>(32 + value) + static_cast<char>(32 + *col) +
               static_cast<char>(32 + *row);
    }
    return "\x1b[<" + std::to_string(button) + ";" + std::to_string(*col) + ";" +
           std::to_string(*row) + (release ? "m" : "M");
}

}  // namespace terminal_bytes_detail

// One token from the fuzzed bytes (next() gives 0 past their end): a key,
// a pause, or a report, split or cut.
template <typename Bytes>
void send_token(TerminalBytes& t, Bytes& in) {
    using namespace terminal_bytes_detail;
    static const char* const key_sequences[] = {
        "\x1b[A", "\x1b[B", "\x1bOD", "\x1b[1;5C", "\x1b[3~", "\x1bOP", "\x1b[[A",
        "\x1b[15~", "\x1b[200~", "\xc3\xa9", "\xe2\x94\x80", "\r",
    };
    std::uint8_t kind = in.next();
    if (kind < 0x80) {  // a typed byte; the Esc key is a token of its own
        if (kind != 0x1b) send(t, std::string(1, static_cast<char>(kind)));
        return;
    }
    if (kind < 0x90) {
        send(t, key_sequences[kind % 12]);
        return;
    }
    if (kind < 0xA0) {  // the Esc key: a pause after it tells it from a sequence
        send(t, "\x1b");
        pass(t, ESC_WAIT_MS + in.next());
        return;
    }
    if (kind < 0xB0) {
        pass(t, static_cast<std::uint32_t>(in.next()) * 10);
        return;
    }
    if (kind < 0xC0) {  // a byte of 80h and up: a character, or no UTF-8
        send(t, std::string(1, static_cast<char>(in.next() | 0x80)));
        return;
    }
    std::uint8_t what = in.next(), a = in.next(), b = in.next(), at = in.next(), pause = in.next();
    TerminalBytes::Report r{t.sent, 0, false, 0, 0};
    std::string bytes = report_bytes(t, what, a, b, &r.click, &r.row, &r.col);
    r.end = t.sent + static_cast<std::uint32_t>(bytes.size());
    std::size_t cut = at % bytes.size();
    bool cut_short = kind >= 0xF0;
    if (cut == 0) cut = bytes.size();
    if (cut_short && cut < 2) cut = 2;  // ESC alone would be the Esc key
    // A split after the Esc alone waits less than the Esc wait: a longer
    // one would be the Esc key, which it was not. Split further on, the
    // rest comes within the sequence wait.
    std::uint32_t gap = cut == 1 ? pause % ESC_WAIT_MS : pause * 3u;
    if (cut_short) {
        if (cut == bytes.size()) cut = bytes.size() - 1;
        r.end = t.sent + static_cast<std::uint32_t>(cut);
        r.click = false;
    }
    t.reports.push_back(r);
    send(t, bytes.substr(0, cut));
    if (cut_short) {
        // Its rest never comes, nor anything else within the wait: bytes
        // right after it would be taken as its rest.
        pass(t, SEQUENCE_WAIT_MS);
        return;
    }
    pass(t, gap);
    send(t, bytes.substr(cut));
}

// Ends the input: everything pending is decided. Then checks the events:
// no key begins inside a report, every mouse event and cursor report
// begins where a report does, and every whole click gave that click.
inline void check_terminal_events(TerminalBytes& t) {
    terminal_bytes_detail::pass(t, SEQUENCE_WAIT_MS + 1);
    std::size_t next_click = 0;
    for (const TerminalBytes::Taken& k : t.taken) {
        const InputEvent& e = k.event;
        const TerminalBytes::Report* in = nullptr;
        for (const TerminalBytes::Report& r : t.reports)
            if (e.first >= r.first && e.first < r.end) in = &r;
        bool key = e.what.kind == DecodedInput::KEY;
        expect(!key || in == nullptr, "a key made of a report's bytes", std::to_string(e.first));
        expect(key || (in != nullptr && in->first == e.first), "a report where none began",
               std::to_string(e.first));
        if (in == nullptr || !in->click) continue;
        expect(e.what.kind == DecodedInput::MOUSE && e.what.bios == MOUSE_CLICK &&
                   e.what.row == in->row && e.what.col == in->col,
               "a whole click read as something else", std::to_string(e.first));
        ++next_click;
    }
    std::size_t clicks = 0;
    for (const TerminalBytes::Report& r : t.reports) clicks += r.click ? 1 : 0;
    expect(next_click == clicks, "a whole click lost");
}
