// Runs DOS programs on a real FreeDOS kernel and command shell, booted
// from a floppy in a headless QEMU, for the end-to-end tests.
//
// Each machine gets its own temporary folder with its own copy of the boot
// floppy. The programs under test, the test tools (PROBE, HOLD, POWEROFF,
// and KEYFEED of the DOSBox tests), the files the test gives and an
// AUTOEXEC.BAT made of the test's lines go onto the floppy with mtools;
// QEMU boots it without a display, with a monitor socket through which the
// test reads the screen (video memory and the cursor in the BIOS data
// area) and types keys. KEYFEED types what the monitor's keyboard cannot:
// characters from 128 on. A batch line HOLD
// tells the test that the batch has come that far and waits for a key, so
// that the test can read the screen between two programs; the batch ends
// with POWEROFF, which writes DOS's buffers to the disk and stops the
// machine. The test then reads back the files that the batch wrote. Every
// wait ends at the machine's time limit, and QEMU is killed at the latest
// when the machine goes. The folder goes with it, unless
// KEEP_FREEDOS_FOLDERS is set in the environment.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../dos_screen.h"
#include "../qemu_machine.h"

struct FreeDosRun {
    std::map<std::string, std::string> files;   // name in A:\ -> contents
    std::vector<std::string> batch;             // lines of AUTOEXEC.BAT
    bool empty_drive_b = false;                 // a second floppy drive, no disk in it
};

class FreeDos {
public:
    explicit FreeDos(const FreeDosRun& run);    // boots
    ~FreeDos();
    FreeDos(const FreeDos&) = delete;
    FreeDos& operator=(const FreeDos&) = delete;

    // The screen once it shows the text (UTF-8) or the condition holds; an
    // invalid screen when the time limit comes first, and the screen of
    // that moment on standard error.
    DosScreen wait_for(const std::string& text);
    DosScreen wait_until(const std::function<bool(const DosScreen&)>& done,
                         const std::string& what);
    // The screen while the batch waits at its count-th HOLD (from 1); then
    // a key lets the batch go on.
    DosScreen at_hold(int count);
    // Types keys through the keyboard: "Enter", "Esc", "Up", "Down",
    // "Left", "Right", "Home", "End", "F1" or a single character.
    void type(const std::vector<std::string>& keys);
    // Waits until the batch has stopped the machine; false at the limit.
    bool finished();

    // A file the batch wrote, read back from the floppy once the machine
    // has stopped; "" when it is not there.
    std::string file(const std::string& name) const;
    // The number the batch wrote into the file, or -1.
    int exit_code(const std::string& name) const;

private:
    DosScreen screen();
    bool in_time() const;
    void report_time_limit(const std::string& what);

    std::string folder_;
    std::unique_ptr<QemuMachine> machine_;
};

// Adds batch lines that write the exit code of the program before them (0
// to 26) into the file, through IF ERRORLEVEL n GOTO (highest first): the
// command shell keeps the code to itself, so no program run after it could
// read it. tag (a letter or two) keeps the labels of several such blocks
// in one batch apart.
void add_exit_code_lines(std::vector<std::string>* batch, const std::string& file,
                         const std::string& tag);
