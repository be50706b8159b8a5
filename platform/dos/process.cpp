// The program's start (dos_main, called by start.s), its arguments and
// environment, standard output, the heap and the exit.
#include "../platform.h"
#include "dos_internal.h"

extern "C" {
extern std::uint8_t dos_psp[256];   // offset 0 of the program's segment
extern std::uint8_t __heap_start[];
extern std::uint8_t __heap_end[];
[[noreturn]] void dos_main();
}

namespace {

constexpr std::uint16_t PSP_ENVIRONMENT = 0x2C;   // segment of the environment
constexpr std::uint16_t PSP_TAIL_LENGTH = 0x80;
constexpr std::uint16_t PSP_TAIL = 0x81;
constexpr std::uint16_t ENVIRONMENT_LIMIT = 0x8000;  // DOS keeps it under 32 KB

struct Process {
    Heap heap;
    std::int16_t argc;
    char* argv[MAX_ARGS];
    char arg_text[COMMAND_TAIL_BYTES + 1];
    const char* environment;  // a copy, made at the first look-up
};

Process process;

void split_arguments() {
    std::uint16_t length = dos_psp[PSP_TAIL_LENGTH];
    if (length > COMMAND_TAIL_BYTES) length = COMMAND_TAIL_BYTES;
    const char* tail = reinterpret_cast<const char*>(dos_psp + PSP_TAIL);
    // Indexes are 32-bit unsigned here and below: as addresses they need
    // no widening, which 16-bit ones do on every use.
    for (unsigned i = 0; i < length; ++i) {
        if (tail[i] == '\r') length = static_cast<std::uint16_t>(i);  // the tail ends at its CR
    }
    process.argc = split_command_line(tail, length, process.arg_text, process.argv, MAX_ARGS);
}

std::uint16_t environment_segment() {
    return static_cast<std::uint16_t>(dos_psp[PSP_ENVIRONMENT] |
                                      dos_psp[PSP_ENVIRONMENT + 1] << 8);
}

// Copies the environment strings ("NAME=value", each NUL-terminated, an
// empty one at the end) into the heap; an empty block when there is none.
const char* copy_environment() {
    std::uint16_t seg = environment_segment();
    unsigned size = 0;
    if (seg != 0) {
        while (size + 1 < ENVIRONMENT_LIMIT &&
               (far_peek(seg, static_cast<std::uint16_t>(size)) != 0 ||
                far_peek(seg, static_cast<std::uint16_t>(size + 1)) != 0)) {
            ++size;
        }
        ++size;
    }
    char* copy = static_cast<char*>(plat_alloc(static_cast<std::uint16_t>(size + 2)));
    if (copy == nullptr) return nullptr;
    if (size > 0) far_copy_in(seg, 0, copy, static_cast<std::uint16_t>(size));
    copy[size] = '\0';
    copy[size + 1] = '\0';
    return copy;
}

}  // namespace

void dos_main() {
    heap_init(&process.heap, __heap_start, __heap_end);
    split_arguments();
    dos_find_capitals();
    program_main();
    plat_exit(0);
}

std::int16_t plat_argc() { return process.argc; }

const char* plat_argv(std::int16_t index) {
    if (index < 0 || index >= process.argc) return nullptr;
    return process.argv[index];
}

const char* plat_getenv(const char* name) {
    if (process.environment == nullptr) process.environment = copy_environment();
    if (process.environment == nullptr) return nullptr;
    for (const char* entry = process.environment; *entry != '\0';) {
        const char* n = name;
        const char* e = entry;
        while (*n != '\0' && *n == *e) ++n, ++e;
        if (*n == '\0' && *e == '=') return e + 1;
        while (*entry != '\0') ++entry;
        ++entry;
    }
    return nullptr;
}

namespace {

void write_byte(const char* text) {
    // AH = 40h: write CX bytes from DS:DX to handle BX, standard output
    dos_call(call_registers(0x4000, 1, 1, near_offset(text)));
}

bool last_was_cr = false;  // the last byte written was a CR

}  // namespace

// DOS ends a line with CR LF: a line feed on its own gets its carriage
// return, as a C library's text-mode output would add it.
void plat_write_stdout(const char* text, std::uint16_t length) {
    // A byte a call: the programs write a few short lines, and the loop
    // is shorter than one that gathers runs.
    for (unsigned i = 0; i < length; ++i) {
        if (text[i] == '\n' && !last_was_cr) write_byte("\r");
        write_byte(text + i);
        last_was_cr = text[i] == '\r';
    }
}

// The box was the message; a batch file has no error stream to read.
void plat_error_shown(const char*) {}

void plat_exit(std::int16_t code) {
    // AH = 4Ch, AL = code
    dos_call(call_registers(static_cast<std::uint16_t>(0x4C00 | (code & 0xFF))));
    __builtin_unreachable();
}

void* plat_alloc(std::uint16_t bytes) { return heap_alloc(&process.heap, bytes); }

void plat_free(void* block) { heap_free(block); }
