#include "dos_internal.h"

// DOS dates run from 1980 to 2107; up to 2099 every fourth year is a leap
// year, and the clock needs no more than a count that steps once a day.
std::int32_t days_since_1980(std::uint16_t year, std::uint8_t month, std::uint8_t day) {
    static const std::uint16_t days_before_month[12] = {0,   31,  59,  90,  120, 151,
                                                        181, 212, 243, 273, 304, 334};
    // Unsigned, so that the division by 4 is a shift.
    std::uint32_t years = static_cast<std::uint16_t>(year - 1980u);
    std::uint32_t days = years * 365 + (years + 3) / 4;  // 1980 was a leap year
    if (month >= 1 && month <= 12) days += days_before_month[month - 1];
    if (year % 4 == 0 && month > 2) ++days;
    return static_cast<std::int32_t>(days + day - 1);
}
