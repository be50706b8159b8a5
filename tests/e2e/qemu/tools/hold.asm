; HOLD.COM: tells the test that the batch file has come this far, by
; counting up the byte at 0040:00F0 (the BIOS data area's room for
; programs to talk to each other, which the test reads through QEMU's
; monitor), and waits for a key from the test. It changes nothing on the
; screen, so the test can read there what the program before it left.
        cpu     8086
        org     100h

        mov     ax, 40h
        mov     es, ax
        inc     byte [es:0F0h]
        xor     ah, ah                  ; wait for a key and take it
        int     16h
        ret
