#include "dos_internal.h"

namespace {

Registers record;

}  // namespace

Registers* call_registers(std::uint16_t ax, std::uint16_t bx, std::uint16_t cx, std::uint16_t dx) {
    record = {ax, bx, cx, dx, 0, 0, 0};
    return &record;
}
