#include "console_screen.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A vcsa device holds the rows, the columns, the cursor's column and row
// (a byte each), then every cell as its glyph and attribute bytes.
constexpr int HEADER_BYTES = 4;
constexpr int MAX_SIDE = 255;  // the most a header byte tells
constexpr unsigned CELL_BYTES = 2;

int device = -1;
unsigned char saved[HEADER_BYTES + MAX_SIDE * MAX_SIDE * CELL_BYTES];
unsigned saved_bytes = 0;  // the cells, after the header
volatile std::sig_atomic_t armed = 0;

// Reads or writes all bytes at offset; only async-signal-safe calls.
bool transfer(bool writing, unsigned char* bytes, unsigned length, off_t offset) {
    if (lseek(device, offset, SEEK_SET) != offset) return false;
    while (length > 0) {
        ssize_t n = writing ? write(device, bytes, length) : read(device, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        length -= static_cast<unsigned>(n);
    }
    return true;
}

// The console has the size it had when saved: a resize in between would
// put the cells in the wrong places.
bool same_size() {
    unsigned char header[HEADER_BYTES];
    return transfer(false, header, HEADER_BYTES, 0) && header[0] == saved[0] &&
           header[1] == saved[1];
}

}  // namespace

bool console_screen_save(int console, int rows, int cols) {
    if (console < 1 || console > 63 || rows > MAX_SIDE || cols > MAX_SIDE) return false;
    char path[32];
    std::snprintf(path, sizeof path, "/dev/vcsa%d", console);
    if (device < 0) device = open(path, O_RDWR | O_CLOEXEC);
    if (device < 0) return false;
    armed = 0;
    saved_bytes = static_cast<unsigned>(rows * cols) * CELL_BYTES;
    if (!transfer(false, saved, HEADER_BYTES, 0) || saved[0] != rows || saved[1] != cols ||
        !transfer(false, saved + HEADER_BYTES, saved_bytes, HEADER_BYTES))
        return false;
    armed = 1;
    return true;
}

bool console_screen_saved() { return armed && same_size(); }

void console_screen_cursor(int* row, int* col) {
    *row = saved[3];
    *col = saved[2];
}

void console_screen_put_back() {
    if (armed && same_size()) transfer(true, saved + HEADER_BYTES, saved_bytes, HEADER_BYTES);
}

void console_screen_release() { armed = 0; }
