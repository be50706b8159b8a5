// The string helpers on texts longer than their 16-bit counts reach, as a
// POSIX command-line argument can be.
#include "../../screen/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextTest, LengthStopsAtTheLargestCount) {
    EXPECT_EQ(str_len(std::string(32767, 'a').c_str()), 32767);
    EXPECT_EQ(str_len(std::string(32768, 'a').c_str()), 32767);
    EXPECT_EQ(str_len(std::string(40000, 'a').c_str()), 32767);
}

}  // namespace
