// UTF-8 text for a terminal whose locale's character set is not UTF-8
// (nl_langinfo(CODESET): "ISO-8859-5", "KOI8-R", "ISO-8859-1"...): what
// the set has is written in it, every other glyph as one '?' a cell, so
// the text takes the cells it takes in UTF-8. The converter stays open
// across calls, as the renderer writes every frame through it.
#pragma once

#include <cstddef>
#include <string>

struct LocaleText {
    void* converter = nullptr;  // iconv's descriptor from UTF-8 to the set
    bool ascii_as_is = false;   // printable ASCII is the same byte in the set
};

// Opens the converter to the named character set (closing one already
// open); false when iconv has none, and then every glyph becomes '?'.
bool locale_text_open(LocaleText& lt, const char* codeset);
void locale_text_close(LocaleText& lt);

// Appends the len bytes of UTF-8 at text to out in the set, glyph by glyph
// as next_glyph cuts them; a glyph is first composed (e + U+0301 as é).
void locale_text_write(LocaleText& lt, const char* text, std::size_t len, std::string& out);
