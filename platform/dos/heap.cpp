#include "dos_internal.h"

namespace {

constexpr std::uint16_t IN_USE = 1;
constexpr std::uint16_t HEADER = 2;
constexpr std::uint16_t SMALLEST = 4;  // header and one word

std::uint16_t* header_at(std::uint8_t* p) { return reinterpret_cast<std::uint16_t*>(p); }
std::uint16_t block_size(std::uint8_t* p) { return *header_at(p) & ~IN_USE; }
bool in_use(std::uint8_t* p) { return (*header_at(p) & IN_USE) != 0; }

// Joins the free blocks that follow a free block into it.
void merge_following(Heap* heap, std::uint8_t* p) {
    std::uint8_t* next = p + block_size(p);
    while (next < heap->end && !in_use(next)) next += block_size(next);
    *header_at(p) = static_cast<std::uint16_t>(next - p);
}

}  // namespace

void heap_init(Heap* heap, void* start, void* end) {
    std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(start) + 1) & ~std::uintptr_t{1};
    std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~std::uintptr_t{1};
    if (last < first + SMALLEST) last = first;  // too small: an empty heap
    if (last - first > 0xFFFE) last = first + 0xFFFE;  // sizes are 16-bit
    heap->start = reinterpret_cast<std::uint8_t*>(first);
    heap->end = reinterpret_cast<std::uint8_t*>(last);
    if (last > first) *header_at(heap->start) = static_cast<std::uint16_t>(last - first);
}

void* heap_alloc(Heap* heap, std::uint16_t bytes) {
    if (bytes > 0xFFFE - HEADER - 1) return nullptr;
    std::uint16_t need = static_cast<std::uint16_t>((bytes + HEADER + 1) & ~1u);
    if (need < SMALLEST) need = SMALLEST;
    for (std::uint8_t* p = heap->start; p < heap->end; p += block_size(p)) {
        if (in_use(p)) continue;
        merge_following(heap, p);
        std::uint16_t size = block_size(p);
        if (size < need) continue;
        if (size - need >= SMALLEST) {
            *header_at(p + need) = static_cast<std::uint16_t>(size - need);
            size = need;
        }
        *header_at(p) = static_cast<std::uint16_t>(size | IN_USE);
        return p + HEADER;
    }
    return nullptr;
}

void heap_free(void* block) {
    if (block == nullptr) return;
    std::uint8_t* p = static_cast<std::uint8_t*>(block) - HEADER;
    *header_at(p) = block_size(p);
}
