/* Lays out a DOS program in the tiny model: code, data, heap and stack in
 * one 64 KB segment that starts at the PSP, with the code at offset 100h as
 * in a .COM program. The output file is a 32-byte MZ header followed by the
 * flat image; the header sets CS and SS to FFF0h relative to the load
 * segment (that is, to the PSP's segment) and IP to 100h, so the image runs
 * exactly as the same bytes would as a .COM, but DOS treats the file as an
 * .EXE and gives it exactly the one segment it needs. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

STACK_TOP = 0xFFF0;     /* leaves the last bytes of the segment unused */
STACK_SIZE = 0x1800;    /* kept free of heap below STACK_TOP */
IMAGE_START = 0x100;

SECTIONS
{
    .mz_header IMAGE_START - 0x20 : AT(IMAGE_START - 0x20)
    {
        SHORT(0x5A4D)                        /* "MZ" */
        SHORT(MZ_FILE_BYTES % 512)           /* bytes used in the last page */
        SHORT((MZ_FILE_BYTES + 511) / 512)   /* 512-byte pages in the file */
        SHORT(0)                             /* no relocations */
        SHORT(2)                             /* header size in paragraphs */
        SHORT(MZ_EXTRA_PARAGRAPHS)           /* memory beyond the image: minimum */
        SHORT(MZ_EXTRA_PARAGRAPHS)           /* ... and maximum, so 64 KB in all */
        SHORT(0xFFF0)                        /* SS, relative to the load segment */
        SHORT(STACK_TOP)                     /* SP */
        SHORT(0)                             /* checksum, unused */
        SHORT(IMAGE_START)                   /* IP */
        SHORT(0xFFF0)                        /* CS, relative to the load segment */
        SHORT(0x1C)                          /* relocation table offset */
        SHORT(0)                             /* overlay number */
        LONG(0)                              /* pads the header to 32 bytes */
    }

    .text IMAGE_START : AT(IMAGE_START)
    {
        KEEP(*(.text.start))
        *(.text .text.*)
    }
    .rodata : { *(.rodata .rodata.*) }
    .data : { *(.data .data.*) }
    __image_end = .;

    /* Tables that only position-independent or dynamically linked code
     * fills; the linker makes them anyway, and they must stay empty. */
    .got : { *(.got .got.plt .igot.plt .iplt .plt) }
    .rel.dyn : { *(.rel.*) }
    ASSERT(SIZEOF(.got) == 0 && SIZEOF(.rel.dyn) == 0, "position-independent code found")

    /* Static constructors would need a start-up that runs them; this one
     * does not, so any that appear fail the link. */
    .init_array : { KEEP(*(.init_array .init_array.* .ctors .ctors.* .preinit_array)) }
    ASSERT(SIZEOF(.init_array) == 0, "static constructors found: the DOS start-up does not run them")

    .bss (NOLOAD) : ALIGN(4)
    {
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        __bss_end = .;
    }

    __heap_start = __bss_end;
    __heap_end = STACK_TOP - STACK_SIZE;
    __stack_top = STACK_TOP;
    ASSERT(__heap_start + 0x400 <= __heap_end, "program too large for one 64 KB segment")

    /* The PSP lies at offset 0 of the segment. */
    dos_psp = 0;

    MZ_FILE_BYTES = 0x20 + (__image_end - IMAGE_START);
    MZ_EXTRA_PARAGRAPHS = 0x1000 - 0x10 - (__image_end - IMAGE_START + 15) / 16;

    /DISCARD/ : { *(.comment) *(.note .note.*) *(.eh_frame .eh_frame_hdr) *(.gnu.hash) *(.dynsym) *(.dynstr) }
}
