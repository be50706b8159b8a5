#include <gtest/gtest.h>

#include <cstring>

#include "../../platform/dos/dos_internal.h"

namespace {

struct HeapTest : ::testing::Test {
    alignas(2) std::uint8_t arena[1000];
    Heap heap;
    void SetUp() override { heap_init(&heap, arena, arena + sizeof arena); }
};

TEST_F(HeapTest, BlocksDoNotOverlapAndStayInTheArena) {
    auto* a = static_cast<std::uint8_t*>(heap_alloc(&heap, 100));
    auto* b = static_cast<std::uint8_t*>(heap_alloc(&heap, 33));
    auto* c = static_cast<std::uint8_t*>(heap_alloc(&heap, 1));
    ASSERT_TRUE(a && b && c);
    std::memset(a, 0xAA, 100);
    std::memset(b, 0xBB, 33);
    *c = 0xCC;
    EXPECT_TRUE(b >= a + 100 || a >= b + 33);
    EXPECT_TRUE(c >= b + 33 || b >= c + 1);
    EXPECT_EQ(a[99], 0xAA);
    EXPECT_EQ(b[0], 0xBB);
    EXPECT_EQ(b[32], 0xBB);
    EXPECT_LE(c + 1, arena + sizeof arena);
}

TEST_F(HeapTest, RefusesWhatDoesNotFit) {
    EXPECT_EQ(heap_alloc(&heap, 999), nullptr);
    EXPECT_EQ(heap_alloc(&heap, 0xFFFF), nullptr);
    EXPECT_NE(heap_alloc(&heap, 996), nullptr);  // the whole arena less its header
    EXPECT_EQ(heap_alloc(&heap, 1), nullptr);
}

// Freed neighbours join again, so a large block fits where small ones were.
TEST_F(HeapTest, FreedBlocksMergeForLargerRequests) {
    void* blocks[9];
    for (auto& b : blocks) ASSERT_NE(b = heap_alloc(&heap, 100), nullptr);
    EXPECT_EQ(heap_alloc(&heap, 300), nullptr);
    heap_free(blocks[3]);
    heap_free(blocks[4]);
    heap_free(blocks[5]);
    void* big = heap_alloc(&heap, 300);
    EXPECT_EQ(big, blocks[3]);
    for (auto& b : blocks) heap_free(b == blocks[3] || b == blocks[4] || b == blocks[5] ? nullptr : b);
    heap_free(big);
    EXPECT_NE(heap_alloc(&heap, 990), nullptr);
}

TEST(Heap, ArenaTooSmallIsEmpty) {
    alignas(2) std::uint8_t tiny[3];
    Heap heap;
    heap_init(&heap, tiny, tiny + sizeof tiny);
    EXPECT_EQ(heap_alloc(&heap, 0), nullptr);
}

}  // namespace
