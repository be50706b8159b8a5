// The renderer's tests start from this view.
#pragma once

#include <string>

#include "../../platform/posix/term_view.h"

// A view of a cleared screen on which the program may draw everywhere,
// as the menu program's.
inline TermView cleared_view(std::string& out, int rows = 25, int cols = 80) {
    TermView v;
    v.rows = rows;
    v.cols = cols;
    v.cursor_visible = false;
    render_clear(v, out);
    for (bool& t : v.touched) t = true;
    return v;
}
