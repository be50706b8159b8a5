// Reading files through DOS handles (INT 21h 3Dh, 3Fh, 3Eh).
#include "../platform.h"
#include "dos_internal.h"

std::int16_t plat_file_open(const char* path) {
    // AH = 3Dh: open, AL = 0: read only; DS:DX = the name
    Registers* r = call_registers(0x3D00, 0, 0, near_offset(path));
    dos_call(r);
    return (r->flags & FLAG_CARRY) != 0 ? -1 : static_cast<std::int16_t>(r->ax);
}

std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    // AH = 3Fh: read BX's file, CX bytes to DS:DX; AX = bytes read, so CX
    // stays below 8000h
    std::uint16_t count = bytes > 0x7FFF ? 0x7FFF : bytes;
    Registers* r =
        call_registers(0x3F00, static_cast<std::uint16_t>(handle), count, near_offset(to));
    dos_call(r);
    return (r->flags & FLAG_CARRY) != 0 ? -1 : static_cast<std::int16_t>(r->ax);
}

void plat_file_close(std::int16_t handle) {
    // AH = 3Eh: close BX's file
    dos_call(call_registers(0x3E00, static_cast<std::uint16_t>(handle)));
}

char plat_path_list_separator() { return ';'; }
char plat_dir_separator() { return '\\'; }
