// The lines through which a script takes an answer into a variable, in
// the forms of the host shells. Pure functions, so that the quoting can
// be tested and fuzzed on its own.
#pragma once

#include <string>

// NAME='TEXT' and a line end, for sh's eval: inside single quotes nothing
// is special, and a quote of the text becomes '\'' (close, an escaped
// quote, open again).
std::string sh_assignment(const std::string& name, const std::string& text);

// set NAME=TEXT and CR LF, for a cmd batch file to CALL: each character
// cmd's parser acts on (^ & | < > ( ) ") gets a caret before it, so that
// it is taken as it is and no quote opens, and % is doubled, as a batch
// file writes it. ! stays: cmd expands it only where delayed expansion is
// on, which it is not by default. CR and LF, which no set line can hold,
// are left out.
std::string cmd_assignment(const std::string& name, const std::string& text);
