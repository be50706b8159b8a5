// PROBE.EXE: a DOS program that drives the platform operations of the DOS
// runtime one group at a time and reports on standard output, so that the
// DOSBox tests can check the runtime without the two programs.
//
//   PROBE args ...        each argument in brackets, one a line
//   PROBE env NAME        the variable's value, or "(unset)"
//   PROBE file PATH       the file's contents, read in small pieces, or "-1"
//   PROBE lines           three lines ended by LF, and by a CR LF cut in two
//   PROBE heap            how many 1 KB blocks fit, before and after freeing
//   PROBE video           fills, paints and pokes the text buffer
//   PROBE keys N          N keys read through the BIOS, as hex words
//   PROBE console N       N characters read through DOS, in decimal
//   PROBE break           raises INT 23h and reports what the handler saw
//   PROBE clock           waits 300 ms by the clock
//   PROBE border N        sets the border colour
//   PROBE mode N          sets video mode N (decimal) through the BIOS
//   PROBE exit N          ends with exit code N
//   PROBE pattern         fills the screen with a pattern of characters and
//                         colours, cursor at row 8, column 12, lines 5 to 7
//   PROBE mouse           turns the mouse on and off: the cells its cursor
//                         changed meanwhile, those changed after, and
//                         whether an event came
//   PROBE nomouse         the same with vector 33h cleared: no driver
//   PROBE upcase          what DOS's capitalisation (INT 21h 6520h,
//                         through dos_upcase) makes of a few small
//                         letters: each as four hex digits, the letter
//                         and its capital, and a "!" where the call came
//                         back with the carry set (refused)
#include "../../../../platform/dos/dos_internal.h"
#include "../../../../platform/platform.h"
#include "../../../../screen/text.h"

