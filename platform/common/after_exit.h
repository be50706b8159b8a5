// Text that waits for the display to be put back at the end of the run,
// where it stays readable: standard output's, and the lines that repeat
// error boxes for standard error.
#pragma once

#include <cstddef>
#include <string>

void after_exit_output(const char* text, std::size_t length);
void after_exit_error(const std::string& line);
// Writes what waited, standard output's first (session.h's writes).
void after_exit_write();
