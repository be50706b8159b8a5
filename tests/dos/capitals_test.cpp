// The capitals that DOS hotkeys match by, against kernels of several
// kinds in place of INT 21h 6520h: one with code page 437 tables, one
// with code page 866 tables, and one that capitalises only a to z (as
// DOSBox's own DOS does; dos_upcase reports a kernel that refuses the call,
// as DOS 3 does, the same way).
#include <gtest/gtest.h>

#include <map>

#include "../../platform/dos/dos_internal.h"

namespace {

struct Kernel {
    std::map<std::uint8_t, std::uint8_t> capitals;   // the rest stay as they are
    int calls = 0;
};

Kernel* kernel;

extern "C" std::uint8_t dos_upcase(std::uint8_t c) {
    ++kernel->calls;
    auto it = kernel->capitals.find(c);
    return it != kernel->capitals.end() ? it->second : c;
}

// Part of FreeDOS's built-in code page 437 table: é capitalises to E.
const Kernel CP437_KERNEL = {{{0x81, 0x9A}, {0x82, 'E'}, {0xA4, 0xA5}, {0xA0, 'A'}}};
// Code page 866: а to п and р to я.
Kernel cp866_kernel() {
    Kernel k;
    for (int i = 0; i < 16; ++i) {
        k.capitals[static_cast<std::uint8_t>(0xA0 + i)] = static_cast<std::uint8_t>(0x80 + i);
        k.capitals[static_cast<std::uint8_t>(0xE0 + i)] = static_cast<std::uint8_t>(0x90 + i);
    }
    return k;
}
const Kernel ASCII_ONLY_KERNEL = {};

// The start of a program on that kernel.
void use_kernel(Kernel* k) {
    kernel = k;
    dos_kernel_capitals = false;
    dos_find_capitals();
}

// In code page 866, 81h is Б and 9Ah Ъ: the 437 pairs (ü Ü) must not join
// them where the kernel capitalises by its own tables.
TEST(Capitals, BothCasesMatchAndOthersStayApart) {
    struct Case {
        const char* what;
        Kernel kernel;
        std::uint8_t small, capital;   // one value for both
        std::uint8_t apart;            // a character whose value differs from both
    } cases[] = {
        {"437 tables: ü Ü", CP437_KERNEL, 0x81, 0x9A, 0x82},
        {"437 tables: é E", CP437_KERNEL, 0x82, 'e', 0x90},
        {"866 tables: а А", cp866_kernel(), 0xA0, 0x80, 0x81},
        {"866 tables: я Я", cp866_kernel(), 0xEF, 0x9F, 0x9A},
        {"866 tables: Б and Ъ apart", cp866_kernel(), 0x81, 0x81, 0x9A},
        {"only a to z: the 437 pairs, é É", ASCII_ONLY_KERNEL, 0x82, 0x90, 'E'},
        {"only a to z: the 437 pairs, ñ Ñ", ASCII_ONLY_KERNEL, 0xA4, 0xA5, 0x81},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        use_kernel(&c.kernel);
        EXPECT_EQ(dos_capital(c.small), dos_capital(c.capital));
        EXPECT_NE(dos_capital(c.apart), dos_capital(c.capital));
        EXPECT_EQ(dos_capital('q'), 'Q');
        EXPECT_EQ(dos_capital('Q'), 'Q');
    }
}

// The start asks the kernel about the 128 characters, once; then each
// capital of 128 or above is one call where the kernel capitalises, none
// where the pairs stand in, and a to z never call it.
TEST(CapitalsKernelCalls, AskedAtTheStartThenOncePerCharacter) {
    for (Kernel k : {CP437_KERNEL, ASCII_ONLY_KERNEL}) {
        use_kernel(&k);
        bool answers = !k.capitals.empty();
        EXPECT_EQ(dos_kernel_capitals, answers);
        EXPECT_EQ(k.calls, 128);
        dos_capital('a');
        dos_capital('z');
        EXPECT_EQ(k.calls, 128);
        dos_capital(0x82);
        dos_capital(0x82);
        EXPECT_EQ(k.calls, 128 + (answers ? 2 : 0));
    }
}

}  // namespace
