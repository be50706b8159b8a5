// The millisecond clock, from the DOS date and time (INT 21h 2Ah, 2Ch).
#include "../platform.h"
#include "dos_internal.h"

namespace {

// AH = 2Ah: CX year, DH month, DL day; as one number, CX in the low half,
// so that it comes back in a register.
std::uint32_t dos_date() {
    Registers* r = dos_call(call_registers(0x2A00));
    return r->cx | std::uint32_t{r->dx} << 16;
}

// Milliseconds since midnight, in steps of the DOS time's hundredths.
std::uint32_t dos_time_ms() {
    // AH = 2Ch: CH hour, CL minute, DH second, DL hundredths
    Registers* r = dos_call(call_registers(0x2C00));
    // Minutes and hundredths each fit 16 bits, which take no prefix here.
    std::uint16_t minutes = static_cast<std::uint16_t>((r->cx >> 8) * 60 + (r->cx & 0xFF));
    std::uint16_t hundredths = static_cast<std::uint16_t>((r->dx >> 8) * 100 + (r->dx & 0xFF));
    return minutes * 60000u + hundredths * 10u;
}

// Every date other than the last call's is a midnight passed: a pause
// reads the clock far more often than once a day.
std::uint32_t last_date;
std::uint32_t midnights_ms;  // a day's milliseconds for each, wrapping

}  // namespace

// The date is read before and after the time, so that a read that spans
// midnight is taken again.
std::uint32_t plat_clock_ms() {
    for (;;) {
        std::uint32_t before = dos_date();
        std::uint32_t time = dos_time_ms();
        std::uint32_t after = dos_date();
        if (before != after) continue;
        if (after != last_date) midnights_ms += 86400000u;
        last_date = after;
        // Wraps after 49 days; callers take differences.
        return midnights_ms + time;
    }
}
