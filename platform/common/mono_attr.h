// What a monochrome display makes of a PC text attribute, for the hosts
// that show the canvas without colour (NO_COLOR).
#pragma once

// The attribute a monochrome view shows for attr, in the monochrome
// display's own terms: 70h reverse video (the background is lighter than
// the text), else 07h, or 01h underlined for blue text on black; 08h
// bright text (9-15), 80h blinking. Text in its own background's colour is
// hidden (-1).
int mono_attr(int attr);

// The value of NO_COLOR (null when it is not set) asks for a monochrome
// display: it is set and not empty.
bool monochrome_asked(const char* no_color);
