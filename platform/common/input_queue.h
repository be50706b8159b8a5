// The keys and mouse events a host backend has read from its input and
// the program has not taken yet: a queue of fixed size each, without
// allocation, that drops what comes while it is full (typed far ahead of
// the program).
#pragma once

#include <cstdint>

#include "../platform.h"

template <typename T, int SIZE>
struct InputQueue {
    T items[SIZE];
    int first = 0, count = 0;
};

// Adds item at the end; false, with the queue unchanged, when it is full.
template <typename T, int SIZE>
bool queue_put(InputQueue<T, SIZE>& q, const T& item) {
    if (q.count == SIZE) return false;
    q.items[(q.first + q.count++) % SIZE] = item;
    return true;
}

// The first item into *item, out of the queue; false when it is empty.
template <typename T, int SIZE>
bool queue_take(InputQueue<T, SIZE>& q, T* item) {
    if (q.count == 0) return false;
    *item = q.items[q.first];
    q.first = (q.first + 1) % SIZE;
    --q.count;
    return true;
}

template <typename T, int SIZE>
void queue_clear(InputQueue<T, SIZE>& q) {
    q.first = q.count = 0;
}

// A key as the BIOS gives it (scan code * 256 + character) with its
// character in Unicode (0 for none).
struct QueuedKey {
    std::uint16_t bios;
    std::uint32_t code_point;
};
// Room for more than a terminal's longest sequence taken as single keys.
using KeyQueue = InputQueue<QueuedKey, 64>;
using MouseQueue = InputQueue<PlatMouse, 16>;
