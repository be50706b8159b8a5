#include <gtest/gtest.h>

#include "../../platform/dos/dos_internal.h"

namespace {

// The clock steps a day at each date change: consecutive dates must be
// one apart across month ends, February 29 and the new year.
TEST(Calendar, ConsecutiveDatesAreOneDayApart) {
    struct Pair {
        std::uint16_t y1; std::uint8_t m1, d1;
        std::uint16_t y2; std::uint8_t m2, d2;
    } pairs[] = {
        {1980, 1, 1, 1980, 1, 2},    {1980, 2, 28, 1980, 2, 29}, {1980, 2, 29, 1980, 3, 1},
        {1981, 2, 28, 1981, 3, 1},   {1999, 12, 31, 2000, 1, 1}, {2000, 2, 29, 2000, 3, 1},
        {2026, 12, 31, 2027, 1, 1},  {2024, 4, 30, 2024, 5, 1},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(days_since_1980(p.y2, p.m2, p.d2) - days_since_1980(p.y1, p.m1, p.d1), 1)
            << p.y1 << "-" << int(p.m1) << "-" << int(p.d1);
    }
    EXPECT_EQ(days_since_1980(1980, 1, 1), 0);
    EXPECT_EQ(days_since_1980(1981, 1, 1), 366);
}

}  // namespace
