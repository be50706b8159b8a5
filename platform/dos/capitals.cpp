// Capitals of the active code page's characters, for matching hotkeys
// without regard to case. DOS 4 and later capitalise a character by the
// country tables of the code page in use (INT 21h 6520h), so a Cyrillic or
// Polish letter matches in either case where those tables have it. Not
// every kernel does: DOS 3 refuses the call, and DOSBox's own DOS answers
// it but capitalises only a to z. So the start asks whether the kernel
// capitalises any character of 128 or above (128 calls, once: less code
// than asking at the first such character); where none changes, the code
// page 437 pairs stand in. a to z are capitalised here, as every kernel
// does, without a call.
#include "../cp437_case.h"
#include "dos_internal.h"

bool dos_kernel_capitals;

void dos_find_capitals() {
    for (std::uint8_t k = 0x80; k != 0; ++k)
        if (dos_upcase(k) != k) dos_kernel_capitals = true;
}

std::uint8_t dos_capital(std::uint8_t c) {
    if (c >= 0x80 && dos_kernel_capitals) return dos_upcase(c);
    return cp437_capital(c);
}
