// Memory outside the program's own segment (video buffer, BIOS data area,
// environment). C++ has no far pointers, so each access loads a segment
// register inside a small assembly block, uses it with string
// instructions and restores it before the compiled code runs again. The
// segment is always passed in a register: memory operands would be read
// through the changed segment.
#include "dos_internal.h"

std::uint8_t far_peek(std::uint16_t seg, std::uint16_t offset) {
    std::uint32_t si = offset;
    std::uint8_t value;
    asm volatile("pushw %%ds\n\t"
                 "mov %w[seg], %%ds\n\t"
                 "lodsb\n\t"
                 "popw %%ds"
                 : "=a"(value), "+S"(si)
                 : [seg] "r"(seg)
                 : "memory");
    return value;
}

void far_copy_in(std::uint16_t seg, std::uint16_t offset, void* to, std::uint16_t bytes) {
    std::uint32_t si = offset;
    std::uint32_t cx = bytes;
    asm volatile("pushw %%ds\n\t"
                 "mov %w[seg], %%ds\n\t"
                 "rep movsb\n\t"
                 "popw %%ds"
                 : "+S"(si), "+D"(to), "+c"(cx)
                 : [seg] "r"(seg)
                 : "memory");
}

void far_copy_out(std::uint16_t seg, std::uint16_t offset, const void* from,
                  std::uint16_t bytes) {
    std::uint32_t di = offset;
    std::uint32_t cx = bytes;
    asm volatile("pushw %%es\n\t"
                 "mov %w[seg], %%es\n\t"
                 "rep movsb\n\t"
                 "popw %%es"
                 : "+S"(from), "+D"(di), "+c"(cx)
                 : [seg] "r"(seg)
                 : "memory");
}
