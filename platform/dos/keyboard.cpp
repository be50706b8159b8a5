// The BIOS keyboard (INT 16h), the DOS console input (INT 21h 0Bh, 08h)
// and the Ctrl-Break vector.
#include "../platform.h"

// Read by dos_break_entry in start.S, which calls it at interrupt time.
extern "C" {
void (*dos_break_target)() = nullptr;
void dos_break_entry();
}

bool plat_key_waiting() {
    std::uint16_t ax = 0x0100;          // AH = 01h: check; ZF set when none waits
    bool none;
    asm volatile("int $0x16" : "+a"(ax), "=@ccz"(none));
    return !none;
}

std::uint16_t plat_read_key() {
    std::uint16_t ax = 0x0000;          // AH = 00h: wait and read; AH scan, AL character
    asm volatile("int $0x16" : "+a"(ax) : : "cc");
    return ax;
}

bool plat_console_ready() {
    std::uint16_t ax = 0x0B00;          // AH = 0Bh: AL = FFh when a character waits
    asm volatile("int $0x21" : "+a"(ax) : : "cc");
    return static_cast<std::uint8_t>(ax) == 0xFF;
}

std::uint8_t plat_console_read() {
    std::uint16_t ax = 0x0800;          // AH = 08h: wait, no echo; AL = character
    asm volatile("int $0x21" : "+a"(ax) : : "cc");
    return static_cast<std::uint8_t>(ax);
}

void plat_set_break_handler(void (*handler)()) {
    dos_break_target = handler;
    std::uint16_t ax = 0x2523;          // AH = 25h: set vector, AL = 23h
    std::uint16_t dx = static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(&dos_break_entry));
    asm volatile("int $0x21" : "+a"(ax) : "d"(dx) : "cc");  // DS:DX = the entry
}
