// The command-line switches: /f /b /t /g /e /k /l /0 /2 /s /a /r /c /h /p /q,
// and /w /d for a timed query.
#pragma once

#include <cstdint>

// Applies one switch (an argument that begins with "/") to the box
// settings. text_index is the number of text lines accepted before it.
// Returns 0 when accepted, 1 when invalid; an invalid switch changes nothing.
std::int16_t parse_switch(const char* argument, std::int16_t text_index);
