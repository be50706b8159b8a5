#include "tty.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include "console_screen.h"

namespace {

int tty_fd = -1;
termios saved_mode;
termios raw_settings;  // the mode tty_open set, taken again after a stop
int resize_pipe[2] = {-1, -1};

// Written from the signal handler: a fixed buffer, no allocation.
char restore_bytes[128];
std::size_t restore_length = 0;

// Every signal whose default action ends the process (SIGKILL and SIGSTOP
// cannot be caught).
const int fatal_signals[] = {
    SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,
    SIGABRT, SIGTRAP, SIGUSR1,   SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
    SIGXFSZ, SIGSYS,  SIGPIPE,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// The terminal is this program's to change only while its process group
// is the terminal's foreground one (not under timeout, not after bg): a
// background group that sets the mode is stopped instead (SIGTTOU).
bool owns_terminal() { return tty_fd >= 0 && tcgetpgrp(tty_fd) == getpgrp(); }

// The display and the mode as the terminal had them, the mode set when
// (TCSANOW, TCSADRAIN); only async-signal-safe calls, for the handlers.
void give_terminal_back(int when) {
    if (!owns_terminal()) return;
    write_all(tty_fd, restore_bytes, restore_length);
    console_screen_put_back();
    tcsetattr(tty_fd, when, &saved_mode);
}

// The terminal back, then the signal's own action (SA_RESETHAND has put
// it back), on return.
void on_fatal_signal(int sig) {
    int saved_errno = errno;
    give_terminal_back(TCSANOW);
    raise(sig);
    errno = saved_errno;
}

// What the handlers tell the key wait through the pipe.
constexpr char RESIZED = 1, CONTINUED = 2;

void note(char what) {
    ssize_t ignored = write(resize_pipe[1], &what, 1);
    (void)ignored;
}

// Only notes the resize; the key wait redraws.
void on_resize(int) {
    int saved_errno = errno;
    note(RESIZED);
    errno = saved_errno;
}

void on_stop(int sig);

void catch_stop() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_stop;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTSTP, &sa, nullptr);
}

// Stopped (SIGTSTP): the shell gets the terminal back as it was found;
// the stop itself is the signal's own action, after which the handler is
// put back for the next one.
void on_stop(int sig) {
    int saved_errno = errno;
    give_terminal_back(TCSADRAIN);
    signal(sig, SIG_DFL);
    sigset_t this_one;
    sigemptyset(&this_one);
    sigaddset(&this_one, sig);
    sigprocmask(SIG_UNBLOCK, &this_one, nullptr);
    raise(sig);  // stops here until SIGCONT
    catch_stop();
    // Going on, or never stopped: the system drops the stop of a process
    // group that no shell would continue. Either way the program goes on
    // with the terminal, which it takes again.
    if (owns_terminal()) {
        tcsetattr(tty_fd, TCSANOW, &raw_settings);
        note(CONTINUED);
    }
    errno = saved_errno;
}

// Going on after a stop (whoever stopped it): raw mode again, and the key
// wait shows the whole screen afresh.
void on_continue(int) {
    int saved_errno = errno;
    if (owns_terminal()) {
        tcsetattr(tty_fd, TCSANOW, &raw_settings);
        note(CONTINUED);
    }
    errno = saved_errno;
}

void install_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_fatal_signal;
    sa.sa_flags = SA_RESETHAND;
    // A signal ignored at the start stays ignored (nohup's SIGHUP, the
    // SIGINT of a command a shell started in the background).
    for (int sig : fatal_signals) {
        struct sigaction found;
        if (sigaction(sig, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }

    sa.sa_handler = on_resize;
    sa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &sa, nullptr);
    sa.sa_handler = on_continue;
    sigaction(SIGCONT, &sa, nullptr);
    catch_stop();
}

termios raw_mode(termios mode) {
    mode.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                           ICRNL | IXON | IXOFF);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    mode.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    mode.c_cflag |= CS8;
    mode.c_cc[VMIN] = 1;
    mode.c_cc[VTIME] = 0;
    return mode;
}

}  // namespace

void write_all(int fd, const char* bytes, std::size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        length -= static_cast<std::size_t>(n);
    }
}

