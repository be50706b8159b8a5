// platform.h on a terminal: video memory and the BIOS cursor are the
// canvas (platform/common), the keyboard is the terminal's input, and the
// rest is POSIX.
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../common/answer_line.h"
#include "../common/unicode_file.h"
#include "../platform.h"
#include "terminal_session.h"
#include "tty.h"

// ---- Keyboard: the waits are common/session_platform.cpp's ----------------

// A poll does not wait, so it shows no frame: the next wait or the exit
// does (and korven's exit, leaving the alternate screen, needs none).
bool plat_console_ready() {
    if (console_read_pending()) return true;
    return session_await_key(0) || session_input_pending();
}

// ---- Process ---------------------------------------------------------------

const char* plat_getenv(const char* name) { return std::getenv(name); }

// The waits with a deadline sleep in plat_key_waiting: no nap here.
std::uint32_t plat_timer_ms() { return tty_running_ms(); }

// A pause reads the clock in a loop: show the frame, and sleep a little
// so the loop does not take the processor.
std::uint32_t plat_clock_ms() {
    static const std::uint32_t start = tty_now_ms();
    session_present();
    timespec nap = {0, 1000000};
    nanosleep(&nap, nullptr);
    return tty_now_ms() - start;
}
// An answer for sh: the text, or an assignment for eval.
void plat_write_answer(const char* variable, const char* text) {
    std::string line = variable == nullptr ? std::string(text) + "\n" : sh_assignment(variable, text);
    plat_write_stdout(line.data(), static_cast<std::uint16_t>(line.size()));
}

// ---- Files -----------------------------------------------------------------

// A regular file or a pipe is a file here (a pipe as `korven <(command)`
// names it): a folder or a device is taken as one that is not there.
// Opened without waiting, so that a FIFO without a writer does not hold
// the program up; reading one finds its end at once.
std::int16_t plat_file_open(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) || fd > 32767 ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return static_cast<std::int16_t>(fd);
}
namespace {
int stdin_copy = -1;
bool stdin_streams = false;   // reads give what has come, as it comes
}  // namespace

// A copy of standard input when it is a file or a pipe: the keys come
// from the terminal (/dev/tty) all the same.
std::int16_t plat_file_stdin(bool stream) {
    struct stat st;
    if (fstat(STDIN_FILENO, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode))) return -1;
    int fd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    if (fd < 0 || fd > 32767) {
        if (fd >= 0) close(fd);
        return -1;
    }
    stdin_copy = fd;
    stdin_streams = stream;
    return static_cast<std::int16_t>(fd);
}

namespace {

std::int16_t read_raw(std::int16_t handle, void* to, std::uint16_t bytes) {
    for (;;) {
        ssize_t n = read(handle, to, bytes);
        if (n >= 0) return static_cast<std::int16_t>(n);
        if (errno != EINTR) return -1;
    }
}

std::map<std::int16_t, UnicodeFile> file_texts;

// The code page of files that are not UTF-8 and name none: KORVEN_CODEPAGE's,
// else 437.
int fallback_codepage() {
    const char* named = std::getenv("KORVEN_CODEPAGE");
    return named != nullptr ? std::atoi(named) : 437;
}

}  // namespace

// A file's text reaches the program in UTF-8 (unicode_file.h), read whole
// at the first read; a stream from standard input comes as it comes.
std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    if (bytes > 32767) bytes = 32767;
    bool waits = handle == stdin_copy;
    if (waits) {
        session_present();
        tty_signal_keys(true);
    }
    std::int16_t n;
    if (waits && stdin_streams) {
        n = read_raw(handle, to, bytes);
    } else {
        auto found = file_texts.find(handle);
        if (found == file_texts.end()) {
            found = file_texts.emplace(handle, UnicodeFile()).first;
            unicode_file_load(found->second, read_raw, handle, fallback_codepage());
        }
        n = unicode_file_read(found->second, to, bytes);
    }
    if (waits) tty_signal_keys(false);
    return n;
}
std::int16_t plat_file_codepage(std::int16_t handle, std::int16_t codepage) {
    auto found = file_texts.find(handle);
    return found == file_texts.end() ? CODEPAGE_PASSED_OVER : unicode_file_codepage(found->second, codepage);
}
bool plat_file_codepages() { return true; }
void plat_file_close(std::int16_t handle) {
    if (handle == stdin_copy) stdin_copy = -1;
    file_texts.erase(handle);
    close(handle);
}
char plat_path_list_separator() { return ':'; }
char plat_dir_separator() { return '/'; }
bool plat_names_fold_case() { return false; }
