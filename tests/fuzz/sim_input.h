// What the program fuzzers share: the simulated PC a run starts on, and
// the fuzzed bytes turned into the keys the user types.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "../../platform/sim/sim.h"
#include "../../screen/cursor_keys.h"
#include "../library_state.h"
#include "fuzz_check.h"
#include "terminal_bytes.h"

// Reads the fuzzed bytes front to back; past the end every read is 0.
struct FuzzBytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    std::uint8_t next() { return at < size ? data[at++] : 0; }
    std::string rest() const {
        return at < size ? std::string(reinterpret_cast<const char*>(data + at), size - at)
                         : std::string();
    }
};

// A key from one byte: most bytes type their character, the top sixteen
// are the keys without one (and a Ctrl-Break, and a pause in the typing).
inline int key_from_byte(std::uint8_t b) {
    static const int special[16] = {
        KEY_UP,  KEY_DOWN, KEY_LEFT,     KEY_RIGHT,      KEY_HOME,  KEY_END,
        KEY_F1,  KEY_ENTER, KEY_ESC,     256 + 0x49,     256 + 0x51, 256 + 0x0F,
        256 + 0x53, 256 + 0x2D, SIM_CTRL_BREAK, SIM_LATER,
    };
    if (b >= 0xF0) return special[b - 0xF0];
    if (b == 0) return 256 + 0x44;  // F10: a key no screen takes
    return b;
}

// The machine byte: bits 0-1 the video mode found at start, bit 2 an EGA
// or VGA missing (a CGA, whose retrace the program waits for), bit 3 a
// display without colour, bits 4-7 the allocation that fails (0: none).
inline void start_machine(std::uint8_t machine) {
    static const std::uint8_t modes[4] = {3, 7, 2, 1};
    sim_reset();
    reset_library_state();
    sim.mode = modes[machine & 3];
    sim.ega_bl = (machine & 4) ? 0x10 : 0x03;
    sim.monochrome = (machine & 8) != 0;
    sim.fail_allocation = machine >> 4;
    sim.clock_step = 50;  // pauses pass in few clock reads
    sim_pattern();
    sim.cursor_row = 11;
    sim.cursor_col = 30;
}

// The byte that stands for a mouse event: the next three bytes give its
// kind, row and column.
constexpr std::uint8_t MOUSE_BYTE = 0xEF;

// What a terminal's bytes (see terminal_bytes.h) come to through the
// terminal backend's input stream, queued in their time: the keys, the
// clicks and wheel steps on the screen's cells, the pauses between them.
inline void queue_terminal_bytes(FuzzBytes& in, int tokens, bool older_form) {
    TerminalBytes t;
    t.older_form = older_form;
    for (int i = 0; i < tokens && in.at < in.size; ++i) send_token(t, in);
    check_terminal_events(t);
    std::uint32_t last = 0;
    for (const TerminalBytes::Taken& k : t.taken) {
        constexpr std::uint32_t MOST_QUIET_MS = 20000;
        std::uint32_t quiet = k.at - last < MOST_QUIET_MS ? k.at - last : MOST_QUIET_MS;
        if (quiet > 0) sim.keys.push_back(sim_quiet_ms(static_cast<int>(quiet)));
        last = k.at;
        const DecodedInput& d = k.event.what;
        if (d.kind == DecodedInput::KEY) sim.keys.push_back(d.bios);
        if (d.kind == DecodedInput::MOUSE && d.row <= 25 && d.col <= 80)
            sim_mouse(static_cast<std::uint8_t>(d.bios), d.row, d.col);
    }
}

// Queues the input after the start-up flush: with count below 80h, count
// keys (and mouse events) from the bytes; from 80h on, a terminal's bytes,
// twice the low six bits' tokens of them, bit 6 choosing the older form
// of mouse reports.
inline void queue_keys(FuzzBytes& in, std::uint8_t count) {
    sim.keys.push_back(SIM_LATER);
    if (count >= 0x80) {
        queue_terminal_bytes(in, (count & 0x3F) * 2, (count & 0x40) != 0);
        return;
    }
    for (int i = 0; i < count; ++i) {
        std::uint8_t b = in.next();
        if (b != MOUSE_BYTE) {
            sim_keys({key_from_byte(b)});
            continue;
        }
        std::uint8_t kind = static_cast<std::uint8_t>(MOUSE_CLICK + in.next() % 3);
        int row = in.next() % 25 + 1;
        sim_mouse(kind, row, in.next() % 80 + 1);
    }
}

// The library's out-of-memory stop: its message, then exit code 1.
inline bool out_of_memory_stop(const SimResult& r) {
    const std::string& out = sim.out;
    auto ends_with = [&](const char* tail) {
        std::string t(tail);
        return out.size() >= t.size() && out.compare(out.size() - t.size(), t.size(), t) == 0;
    };
    return r.exited && r.code == 1 &&
           (ends_with("Not enough memory to open window\n") || ends_with("Out of Memory\n"));
}

// Checks that hold on every run: only the text screen's memory was used.
inline void expect_video_only() {
    for (std::uint16_t seg : sim.segments_used)
        expect(seg == 0xB800 || seg == 0xB000, "a write outside the video segments");
}
