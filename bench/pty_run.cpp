#include "pty_run.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

double now_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

PtyRun pty_start(const std::vector<std::string>& argv, int rows, int cols) {
    PtyRun run;
    winsize ws{};
    ws.ws_row = static_cast<unsigned short>(rows);
    ws.ws_col = static_cast<unsigned short>(cols);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    run.started_ms = now_ms();
    run.pid = forkpty(&run.master, nullptr, nullptr, &ws);
    if (run.pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("COLORTERM");
        execvp(args[0], args.data());
        _exit(127);
    }
    return run;
}

namespace {
void note_modes(PtyRun& run, const std::string& bytes) {
    // The last cursor-key mode change in the burst counts.
    std::size_t set = bytes.rfind("\x1b[?1h"), reset = bytes.rfind("\x1b[?1l");
    if (set != std::string::npos && (reset == std::string::npos || set > reset)) run.app_cursor = true;
    if (reset != std::string::npos && (set == std::string::npos || reset > set)) run.app_cursor = false;
}

void write_all(int fd, const std::string& s) {
    std::size_t at = 0;
    while (at < s.size()) {
        ssize_t n = write(fd, s.data() + at, s.size() - at);
        if (n <= 0) return;
        at += static_cast<std::size_t>(n);
    }
}
}  // namespace

std::string pty_burst(PtyRun& run, int idle_ms, int limit_ms) {
    std::string got;
    double start = now_ms();
    for (;;) {
        double left = limit_ms - (now_ms() - start);
        if (left <= 0) break;
        pollfd p{run.master, POLLIN, 0};
        int wait = idle_ms < left ? idle_ms : static_cast<int>(left);
        if (poll(&p, 1, wait) <= 0) break;
        char buf[65536];
        ssize_t n = read(run.master, buf, sizeof buf);
        if (n <= 0) break;
        run.last_byte_ms = now_ms();
        std::string chunk(buf, static_cast<std::size_t>(n));
        got += chunk;
        if (chunk.find("\x1b[6n") != std::string::npos) write_all(run.master, "\x1b[1;1R");
    }
    note_modes(run, got);
    run.all += got;
    return got;
}

void pty_key(PtyRun& run, const std::string& key) {
    std::string csi = run.app_cursor ? "\x1bO" : "\x1b[";
    if (key == "down") write_all(run.master, csi + "B");
    else if (key == "up") write_all(run.master, csi + "A");
    else if (key == "enter") write_all(run.master, "\r");
    else write_all(run.master, key);
}

double pty_finish(PtyRun& run) {
    rusage ru{};
    int status = 0;
    // Drain the output while waiting, so the program never blocks on a
    // full terminal.
    double give_up = now_ms() + 5000;
    while (now_ms() < give_up) {
        if (wait4(run.pid, &status, WNOHANG, &ru) == run.pid) {
            pty_burst(run, 20, 500);  // what it wrote just before its end
            close(run.master);
            return ru.ru_utime.tv_sec * 1000.0 + ru.ru_utime.tv_usec / 1000.0 +
                   ru.ru_stime.tv_sec * 1000.0 + ru.ru_stime.tv_usec / 1000.0;
        }
        if (pty_burst(run, 10, 10).empty()) usleep(500);
    }
    kill(run.pid, SIGKILL);
    wait4(run.pid, &status, 0, &ru);
    close(run.master);
    return -1;
}
