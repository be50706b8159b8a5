// platform.h on a Windows console: video memory and the BIOS cursor are
// the canvas (platform/common), the keyboard is the console's input, and
// the rest is the Windows API. Names of files and the environment are
// UTF-8 here, the wide API's strings converted.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "../common/answer_line.h"
#include "../common/canvas.h"
#include "../common/code_pages.h"
#include "../common/unicode_file.h"
#include "../platform.h"
#include "console_session.h"
#include "windows_text.h"

// ---- Keyboard: the waits are common/session_platform.cpp's ----------------

bool plat_console_ready() {
    if (console_read_pending()) return true;
    session_present();
    return session_await_key(0);
}

// ---- Process ---------------------------------------------------------------

namespace {

// The variables asked for, each with its value as last read: the pointers
// plat_getenv gives stay valid.
struct EnvValue {
    std::string name;
    std::string value;
};
constexpr int ENV_NAMES = 8;
EnvValue env_values[ENV_NAMES];

}  // namespace

const char* plat_getenv(const char* name) {
    std::wstring wide_name = widen(name);
    DWORD size = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (size == 0) return nullptr;
    std::wstring value(size, L'\0');
    DWORD got = GetEnvironmentVariableW(wide_name.c_str(), &value[0], size);
    if (got == 0 || got >= size) return nullptr;
    value.resize(got);
    EnvValue* slot = &env_values[ENV_NAMES - 1];
    for (EnvValue& e : env_values) {
        if (e.name == name || e.name.empty()) {
            slot = &e;
            break;
        }
    }
    slot->name = name;
    slot->value = narrow(value.c_str());
    return slot->value.c_str();
}

std::uint32_t plat_clock_ms() {
    static const ULONGLONG start = GetTickCount64();
    session_present();
    Sleep(1);
    return static_cast<std::uint32_t>(GetTickCount64() - start);
}
// The waits with a deadline sleep in plat_key_waiting: no nap here.
std::uint32_t plat_timer_ms() { return static_cast<std::uint32_t>(GetTickCount64()); }
// An answer for cmd: the text, or a set line for a batch file to CALL,
// in the console's output code page, which cmd reads a program's output
// in (for /f) and a batch file too.
void plat_write_answer(const char* variable, const char* text) {
    std::string line = variable == nullptr ? std::string(text) + "\r\n" : cmd_assignment(variable, text);
    std::wstring wide = widen(line.c_str());
    UINT code_page = GetConsoleOutputCP();
    if (code_page == 0) code_page = GetOEMCP();
    const char* stand_in = code_page == CP_UTF8 ? nullptr : "?";
    int n = WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                stand_in, nullptr);
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0)
        WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), &out[0], n,
                            stand_in, nullptr);
    plat_write_stdout(out.data(), static_cast<std::uint16_t>(out.size()));
}

// ---- Files -----------------------------------------------------------------

namespace {

struct FileSlot {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool loaded = false;    // text holds the file (read whole at the first read)
    bool streams = false;   // standard input read as it comes (a gauge's lines)
    bool may_wait = false;  // a pipe: its writer may still be at work
    UnicodeFile text;
};
constexpr int OPEN_FILES = 8;
FileSlot files[OPEN_FILES];

std::int16_t read_raw(std::int16_t handle, void* to, std::uint16_t bytes) {
    DWORD n = 0;
    // A pipe whose writer has gone ends like a file.
    if (!ReadFile(files[handle].handle, to, bytes, &n, nullptr))
        return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    return static_cast<std::int16_t>(n);
}

// The code page of files that are not UTF-8 and name none: KORVEN_CODEPAGE's,
// else the console's input code page (the one cmd reads batch files in,
// as chcp sets it), else the system's OEM code page.
int fallback_codepage() {
    const char* named = plat_getenv("KORVEN_CODEPAGE");
    if (named != nullptr) return std::atoi(named);
    int console = static_cast<int>(GetConsoleCP());
    return codepage_known(console) ? console : static_cast<int>(GetOEMCP());
}

// The file in the first free slot; -1, and closed, when none is free.
std::int16_t take_slot(HANDLE h, bool streams) {
    int slot = 0;
    while (slot < OPEN_FILES && files[slot].handle != INVALID_HANDLE_VALUE) ++slot;
    if (slot == OPEN_FILES) {
        CloseHandle(h);
        return -1;
    }
    files[slot].handle = h;
    files[slot].loaded = false;
    files[slot].text = UnicodeFile();
    files[slot].streams = streams;
    files[slot].may_wait = GetFileType(h) == FILE_TYPE_PIPE;
    return static_cast<std::int16_t>(slot);
}

}  // namespace

// Only a file on a disk is a file here: a device (NUL, CON, a pipe) is
// taken as one that is not there, and so is a folder, which CreateFileW
// does not open for reading. Quotes, which no file name holds, are
// dropped, as from a quoted PATH entry.
std::int16_t plat_file_open(const char* path) {
    std::string unquoted;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p != '"') unquoted += *p;
    if (unquoted.empty()) return -1;
    HANDLE h = CreateFileW(widen(unquoted.c_str()).c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return -1;
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return -1;
    }
    return take_slot(h, false);
}
// Standard input as a pipe (`type menu.txt | korven -`) or a redirected
// file; keys come from CONIN$ all the same.
std::int16_t plat_file_stdin(bool stream) {
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    if (in == INVALID_HANDLE_VALUE || in == nullptr) return -1;
    DWORD type = GetFileType(in);
    if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) return -1;
    HANDLE h;
    if (!DuplicateHandle(GetCurrentProcess(), in, GetCurrentProcess(), &h, 0, FALSE,
                         DUPLICATE_SAME_ACCESS))
        return -1;
    return take_slot(h, stream);
}
// A file's text reaches the program in UTF-8 (unicode_file.h); a stream
// from standard input comes as it comes.
std::int16_t plat_file_read(std::int16_t handle, void* to, std::uint16_t bytes) {
    FileSlot& f = files[handle];
    if (f.may_wait) session_present();
    if (f.streams) return read_raw(handle, to, bytes);
    if (!f.loaded) {
        unicode_file_load(f.text, read_raw, handle, fallback_codepage());
        f.loaded = true;
    }
    return unicode_file_read(f.text, to, bytes);
}
std::int16_t plat_file_codepage(std::int16_t handle, std::int16_t codepage) {
    FileSlot& f = files[handle];
    return f.loaded ? unicode_file_codepage(f.text, codepage) : CODEPAGE_PASSED_OVER;
}
bool plat_file_codepages() { return true; }
void plat_file_close(std::int16_t handle) {
    CloseHandle(files[handle].handle);
    files[handle].handle = INVALID_HANDLE_VALUE;
    files[handle].loaded = false;
    files[handle].text = UnicodeFile();
}
char plat_path_list_separator() { return ';'; }
// Windows names fold case, as DOS names do: messages name them in capitals.
bool plat_names_fold_case() { return true; }
char plat_dir_separator() { return '\\'; }
