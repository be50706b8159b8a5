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

// A dump written by VDUMP: the 80 x 25 text buffer, the video mode, the
// cursor and the border colour.
struct DosScreen {
    std::vector<std::uint8_t> bytes;  // 4006 when VDUMP ran

    bool valid() const { return bytes.size() == 4006; }
    // Characters of row (1-25) from left to right (1-80) as UTF-8 glyphs.
    std::string text(int row, int left = 1, int right = 80) const;
    // Attributes as two hex digits a cell, blank-separated.
    std::string attrs(int row, int left = 1, int right = 80) const;
    std::uint8_t character(int row, int col) const;
    std::uint8_t attr(int row, int col) const;
    // The 4000 bytes of the text buffer.
    std::vector<std::uint8_t> cells() const;
    int mode() const { return bytes[4000]; }
    int cursor_row() const { return bytes[4001] + 1; }  // 1-based
    int cursor_col() const { return bytes[4002] + 1; }
    int cursor_start() const { return bytes[4003]; }
    int cursor_end() const { return bytes[4004]; }
    int border() const { return bytes[4005]; }          // 255: not known
};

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

// The KEYFEED line that types the keys, ticks timer ticks apart. Keys are
// named: "Enter", "Esc", "Up", "Down", "Left", "Right", "Home", "End",
// "F1", "S" (a screen snapshot, not a key), or a single character.
std::string keys_line(const std::vector<std::string>& keys, int ticks = 3);
