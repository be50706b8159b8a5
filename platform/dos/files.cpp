// Reading files through DOS handles (INT 21h 3Dh, 3Fh, 3Eh).
#include "../platform.h"

namespace {

std::uint16_t near_offset(const void* p) {
    return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(p));
}

}  // namespace

std::int16_t plat_file_open(const char* path) {
    std::uint16_t ax = 0x3D00;          // AH = 3Dh: open, AL = 0: read only
    bool failed;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "d"(near_offset(path)) : "memory");
    return failed ? -1 : static_cast<std::int16_t>(ax);
}

std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    if (bytes > 0x7FFF) bytes = 0x7FFF;  // the count must fit the result
    std::uint16_t ax = 0x3F00;          // AH = 3Fh: read; AX = bytes read
    bool failed;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(handle), "c"(bytes), "d"(near_offset(to))
                 : "memory");
    return failed ? -1 : static_cast<std::int16_t>(ax);
}

void plat_file_close(std::int16_t handle) {
    std::uint16_t ax = 0x3E00;          // AH = 3Eh: close
    asm volatile("int $0x21" : "+a"(ax) : "b"(handle) : "cc");
}

char plat_path_list_separator() { return ';'; }
char plat_dir_separator() { return '\\'; }
