; KEYFEED.COM: stays resident and types keys into the BIOS keyboard buffer
; from the timer tick, one key each time the buffer has stayed empty for a
; set number of ticks. Keys therefore arrive while a program waits for one,
; after its start-up has dropped whatever was typed ahead. The token S
; copies the screen (text buffer, mode, cursor) into a resident snapshot
; instead, which VDUMP S writes out after the program has ended.
;
;   KEYFEED ticks token ...     token: a key as hex scan * 256 + character
;                               (1C0D is Enter), or S for a snapshot
        cpu     8086
        org     100h

SNAPSHOT        equ     0FFFFh
MAX_TOKENS      equ     64
BIOS_DATA       equ     40h
KBD_HEAD        equ     1Ah
KBD_TAIL        equ     1Ch
KBD_START       equ     80h
KBD_END         equ     82h
VIDEO_MODE      equ     49h
CURSOR_POS      equ     50h             ; page 0: column, then row
CURSOR_SHAPE    equ     60h             ; end line, then start line
SNAPSHOT_VECTOR equ     61h             ; tells VDUMP where the snapshot is

start:  jmp     install

old_tick:       dd      0
ticks:          db      4
ticks_left:     db      4
next_token:     dw      0
token_count:    dw      0
tokens:         times MAX_TOKENS dw 0
snapshot:       times 4000 db 0         ; the text buffer
snap_info:      times 6 db 0FFh         ; mode, row, col, start, end, border

; INT 1Ch, 18.2 times a second.
tick:   pushf
        call    far [cs:old_tick]
        push    ax
        push    bx
        push    cx
        push    si
        push    di
        push    ds
        push    es
        push    cs
        pop     ds
        mov     ax, BIOS_DATA
        mov     es, ax
        mov     ax, [es:KBD_HEAD]
        cmp     ax, [es:KBD_TAIL]
        je      .empty
        mov     al, [ticks]             ; a key still waits: count again
        mov     [ticks_left], al
        jmp     .done
.empty: dec     byte [ticks_left]
        jnz     .done
        mov     al, [ticks]
        mov     [ticks_left], al
        mov     bx, [next_token]
        cmp     bx, [token_count]
        jae     .done
        inc     word [next_token]
        shl     bx, 1
        mov     ax, [tokens + bx]
        cmp     ax, SNAPSHOT
        je      .snap
        mov     di, [es:KBD_TAIL]       ; the buffer is empty, so there is room
        mov     bx, di
        add     bx, 2
        cmp     bx, [es:KBD_END]
        jb      .store
        mov     bx, [es:KBD_START]
.store: mov     [es:di], ax
        mov     [es:KBD_TAIL], bx
        jmp     .done
.snap:  call    take_snapshot
.done:  pop     es
        pop     ds
        pop     di
        pop     si
        pop     cx
        pop     bx
        pop     ax
        iret

; DS = our segment, ES = the BIOS data segment.
take_snapshot:
        mov     al, [es:VIDEO_MODE]
        mov     [snap_info], al
        mov     ax, [es:CURSOR_POS]
        mov     [snap_info + 1], ah
        mov     [snap_info + 2], al
        mov     ax, [es:CURSOR_SHAPE]
        mov     [snap_info + 3], ah
        mov     [snap_info + 4], al
        mov     ax, 0B800h
        cmp     byte [snap_info], 7
        jne     .copy
        mov     ax, 0B000h
.copy:  push    ds
        push    cs
        pop     es
        mov     ds, ax
        xor     si, si
        mov     di, snapshot
        mov     cx, 2000
        cld
        rep     movsw
        pop     ds
        ret

resident_end:

install:
        mov     si, 81h
        call    skip_blanks
        call    read_decimal
        or      al, al
        jnz     .have_ticks
        mov     al, 1
.have_ticks:
        mov     [ticks], al
        mov     [ticks_left], al
        mov     di, tokens
.token: call    skip_blanks
        cmp     byte [si], 0Dh
        je      .parsed
        cmp     word [token_count], MAX_TOKENS
        jae     .parsed
        mov     al, [si]
        and     al, 0DFh
        cmp     al, 'S'
        jne     .key
        inc     si
        mov     ax, SNAPSHOT
        jmp     .keep
.key:   mov     bx, si
        call    read_hex
        cmp     si, bx
        jne     .keep
        inc     si                      ; not a token: skip the character
        jmp     .token
.keep:  mov     [di], ax
        add     di, 2
        inc     word [token_count]
        jmp     .token
.parsed:
        mov     ax, 351Ch               ; the old tick handler, to chain to
        int     21h
        mov     [old_tick], bx
        mov     [old_tick + 2], es
        mov     ax, 251Ch
        mov     dx, tick
        int     21h
        mov     ax, 2500h + SNAPSHOT_VECTOR
        mov     dx, snapshot
        int     21h
        mov     dx, (resident_end - start + 100h + 15) / 16
        mov     ax, 3100h               ; stay resident, exit code 0
        int     21h

skip_blanks:
        cmp     byte [si], ' '
        je      .skip
        cmp     byte [si], 9
        jne     .end
.skip:  inc     si
        jmp     skip_blanks
.end:   ret

; Reads decimal digits at SI into AL.
read_decimal:
        xor     ax, ax
.digit: mov     bl, [si]
        sub     bl, '0'
        cmp     bl, 9
        ja      .end
        mov     bh, 10
        mul     bh
        add     al, bl
        inc     si
        jmp     .digit
.end:   ret

; Reads hex digits at SI into AX; SI stays where it is without one.
read_hex:
        push    bx
        xor     dx, dx
.digit: mov     bl, [si]
        cmp     bl, '0'
        jb      .end
        cmp     bl, '9'
        jbe     .number
        and     bl, 0DFh
        cmp     bl, 'A'
        jb      .end
        cmp     bl, 'F'
        ja      .end
        sub     bl, 'A' - 10 - '0'
.number:
        sub     bl, '0'
        mov     cl, 4
        shl     dx, cl
        or      dl, bl
        inc     si
        jmp     .digit
.end:   mov     ax, dx
        pop     bx
        ret
