; CLOBBER.COM: stays resident and makes the BIOS video and keyboard calls
; and the DOS calls (INT 10h, 16h, 21h) return with the high halves of the
; 32-bit registers changed, as some DOS kernels and BIOSes do: they keep
; only the 16-bit registers that the interfaces name. The low halves and
; the flags come back as the real handler left them.
        cpu     386
        org     100h

start:  jmp     install

old_10: dd      0
old_16: dd      0
old_21: dd      0


%macro HOOK 1
hook_%1:
        pushf
        call    far [cs:old_%1]
        push    bp                      ; hand the handler's flags back
        mov     bp, sp
        pushf
        pop     word [bp + 6]           ; [bp+2] IP, [bp+4] CS, [bp+6] flags
        pop     bp
        pushf
        ror     eax, 16
        mov     ax, 0DEADh
        ror     eax, 16
        ror     ebx, 16
        mov     bx, 0DEADh
        ror     ebx, 16
        ror     ecx, 16
        mov     cx, 0DEADh
        ror     ecx, 16
        ror     edx, 16
        mov     dx, 0DEADh
        ror     edx, 16
        ror     esi, 16
        mov     si, 0DEADh
        ror     esi, 16
        ror     edi, 16
        mov     di, 0DEADh
        ror     edi, 16
        ror     ebp, 16
        mov     bp, 0DEADh
        ror     ebp, 16
        popf
        iret
%endmacro

        HOOK    10
        HOOK    16
        HOOK    21

resident_end:

%macro INSTALL 1
        mov     ax, 3500h + %1h
        int     21h
        mov     [old_%1], bx
        mov     [old_%1 + 2], es
        mov     ax, 2500h + %1h
        mov     dx, hook_%1
        int     21h
%endmacro

install:
        INSTALL 10
        INSTALL 16
        INSTALL 21
        mov     dx, (resident_end - start + 100h + 15) / 16
        mov     ax, 3100h
        int     21h
