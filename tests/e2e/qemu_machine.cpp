/*
 * Forks a QEMU process and drives it through its monitor, a Unix socket in the machine's folder.
 * The constructor starts the child, retries the connection until the socket answers and reads the
 * greeting; after that each command is one write followed by a read up to the next prompt. Memory
 * dumps and typed keys are built on that exchange. One deadline, set at construction, bounds the
 * waits, and socket_ and pid_ turn to -1 once the connection or the process is gone.
 */
#include "qemu_machine.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

namespace {

constexpr auto POLL_INTERVAL = std::chrono::milliseconds(50);
constexpr auto KEY_INTERVAL = std::chrono::milliseconds(50);   // between two typed keys

// The monitor's sendkey names of a key.
std::string qemu_key(const std::string& key) {
    static const std::map<std::string, std::string> named = {
        {"Enter", "ret"}, {"Esc", "esc"},     {"Up", "up"},     {"Down", "down"},
        {"Left", "left"}, {"Right", "right"}, {"Home", "home"}, {"End", "end"},
        {"F1", "f1"},     {" ", "spc"},
    };
    auto it = named.find(key);
    if (it != named.end()) return it->second;
    char c = key.at(0);
    // An upper-case letter is its lower-case key with shift held: "Y" becomes "shift-y".
    if (c >= 'A' && c <= 'Z') return std::string("shift-") + static_cast<char>(c - 'A' + 'a');
    return key.substr(0, 1);
}

}  // namespace

double qemu_clock() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QemuMachine::QemuMachine(const std::string& folder, const std::vector<std::string>& args,
                         double time_limit_seconds)
    : folder_(folder), deadline_(qemu_clock() + time_limit_seconds) {
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);   // no machine outlives its test
        // Comes before the log is opened and QEMU starts, so that relative names such as qemu.log
        // land in the folder. The child leaves by _exit, which skips the exit handlers and stdio
        // buffers copied from the test.
        if (chdir(folder_.c_str()) != 0) _exit(127);
        std::freopen("qemu.log", "w", stdout);
        // Appends, since a second "w" would empty the log just opened for stdout.
        std::freopen("qemu.log", "a", stderr);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = folder_ + "/monitor.sock";
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // The socket exists only once QEMU has created it, so early attempts fail; each retry takes a
    // fresh socket.
    while (in_time()) {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
        close(socket_);
        socket_ = -1;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    // Left unread, the greeting's prompt would end the first command's answer, and each later
    // answer would come one command late.
    if (socket_ >= 0) monitor("");   // the greeting, up to the first prompt
}

QemuMachine::~QemuMachine() {
    if (socket_ >= 0) close(socket_);
    if (pid_ > 0) {
        // Reached only while the child has not been reaped, as finished() clears pid_; a reaped
        // number may belong to another process.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool QemuMachine::in_time() const { return qemu_clock() < deadline_; }

std::string QemuMachine::monitor(const std::string& command) {
    if (socket_ < 0) return "";
    if (!command.empty()) {
        std::string line = command + "\n";
        // A machine that has just gone must not end the test (SIGPIPE).
        if (send(socket_, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size()))
            return "";
    }
    std::string answer;
    const std::string prompt = "(qemu) ";
    // A read may stop in the middle of the prompt, so the end of the whole answer is compared, not
    // the last piece.
    while (answer.size() < prompt.size() ||
           answer.compare(answer.size() - prompt.size(), prompt.size(), prompt) != 0) {
        pollfd p = {socket_, POLLIN, 0};
        int wait_ms = static_cast<int>((deadline_ - qemu_clock()) * 1000);
        char buffer[4096];
        ssize_t got = wait_ms > 0 && poll(&p, 1, wait_ms) > 0 ? read(socket_, buffer, sizeof buffer) : 0;
        // Timeout, end of stream and error end alike: later calls return "" at once, while the
        // text received so far is still returned.
        if (got <= 0) {
            close(socket_);
            socket_ = -1;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

std::string QemuMachine::memory(std::uint32_t address, std::size_t length) {
    // The monitor takes the file name relative to QEMU's folder (a leading
    // slash would read as a division).
    std::remove((folder_ + "/memory.bin").c_str());
    // Returns at the prompt, when the dump has been written; with the old file removed first, a
    // failed command gives no bytes instead of stale ones.
    monitor("pmemsave " + std::to_string(address) + " " + std::to_string(length) + " memory.bin");
    std::ifstream in(folder_ + "/memory.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void QemuMachine::type(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        monitor("sendkey " + qemu_key(key));
        std::this_thread::sleep_for(KEY_INTERVAL);
    }
}

bool QemuMachine::finished() {
    while (pid_ > 0) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        // Checked after waitpid, so a machine that has already stopped counts as finished even
        // past the deadline.
        if (!in_time()) return false;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}
