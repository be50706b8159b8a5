// Reading files through DOS handles (INT 21h 3Dh, 3Fh, 3Eh, 4400h).
#include "../platform.h"
#include "dos_internal.h"

namespace {

// AX = 4400h: the device information of BX's handle; bit 7 of DX is set
// for a character device.
bool is_device(std::int16_t handle) {
    Registers* r = dos_call(call_registers(0x4400, static_cast<std::uint16_t>(handle)));
    return (r->flags & FLAG_CARRY) == 0 && (r->dx & 0x80) != 0;
}

}  // namespace

// Only a file counts. DOS finds its devices under any name with any
// extension in any folder (NUL.MNU, C:\MENUS\CON.MNU), and reading one
// would wait on the keyboard, the printer or the serial line.
std::int16_t plat_file_open(const char* path) {
    // AH = 3Dh: open, AL = 0: read only; DS:DX = the name
    Registers* r = dos_call(call_registers(0x3D00, 0, 0, near_offset(path)));
    if ((r->flags & FLAG_CARRY) != 0) return -1;
    std::int16_t handle = static_cast<std::int16_t>(r->ax);
    if (is_device(handle)) {
        plat_file_close(handle);
        return -1;
    }
    return handle;
}

std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    // AH = 3Fh: read BX's file, CX bytes to DS:DX; AX = bytes read, so CX
    // stays below 8000h
    std::uint16_t count = bytes > 0x7FFF ? 0x7FFF : bytes;
    Registers* r = dos_call(
        call_registers(0x3F00, static_cast<std::uint16_t>(handle), count, near_offset(to)));
    return (r->flags & FLAG_CARRY) != 0 ? -1 : static_cast<std::int16_t>(r->ax);
}

void plat_file_close(std::int16_t handle) {
    // AH = 3Eh: close BX's file
    dos_call(call_registers(0x3E00, static_cast<std::uint16_t>(handle)));
}

// Standard input as it was given, when that was not the console: start.s
// keeps a copy of handle 0 there before it makes handle 0 the console.
// 0: none.
extern "C" {
std::uint16_t dos_stdin_copy;
}

// Only a file counts, as for plat_file_open: a device such as NUL or AUX
// holds no menu.
std::int16_t plat_file_stdin(bool) {
    std::int16_t handle = static_cast<std::int16_t>(dos_stdin_copy);
    if (handle == 0) return -1;
    dos_stdin_copy = 0;
    if (!is_device(handle)) return handle;
    plat_file_close(handle);
    return -1;
}

char plat_path_list_separator() { return ';'; }
char plat_dir_separator() { return '\\'; }
bool plat_names_fold_case() { return true; }

// The screen shows the active code page, as the file's bytes are meant.
std::int16_t plat_file_codepage(std::int16_t, std::int16_t) { return CODEPAGE_PASSED_OVER; }
bool plat_file_codepages() { return false; }
