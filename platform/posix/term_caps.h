// What a terminal does with erased cells, from its name and, where it is
// installed, its compiled terminfo entry (read here without curses, so
// that the static programs work where no terminfo is installed).
#pragma once

// The terminal erases (ED, ECH) in the background colour in force. From
// the terminfo entry's bce flag where one is found, else by TERM:
// GNU screen's and tmux's own names erase in the default colours unless
// they end in "-bce"; every other name is taken to erase in colour.
bool term_erases_in_colour(const char* term);

// The same decision from the flag already read: 1 or 0 from the entry,
// -1 when no entry was found.
bool erases_in_colour(const char* term, int terminfo_bce);

// Running inside GNU screen (TERM=screen..., or its STY set), whose ECH
// has been seen to show the erased cells dotted even where it erases
// in colour.
bool term_is_gnu_screen(const char* term, const char* sty);

// Boolean capability number index (as terminfo counts them: bce is 28)
// of the compiled entry for term: 1 or 0, or -1 when no entry is found or
// it is unreadable. Searched as curses searches: $TERMINFO, ~/.terminfo,
// $TERMINFO_DIRS (an empty part standing for the system folders), then
// /etc/terminfo, /lib/terminfo and /usr/share/terminfo.
int terminfo_boolean(const char* term, int index);

constexpr int TERMINFO_BCE = 28;
