// Runs DOS programs in a headless DOSBox for the end-to-end tests.
//
// Each run gets its own temporary folder, mounted as C:, holding the DOS
// programs under test, the test tools (KEYFEED, VDUMP, ERRLVL, CLOBBER), the files
// the test gives and a batch file RUN.BAT made of the test's lines. DOSBox
// starts with a generated configuration (no window, no sound, cycles=max),
// runs the batch and quits; a hard time limit stops a run that hangs. The
// test then reads back the files that the batch wrote. The folder goes
// when the result does, unless KEEP_DOSBOX_FOLDERS is set in the
// environment.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../dos_screen.h"

struct DosRun {
    std::string machine = "svga_s3";            // or cga, hercules
    std::map<std::string, std::string> files;   // name in C:\ -> contents
    std::vector<std::string> batch;             // lines of RUN.BAT
};

struct DosResult {
    bool finished = false;                      // DOSBox ended in time
    std::string folder;                         // what C: was
    std::shared_ptr<void> cleanup;              // removes the run's folder
    std::string file(const std::string& name) const;   // "" when missing
    DosScreen screen(const std::string& name) const;
    // The exit code that ERRLVL wrote into the file, or -1.
    int exit_code(const std::string& name) const;
};

DosResult run_in_dosbox(const DosRun& run);
// The same on the default machine: RUN.BAT of the batch lines, with the
// files in C:\.
DosResult run_batch(const std::vector<std::string>& batch,
                    const std::map<std::string, std::string>& files = {});

// The KEYFEED line that types the keys, ticks timer ticks apart. Keys are
// named: "Enter", "Esc", "Up", "Down", "Left", "Right", "Home", "End",
// "F1", "S" (a screen snapshot, not a key), or a single character.
std::string keys_line(const std::vector<std::string>& keys, int ticks = 3);
