// The line that repeats an error box's message for scripts and logs.
#pragma once

#include <string>

// The program's name, ": ", then the message, its code page 437
// characters in UTF-8 (utf8) or as their ASCII stand-ins. UTF-8 already in
// it (a file name as typed) stays as it is; control codes show as their
// pictures, so the line is never a terminal sequence. No line end.
std::string error_line(const char* program, const char* message, bool utf8);
