#include "screen_fixture.h"

namespace {

using CursorKeysTest = ScreenTest;

TEST_F(CursorKeysTest, GetAndGotoConvertToOneBased) {
    std::int16_t row, col, start, end;
    cur_get(&row, &col, &start, &end);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 7);
    cur_goto(25, 80);
    EXPECT_EQ(sim.cursor_row, 24);
    EXPECT_EQ(sim.cursor_col, 79);
}

TEST_F(CursorKeysTest, HideAndShowRestoreTheFirstShape) {
    sim.cursor_start = 11;
    sim.cursor_end = 12;
    cur_hide();
    EXPECT_EQ(sim.cursor_start, 0x20);
    EXPECT_EQ(sim.cursor_end, 0);
    cur_show();
    EXPECT_EQ(sim.cursor_start, 11);
    EXPECT_EQ(sim.cursor_end, 12);
    // A shape set by other means in between is not picked up.
    sim.cursor_start = 1;
    sim.cursor_end = 2;
    cur_hide();
    cur_show();
    EXPECT_EQ(sim.cursor_start, 11);
    EXPECT_EQ(sim.cursor_end, 12);
}

TEST_F(CursorKeysTest, ShowWithoutHideKeepsTheShape) {
    sim.cursor_start = 3;
    sim.cursor_end = 9;
    cur_show();
    EXPECT_EQ(sim.cursor_start, 3);
    EXPECT_EQ(sim.cursor_end, 9);
}

TEST_F(CursorKeysTest, RecolorChangesOneAttributeAndLeavesTheCursorThere) {
    sim_pattern();
    std::string before = sim_screen();
    cell_recolor(5, 11, 0x4F);
    std::string after = sim_screen();
    int at = scr_cell_offset(5, 11);
    EXPECT_EQ(static_cast<std::uint8_t>(after[at + 1]), 0x4F);
    after[at + 1] = before[at + 1];
    EXPECT_TRUE(after == before);
    EXPECT_EQ(sim.cursor_row, 4);
    EXPECT_EQ(sim.cursor_col, 10);
}

TEST_F(CursorKeysTest, RecolorOffTheScreenDoesNothing) {
    std::string before = sim_screen();
    cell_recolor(26, 1, 0x4F);
    cell_recolor(1, 81, 0x4F);
    cell_recolor(0, 0, 0x4F);
    EXPECT_EQ(sim_changes_since(before), "");
}

TEST_F(CursorKeysTest, HotkeyTextRecolorsOnlyItsHotkey) {
    scr_paint(5, 10, 5, 13, 0x1B);
    put_hotkey_text(5, 10, 1, 0x1C, "Exit");
    EXPECT_EQ(sim_text(5, 10, 13), "Exit");
    EXPECT_EQ(sim_attrs(5, 10, 13), "1B 1C 1B 1B");
}

TEST_F(CursorKeysTest, KeyCodes) {
    sim_keys({13, 27, 'a', KEY_F1, KEY_LEFT, KEY_RIGHT, KEY_HOME, KEY_END});
    const int expected[] = {13, 27, 97, 315, 331, 333, 327, 335};
    for (int code : expected) EXPECT_EQ(kbd_getkey(), code);
}

TEST_F(CursorKeysTest, GetkeyWithoutKeysEndsTheRunInsteadOfHanging) {
    SimResult r = sim_run([] { kbd_getkey(); });
    EXPECT_TRUE(r.out_of_keys);
}

TEST_F(CursorKeysTest, FlushDropsWaitingKeysIncludingExtendedOnes) {
    sim_keys({'a', KEY_F1, 13});
    kbd_flush();
    EXPECT_TRUE(sim.keys.empty());
    EXPECT_EQ(sim.console_scan, -1);
    kbd_flush();   // nothing waiting: returns at once
}

TEST_F(CursorKeysTest, FlushStopsWhereTheTypingPauses) {
    sim_keys({'a', KEY_F1, SIM_LATER, 'b', SIM_LATER, 'c'});
    kbd_flush();
    EXPECT_EQ(kbd_getkey(), 'b');
    kbd_flush();
    EXPECT_EQ(kbd_getkey(), 'c');
}

TEST_F(CursorKeysTest, BreakHandlerKeepsTheProgramRunning) {
    plat_set_break_handler(break_handler);
    sim_keys({SIM_CTRL_BREAK, 'x'});
    EXPECT_EQ(kbd_getkey(), 'x');
    EXPECT_EQ(sim.breaks_seen, 1);
}

}  // namespace
