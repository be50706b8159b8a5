/*
 * Boots a Linux kernel in QEMU with an initramfs built for one test, whose script runs the test's
 * commands in turn on the text console, and reads the screen out of the machine's memory. The
 * constructor builds the image and starts the machine; at_case() waits for a prompt and presses
 * the key that lets that case run. Cases are therefore taken in order from 1, with finished()
 * last, as each of these calls releases one blocking read in the script. Waits poll until their
 * condition holds, and return an empty screen when time runs out or the machine is gone.
 */
#include "console_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "../dos_fixtures.h"

namespace fs = std::filesystem;

namespace {

constexpr double TIME_LIMIT_SECONDS = 120;
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(50);
constexpr std::uint32_t VGA_TEXT = 0xB8000;
// 80 columns by 25 rows, a character and an attribute byte per cell: 80 * 25 * 2 = 4000.
constexpr std::size_t SCREEN_BYTES = 4000;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

void shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

// The lines the script shows before the first case: text in colours, in
// bright, on a background, which korven's exit has to give back.
const char* const EARLIER_LINES =
    "printf '\\033[31mred\\033[0m and \\033[1;44mbold on blue\\033[0m\\n'\n"
    "printf '\\033[30;47mblack on white\\033[0m, a plain line\\n'\n";

std::string case_script(const ConsoleRun& run) {
    std::string s = "export TERM=linux LANG=C.UTF-8\n"
                    "stty -echo -icanon\n";
    s += EARLIER_LINES;
    for (std::size_t i = 0; i < run.cases.size(); ++i) {
        std::string n = std::to_string(i + 1);
        s += "printf '\\ncase " + n + "> '; read -n 1 key\n";
        s += run.cases[i] + "\n";
        // Must directly follow the case, or $? would be another command's status. No line feed
        // comes first, so the mark stands where the program left the cursor, which end_mark()
        // reports.
        s += "printf 'end" + n + " rc=%d' $?\n";
    }
    // The last screen stays until the test has read it.
    return s + "printf '\\nall done'; read -n 1 key\n";
}

// The initramfs: the tools, the programs, the fixtures and the scripts.
void make_initramfs(const fs::path& folder, const ConsoleRun& run) {
    fs::path root = folder / "root";
    for (const char* dir : {"bin", "dev", "proc", "m", "usr/lib/locale"})
        fs::create_directories(root / dir);
    fs::copy_file(BUSYBOX, root / "bin/busybox");
    fs::copy_file(KORVEN, root / "bin/korven");
    fs::copy_file(ZT, root / "bin/zt");
    // Without the recursive option this takes only the files directly in the folder, not its
    // subfolders.
    fs::copy(MENU_FIXTURES, root / "m");
    if (run.utf8_locale) fs::copy(UTF8_LOCALE, root / "usr/lib/locale/C.utf8");
    fs::copy_file(INIT_SCRIPT, root / "init");
    fs::permissions(root / "init", fs::perms::owner_all);
    write_file(root / "cases.sh", case_script(run));
    // Packed from inside root so that the names are relative to it; the archive goes one level up,
    // outside the tree that find walks.
    shell("cd " + quoted(root.string()) + " && find . | cpio -o -H newc --quiet | gzip -1 > ../initrd.gz");
}

}  // namespace

LinuxConsole::LinuxConsole(const ConsoleRun& run) {
    std::string pattern = (fs::temp_directory_path() / "linux-console-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    make_initramfs(folder_, run);
    // With panic=-1 a kernel panic reboots at once, and -no-reboot turns that into QEMU's exit, so
    // a failed boot need not use up the time limit.
    std::vector<std::string> args = {
        QEMU_BINARY, "-accel", "tcg", "-m", "256", "-display", "none", "-nic", "none",
        "-no-reboot", "-kernel", KERNEL, "-initrd", "initrd.gz",
        "-append", "quiet loglevel=1 nomodeset vga=normal panic=-1",
        "-monitor", "unix:monitor.sock,server=on,wait=off"};
    started_ = qemu_clock();
    machine_ = std::make_unique<QemuMachine>(folder_, args, TIME_LIMIT_SECONDS);
}

LinuxConsole::~LinuxConsole() {
    // The machine goes first, since its monitor socket and initrd lie in the folder removed below.
    machine_.reset();
    if (std::getenv("KEEP_CONSOLE_FOLDERS") == nullptr) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

// The text buffer; the BIOS's cursor and mode, which Linux does not keep,
// stand as unknown.
DosScreen LinuxConsole::screen() {
    std::string cells = machine_->memory(VGA_TEXT, SCREEN_BYTES);
    if (cells.size() != SCREEN_BYTES) return {};
    DosScreen s;
    s.bytes.assign(cells.begin(), cells.end());
    s.bytes.resize(SCREEN_BYTES + 6, 255);
    return s;
}

DosScreen LinuxConsole::wait_until(const std::function<bool(const DosScreen&)>& done,
                                   const std::string& what) {
    while (machine_->in_time() && machine_->connected()) {
        DosScreen s = screen();
        if (s.valid() && done(s)) return s;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    std::fprintf(stderr, "Linux console: time limit or no machine, waiting for %s; the screen:\n",
                 what.c_str());
    DosScreen s = screen();
    for (int row = 1; s.valid() && row <= 25; ++row) std::fprintf(stderr, "|%s|\n", s.text(row).c_str());
    return {};
}

DosScreen LinuxConsole::wait_for(const std::string& text) {
    return wait_until([&](const DosScreen& s) { return s.shows(text); }, "\"" + text + "\"");
}

DosScreen LinuxConsole::at_case(int n) {
    std::string prompt = "case " + std::to_string(n) + "> ";
    // The prompt on the last row that has text, with nothing after it.
    DosScreen s = wait_until(
        [&](const DosScreen& shown) {
            int row = shown.row_of(prompt);
            return row != 0 && shown.text(row).find(prompt + "  ") != std::string::npos;
        },
        "the prompt of case " + std::to_string(n));
    if (n == 1) boot_seconds_ = qemu_clock() - started_;
    // The screen returned was read before this key: at_case(2) shows what case 1 left behind.
    if (s.valid()) type({" "});
    return s;
}

bool LinuxConsole::finished() {
    if (!wait_for("all done").valid()) return false;
    type({" "});
    return machine_->finished();
}

EndMark end_mark(const DosScreen& s, int n) {
    EndMark m;
    std::string mark = "end" + std::to_string(n) + " rc=";
    m.row = s.row_of(mark);
    if (m.row == 0) return m;
    std::string text = s.text(m.row);   // UTF-8: count the glyphs before the mark
    std::size_t at = text.find(mark);
    m.col = 1;
    // UTF-8 continuation bytes (10xxxxxx) are skipped: after "║ ", four bytes but two glyphs, the
    // mark is in column 3.
    for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++m.col;
    m.code = std::atoi(text.c_str() + at + mark.size());
    return m;
}
