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
        calll   dos_main            # never returns

too_old:
        movw    $old_cpu_message, %dx
        movb    $0x09, %ah          # write a $-terminated string
        int     $0x21
        movw    $0x4C01, %ax        # end with exit code 1
        int     $0x21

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

        .section .note.GNU-stack, "", @progbits
