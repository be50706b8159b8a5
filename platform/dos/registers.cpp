#include "dos_internal.h"

namespace {

Registers record;

}  // namespace

Registers* call_register_pairs(std::uint32_t ax_bx, std::uint32_t cx_dx) {
    record = {static_cast<std::uint16_t>(ax_bx), static_cast<std::uint16_t>(ax_bx >> 16),
              static_cast<std::uint16_t>(cx_dx), static_cast<std::uint16_t>(cx_dx >> 16), 0, 0, 0};
    return &record;
}
