#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../platform/dos/dos_internal.h"

namespace {

std::vector<std::string> split(const std::string& tail) {
    char text[COMMAND_TAIL_BYTES + 1];
    char* args[MAX_ARGS];
    std::int16_t n = split_command_line(tail.data(), static_cast<std::uint16_t>(tail.size()),
                                        text, args, MAX_ARGS);
    return {args, args + n};
}

using Args = std::vector<std::string>;

TEST(CommandLine, SplitsByTheDosRules) {
    struct Case {
        std::string tail;
        Args args;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {" main  menus\tsub ", {"main", "menus", "sub"}},
        {"\"two words\" x", {"two words", "x"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" /p5", {"", "/p5"}},
        {"say \\\"hi\\\"", {"say", "\"hi\""}},
        {"\"a \\\" b\"", {"a \" b"}},
        {"c:\\dos\\x.mnu", {"c:\\dos\\x.mnu"}},
        {"\"open to the end", {"open to the end"}},
        {"trailing\\", {"trailing\\"}},
    };
    for (const auto& c : cases) EXPECT_EQ(split(c.tail), c.args) << c.tail;
}

// The longest tail DOS passes, all one-letter arguments, and all empty
// quoted ones: the text buffer of length + 1 bytes holds them.
TEST(CommandLine, FullTailFitsTheBuffers) {
    std::string letters;
    while (letters.size() + 2 <= COMMAND_TAIL_BYTES) letters += "x ";
    EXPECT_EQ(split(letters).size(), letters.size() / 2);

    std::string quotes;
    while (quotes.size() + 3 <= COMMAND_TAIL_BYTES) quotes += "\"\" ";
    quotes += "\"\"";
    Args args = split(quotes);
    EXPECT_EQ(args.size(), 43u);
    for (const auto& a : args) EXPECT_EQ(a, "");
}

TEST(CommandLine, StopsAtTheArgumentLimit) {
    char text[8];
    char* args[2];
    EXPECT_EQ(split_command_line("a b c", 5, text, args, 2), 2);
    EXPECT_STREQ(args[1], "b");
}

}  // namespace
