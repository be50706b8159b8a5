/*
 * Keeps pending keys and mouse events in two separate first-in, first-out queues, beside a flag
 * that stays set once the input has ended.
 */
#include "session_input.h"

namespace {

constexpr std::uint16_t ESC_KEY = 0x011B;  // scan code 1, character 27

KeyQueue keys;
MouseQueue mouse_events;
bool hung_up = false;

}  // namespace

void session_queue_key(std::uint16_t bios, std::uint32_t code_point) { queue_put(keys, {bios, code_point}); }
bool session_key_queued() { return keys.count > 0; }
QueuedKey session_take_key() {
    // queue_take leaves this zero key untouched when the queue is empty.
    QueuedKey k = {0, 0};
    queue_take(keys, &k);
    return k;
}

void session_hang_up() {
    hung_up = true;
    // The low byte of 011Bh is 1Bh, which is also the code point of Esc.
    session_queue_key(ESC_KEY, ESC_KEY & 0xFF);
}
bool session_hung_up() { return hung_up; }

void session_queue_mouse(const PlatMouse& event) { queue_put(mouse_events, event); }
bool session_mouse_queued() { return mouse_events.count > 0; }
bool session_take_mouse(PlatMouse* event) { return queue_take(mouse_events, event); }
void session_drop_mouse() { queue_clear(mouse_events); }
