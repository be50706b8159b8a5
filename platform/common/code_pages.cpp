#include "code_pages.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

namespace {

const int listed_pages[] = {437,  737,  775,  850,  852,  855,  857,  858,  860,  861,  862,  863,  864,  865,
                            866,  869,  1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

const iconv_t NO_CONVERTER = reinterpret_cast<iconv_t>(-1);

bool listed(int codepage) {
    for (int page : listed_pages)
        if (page == codepage) return true;
    return false;
}

// The converter from the code page to UTF-8, kept open for the next call
// (a reader converts a file line by line); NO_CONVERTER when iconv has none.
iconv_t converter(int codepage) {
    static int open_page = 0;
    static iconv_t open_converter = NO_CONVERTER;
    if (codepage == open_page) return open_converter;
    if (open_converter != NO_CONVERTER) iconv_close(open_converter);
    char name[16];
    std::snprintf(name, sizeof name, "CP%d", codepage);
    open_page = codepage;
    open_converter = iconv_open("UTF-8", name);
    return open_converter;
}

bool control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Converts a run of bytes without control bytes.
void convert_run(iconv_t cd, const char* in, std::size_t len, std::string& out) {
    char* src = const_cast<char*>(in);
    while (len > 0) {
        char buf[256];
        char* dst = buf;
        std::size_t room = sizeof buf;
        std::size_t done = iconv(cd, &src, &len, &dst, &room);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";  // U+FFFD for the byte the page does not define
            ++src;
            --len;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
}

}  // namespace

bool codepage_known(int codepage) { return listed(codepage) && converter(codepage) != NO_CONVERTER; }

bool codepage_to_utf8(int codepage, const char* in, std::size_t len, std::string& out) {
    if (!codepage_known(codepage)) return false;
    iconv_t cd = converter(codepage);
    std::size_t run = 0;
    for (std::size_t at = 0; at <= len; ++at) {
        if (at < len && !control_byte(static_cast<unsigned char>(in[at]))) continue;
        convert_run(cd, in + run, at - run, out);
        if (at < len) out += in[at];
        run = at + 1;
    }
    return true;
}
