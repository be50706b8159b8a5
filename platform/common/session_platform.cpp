// The platform functions that both host backends give alike, over their
// session: the key waits, each of which shows the frame first, the
// monochrome display and the exit.
#include "../cp437_case.h"
#include "../platform.h"
#include "session.h"

namespace {

constexpr int KEY_POLL_MS = 50;  // one wait of kbd_getkey's loop
std::uint8_t last_key_char;      // the character of the key last read

}  // namespace

bool plat_monochrome() { return session_monochrome(); }
bool plat_cell_shown(std::uint8_t row, std::uint8_t col) { return session_cell_shown(row, col); }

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
    std::uint16_t key = session_take_key();
    last_key_char = static_cast<std::uint8_t>(key & 0xFF);
    return key;
}
std::uint32_t plat_key_fold() { return cp437_capital(last_key_char); }
std::uint16_t plat_key_text(char* to) {
    to[0] = static_cast<char>(last_key_char);
    to[1] = '\0';
    return last_key_char != 0 ? 1 : 0;
}
bool plat_answer_holds(const char*, std::uint16_t) { return true; }

void plat_exit(std::int16_t code) { session_end(code); }
