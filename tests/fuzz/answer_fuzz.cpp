// The lines through which scripts take an answer into a variable, on any
// text: each must set the variable to the text (less the line ends a
// batch line can't hold) and hold nothing that the shell would act on.
// The shells are modelled by how they read such a line.
//
// Input: the text, any bytes up to the first NUL.
#include <cstdint>
#include <string>

#include "../../platform/common/answer_line.h"
#include "../../platform/dos_set_line.h"
#include "fuzz_check.h"

namespace {

// sh reads NAME='...' with '\'' between quoted parts: the value, or
// "\x01" when anything else stands outside the quotes.
std::string sh_value(const std::string& line) {
    const std::string head = "NAME=";
    if (line.compare(0, head.size(), head) != 0 || line.back() != '\n') return "\x01";
    std::string value;
    std::size_t i = head.size();
    std::size_t end = line.size() - 1;
    for (;;) {
        if (i >= end || line[i] != '\'') return "\x01";
        std::size_t close = line.find('\'', i + 1);
        if (close == std::string::npos || close >= end) return "\x01";
        value += line.substr(i + 1, close - i - 1);
        i = close + 1;
        if (i == end) return value;
        if (line.compare(i, 2, "\\'") != 0) return "\x01";
        value += '\'';
        i += 2;
    }
}

// cmd reads set NAME=... in a batch file: %% is %, ^ takes the next
// character as it is, an unescaped special character or a lone % acts.
std::string cmd_value(const std::string& line) {
    const std::string head = "set NAME=";
    if (line.compare(0, head.size(), head) != 0 || line.size() < head.size() + 2 ||
        line.compare(line.size() - 2, 2, "\r\n") != 0)
        return "\x01";
    std::string value;
    std::size_t end = line.size() - 2;
    for (std::size_t i = head.size(); i < end; ++i) {
        char c = line[i];
        if (c == '\r' || c == '\n') return "\x01";
        if (c == '^') {
            if (++i == end) return "\x01";
            value += line[i];
        } else if (c == '%') {
            if (++i == end || line[i] != '%') return "\x01";
            value += '%';
        } else if (std::string("&|<>()\"").find(c) != std::string::npos) {
            return "\x01";
        } else {
            value += c;
        }
    }
    return value;
}

// DOS reads SET NAME=... in a batch file: %% is %, and < > | redirect.
std::string dos_value(const std::string& line) {
    const std::string head = "SET NAME=";
    if (line.compare(0, head.size(), head) != 0 || line.compare(line.size() - 2, 2, "\r\n") != 0)
        return "\x01";
    std::string value;
    std::size_t end = line.size() - 2;
    for (std::size_t i = head.size(); i < end; ++i) {
        char c = line[i];
        if (c == '\r' || c == '\n' || !dos_batch_holds(c)) return "\x01";
        if (c == '%' && (++i == end || line[i] != '%')) return "\x01";
        value += c;
    }
    return value;
}

std::string without_line_ends(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != '\r' && c != '\n') s += c;
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    expect(sh_value(sh_assignment("NAME", text)) == text, "sh's line does not set the text",
           sh_assignment("NAME", text));
    expect(cmd_value(cmd_assignment("NAME", text)) == without_line_ends(text),
           "cmd's line does not set the text", cmd_assignment("NAME", text));
    // DOS answers never hold what a batch line can't: the input line
    // refuses those keys.
    std::string held;
    for (char c : text)
        if (dos_batch_holds(c)) held += c;
    std::string line(4 + 4 + 2 * held.size() + 3, '\0');
    line.resize(dos_set_line("NAME", held.c_str(), &line[0]));
    expect(dos_value(line) == without_line_ends(held), "the DOS line does not set the text", line);
    return 0;
}
