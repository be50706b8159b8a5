// The platform functions that both host backends give alike, over their
// session: the key waits, each of which shows the frame first, the
// mouse, the monochrome display, standard output and the error line, the
// memory and the exit.
#include <cstdlib>

#include "../platform.h"
#include "after_exit.h"
#include "cp437.h"
#include "error_line.h"
#include "program_style.h"
#include "session.h"
#include "session_input.h"

namespace {

constexpr int KEY_POLL_MS = 50;  // one wait of kbd_getkey's loop
QueuedKey last_key;              // the key last read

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
    last_key = session_take_key();
    return last_key.bios;
}
// A typed character folds as a hotkey's glyph does, in any script.
std::uint32_t plat_key_fold() {
    if ((last_key.bios & 0xFF) == 0) return 0;
    char utf8[4];
    return plat_glyph_fold(utf8, static_cast<std::uint16_t>(utf8_encode(last_key.code_point, utf8)));
}
std::uint16_t plat_key_text(char* to) {
    if ((last_key.bios & 0xFF) == 0) return 0;
    std::uint16_t n = static_cast<std::uint16_t>(utf8_encode(last_key.code_point, to));
    to[n] = '\0';
    return n;
}
bool plat_answer_holds(const char*, std::uint16_t) { return true; }

// The mode reaches the display with the frame that the key wait shows
// anyway.
void plat_mouse_wait(bool on) { session_mouse(on); }
bool plat_mouse_read(PlatMouse* event) { return session_mouse_wanted() && session_take_mouse(event); }
// Ctrl-C arrives as a key (the terminal's signal keys and the console's
// processed input are off; the console session catches its control
// events from the start), so there is no break to handle.
void plat_set_break_handler(void (*)()) {}

// On the display, a beep sounds at once; other text (the out-of-memory
// message) waits for the end of the run, when the display is back as it
// was, where it stays readable.
void plat_write_stdout(const char* text, std::uint16_t length) {
    session_present();  // what was drawn before shows before a beep
    if (!session_stdout_is_display()) {
        session_stdout_write(text, length);
        return;
    }
    for (std::uint16_t i = 0; i < length; ++i) {
        if (text[i] == '\a')
            session_stdout_write(text + i, 1);
        else
            after_exit_output(text + i, 1);
    }
}

// One line for scripts and logs, once the display is back, in the
// display's encoding.
void plat_error_shown(const char* message) {
    after_exit_error(error_line(program_style.name, message, session_utf8()) + session_line_end());
}

void* plat_alloc(std::uint16_t bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }
void plat_free(void* block) { std::free(block); }

void plat_exit(std::int16_t code) { session_end(code); }
