// A headless QEMU for the end-to-end tests, as the FreeDOS and the Linux
// console layers run it: one process in a folder of its own, killed at the
// latest when the test goes, and its monitor, through which a test reads
// the guest's memory (the VGA text buffer) and types keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QemuMachine {
public:
    // Starts args[0] with args in folder (its output in qemu.log there),
    // with a monitor on the socket monitor.sock, which args must name
    // ("-monitor unix:monitor.sock,server=on,wait=off"). Every wait ends
    // time_limit_seconds after the start.
    QemuMachine(const std::string& folder, const std::vector<std::string>& args,
                double time_limit_seconds);
    ~QemuMachine();
    QemuMachine(const QemuMachine&) = delete;
    QemuMachine& operator=(const QemuMachine&) = delete;

    // Sends a command line and returns the answer up to the next prompt;
    // "" once the machine has gone or the time is up.
    std::string monitor(const std::string& command);
    // length bytes of the guest's physical memory from address; fewer
    // (none) when they could not be read.
    std::string memory(std::uint32_t address, std::size_t length);
    // Types keys through the keyboard: "Enter", "Esc", "Up", "Down",
    // "Left", "Right", "Home", "End", "F1", " " or a single character.
    void type(const std::vector<std::string>& keys);
    // Waits until the machine has stopped by itself; false at the limit.
    bool finished();

    bool in_time() const;
    bool connected() const { return socket_ >= 0; }

private:
    std::string folder_;
    int pid_ = -1;
    int socket_ = -1;
    double deadline_ = 0;
};

// Seconds on a clock that only goes forward.
double qemu_clock();
