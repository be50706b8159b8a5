; POWEROFF.COM: the end of a test's batch file. Writes what DOS still
; holds in its buffers to the disks (the test reads the files back from
; the floppy image), then stops the machine through QEMU's debug exit
; port (isa-debug-exit at port F4h).
        cpu     8086
        org     100h

        mov     ah, 0Dh                 ; disk reset: write the buffers
        int     21h
        mov     dx, 0F4h
        xor     al, al
        out     dx, al
        ret                             ; without the port, just end
