// The BIOS keyboard (INT 16h), the DOS console input (INT 21h 0Bh, 08h)
// and the Ctrl-Break vector.
#include "../platform.h"
#include "dos_internal.h"

// Read by dos_break_entry in start.s, which calls it at interrupt time.
extern "C" {
void (*dos_break_target)() = nullptr;
void dos_break_entry();
}

bool plat_key_waiting() {
    // AH = 01h: check; ZF set when none waits
    Registers* r = bios_keyboard(call_registers(0x0100));
    return (r->flags & FLAG_ZERO) == 0;
}

std::uint16_t plat_read_key() {
    // AH = 00h: wait for a key and take it
    Registers* r = bios_keyboard(call_registers(0));
    dos_last_key_char = static_cast<std::uint8_t>(r->ax);
    return r->ax;  // AH scan code, AL character
}

bool plat_console_ready() {
    // AH = 0Bh: AL = FFh when a character waits
    Registers* r = dos_call(call_registers(0x0B00));
    return static_cast<std::uint8_t>(r->ax) == 0xFF;
}

std::uint8_t plat_console_read() {
    // AH = 08h: wait, no echo; AL = character
    Registers* r = dos_call(call_registers(0x0800));
    dos_last_key_char = static_cast<std::uint8_t>(r->ax);
    return dos_last_key_char;
}

void plat_set_break_handler(void (*handler)()) {
    dos_break_target = handler;
    // AH = 25h: set vector, AL = 23h; DS:DX = the entry
    const void* entry = reinterpret_cast<const void*>(&dos_break_entry);
    dos_call(call_registers(0x2523, 0, 0, near_offset(entry)));
}
