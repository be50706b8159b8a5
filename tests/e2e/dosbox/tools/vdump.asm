; VDUMP.COM: writes the text screen to standard output: the 4000 bytes of
; the text buffer (B000h in mode 7, else B800h), then six bytes: the video
; mode, the cursor's row and column (from 0) and its start and end lines on
; page 0, and the border colour (FFh where the adapter cannot report it).
; VDUMP S writes the snapshot that KEYFEED took instead.
        cpu     8086
        org     100h

BIOS_DATA       equ     40h
SNAPSHOT_VECTOR equ     61h
DUMP_BYTES      equ     4006

start:  mov     si, 81h
.scan:  lodsb
        cmp     al, 0Dh
        je      live
        and     al, 0DFh
        cmp     al, 'S'
        jne     .scan

        mov     ax, 3500h + SNAPSHOT_VECTOR
        int     21h                     ; ES:BX = KEYFEED's snapshot
        mov     ax, es
        or      ax, ax
        jz      fail
        push    ds
        mov     ds, ax
        mov     dx, bx
        call    write_dump
        pop     ds
        jmp     finish

live:   mov     ax, BIOS_DATA
        mov     es, ax
        mov     al, [es:49h]            ; video mode
        mov     [info], al
        mov     ax, [es:50h]            ; page 0 cursor: column, row
        mov     [info + 1], ah
        mov     [info + 2], al
        mov     ax, [es:60h]            ; cursor shape: end, start
        mov     [info + 3], ah
        mov     [info + 4], al
        mov     ax, 1008h               ; read the overscan (border) register
        mov     bh, 0FFh                ; stays FFh without an EGA or VGA
        int     10h
        mov     [info + 5], bh
        mov     ax, 0B800h
        cmp     byte [info], 7
        jne     .copy
        mov     ax, 0B000h
.copy:  push    ds
        mov     ds, ax
        xor     si, si
        push    cs
        pop     es
        mov     di, screen
        mov     cx, 2000
        cld
        rep     movsw
        pop     ds
        mov     dx, screen
        call    write_dump

finish: mov     ax, 4C00h
        int     21h
fail:   mov     ax, 4C01h
        int     21h

; Writes DUMP_BYTES from DS:DX to standard output.
write_dump:
        mov     ah, 40h
        mov     bx, 1
        mov     cx, DUMP_BYTES
        int     21h
        ret

screen: times 4000 db 0
info:   times 6 db 0
