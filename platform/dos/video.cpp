// The video BIOS (INT 10h, page 0), the CGA registers, the BIOS data byte
// 0040:0065, the interrupt flag and the text buffer.
#include "../platform.h"
#include "dos_internal.h"

namespace {

constexpr std::uint16_t BIOS_DATA_SEG = 0x40;
constexpr std::uint16_t BIOS_CRT_MODE_SET = 0x65;

}  // namespace

std::uint8_t plat_get_video_mode() {
    std::uint16_t ax = 0x0F00;          // AH = 0Fh: get mode
    std::uint16_t bx;
    asm volatile("int $0x10" : "+a"(ax), "=b"(bx) : : "cc");
    return static_cast<std::uint8_t>(ax);  // AL = mode, AH = columns, BH = page
}

void plat_set_video_mode(std::uint8_t mode) {
    std::uint16_t ax = mode;            // AH = 00h: set mode, AL = mode
    asm volatile("int $0x10" : "+a"(ax) : : "cc", "memory");
}

void plat_select_page(std::uint8_t page) {
    std::uint16_t ax = 0x0500 | page;   // AH = 05h, AL = page
    asm volatile("int $0x10" : "+a"(ax) : : "cc");
}

std::uint8_t plat_ega_info() {
    std::uint16_t ax = 0x1200;          // AH = 12h
    std::uint16_t bx = 0x0010;          // BL = 10h: return EGA information
    std::uint16_t cx = 0;
    asm volatile("int $0x10" : "+a"(ax), "+b"(bx), "+c"(cx) : : "cc");
    return static_cast<std::uint8_t>(bx);  // BL stays 10h without EGA or VGA
}

void plat_set_cursor_type(std::uint8_t start, std::uint8_t end) {
    std::uint16_t ax = 0x0100;          // AH = 01h
    std::uint16_t cx = static_cast<std::uint16_t>(start << 8 | end);  // CH start, CL end
    asm volatile("int $0x10" : "+a"(ax) : "c"(cx) : "cc");
}

void plat_set_cursor_pos(std::uint8_t row, std::uint8_t col) {
    std::uint16_t ax = 0x0200;          // AH = 02h
    std::uint16_t bx = 0;               // BH = page 0
    std::uint16_t dx = static_cast<std::uint16_t>(row << 8 | col);  // DH row, DL column
    asm volatile("int $0x10" : "+a"(ax) : "b"(bx), "d"(dx) : "cc");
}

void plat_get_cursor(std::uint8_t* row, std::uint8_t* col, std::uint8_t* start,
                     std::uint8_t* end) {
    std::uint16_t ax = 0x0300;          // AH = 03h
    std::uint16_t bx = 0;               // BH = page 0
    std::uint16_t cx, dx;
    asm volatile("int $0x10" : "+a"(ax), "=c"(cx), "=d"(dx) : "b"(bx) : "cc");
    *row = static_cast<std::uint8_t>(dx >> 8);
    *col = static_cast<std::uint8_t>(dx);
    *start = static_cast<std::uint8_t>(cx >> 8);
    *end = static_cast<std::uint8_t>(cx);
}

std::uint16_t plat_read_char_attr() {
    std::uint16_t ax = 0x0800;          // AH = 08h; returns AH attribute, AL character
    std::uint16_t bx = 0;
    asm volatile("int $0x10" : "+a"(ax) : "b"(bx) : "cc");
    return ax;
}

void plat_write_char_attr(std::uint8_t ch, std::uint8_t attr, std::uint16_t count) {
    std::uint16_t ax = static_cast<std::uint16_t>(0x0900 | ch);  // AH = 09h, AL character
    std::uint16_t bx = attr;            // BH = page 0, BL attribute
    asm volatile("int $0x10" : "+a"(ax) : "b"(bx), "c"(count) : "cc", "memory");
}

void plat_set_border(std::uint8_t color) {
    std::uint16_t ax = 0x0B00;          // AH = 0Bh
    std::uint16_t bx = color;           // BH = 0: border colour in BL
    asm volatile("int $0x10" : "+a"(ax) : "b"(bx) : "cc");
}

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