namespace {

void out(const char* text) { plat_write_stdout(text, static_cast<std::uint16_t>(str_len(text))); }

void out_number(std::int16_t value) {
    char digits[8];
    out(int_to_text(value, digits));
}

void out_hex(std::uint16_t value) {
    char digits[5];
    for (int i = 3; i >= 0; --i, value >>= 4) digits[i] = "0123456789ABCDEF"[value & 15];
    digits[4] = '\0';
    out(digits);
}

void line_end() { out("\r\n"); }

std::int16_t number(const char* text) {
    std::int16_t value = 0;
    while (text != nullptr && is_digit(*text)) value = static_cast<std::int16_t>(value * 10 + *text++ - '0');
    return value;
}

bool same(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
}

void show_args() {
    for (std::int16_t i = 0; i < plat_argc(); ++i) {
        out("[");
        out(plat_argv(i));
        out("]");
        line_end();
    }
}

void show_env(const char* name) {
    const char* value = plat_getenv(name);
    out(value != nullptr ? value : "(unset)");
    line_end();
}

void show_file(const char* path) {
    std::int16_t handle = plat_file_open(path);
    if (handle < 0) {
        out("-1");
        line_end();
        return;
    }
    char piece[5];
    std::int16_t got;
    while ((got = plat_file_read(handle, piece, sizeof piece)) > 0) {
        plat_write_stdout(piece, static_cast<std::uint16_t>(got));
    }
    plat_file_close(handle);
}

std::int16_t fill_heap(void** blocks, std::int16_t room) {
    std::int16_t count = 0;
    while (count < room && (blocks[count] = plat_alloc(1024)) != nullptr) {
        for (int i = 0; i < 1024; ++i) static_cast<char*>(blocks[count])[i] = static_cast<char>(count);
        ++count;
    }
    return count;
}

bool blocks_intact(void** blocks, std::int16_t count) {
    for (std::int16_t b = 0; b < count; ++b) {
        for (int i = 0; i < 1024; ++i) {
            if (static_cast<char*>(blocks[b])[i] != static_cast<char>(b)) return false;
        }
    }
    return true;
}

void heap_check() {
    static void* blocks[80];
    std::int16_t first = fill_heap(blocks, 80);
    bool intact = blocks_intact(blocks, first);
    for (std::int16_t b = 0; b < first; ++b) plat_free(blocks[b]);
    std::int16_t again = fill_heap(blocks, 80);
    for (std::int16_t b = 0; b < again; ++b) plat_free(blocks[b]);
    out("blocks ");
    out_number(first);
    out(" again ");
    out_number(again);
    out(intact ? " intact" : " overwritten");
    out(plat_alloc(60000) == nullptr ? " big refused" : " big granted");
    line_end();
}

void video() {
    std::uint16_t seg = plat_get_video_mode() == 7 ? 0xB000 : 0xB800;
    plat_video_fill(seg, 0, 0x1E41, 80);           // row 1: "A" yellow on blue
    plat_video_paint(seg, 160, 0x4F, 80);          // row 2: white on red
    const char hello[] = {'H', 0x2F, 'i', 0x2F};
    plat_video_write(seg, 320, hello, sizeof hello);
    plat_video_poke(seg, 324, '!');
    char back[6];
    plat_video_read(seg, 320, back, sizeof back);
    for (char c : back) out_hex(static_cast<std::uint8_t>(c));
    out(" crt ");
    out_hex(plat_bios_crt_mode());
    out(" ega ");
    out_hex(plat_ega_info());
    line_end();
}

void keys(std::int16_t n, bool through_dos) {
    for (std::int16_t i = 0; i < n; ++i) {
        if (through_dos) {
            out_number(plat_console_read());
        } else {
            while (!plat_key_waiting()) {
            }
            out_hex(plat_read_key());
        }
        out(" ");
    }
    line_end();
}

std::int16_t breaks_seen;
void count_break() { ++breaks_seen; }

// Raises the Ctrl-Break interrupt with the carry flag set and a value in
// ESI, as DOS would call it in the middle of the program's code.
void break_check() {
    plat_set_break_handler(count_break);
    std::uint32_t esi = 0x12345678;
    bool carry;
    asm volatile("stc\n\tint $0x23" : "+S"(esi), "=@ccc"(carry) : : "memory", "eax", "ecx", "edx");
    out("handler ");
    out_number(breaks_seen);
    out(carry ? " carry set" : " carry clear");
    out(esi == 0x12345678 ? " registers kept" : " registers lost");
    line_end();
}

void clock_check() {
    std::uint32_t start = plat_clock_ms();
    std::uint32_t now;
    do {
        now = plat_clock_ms();
    } while (now - start <= 300);
    out("waited ");
    out_number(static_cast<std::int16_t>(now - start));
    line_end();
}

// Distinct neighbours everywhere, so that a cell restored from the wrong
// place shows.
void pattern() {
    std::uint16_t seg = plat_get_video_mode() == 7 ? 0xB000 : 0xB800;
    for (std::uint16_t cell = 0; cell < 2000; ++cell) {
        std::uint16_t ch = 33 + cell % 90;
        std::uint16_t attr = 1 + cell % 7 + (cell / 80 % 8) * 16;
        plat_video_fill(seg, static_cast<std::uint16_t>(cell * 2), static_cast<std::uint16_t>(attr << 8 | ch), 1);
    }
    plat_set_cursor_pos(7, 11);
    plat_set_cursor_type(5, 7);
}

// The cells that differ from the copy in before.
std::int16_t cells_changed(std::uint16_t seg, const std::uint8_t* before) {
    static std::uint8_t now[4000];
    plat_video_read(seg, 0, now, sizeof now);
    std::int16_t changed = 0;
    for (std::int16_t i = 0; i < 4000; i += 2)
        if (now[i] != before[i] || now[i + 1] != before[i + 1]) ++changed;
    return changed;
}

void mouse_check() {
    static std::uint8_t before[4000];
    std::uint16_t seg = plat_get_video_mode() == 7 ? 0xB000 : 0xB800;
    plat_video_read(seg, 0, before, sizeof before);
    plat_mouse_wait(true);
    PlatMouse event;
    bool came = plat_mouse_read(&event);
    out("shown ");
    out_number(cells_changed(seg, before));
    plat_mouse_wait(false);
    out(" hidden ");
    out_number(cells_changed(seg, before));
    out(came ? " event" : " no event");
    line_end();
}

// As if no driver were loaded (as on DOS 2): a vector of 0000:0000, which
// must not be called.
void no_mouse_check() {
    constexpr std::uint16_t VECTOR_33H = 0x33 * 4;
    std::uint32_t saved, none = 0;
    far_copy_in(0, VECTOR_33H, &saved, sizeof saved);
    plat_interrupts_off();
    far_copy_out(0, VECTOR_33H, &none, sizeof none);
    plat_interrupts_on();
    mouse_check();
    plat_interrupts_off();
    far_copy_out(0, VECTOR_33H, &saved, sizeof saved);
    plat_interrupts_on();
}

// a, then small letters of code pages 437 (é ü ñ), 850 (ã), 852 (ś) and
// 866 (а я): what the kernel answers for each tells whether it capitalises
// at all, and by which code page's tables.
void upcase() {
    const std::uint8_t small[] = {'a', 0x82, 0x81, 0xA4, 0xC6, 0x98, 0xA0, 0xEF};
    for (std::uint8_t c : small) {
        out_hex(static_cast<std::uint16_t>(c << 8 | dos_upcase(c)));
        Registers* r = dos_call(call_registers(0x6520, 0, 0, c));
        out((r->flags & FLAG_CARRY) != 0 ? "! " : " ");
    }
    line_end();
}

}  // namespace

void lines() {
    out("one\n");
    out("two\r");
    out("\nthree\n");
}

void program_main() {
    const char* command = plat_argc() > 0 ? plat_argv(0) : "";
    const char* arg = plat_argc() > 1 ? plat_argv(1) : "";
    if (same(command, "args")) show_args();
    if (same(command, "env")) show_env(arg);
    if (same(command, "file")) show_file(arg);
    if (same(command, "lines")) lines();
    if (same(command, "heap")) heap_check();
    if (same(command, "video")) video();
    if (same(command, "keys")) keys(number(arg), false);
    if (same(command, "console")) keys(number(arg), true);
    if (same(command, "break")) break_check();
    if (same(command, "clock")) clock_check();
    if (same(command, "border")) plat_set_border(static_cast<std::uint8_t>(number(arg)));
    if (same(command, "mode")) plat_set_video_mode(static_cast<std::uint8_t>(number(arg)));
    if (same(command, "pattern")) pattern();
    if (same(command, "mouse")) mouse_check();
    if (same(command, "nomouse")) no_mouse_check();
    if (same(command, "upcase")) upcase();
    if (same(command, "exit")) plat_exit(number(arg));
}
