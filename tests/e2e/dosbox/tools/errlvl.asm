; ERRLVL.COM: writes the exit code of the program that ended last, as DOS
; keeps it (INT 21h function 4Dh), in decimal on standard output.
        cpu     8086
        org     100h

        mov     ah, 4Dh
        int     21h                     ; AL = exit code
        mov     di, text + 3
        mov     bl, 10
.digit: xor     ah, ah
        div     bl                      ; AL = rest, AH = digit
        add     ah, '0'
        dec     di
        mov     [di], ah
        or      al, al
        jnz     .digit
        mov     dx, di
        mov     cx, text + 5
        sub     cx, di
        mov     ah, 40h
        mov     bx, 1
        int     21h
        mov     ax, 4C00h
        int     21h

text:   db      '   ', 0Dh, 0Ah
