# Calls to the BIOS and to DOS. Their interfaces keep the 16-bit registers
# only, and some DOS kernels and BIOSes use 32-bit registers themselves and
# return with the high halves changed, while the compiled code keeps values
# in whole 32-bit registers. So each call fills a record (struct
# Registers in dos_internal.h, whose static assertions hold the offsets
# used here) with AX and BX from EAX, CX and DX from EDX
# and SI and DI zero, saves every 32-bit register, loads the six from the
# record, raises the interrupt, stores those six and the flags back into
# the record and restores the rest. The record's address is the result in
# EAX (POPAL restores it there).
        .code16
        .text

# Each entry notes where its own INT instruction is, and the common part
# calls it once the registers are loaded. The note is read only at that
# call, so one word serves even a call made from within another.
        .macro INTERRUPT name, vector
        .globl \name
\name:
        movw    $1f, interrupt_stub
        jmp     interrupt_common
1:      int     $\vector
        ret                         # neither this nor the call changes the flags
        .endm

        INTERRUPT bios_video, 0x10
        INTERRUPT bios_keyboard, 0x16
        INTERRUPT dos_call, 0x21
        INTERRUPT mouse_call, 0x33

interrupt_common:
        movl    %eax, registers     # AX, BX
        movl    %edx, registers+4   # CX, DX
        andl    $0, registers+8     # SI, DI
        movl    $registers, %eax
        pushal
        pushw   %ds
        pushw   %es
        movl    %eax, %ebp
        pushw   %bp                 # the record, for after the call
        movw    2(%bp), %bx
        movw    4(%bp), %cx
        movw    6(%bp), %dx
        movw    8(%bp), %si
        movw    10(%bp), %di
        movw    0(%bp), %ax
        call    *interrupt_stub
        movzwl  %sp, %esp           # neither MOVZX nor POP changes the flags
        popw    %bp
        movw    %ax, 0(%bp)
        movw    %bx, 2(%bp)
        movw    %cx, 4(%bp)
        movw    %dx, 6(%bp)
        movw    %si, 8(%bp)
        movw    %di, 10(%bp)
        pushfw
        popw    12(%bp)
        popw    %es
        popw    %ds
        popal
        retl

# DOS's capital of the character in AL (INT 21h 6520h: DL in, DL out),
# returned in AL; the character itself where DOS refuses the call (carry
# set). Saves every 32-bit register as the calls above do, and puts the
# answer into the saved EAX (the first that PUSHAL pushes) before they
# come back.
        .globl  dos_upcase
dos_upcase:
        pushal
        movb    %al, %dl
        movw    $0x6520, %ax
        int     $0x21
        jc      1f
        movw    %sp, %bx            # tiny model: SS is the data segment
        movb    %dl, 28(%bx)
1:      popal
        retl

        .bss
        .balign 2
interrupt_stub:
        .skip   2
registers:
        .skip   14

        .section .note.GNU-stack, "", @progbits
