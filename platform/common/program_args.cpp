/*
 * Answers the information options and stores the arguments in the order take_argument receives
 * them.
 */
#include "program_args.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "../platform.h"

namespace {
std::vector<std::string> args;  // after the program name
}  // namespace

bool print_info_option(const char* arg, const char* usage, const char* version) {
    bool help = std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0;
    const char* text = help                                 ? usage
                       : std::strcmp(arg, "--version") == 0 ? version
                                                            : nullptr;
    if (text != nullptr) std::fputs(text, stdout);
    return text != nullptr;
}

void take_argument(const std::string& arg) { args.push_back(arg); }

std::int16_t plat_argc() {
    // Capped to fit the signed 16-bit result: 40000 arguments count as 32767.
    return static_cast<std::int16_t>(args.size() > 32767 ? 32767 : args.size());
}
// The index is not checked and must lie from 0 to plat_argc() - 1; take_argument may invalidate
// pointers given out earlier.
const char* plat_argv(std::int16_t index) { return args[index].c_str(); }
