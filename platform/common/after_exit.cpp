/*
 * Gathers text in two strings and hands them to the session's writes on request.
 */
#include "after_exit.h"

#include "session.h"

namespace {

std::string output;
std::string errors;

}  // namespace

void after_exit_output(const char* text, std::size_t length) { output.append(text, length); }
void after_exit_error(const std::string& line) { errors += line; }

// The strings keep their text: a second call writes it again.
void after_exit_write() {
    if (!output.empty()) session_stdout_write(output.data(), output.size());
    if (!errors.empty()) session_stderr_write(errors.data(), errors.size());
}
