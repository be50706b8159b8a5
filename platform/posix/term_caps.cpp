#include "term_caps.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const SYSTEM_DIRS[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

bool starts_with(const char* s, const char* prefix) {
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

int le16(const unsigned char* p) { return p[0] | (p[1] << 8); }

// The flag from one compiled entry file: -1 when there is none or it is
// not a terminfo file (the legacy and the extended-number format share
// the header and the boolean section).
int flag_in_file(const std::string& path, int index) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return -1;
    unsigned char header[12];
    int flag = -1;
    if (std::fread(header, 1, sizeof header, f) == sizeof header) {
        int magic = le16(header), names = le16(header + 2), booleans = le16(header + 4);
        bool known = magic == 0432 || magic == 01036;
        if (known && names < 0x8000 && booleans < 0x8000) {
            flag = 0;  // a boolean past the entry's list is absent
            unsigned char value = 0;
            if (index < booleans)
                flag = std::fseek(f, 12 + names + index, SEEK_SET) == 0 && std::fread(&value, 1, 1, f) == 1
                           ? value == 1
                           : -1;  // cut short
        }
    }
    std::fclose(f);
    return flag;
}

// The entry under one folder: in a subfolder named by the name's first
// character, or by its code in hex (as some systems lay them out).
int flag_in_dir(const std::string& dir, const char* term, int index) {
    if (dir.empty()) return -1;
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(term[0]));
    int flag = flag_in_file(dir + "/" + term[0] + "/" + term, index);
    return flag >= 0 ? flag : flag_in_file(dir + "/" + hex + "/" + term, index);
}

int flag_in_system_dirs(const char* term, int index) {
    for (const char* dir : SYSTEM_DIRS) {
        int flag = flag_in_dir(dir, term, index);
        if (flag >= 0) return flag;
    }
    return -1;
}

// $TERMINFO_DIRS, colon-separated; an empty part means the system folders.
int flag_in_dir_list(const char* list, const char* term, int index) {
    std::string dirs = list;
    std::size_t from = 0;
    for (;;) {
        std::size_t colon = dirs.find(':', from);
        std::string dir = dirs.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        int flag = dir.empty() ? flag_in_system_dirs(term, index) : flag_in_dir(dir, term, index);
        if (flag >= 0 || colon == std::string::npos) return flag;
        from = colon + 1;
    }
}

}  // namespace

int terminfo_boolean(const char* term, int index) {
    // A name that could lead out of the folders is no terminal's.
    if (term == nullptr || term[0] == '\0' || term[0] == '.' || std::strchr(term, '/') != nullptr)
        return -1;
    int flag = -1;
    if (const char* dir = std::getenv("TERMINFO")) flag = flag_in_dir(dir, term, index);
    const char* home = std::getenv("HOME");
    if (flag < 0 && home != nullptr) flag = flag_in_dir(std::string(home) + "/.terminfo", term, index);
    if (const char* list = std::getenv("TERMINFO_DIRS"); flag < 0 && list != nullptr)
        flag = flag_in_dir_list(list, term, index);
    return flag >= 0 ? flag : flag_in_system_dirs(term, index);
}

bool erases_in_colour(const char* term, int terminfo_bce) {
    if (terminfo_bce >= 0) return terminfo_bce == 1;
    if (term == nullptr) return true;
    bool multiplexer = starts_with(term, "screen") || starts_with(term, "tmux");
    std::size_t len = std::strlen(term);
    bool bce_named = len >= 4 && std::strcmp(term + len - 4, "-bce") == 0;
    return !multiplexer || bce_named;
}

bool term_erases_in_colour(const char* term) {
    return erases_in_colour(term, terminfo_boolean(term, TERMINFO_BCE));
}

bool term_is_gnu_screen(const char* term, const char* sty) {
    return (term != nullptr && starts_with(term, "screen")) || (sty != nullptr && sty[0] != '\0');
}
