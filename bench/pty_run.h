// Runs a program on a pseudo-terminal of a given size and records every
// byte it writes there, with the time it arrived. Answers cursor-position
// queries as a terminal would, and sends cursor keys in the form the
// program asked for (application or normal cursor mode).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PtyRun {
    int pid = -1;
    int master = -1;
    double started_ms = 0;
    double last_byte_ms = 0;  // arrival of the last byte read
    bool app_cursor = false;  // the program set application cursor keys
    std::string all;          // everything written so far
};

double now_ms();

// Starts argv[0] with argv on a rows x cols terminal; standard error goes
// to /dev/null.
PtyRun pty_start(const std::vector<std::string>& argv, int rows, int cols);

// Reads until the program has written nothing for idle_ms (or limit_ms
// has passed); returns the bytes of this burst.
std::string pty_burst(PtyRun& run, int idle_ms, int limit_ms = 5000);

// Sends a key: "down", "up", "enter", or bytes as they are.
void pty_key(PtyRun& run, const std::string& key);

// Waits for the program's end, reading all it writes up to then (into
// all); its CPU time (user + system) in ms.
double pty_finish(PtyRun& run);
