/*
 * Builds shell assignment lines in one pass over the text, quoting as it goes.
 */
#include "answer_line.h"

// NAME and it's give NAME='it'\''s'. The name goes in unquoted.
std::string sh_assignment(const std::string& name, const std::string& text) {
    std::string line = name + "='";
    for (char c : text) {
        if (c == '\'')
            line += "'\\''";
        else
            line += c;
    }
    return line + "'\n";
}

std::string cmd_assignment(const std::string& name, const std::string& text) {
    static const std::string special = "^&|<>()\"";
    std::string line = "set " + name + "=";
    for (char c : text) {
        // A line end would end the set line, and what follows would run.
        if (c == '\r' || c == '\n') continue;
        // The caret or extra % goes before the character: 5%&6 becomes 5%%^&6.
        if (special.find(c) != std::string::npos)
            line += '^';
        else if (c == '%')
            line += '%';
        line += c;
    }
    return line + "\r\n";
}
