#include "locale_text.h"

#include <iconv.h>

#include <cstring>

#include "unicode_text.h"

namespace {

const iconv_t NO_CONVERTER = reinterpret_cast<iconv_t>(-1);

// Converts all of in (a whole glyph) into out, with the set's shift state
// back to the initial one after it; false, with the state reset, when the
// set lacks a character of it.
bool convert_all(iconv_t cd, const char* in, std::size_t len, std::string& out) {
    char buf[128];
    char* src = const_cast<char*>(in);
    char* dst = buf;
    std::size_t room = sizeof buf;
    if (iconv(cd, &src, &len, &dst, &room) == static_cast<std::size_t>(-1) ||
        iconv(cd, nullptr, nullptr, &dst, &room) == static_cast<std::size_t>(-1)) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return false;
    }
    out.append(buf, static_cast<std::size_t>(dst - buf));
    return true;
}

// The glyph composed (e + U+0301 as é), in the set, or a '?' a cell.
void write_glyph(iconv_t cd, const char* text, Glyph g, std::string& out) {
    std::string nfc;
    if (cd != NO_CONVERTER && utf8_normalize(text, g.bytes, false, nfc) &&
        convert_all(cd, nfc.data(), nfc.size(), out))
        return;
    out.append(static_cast<std::size_t>(g.cells), '?');
}

bool printable_ascii(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// Whether the set writes each printable ASCII character as its own byte.
bool keeps_ascii(iconv_t cd) {
    char ascii[0x7F - 0x20];
    for (int c = 0x20; c < 0x7F; ++c) ascii[c - 0x20] = static_cast<char>(c);
    std::string out;
    return convert_all(cd, ascii, sizeof ascii, out) && out.size() == sizeof ascii &&
           std::memcmp(out.data(), ascii, sizeof ascii) == 0;
}

}  // namespace

bool locale_text_open(LocaleText& lt, const char* codeset) {
    locale_text_close(lt);
    iconv_t cd = iconv_open(codeset, "UTF-8");
    if (cd == NO_CONVERTER) return false;
    lt.converter = cd;
    lt.ascii_as_is = keeps_ascii(cd);
    return true;
}

void locale_text_close(LocaleText& lt) {
    if (lt.converter) iconv_close(static_cast<iconv_t>(lt.converter));
    lt = LocaleText();
}

void locale_text_write(LocaleText& lt, const char* text, std::size_t len, std::string& out) {
    iconv_t cd = lt.converter ? static_cast<iconv_t>(lt.converter) : NO_CONVERTER;
    for (std::size_t at = 0; at < len;) {
        // Printable ASCII that no mark follows is a glyph as it is.
        bool next_ascii = at + 1 == len || static_cast<unsigned char>(text[at + 1]) < 0x80;
        if (lt.ascii_as_is && printable_ascii(static_cast<unsigned char>(text[at])) && next_ascii) {
            out += text[at++];
            continue;
        }
        Glyph g = next_glyph(text + at, len - at);
        write_glyph(cd, text + at, g, out);
        at += g.bytes;
    }
}
