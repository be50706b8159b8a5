// Capitals of the active code page's characters, for matching hotkeys
// without regard to case. DOS 4 and later capitalise a character by the
// country tables of the code page in use (INT 21h 6520h), so a Cyrillic or
// Polish letter matches in either case where those tables have it. Not
// every kernel does: DOS 3 refuses the call, and DOSBox's own DOS answers
// it but capitalises only a to z. So the first character of 128 or above
// asks whether the kernel capitalises any of them; where none changes,
// the code page 437 pairs stand in. a to z are capitalised here, as every
// kernel does, without a call.
#include "../cp437_case.h"
#include "dos_internal.h"

std::uint8_t dos_capitals;

std::uint8_t dos_capital(std::uint8_t c) {
    if (c < 0x80) return cp437_capital(c);
    if (dos_capitals == DOS_CAPITALS_UNKNOWN) {
        dos_capitals = DOS_CAPITALS_CP437;
        for (std::uint8_t k = 0x80; k != 0; ++k)
            if (dos_upcase(k) != k) dos_capitals = DOS_CAPITALS_KERNEL;
    }
    return dos_capitals == DOS_CAPITALS_KERNEL ? dos_upcase(c) : cp437_capital(c);
}
