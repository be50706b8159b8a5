/*
 * Boots a DOS floppy in a QEMU child process and drives it over the monitor's Unix socket. The
 * constructor fills a copy of the boot image, forks QEMU and connects; from then on reading the
 * screen and typing are monitor commands, each finished before the next is sent. One deadline, set
 * just before the fork, covers the machine's whole life rather than a single wait. A socket_ of -1
 * means that the monitor is lost, and a pid_ of -1 that the child has been reaped. Files are read
 * back from the image on the host, so finished() has to come before file() and exit_code().
 */
#include "freedos_run.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>

#include "../dos_fixtures.h"

namespace fs = std::filesystem;

namespace {

constexpr double TIME_LIMIT_SECONDS = 60;
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(50);
constexpr auto KEY_INTERVAL = std::chrono::milliseconds(50);   // between two typed keys
// 25 rows of 80 cells, each a character byte and an attribute byte: 25 * 80 * 2 = 4000.
constexpr std::size_t SCREEN_BYTES = 4000;
// In the BIOS data area (0040:0000): the video mode, page 0's cursor
// (column, then row), the cursor's lines (end, then start), and the
// counter of HOLD.
constexpr std::size_t BIOS_MODE = 0x49, BIOS_CURSOR = 0x50, BIOS_SHAPE = 0x60;
// One byte at 0x400 + 0xF0 = 0x4F0, inside the 256 bytes that are dumped from 0x400, so a count
// can go up to 255.
constexpr std::size_t BIOS_HOLDS = 0xF0;

double now() {
    using namespace std::chrono;
    // The steady clock keeps the deadline in place when the system time is changed.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The text must not contain a single quote, which would end the quoting.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

void shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// The monitor's sendkey names of a key.
std::string qemu_key(const std::string& key) {
    static const std::map<std::string, std::string> named = {
        {"Enter", "ret"}, {"Esc", "esc"},     {"Up", "up"},     {"Down", "down"},
        {"Left", "left"}, {"Right", "right"}, {"Home", "home"}, {"End", "end"},
        {"F1", "f1"},     {" ", "spc"},
        {"%", "shift-5"}, {"&", "shift-7"}, {"!", "shift-1"}, {"<", "shift-comma"},
    };
    auto it = named.find(key);
    if (it != named.end()) return it->second;
    // An empty key throws here. Only the first character counts: "P" gives "shift-p", "p" stays
    // "p".
    char c = key.at(0);
    if (c >= 'A' && c <= 'Z') return std::string("shift-") + static_cast<char>(c - 'A' + 'a');
    return key.substr(0, 1);
}

// Copies the files of the run onto the floppy, making their folders.
void copy_files(const fs::path& folder, const FreeDosRun& run) {
    std::string image = quoted((folder / "a.img").string());
    std::string tools;
    for (const char* program : {PROBE_EXE, HOLD_COM, POWEROFF_COM, KORVEN_EXE, ZT_EXE})
        tools += " " + quoted(program);
    shell("mcopy -o -i " + image + tools + " ::");
    fs::create_directories(folder / "files");
    // Folders made so far: mmd fails on one that exists, and shell() would throw.
    std::set<std::string> made;
    int count = 0;
    for (const auto& [name, contents] : run.files) {
        std::string dos_name = name;
        // "MENUS\WORK.MNU" becomes "MENUS/WORK.MNU"; the loop below then takes the part before
        // each slash in turn, here "MENUS", so that a parent is made before its subfolder.
        for (char& c : dos_name) c = c == '\\' ? '/' : c;
        for (std::size_t slash = dos_name.find('/'); slash != std::string::npos;
             slash = dos_name.find('/', slash + 1)) {
            std::string dir = dos_name.substr(0, slash);
            if (made.insert(dir).second) shell("mmd -i " + image + " " + quoted("::" + dir));
        }
        // The host's copy is just numbered, so the folders of the DOS name are not needed here.
        fs::path host = folder / "files" / std::to_string(++count);
        write_file(host, contents);
        shell("mcopy -o -i " + image + " " + quoted(host.string()) + " " + quoted("::" + dos_name));
    }
}

}  // namespace

FreeDos::FreeDos(const FreeDosRun& run) {
    std::string pattern = (fs::temp_directory_path() / "freedos-test-XXXXXX").string();
    // mkdtemp puts the real name into pattern in place of the X's.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    fs::path folder = folder_;
    fs::copy_file(BOOT_IMAGE, folder / "a.img");
    // The copy can inherit a read-only mode, but mtools and QEMU both write to it.
    fs::permissions(folder / "a.img", fs::perms::owner_read | fs::perms::owner_write);

    FreeDosRun all = run;
    // Replaces an AUTOEXEC.BAT among the test's own files. The reference stays good while the
    // lines are added, as nothing else goes into the map.
    std::string& batch = all.files["AUTOEXEC.BAT"] = "@ECHO OFF\r\n";
    for (const auto& line : run.batch) batch += line + "\r\n";
    batch += "POWEROFF\r\n";
    copy_files(folder, all);

    // The image and the socket have relative names, which hold because the child changes to the
    // folder first. With wait=off the machine boots without waiting for the monitor's client.
    std::vector<std::string> args = {
        QEMU_BINARY, "-cpu", "486", "-m", "16", "-display", "none", "-nic", "none", "-boot", "a",
        "-drive", "file=a.img,if=floppy,index=0,format=raw",
        "-monitor", "unix:monitor.sock,server=on,wait=off",
        "-device", "isa-debug-exit,iobase=0xf4,iosize=0x04"};
    if (run.empty_drive_b) args.insert(args.end(), {"-drive", "if=floppy,index=1"});
    deadline_ = now() + TIME_LIMIT_SECONDS;
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);   // no machine outlives its test
        if (chdir(folder_.c_str()) != 0) _exit(127);
        std::freopen("qemu.log", "w", stdout);
        std::freopen("qemu.log", "a", stderr);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // _exit, not exit: the child must not run the exit handlers or flush the buffers it shares
        // with the test process.
        _exit(127);
    }

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = (folder / "monitor.sock").string();
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // QEMU creates the socket some time after the fork, so the first tries may fail; each takes a
    // new socket. If none succeeds, socket_ stays -1 and the waits report it instead of the
    // constructor throwing.
    while (in_time()) {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) break;
        close(socket_);
        socket_ = -1;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    if (socket_ >= 0) monitor("");   // the greeting, up to the first prompt
}

