// The video BIOS (INT 10h, page 0), the CGA registers, the BIOS data byte
// 0040:0065, the interrupt flag and the text buffer.
#include "../platform.h"
#include "dos_internal.h"

namespace {

constexpr std::uint16_t BIOS_DATA_SEG = 0x40;
constexpr std::uint16_t BIOS_CRT_MODE_SET = 0x65;

}  // namespace

std::uint8_t plat_get_video_mode() {
    // AH = 0Fh: get mode; AL = mode. After a mode set with bit 7 (keep the
    // video memory), EGA and VGA BIOSes report that bit with the mode; the
    // mode itself is the low seven bits.
    Registers* r = bios_video(call_registers(0x0F00));
    return static_cast<std::uint8_t>(r->ax & 0x7F);
}

void plat_set_video_mode(std::uint8_t mode) {
    // AH = 00h: set mode, AL = mode
    bios_video(call_registers(mode));
}

void plat_select_page(std::uint8_t page) {
    // AH = 05h, AL = page
    bios_video(call_registers(static_cast<std::uint16_t>(0x0500 | page)));
}

std::uint8_t plat_ega_info() {
    // AH = 12h; BL = 10h: return EGA information
    Registers* r = bios_video(call_registers(0x1200, 0x0010));
    return static_cast<std::uint8_t>(r->bx);  // BL stays 10h without EGA or VGA
}

void plat_set_cursor_type(std::uint8_t start, std::uint8_t end) {
    // AH = 01h; CH start, CL end
    bios_video(call_registers(0x0100, 0, static_cast<std::uint16_t>(start << 8 | end)));
}

void plat_set_cursor_pos(std::uint8_t row, std::uint8_t col) {
    // AH = 02h, BH = page 0; DH row, DL column
    bios_video(call_registers(0x0200, 0, 0, static_cast<std::uint16_t>(row << 8 | col)));
}

void plat_get_cursor(std::uint8_t* row, std::uint8_t* col, std::uint8_t* start,
                     std::uint8_t* end) {
    // AH = 03h, BH = page 0
    Registers* r = bios_video(call_registers(0x0300));
    *row = static_cast<std::uint8_t>(r->dx >> 8);
    *col = static_cast<std::uint8_t>(r->dx);
    *start = static_cast<std::uint8_t>(r->cx >> 8);
    *end = static_cast<std::uint8_t>(r->cx);
}

std::uint16_t plat_read_char_attr() {
    // AH = 08h, BH = page 0
    Registers* r = bios_video(call_registers(0x0800));
    return r->ax;  // AH attribute, AL character
}

void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
    // AH = 09h, AL character; BH = page 0, BL attribute
    bios_video(call_registers(static_cast<std::uint16_t>(0x0900 | ch), attr, count));
}

void plat_set_border(std::uint8_t color) {
    // AH = 0Bh; BH = 0: border colour in BL
    bios_video(call_registers(0x0B00, color));
}

// A monochrome card still shows the programs' colours its own way, as it
// always has.
bool plat_monochrome() { return false; }
bool plat_cell_shown(std::uint8_t, std::uint8_t) { return true; }

std::uint8_t plat_in_port(std::uint16_t port) {
    std::uint8_t value;
    asm volatile("inb %w1, %0" : "=a"(value) : "d"(port));
    return value;
}

void plat_out_port(std::uint16_t port, std::uint8_t value) {
    asm volatile("outb %0, %w1" : : "a"(value), "d"(port));
}

std::uint8_t plat_bios_crt_mode() { return far_peek(BIOS_DATA_SEG, BIOS_CRT_MODE_SET); }

void plat_interrupts_off() { asm volatile("cli" ::: "memory"); }
void plat_interrupts_on() { asm volatile("sti" ::: "memory"); }

void plat_video_fill(std::uint16_t seg, std::uint16_t offset, std::uint16_t word,
                     std::uint16_t count) {
    std::uint32_t di = offset;
    std::uint32_t cx = count;
    asm volatile("pushw %%es\n\t"
                 "mov %w[seg], %%es\n\t"
                 "rep stosw\n\t"
                 "popw %%es"
                 : "+D"(di), "+c"(cx)
                 : [seg] "r"(seg), "a"(word)
                 : "memory");
}

void plat_video_paint(std::uint16_t seg, std::uint16_t offset, std::uint8_t attr,
                      std::uint16_t count) {
    if (count == 0) return;  // LOOP would run 65536 times
    std::uint32_t di = offset + 1u;
    std::uint32_t cx = count;
    asm volatile("pushw %%es\n\t"
                 "mov %w[seg], %%es\n"
                 "1:\n\t"
                 "stosb\n\t"
                 "inc %%di\n\t"
                 "loop 1b\n\t"
                 "popw %%es"
                 : "+D"(di), "+c"(cx)
                 : [seg] "r"(seg), "a"(attr)
                 : "memory");
}

void plat_video_read(std::uint16_t seg, std::uint16_t offset, void* to, std::uint16_t bytes) {
    far_copy_in(seg, offset, to, bytes);
}

void plat_video_write(std::uint16_t seg, std::uint16_t offset, const void* from,
                      std::uint16_t bytes) {
    far_copy_out(seg, offset, from, bytes);
}

void plat_video_poke(std::uint16_t seg, std::uint16_t offset, std::uint8_t byte) {
    far_copy_out(seg, offset, &byte, 1);
}
