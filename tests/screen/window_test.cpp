#include "../../screen/window.h"

#include "screen_fixture.h"

namespace {

using WindowTest = ScreenTest;

TEST_F(WindowTest, SaveOnlyWindowChangesNothing) {
    sim_pattern();
    std::string before = sim_screen();
    Window* w = win_open(5, 5, 10, 20, 0);
    EXPECT_EQ(sim_changes_since(before), "");
    w = win_close(w);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(sim_changes_since(before), "");
    EXPECT_TRUE(sim.live_blocks.empty());
}

TEST_F(WindowTest, DrawnWindowClosesWithoutATrace) {
    sim_pattern();
    std::string before = sim_screen();
    Window* w = win_open(3, 4, 7, 12, 1, 0x1E, 1, 0x1F);
    EXPECT_EQ(sim_text(3, 4, 12), "┌───────┐");
    EXPECT_EQ(sim_text(4, 4, 12), "│       │");
    EXPECT_EQ(sim_attrs(4, 4, 6), "1F 1E 1E");
    scr_puts(5, 6, "scrib");
    win_close(w);
    EXPECT_EQ(sim_changes_since(before), "");
}

TEST_F(WindowTest, OverlappingWindowsRestoreInReverseOrder) {
    sim_pattern();
    std::string before = sim_screen();
    Window* a = win_open(2, 2, 8, 30, 1, 0x1E, 0, 0x1E);
    std::string with_a = sim_screen();
    Window* b = win_open(5, 20, 12, 50, 1, 0x4E, 1, 0x4E);
    win_close(b);
    EXPECT_EQ(sim_changes_since(with_a), "");
    win_close(a);
    EXPECT_EQ(sim_changes_since(before), "");
}

TEST_F(WindowTest, ClosingInOpeningOrderBringsBackTheFirstWindowsCells) {
    sim_pattern();
    Window* a = win_open(2, 2, 8, 30, 1, 0x1E, 2);
    Window* b = win_open(5, 20, 12, 50, 1, 0x4E, 2);
    win_close(a);
    win_close(b);
    // Where they overlap, b restores what it saved: a's blanks.
    EXPECT_EQ(sim_text(6, 20, 30), "           ");
    EXPECT_EQ(sim_attr(6, 20), 0x1E);
}

TEST_F(WindowTest, CloseNullIsHarmless) {
    std::string before = sim_screen();
    EXPECT_EQ(win_close(nullptr), nullptr);
    EXPECT_EQ(sim_changes_since(before), "");
}

TEST_F(WindowTest, WholeScreenWindowHolds4000Bytes) {
    sim.fail_allocation = 0;
    Window* w = win_open(1, 1, 25, 80, 0);
    EXPECT_EQ(sim.live_blocks.size(), 2u);
    EXPECT_EQ(std::memcmp(w->cells, sim.video, 4000), 0);
    win_close(w);
}

TEST_F(WindowTest, DrawStyles) {
    win_draw(1, 1, 3, 4, 0x17, 2);
    win_draw(1, 6, 3, 9, 0x17, 0, 0x1E);
    win_draw(1, 11, 3, 14, 0x17, 3, 0x1E);
    EXPECT_EQ(sim_text(1, 1, 14), "     ╔══╗ ┌──┐");
    EXPECT_EQ(sim_attrs(2, 1, 4), "17 17 17 17");
}

TEST_F(WindowTest, OutOfMemoryEndsWithCodeOne) {
    for (int failing : {1, 2}) {
        SetUp();
        sim.fail_allocation = failing;
        SimResult r = sim_run([] { win_open(1, 1, 5, 5, 1, 0x17, 1, 0x17); });
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(sim.out, "Not enough memory to open window\n");
    }
}

TEST_F(WindowTest, WindowPartlyOffTheScreenTouchesOnlyTheScreen) {
    sim_pattern();
    std::string before = sim_screen();
    Window* w = win_open(20, 70, 30, 90, 1, 0x1E, 0, 0x1E);
    EXPECT_EQ(sim_text(20, 70, 80), "╔══════════");
    win_close(w);
    EXPECT_EQ(sim_changes_since(before), "");
}

}  // namespace
