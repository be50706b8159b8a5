// Text in a DOS or Windows code page, read into UTF-8 through the
// system's own converter (iconv here; a Windows build swaps code_pages.cpp
// for one over MultiByteToWideChar and keeps this header).
#pragma once

#include <cstddef>
#include <string>

// The code page is one menu files may be written in (437, 737, 775, 850,
// 852, 855, 857, 858, 860-866, 869, 1250-1258) and the converter has it.
bool codepage_known(int codepage);

// Appends the len bytes at in, read in the code page, to out as UTF-8.
// Control bytes (below 20h, and 7Fh) pass unchanged whatever the code
// page gives them, as the menu reader needs CR, LF and TAB; a byte the
// code page leaves undefined becomes U+FFFD. False, with out unchanged,
// when codepage_known says no.
bool codepage_to_utf8(int codepage, const char* in, std::size_t len, std::string& out);
