// What sets the two programs apart on a terminal or a Windows console.
// Each executable links one definition: korven_style.cpp or zt_style.cpp.
// Their --help and --version texts are the programs' own (platform.h).
#pragma once

struct ProgramStyle {
    const char* name;  // in the program's own messages
    // true: the whole run on the alternate screen, the canvas centred,
    // and the terminal as before afterwards (the menu program).
    // false: the normal screen, the canvas at the top left, what is drawn
    // stays; only a window that is saved and taken away again (the error
    // box) goes to the alternate screen.
    // On a console, the same without an alternate screen: true puts the
    // console's cells back at the end.
    bool alternate_screen;
};

extern const ProgramStyle program_style;
