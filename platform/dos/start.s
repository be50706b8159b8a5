# Start-up of the DOS programs. DOS enters at CS:0100h with CS = DS = ES =
# SS = the PSP's segment (the MZ header in dos.ld asks for that). The first
# instructions run on any 8086, so that an older processor gets a message
# instead of a crash; the rest may use 386 instructions, as the compiled
# code does throughout.
        .code16
        .section .text.start, "ax"
        .globl _start
_start:
        cld
        pushf                       # the flags as DOS gave them
        pushf
        popw    %ax
        andw    $0x0FFF, %ax        # try to clear bits 12-15
        pushw   %ax
        popf
        pushf
        popw    %ax
        andw    $0xF000, %ax
        cmpw    $0xF000, %ax        # 8086 to 80186: they stay set
        je      too_old
        movw    $0x7000, %ax        # try to set bits 12-14
        pushw   %ax
        popf
        pushf
        popw    %ax
        testw   $0x7000, %ax        # 80286 in real mode: they stay clear
        jz      too_old
        popf

        # 386 or later from here on. The compiled code addresses the stack
        # through ESP, so its high half must be zero.
        movl    $__stack_top, %esp
        xorl    %ebp, %ebp
        movw    $__bss_start, %di   # DOS does not clear memory past the image
        movw    $__bss_end, %cx
        subw    %di, %cx
        xorb    %al, %al
        rep stosb

        # Standard input from NUL, a file or a serial line is not where the
        # user types, and the console status and reads through DOS end at
        # once or never on it (NUL is always ready and gives nothing). So
        # unless it is the console's input, handle 0 becomes the console
        # for the program's life, and keys come from the keyboard as when
        # nothing is redirected. The shell's own handles stay as they are.
        movw    $0x4400, %ax        # the device information of handle 0:
        xorw    %bx, %bx            # bit 7 a character device, bit 0 the
        xorw    %dx, %dx            # console's input (DX stays 0 when the
        int     $0x21               # handle is closed)
        notw    %dx
        testb   $0x81, %dl
        jz      1f
        movb    $0x45, %ah          # a copy of handle 0 (BX), through which
        int     $0x21               # the program can still read standard
        jc      2f                  # input as it was given
        movw    %ax, dos_stdin_copy
2:
        movw    $0x3D00, %ax        # open CON for reading
        movw    $console_name, %dx
        int     $0x21
        jc      1f
        xchgw   %ax, %bx
        xorw    %cx, %cx
        movb    $0x46, %ah          # make handle 0 (CX) a copy of BX's
        int     $0x21
        movb    $0x3E, %ah          # and close BX's
        int     $0x21
1:
        movw    $0x2524, %ax        # vector 24h, critical errors: Fail
        movw    $dos_critical_entry, %dx
        int     $0x21
        calll   dos_main            # never returns

too_old:
        movw    $old_cpu_message, %dx
        movb    $0x09, %ah          # write a $-terminated string
        int     $0x21
        movw    $0x4C01, %ax        # end with exit code 1
        int     $0x21

console_name:
        .asciz  "CON"

old_cpu_message:
        .ascii  "This program needs a 386 or later processor.\r\n$"

# The Ctrl-Break handler that DOS calls through vector 23h. It may come
# while any of the program's code runs, so it saves every register, loads
# the program's own segment into DS and ES, calls the handler that the
# program registered, clears the carry flag in the flags that the
# interrupt pushed and returns with IRET: DOS then carries on.
        .globl dos_break_entry
dos_break_entry:
        pushal
        pushw   %ds
        pushw   %es
        pushw   %cs                 # tiny model: CS is the data segment too
        popw    %ds
        pushw   %cs
        popw    %es
        cld
        calll   *dos_break_target
        popw    %es
        popw    %ds
        popal
        pushw   %bp
        movw    %sp, %bp
        andw    $0xFFFE, 6(%bp)     # [bp+2] IP, [bp+4] CS, [bp+6] flags
        popw    %bp
        iret

# The critical-error handler that DOS calls through vector 24h when a
# drive is not ready or a disk cannot be read: it answers Fail (AL = 3),
# so the DOS call returns an error to the program instead of asking the
# user to abort, retry or ignore. DOS takes the old vector back from the
# PSP when the program ends.
dos_critical_entry:
        movb    $3, %al
        iret

        .section .note.GNU-stack, "", @progbits
