// The line through which a DOS batch file takes an answer into a
// variable: SET NAME=TEXT, for the batch file to CALL. The shell doubles
// nothing on a SET line but reads a batch line's % signs, so % is
// doubled; <, > and | would redirect, and no escape exists for them, so
// the answer never holds them (plat_answer_holds). Header only, for the
// freestanding DOS build and the simulated PC alike.
#pragma once

#include <cstdint>

// Writes the line, CR LF ended and NUL terminated, into to, which has
// room for 4 + the name + twice the text + 3 bytes; returns its length.
inline std::uint16_t dos_set_line(const char* name, const char* text, char* to) {
    std::uint16_t n = 0;
    for (const char* p = "SET "; *p != '\0'; ++p) to[n++] = *p;
    for (; *name != '\0'; ++name) to[n++] = *name;
    to[n++] = '=';
    for (; *text != '\0'; ++text) {
        // A line end would end the SET line, and what follows would run.
        if (*text == '\r' || *text == '\n') continue;
        if (*text == '%') to[n++] = '%';
        to[n++] = *text;
    }
    to[n++] = '\r';
    to[n++] = '\n';
    to[n] = '\0';
    return n;
}

inline bool dos_batch_holds(char c) { return c != '<' && c != '>' && c != '|'; }
