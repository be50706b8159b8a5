// The platform functions that both host backends give alike, over their
// session: the key waits, each of which shows the frame first, the
// monochrome display and the exit.
#include "../platform.h"
#include "session.h"

namespace {

constexpr int KEY_POLL_MS = 50;  // one wait of kbd_getkey's loop
std::uint16_t last_key;          // the key last read

}  // namespace

bool plat_monochrome() { return session_monochrome(); }

// Input that has gone gives the program one Esc. A program that waits for
// a key after it (Esc was no way out where it stood) would wait for ever:
// the run ends there, with 0, as after Esc.
bool plat_key_waiting() {
    session_present();
    if (session_await_key(KEY_POLL_MS)) return true;
    if (session_hung_up()) session_end(0);
    return false;
}
std::uint16_t plat_read_key() {
    session_present();
    if (!session_await_key(-1)) session_end(0);  // only input that has gone
    last_key = session_take_key();
    return last_key;
}
std::uint32_t plat_key_fold() { return (last_key & 0xFF) == 0 ? 0 : session_key_fold(last_key); }

void plat_exit(std::int16_t code) { session_end(code); }