FreeDos::~FreeDos() {
    if (socket_ >= 0) close(socket_);
    if (pid_ > 0) {
        // Killed and reaped before the folder is removed, so that QEMU no longer writes there.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (std::getenv("KEEP_FREEDOS_FOLDERS") == nullptr) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

bool FreeDos::in_time() const { return now() < deadline_; }

// Sends a command line and reads the answer up to the next prompt.
std::string FreeDos::monitor(const std::string& command) {
    if (socket_ < 0) return "";
    if (!command.empty()) {
        std::string line = command + "\n";
        if (write(socket_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return "";
    }
    std::string answer;
    const std::string prompt = "(qemu) ";
    // An answer can arrive in several pieces, so it is complete only when its last seven
    // characters are the prompt.
    while (answer.size() < prompt.size() ||
           answer.compare(answer.size() - prompt.size(), prompt.size(), prompt) != 0) {
        pollfd p = {socket_, POLLIN, 0};
        int wait_ms = static_cast<int>((deadline_ - now()) * 1000);
        char buffer[4096];
        // Without time left poll is not called, since a negative timeout would make it wait
        // without end.
        ssize_t got = wait_ms > 0 && poll(&p, 1, wait_ms) > 0 ? read(socket_, buffer, sizeof buffer) : 0;
        // A timeout, an error or a closed connection gives up the monitor for good: a late answer
        // would otherwise be taken for that of the next command. Later calls return "" at once.
        if (got <= 0) {
            close(socket_);
            socket_ = -1;
            break;
        }
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

// The text buffer, then the mode, cursor and shape from the BIOS data area.
DosScreen FreeDos::screen() {
    // QEMU writes the dumps into its working folder, and monitor() returns at the prompt after
    // each, so they can be read then.
    monitor("pmemsave 0xb8000 4000 screen.bin");
    monitor("pmemsave 0x400 256 bios.bin");
    std::string cells = read_file(fs::path(folder_) / "screen.bin");
    std::string bios = read_file(fs::path(folder_) / "bios.bin");
    // With the monitor lost, the files may be left from an earlier call, so their sizes alone
    // prove nothing.
    if (socket_ < 0 || cells.size() != SCREEN_BYTES || bios.size() != 256) return {};
    DosScreen s;
    s.bytes.assign(cells.begin(), cells.end());
    // Appended as mode, cursor row, column, start line, end line: the BIOS keeps both pairs the
    // other way round.
    for (std::size_t at : {BIOS_MODE, BIOS_CURSOR + 1, BIOS_CURSOR, BIOS_SHAPE + 1, BIOS_SHAPE})
        s.bytes.push_back(static_cast<std::uint8_t>(bios[at]));
    s.bytes.push_back(255);   // the border is not in the BIOS data area
    return s;
}

// What the test waited for in vain, and the screen at that moment.
void FreeDos::report_time_limit(const std::string& what) {
    std::fprintf(stderr, "FreeDOS: time limit or no machine, waiting for %s; the screen:\n",
                 what.c_str());
    DosScreen s = screen();
    for (int row = 1; s.valid() && row <= 25; ++row) std::fprintf(stderr, "|%s|\n", s.text(row).c_str());
}

DosScreen FreeDos::wait_until(const std::function<bool(const DosScreen&)>& done,
                              const std::string& what) {
    while (in_time() && socket_ >= 0) {
        DosScreen s = screen();
        // An invalid screen does not end the wait; the next round reads again.
        if (s.valid() && done(s)) return s;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    report_time_limit(what);
    return {};
}

DosScreen FreeDos::wait_for(const std::string& text) {
    return wait_until([&](const DosScreen& s) { return s.shows(text); }, "\"" + text + "\"");
}

DosScreen FreeDos::at_hold(int count) {
    while (in_time() && socket_ >= 0) {
        monitor("pmemsave 0x400 256 bios.bin");
        std::string bios = read_file(fs::path(folder_) / "bios.bin");
        // The count must match exactly, so the HOLDs have to be taken in order, without skipping
        // one: each waits for the key sent here.
        if (bios.size() == 256 && static_cast<std::uint8_t>(bios[BIOS_HOLDS]) == count) {
            // Read before the key is typed, because the batch goes on and may change the screen
            // after it.
            DosScreen s = screen();
            type({" "});
            return s;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    report_time_limit("HOLD " + std::to_string(count));
    return {};
}

void FreeDos::type(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        monitor("sendkey " + qemu_key(key));
        std::this_thread::sleep_for(KEY_INTERVAL);
    }
}

bool FreeDos::finished() {
    while (pid_ > 0) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            // Keeps the destructor from killing a process number that the system may have given to
            // another process, and makes a second call return true at once.
            pid_ = -1;
            return true;
        }
        if (!in_time()) {
            report_time_limit("the end of the batch");
            return false;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

std::string FreeDos::file(const std::string& name) const {
    // The bytes come unconverted, with DOS's CR LF line ends. The error message for a missing file
    // is dropped, which leaves "".
    std::string command = "mtype -i " + quoted(folder_ + "/a.img") + " " + quoted("::" + name) +
                          " 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, got);
        pclose(pipe);
    }
    return text;
}

int FreeDos::exit_code(const std::string& name) const {
    std::string text = file(name);
    if (text.empty() || text[0] < '0' || text[0] > '9') return -1;
    // atoi stops at the blank that ECHO writes after the number.
    return std::atoi(text.c_str());
}

void add_exit_code_lines(std::vector<std::string>* batch, const std::string& file,
                         const std::string& tag) {
    // IF ERRORLEVEL n holds for n and every higher code, hence highest first. With code 3 and tag
    // R, the tests for 26 to 4 fail and the one for 3 jumps to R3, which writes 3 and goes to
    // REND. Code 0 passes them all and falls into the first ECHO; a code above 26 is written as
    // 26.
    for (int n = 26; n >= 1; --n)
        batch->push_back("IF ERRORLEVEL " + std::to_string(n) + " GOTO " + tag + std::to_string(n));
    for (int n = 0; n <= 26; ++n) {
        if (n > 0) batch->push_back(":" + tag + std::to_string(n));
        batch->push_back("ECHO " + std::to_string(n) + " >" + file);
        batch->push_back("GOTO " + tag + "END");
    }
    batch->push_back(":" + tag + "END");
}