bool tty_open() {
    int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    if (!isatty(fd) || tcgetattr(fd, &saved_mode) != 0 ||
        pipe2(resize_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        close(fd);
        return false;
    }
    tty_fd = fd;
    raw_settings = raw_mode(saved_mode);
    install_handlers();
    tcsetattr(tty_fd, TCSANOW, &raw_settings);
    tcflush(tty_fd, TCIFLUSH);
    return true;
}

void tty_close() {
    if (tty_fd < 0) return;
    // A stop and its SIGCONT in the middle would make the terminal raw
    // again after the mode is back: they wait until the end.
    sigset_t stop_signals, old;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGTSTP);
    sigaddset(&stop_signals, SIGCONT);
    sigprocmask(SIG_BLOCK, &stop_signals, &old);
    write_all(tty_fd, restore_bytes, restore_length);
    tcsetattr(tty_fd, TCSADRAIN, &saved_mode);
    close(tty_fd);
    tty_fd = -1;
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void tty_signal_keys(bool on) {
    if (tty_fd < 0) return;
    if (on)
        raw_settings.c_lflag |= ISIG;
    else
        raw_settings.c_lflag &= ~static_cast<tcflag_t>(ISIG);
    tcsetattr(tty_fd, TCSANOW, &raw_settings);
}

void tty_set_restore(const std::string& bytes) {
    // Blocked signals while the buffer changes, so the handler never sees
    // half of it.
    sigset_t all, old;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &old);
    restore_length = bytes.size() < sizeof restore_bytes ? bytes.size() : sizeof restore_bytes;
    std::memcpy(restore_bytes, bytes.data(), restore_length);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

void tty_write(const std::string& bytes) {
    if (tty_fd >= 0) write_all(tty_fd, bytes.data(), bytes.size());
}

bool tty_size(int* rows, int* cols) {
    winsize ws;
    if (tty_fd < 0 || ioctl(tty_fd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0)
        return false;
    *rows = ws.ws_row;
    *cols = ws.ws_col;
    return true;
}

int tty_console() {
    // The device behind /dev/tty: a virtual console is major 4, minors 1-63.
    unsigned device = 0;
    if (tty_fd < 0 || ioctl(tty_fd, TIOCGDEV, &device) != 0) return 0;
    dev_t d = device;
    return major(d) == 4 && minor(d) >= 1 && minor(d) <= 63 ? static_cast<int>(minor(d)) : 0;
}

namespace {

// Milliseconds of waits that a stop broke into: the program was stopped
// (most of) that time, which the running clock leaves out.
std::uint32_t stopped_ms = 0;

// What the handlers have noted since the last look: RESIZE, CONTINUED, or
// TIMEOUT for nothing.
TtyEvent read_notes() {
    char drain[64];
    bool any = false, continued = false;
    ssize_t got;
    while ((got = read(resize_pipe[0], drain, sizeof drain)) > 0) {
        any = true;
        for (ssize_t i = 0; i < got; ++i) continued = continued || drain[i] == CONTINUED;
    }
    if (!any) return TtyEvent::TIMEOUT;
    return continued ? TtyEvent::CONTINUED : TtyEvent::RESIZE;
}

TtyEvent tty_wait_once(int timeout_ms, char* byte) {
    pollfd fds[2] = {{tty_fd, POLLIN, 0}, {resize_pipe[0], POLLIN, 0}};
    int n = poll(fds, 2, timeout_ms);
    // A signal's handler (a stop's among them) broke in: its note, if any.
    if (n < 0) return read_notes();
    if (n == 0) return TtyEvent::TIMEOUT;
    if (fds[1].revents & POLLIN) return read_notes();
    if (fds[0].revents & POLLIN) {
        ssize_t got = read(tty_fd, byte, 1);
        if (got == 1) return TtyEvent::BYTE;
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return TtyEvent::TIMEOUT;
        return TtyEvent::HANGUP;
    }
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return TtyEvent::HANGUP;
    return TtyEvent::TIMEOUT;
}

}  // namespace

TtyEvent tty_wait(int timeout_ms, char* byte) {
    std::uint32_t began = tty_now_ms();
    TtyEvent e = tty_wait_once(timeout_ms, byte);
    if (e == TtyEvent::CONTINUED) stopped_ms += tty_now_ms() - began;
    return e;
}

std::uint32_t tty_now_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint32_t>(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

std::uint32_t tty_running_ms() { return tty_now_ms() - stopped_ms; }
