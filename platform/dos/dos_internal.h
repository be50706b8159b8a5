// What the parts of the DOS backend share among themselves: the far-memory
// helpers, the start-up data and the pieces that are plain logic (the heap,
// the command-line splitter), which the host tests also build.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- BIOS and DOS calls (interrupts.s) -------------------------------------
// Every 32-bit register but the six 16-bit ones of the record survives.

struct Registers {
    std::uint16_t ax, bx, cx, dx, si, di;
    std::uint16_t flags;  // as the interrupt returned them
};

// interrupts.s reads and writes the record at these fixed offsets.
static_assert(offsetof(Registers, ax) == 0 && offsetof(Registers, bx) == 2 &&
                  offsetof(Registers, cx) == 4 && offsetof(Registers, dx) == 6 &&
                  offsetof(Registers, si) == 8 && offsetof(Registers, di) == 10 &&
                  offsetof(Registers, flags) == 12 && sizeof(Registers) == 14,
              "interrupts.s no longer matches struct Registers");

constexpr std::uint16_t FLAG_CARRY = 0x0001;
constexpr std::uint16_t FLAG_ZERO = 0x0040;

// The registers a call loads, AX to DX (SI and DI are zero), as the
// interrupt calls take them: two to a number, AX with BX and CX with DX,
// so that both come in registers (a fourth argument would be pushed at
// every call) and most pairs are constants.
struct RegisterPairs {
    std::uint32_t ax_bx, cx_dx;
};

inline RegisterPairs call_registers(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                                    std::uint16_t dx = 0) {
    return {ax | std::uint32_t{bx} << 16, cx | std::uint32_t{dx} << 16};
}

// Each loads the one record that every call uses (there is one thread, and
// the Ctrl-Break handler makes no calls), raises its interrupt and returns
// the record with the registers and flags the interrupt left.
extern "C" {
Registers* bios_video(std::uint32_t ax_bx, std::uint32_t cx_dx);     // INT 10h
Registers* bios_keyboard(std::uint32_t ax_bx, std::uint32_t cx_dx);  // INT 16h
Registers* dos_call(std::uint32_t ax_bx, std::uint32_t cx_dx);       // INT 21h
// INT 33h: only once a driver is known to be there
Registers* mouse_call(std::uint32_t ax_bx, std::uint32_t cx_dx);
}

inline Registers* bios_video(RegisterPairs r) { return bios_video(r.ax_bx, r.cx_dx); }
inline Registers* bios_keyboard(RegisterPairs r) { return bios_keyboard(r.ax_bx, r.cx_dx); }
inline Registers* dos_call(RegisterPairs r) { return dos_call(r.ax_bx, r.cx_dx); }
inline Registers* mouse_call(RegisterPairs r) { return mouse_call(r.ax_bx, r.cx_dx); }

// INT 21h 6520h: DOS's capital of c in the active code page (DOS 4 and
// later); c itself where DOS refuses the call.
extern "C" std::uint8_t dos_upcase(std::uint8_t c);

// The offset of a near address, as DS:DX and the like take it.
inline std::uint16_t near_offset(const void* p) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(p));
}

// ---- Far memory (far_memory.cpp) -------------------------------------------

std::uint8_t far_peek(std::uint16_t seg, std::uint16_t offset);
void far_copy_in(std::uint16_t seg, std::uint16_t offset, void* to, std::uint16_t bytes);
void far_copy_out(std::uint16_t seg, std::uint16_t offset, const void* from,
                  std::uint16_t bytes);

// ---- Heap (heap.cpp) -------------------------------------------------------
// Blocks lie back to back in the arena, each behind a 2-byte header that
// holds its whole size (even) and, in bit 0, whether it is in use.

struct Heap {
    std::uint8_t* start;
    std::uint8_t* end;
};

void heap_init(Heap* heap, void* start, void* end);
void* heap_alloc(Heap* heap, std::uint16_t bytes);  // null when no block fits
void heap_free(void* block);                        // null is ignored

// ---- Command line (command_line.cpp) ---------------------------------------

constexpr std::int16_t MAX_ARGS = 64;
constexpr std::uint16_t COMMAND_TAIL_BYTES = 127;

// Splits a command tail into arguments: blanks and tabs separate them, a
// run in double quotes belongs to one argument and loses its quotes, and a
// backslash before a double quote stands for the quote itself. The texts
// go into `text`, which needs length + 1 bytes; returns the count.
std::int16_t split_command_line(const char* tail, std::uint16_t length, char* text,
                                char** args, std::int16_t max_args);

// ---- Text (text.cpp, capitals.cpp) -----------------------------------------

// The character of the key last read, for plat_key_fold.
extern std::uint8_t dos_last_key_char;

// A character's value for matching without regard to case: its capital
// in the active code page, by the kernel's tables (INT 21h 6520h) where
// the kernel capitalises characters of 128 and above, else by the code
// page 437 pairs.
std::uint8_t dos_capital(std::uint8_t c);

// Whether dos_capital takes the capitals of 128 and above from the kernel,
// as dos_find_capitals (called at the start) found.
extern bool dos_kernel_capitals;
void dos_find_capitals();
