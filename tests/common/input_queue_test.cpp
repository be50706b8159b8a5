#include "../../platform/common/input_queue.h"

#include <gtest/gtest.h>

#include "../../platform/common/session_input.h"

namespace {

// Items come out in the order they went in, across the ring's end; a
// full queue keeps what it holds and drops what comes.
TEST(InputQueue, FirstInFirstOutAndFullDropsTheNewest) {
    InputQueue<int, 3> q;
    int item = -1;
    EXPECT_FALSE(queue_take(q, &item));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue_put(q, i));
    EXPECT_FALSE(queue_put(q, 99));
    ASSERT_TRUE(queue_take(q, &item));
    EXPECT_EQ(item, 0);
    EXPECT_TRUE(queue_put(q, 3));  // into the first place again
    for (int expected = 1; expected <= 3; ++expected) {
        ASSERT_TRUE(queue_take(q, &item));
        EXPECT_EQ(item, expected);
    }
    EXPECT_FALSE(queue_take(q, &item));
}

TEST(InputQueue, ClearEmptiesIt) {
    MouseQueue q;
    PlatMouse e = {MOUSE_CLICK, 3, 4};
    ASSERT_TRUE(queue_put(q, e));
    queue_clear(q);
    EXPECT_FALSE(queue_take(q, &e));
}

// Input that has gone gives the keys read before it, then one Esc with
// its character, and the session stays hung up.
TEST(SessionInput, HangUpQueuesOneEscAfterTheKeysRead) {
    session_queue_key(0x1E61, 'a');
    session_queue_key(0x4800, 0);
    EXPECT_FALSE(session_hung_up());
    session_hang_up();
    EXPECT_TRUE(session_hung_up());
    const QueuedKey expected[] = {{0x1E61, 'a'}, {0x4800, 0}, {0x011B, 27}};
    for (const QueuedKey& k : expected) {
        ASSERT_TRUE(session_key_queued());
        QueuedKey got = session_take_key();
        EXPECT_EQ(got.bios, k.bios);
        EXPECT_EQ(got.code_point, k.code_point);
    }
    EXPECT_FALSE(session_key_queued());
    EXPECT_TRUE(session_hung_up());
}

}  // namespace
