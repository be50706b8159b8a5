// The timer of the waits with a deadline: the BIOS tick count.
#include "../platform.h"
#include "dos_internal.h"

namespace {

constexpr std::uint16_t BIOS_DATA = 0x40;
constexpr std::uint16_t TICK_COUNT = 0x6C;         // 32 bits, ticks since midnight
constexpr std::uint32_t TICKS_PER_DAY = 0x1800B0;  // where the BIOS starts again at 0
constexpr std::uint32_t MS_PER_TICK = 55;          // 54.9: a wait ends 0.1 % early

std::uint32_t last_ticks;
std::uint32_t midnight_ticks;  // the ticks of the midnights passed, wrapping

}  // namespace

std::uint32_t plat_timer_ms() {
    // The timer interrupt must not change the count between its bytes.
    std::uint32_t ticks;
    plat_interrupts_off();
    far_copy_in(BIOS_DATA, TICK_COUNT, &ticks, sizeof ticks);
    plat_interrupts_on();
    if (ticks < last_ticks) midnight_ticks += TICKS_PER_DAY;
    last_ticks = ticks;
    return (midnight_ticks + ticks) * MS_PER_TICK;
}
