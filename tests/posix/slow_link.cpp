// slow_link MS GAP COMMAND [ARG]...: runs COMMAND on a terminal of its own
// that stands for a remote one: what the command writes goes out at once,
// what the terminal sends (keys, and its answers to queries) reaches the
// command MS milliseconds late, as over a slow network, and each byte at
// least GAP milliseconds after the one before, as over a slow line. Ends
// with the command's exit status. A resize of the terminal reaches the
// command at once. For the end-to-end tests of the terminal backend.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

long now_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

volatile std::sig_atomic_t resized = 0;
void on_resize(int) { resized = 1; }

struct Delayed {
    long due;
    char byte;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: slow_link MS GAP COMMAND [ARG]...\n");
        return 2;
    }
    long delay = std::atol(argv[1]), gap = std::atol(argv[2]);
    winsize ws{};
    ioctl(STDIN_FILENO, TIOCGWINSZ, &ws);
    termios outer;
    bool raw = tcgetattr(STDIN_FILENO, &outer) == 0;
    int master = -1;
    pid_t pid = forkpty(&master, nullptr, raw ? &outer : nullptr, &ws);
    if (pid < 0) return 2;
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    if (raw) {
        termios r = outer;
        cfmakeraw(&r);
        tcsetattr(STDIN_FILENO, TCSANOW, &r);
    }
    struct sigaction sa {};
    sa.sa_handler = on_resize;
    sigaction(SIGWINCH, &sa, nullptr);
    std::deque<Delayed> to_command;
    bool input_open = true;
    for (;;) {
        long wait = -1;
        if (!to_command.empty()) wait = to_command.front().due > now_ms() ? to_command.front().due - now_ms() : 0;
        pollfd fds[2] = {{master, POLLIN, 0}, {input_open ? STDIN_FILENO : -1, POLLIN, 0}};
        int n = poll(fds, 2, static_cast<int>(wait));
        if (resized) {
            resized = 0;
            if (ioctl(STDIN_FILENO, TIOCGWINSZ, &ws) == 0) ioctl(master, TIOCSWINSZ, &ws);
        }
        if (n < 0 && errno != EINTR) break;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char buf[4096];
            ssize_t got = read(master, buf, sizeof buf);
            if (got <= 0) break;  // the command has ended
            for (ssize_t done = 0; done < got;) {
                ssize_t w = write(STDOUT_FILENO, buf + done, static_cast<size_t>(got - done));
                if (w <= 0) break;
                done += w;
            }
        }
        if (fds[1].revents & POLLIN) {
            char buf[256];
            ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
            if (got <= 0) input_open = false;
            for (ssize_t i = 0; i < got; ++i) {
                long due = now_ms() + delay;
                if (!to_command.empty() && due < to_command.back().due + gap) due = to_command.back().due + gap;
                to_command.push_back({due, buf[i]});
            }
        }
        while (!to_command.empty() && to_command.front().due <= now_ms()) {
            if (write(master, &to_command.front().byte, 1) != 1) break;
            to_command.pop_front();
        }
    }
    if (raw) tcsetattr(STDIN_FILENO, TCSANOW, &outer);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
