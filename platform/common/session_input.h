// The input of one program run on a host display, as the backends read it
// and the platform functions (session_platform.cpp) take it: the queued
// keys and mouse events, and the input's end.
#pragma once

#include <cstdint>

#include "../platform.h"
#include "input_queue.h"

// A key read, with its character in Unicode (0 for none).
void session_queue_key(std::uint16_t bios, std::uint32_t code_point);
bool session_key_queued();
// The first queued key; one must be queued.
QueuedKey session_take_key();

// The input has gone (a window closed, a line dropped): one Esc, the
// user's way out, is queued, and no key will come after it.
void session_hang_up();
bool session_hung_up();

// A mouse event on a canvas cell.
void session_queue_mouse(const PlatMouse& event);
bool session_mouse_queued();
bool session_take_mouse(PlatMouse* event);
void session_drop_mouse();
