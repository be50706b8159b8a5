#include "../../platform/common/error_line.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorLine, NameThenTheMessageInUtf8OrAscii) {
    struct Case {
        const char* message;
        const char* utf8;
        const char* ascii;
    } cases[] = {
        {"Couldn't Find MAIN.MNU", "korven: Couldn't Find MAIN.MNU", "korven: Couldn't Find MAIN.MNU"},
        {"caf\x82 \xc4\xcd", "korven: caf\xc3\xa9 \xe2\x94\x80\xe2\x95\x90", "korven: cafe --"},
        // A file name as typed on a UTF-8 system stays as it is.
        {"Couldn't Find caf\xc3\xa9.mnu", "korven: Couldn't Find caf\xc3\xa9.mnu", nullptr},
        // Escape and a line end show as their pictures.
        {"a\x1b[2Jb\n", "korven: a\xe2\x86\x90[2Jb\xe2\x97\x99", "korven: a<[2Jbo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(error_line("korven", c.message, true), c.utf8) << c.message;
        if (c.ascii != nullptr) {
            EXPECT_EQ(error_line("korven", c.message, false), c.ascii) << c.message;
        }
    }
}

// Whatever the message holds, the line holds no control code: it can
// never be a terminal sequence.
TEST(ErrorLine, NoControlCodeReachesTheLine) {
    std::string message;
    for (int ch = 1; ch < 256; ++ch) message += static_cast<char>(ch);
    for (bool utf8 : {true, false}) {
        std::string line = error_line("zt", message.c_str(), utf8);
        for (unsigned char ch : line) EXPECT_TRUE(ch >= 0x20 && ch != 0x7F) << utf8 << " " << int(ch);
    }
}

}  // namespace
