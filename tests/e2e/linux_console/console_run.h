// Runs the terminal programs on a real Linux console: a Debian kernel in a
// headless QEMU (TCG, 256 MiB), booted with nomodeset vga=normal so that
// the console is VGA text, which the test reads from B8000h through the
// monitor, as it types through the machine's keyboard.
//
// Each machine gets a temporary folder and an initramfs made there (cpio,
// gzip) of busybox, korven, zt, the menu fixtures, optionally the C.UTF-8
// locale, and a script that the init runs on /dev/tty1 as its controlling
// terminal, with TERM=linux and LANG=C.UTF-8 (which only takes where the
// locale is there). The script shows a few coloured lines, then runs the
// cases one after the other in the one boot: for case N it writes the
// prompt "case N> " (echo off), waits for a key, runs the case's command
// and writes "endN rc=CODE" where the cursor then is, so that the mark
// shows where the program left the cursor. After the last case it writes
// "all done" and powers the machine off at the next key. The folder goes with the machine, unless
// KEEP_CONSOLE_FOLDERS is set in the environment.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../dos_screen.h"
#include "../qemu_machine.h"

struct ConsoleRun {
    bool utf8_locale = false;            // /usr/lib/locale/C.utf8 in the initramfs
    std::vector<std::string> cases;      // shell commands, one a case
};

class LinuxConsole {
public:
    explicit LinuxConsole(const ConsoleRun& run);   // boots
    ~LinuxConsole();
    LinuxConsole(const LinuxConsole&) = delete;
    LinuxConsole& operator=(const LinuxConsole&) = delete;

    // The screen once case n (from 1) waits at its prompt; a key then
    // starts its command. Invalid at the time limit.
    DosScreen at_case(int n);
    // The screen once it shows the text (UTF-8) or the condition holds;
    // invalid at the limit, with that moment's screen on standard error.
    DosScreen wait_for(const std::string& text);
    DosScreen wait_until(const std::function<bool(const DosScreen&)>& done,
                         const std::string& what);
    // Keys as QemuMachine::type takes them.
    void type(const std::vector<std::string>& keys) { machine_->type(keys); }
    // Lets the script end after its last case, and waits until it has
    // powered the machine off; false at the limit.
    bool finished();
    // Seconds from the start of QEMU to the first case's prompt.
    double boot_seconds() const { return boot_seconds_; }

private:
    DosScreen screen();

    std::string folder_;
    std::unique_ptr<QemuMachine> machine_;
    double started_ = 0, boot_seconds_ = 0;
};

// Where case n's end mark stands (1-based row and column), 0 0 when
// the screen does not show it; its exit code, or -1.
struct EndMark {
    int row = 0, col = 0, code = -1;
};
EndMark end_mark(const DosScreen& s, int n);
