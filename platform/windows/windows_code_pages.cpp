// code_pages.h on Windows: the code pages as Windows itself reads them
// (MultiByteToWideChar), their text made UTF-8 by WideCharToMultiByte.
#include <windows.h>

#include "../common/code_pages.h"

namespace {

const int listed_pages[] = {437,  737,  775,  850,  852,  855,  857,  858,  860,  861,  862,  863,  864,  865,
                            866,  869,  1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258};

bool listed(int codepage) {
    for (int page : listed_pages)
        if (page == codepage) return true;
    return false;
}

bool control_byte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Each byte's UTF-8 in the code page last asked for: the listed pages
// give one character a byte, so the table is the whole converter. A byte
// the page leaves undefined is U+FFFD.
struct PageTable {
    int codepage = 0;
    char utf8[256][4];
    unsigned char bytes[256];
};
PageTable table;

void fill_table(int codepage) {
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        WCHAR wide[2];
        int units = control_byte(static_cast<unsigned char>(b))
                        ? 0
                        : MultiByteToWideChar(static_cast<UINT>(codepage), MB_ERR_INVALID_CHARS, &in, 1, wide, 2);
        int n = units > 0 ? WideCharToMultiByte(CP_UTF8, 0, wide, units, table.utf8[b], 4, nullptr, nullptr) : 0;
        if (control_byte(static_cast<unsigned char>(b))) {
            table.utf8[b][0] = in;
            n = 1;
        } else if (n <= 0) {
            table.utf8[b][0] = '\xEF';
            table.utf8[b][1] = '\xBF';
            table.utf8[b][2] = '\xBD';
            n = 3;
        }
        table.bytes[b] = static_cast<unsigned char>(n);
    }
    table.codepage = codepage;
}

}  // namespace

bool codepage_known(int codepage) { return listed(codepage) && IsValidCodePage(static_cast<UINT>(codepage)); }

bool codepage_to_utf8(int codepage, const char* in, std::size_t len, std::string& out) {
    if (!codepage_known(codepage)) return false;
    if (table.codepage != codepage) fill_table(codepage);
    for (std::size_t i = 0; i < len; ++i) {
        unsigned char b = static_cast<unsigned char>(in[i]);
        out.append(table.utf8[b], table.bytes[b]);
    }
    return true;
}
