#include "../../platform/common/mono_attr.h"

#include <gtest/gtest.h>

namespace {

// NO_COLOR asks for no colour when it is set to anything but nothing.
TEST(MonoAttr, NoColorSetAndNotEmptyAsksForMonochrome) {
    EXPECT_FALSE(monochrome_asked(nullptr));
    EXPECT_FALSE(monochrome_asked(""));
    EXPECT_TRUE(monochrome_asked("1"));
    EXPECT_TRUE(monochrome_asked("0"));
    EXPECT_TRUE(monochrome_asked(" "));
}

}  // namespace
