#include <vector>

#include "screen_fixture.h"

namespace {

using CellsTest = ScreenTest;

struct InitCase {
    const char* name;
    std::uint8_t mode_before;
    std::uint8_t ega_bl;
    std::uint8_t mode_after;
    std::uint16_t seg;
    bool sync;
};

TEST_F(CellsTest, InitDetectsTheAdapter) {
    const InitCase cases[] = {
        {"VGA colour", 3, 0x00, 3, 0xB800, false},
        {"VGA mode 2", 2, 0x03, 2, 0xB800, false},
        {"VGA mono", 7, 0x00, 7, 0xB000, false},
        {"MDA", 7, 0x10, 7, 0xB000, false},
        {"CGA", 3, 0x10, 3, 0xB800, true},
        {"40 columns switched to 80", 1, 0x00, 3, 0xB800, false},
    };
    for (const InitCase& c : cases) {
        SetUp();
        sim.mode = c.mode_before;
        sim.ega_bl = c.ega_bl;
        scr_init();
        EXPECT_EQ(sim.mode, c.mode_after) << c.name;
        EXPECT_EQ(scr_video_seg, c.seg) << c.name;
        EXPECT_EQ(scr_retrace_sync, c.sync) << c.name;
        EXPECT_EQ(sim.page_selects, 1) << c.name;
        EXPECT_EQ(sim.modes_set.size(), c.mode_before == c.mode_after ? 0u : 1u) << c.name;
    }
}

TEST_F(CellsTest, MonochromeOperationsUseSegmentB000) {
    sim.mode = 7;
    scr_init();
    scr_fill(1, 1, 1, 1, 'x', 7);
    EXPECT_EQ(sim.segments_used, std::set<std::uint16_t>{0xB000});
}

TEST_F(CellsTest, CellOffset) {
    EXPECT_EQ(scr_cell_offset(1, 1), 0);
    EXPECT_EQ(scr_cell_offset(1, 80), 158);
    EXPECT_EQ(scr_cell_offset(2, 1), 160);
    EXPECT_EQ(scr_cell_offset(25, 80), 3998);
}

TEST_F(CellsTest, FillOneCellChangesBothBytesOfThatCellOnly) {
    sim_pattern();
    std::string before = sim_screen();
    scr_fill(5, 10, 5, 10, 'Q', 0x4E);
    std::string after = sim_screen();
    int at = scr_cell_offset(5, 10);
    EXPECT_EQ(after[at], 'Q');
    EXPECT_EQ(static_cast<std::uint8_t>(after[at + 1]), 0x4E);
    after[at] = before[at];
    after[at + 1] = before[at + 1];
    EXPECT_TRUE(after == before);
}

TEST_F(CellsTest, FillAndPaintPicture) {
    scr_fill(2, 3, 3, 6, '#', 0x1E);
    scr_paint(3, 5, 4, 7, 0x4F);
    EXPECT_EQ(sim_text(1, 1, 8), "        ");
    EXPECT_EQ(sim_text(2, 1, 8), "  ####  ");
    EXPECT_EQ(sim_text(3, 1, 8), "  ####  ");
    EXPECT_EQ(sim_attrs(2, 1, 8), "07 07 1E 1E 1E 1E 07 07");
    EXPECT_EQ(sim_attrs(3, 1, 8), "07 07 1E 1E 4F 4F 4F 07");
    EXPECT_EQ(sim_attrs(4, 1, 8), "07 07 07 07 4F 4F 4F 07");
    EXPECT_EQ(sim_text(4, 1, 8), "        ");   // paint keeps the characters
}

TEST_F(CellsTest, SaveRestoreRoundTripAndMove) {
    sim_pattern();
    std::string before = sim_screen();
    std::vector<std::uint8_t> block(3 * 4 * 2);
    scr_save(10, 20, 12, 23, block.data());
    scr_fill(10, 20, 12, 23, ' ', 0);
    scr_restore(10, 20, 12, 23, block.data());
    EXPECT_EQ(sim_changes_since(before), "");

    scr_restore(1, 1, 3, 4, block.data());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(sim_char(1 + r, 1 + c), before[scr_cell_offset(10 + r, 20 + c)]);
            EXPECT_EQ(sim_attr(1 + r, 1 + c),
                      static_cast<std::uint8_t>(before[scr_cell_offset(10 + r, 20 + c) + 1]));
        }
}

TEST_F(CellsTest, WholeScreenSaveIs4000Bytes) {
    sim_pattern();
    std::vector<std::uint8_t> block(4000);
    scr_save(1, 1, 25, 80, block.data());
    EXPECT_EQ(std::memcmp(block.data(), sim.video, 4000), 0);
}

TEST_F(CellsTest, FrameStyles) {
    scr_frame(1, 1, 4, 6, 0, 0x1E);
    scr_frame(1, 11, 4, 16, 1, 0x1E);
    scr_frame(1, 21, 4, 26, 5, 0x1E);
    scr_frame(1, 31, 3, 32, 0, 0x1E);   // 3 rows by 2 columns
    EXPECT_EQ(sim_text(1, 1, 32), "╔════╗    ┌────┐    ┌────┐    ╔╗");
    EXPECT_EQ(sim_text(2, 1, 32), "║    ║    │    │    │    │    ║║");
    EXPECT_EQ(sim_text(3, 1, 32), "║    ║    │    │    │    │    ╚╝");
    EXPECT_EQ(sim_text(4, 1, 32), "╚════╝    └────┘    └────┘      ");
    EXPECT_EQ(sim_attrs(2, 1, 6), "1E 07 07 07 07 1E");   // the inside stays
}

TEST_F(CellsTest, PutsWritesCharactersOnlyAndWrapsAtColumn80) {
    scr_paint(1, 79, 1, 80, 0x5A);
    scr_puts(1, 79, "abc");
    EXPECT_EQ(sim_text(1, 79, 80), "ab");
    EXPECT_EQ(sim_text(2, 1, 2), "c ");
    EXPECT_EQ(sim_attrs(1, 79, 80), "5A 5A");
    EXPECT_EQ(sim_attrs(2, 1, 2), "07 07");

    std::string before = sim_screen();
    scr_puts(7, 7, "");
    EXPECT_EQ(sim_changes_since(before), "");
}

TEST_F(CellsTest, CenterOddAndEvenLengths) {
    scr_center(1, 40, "OK");
    scr_center(2, 40, "abc");
    EXPECT_EQ(sim_text(1, 38, 41), " OK ");
    EXPECT_EQ(sim_text(2, 38, 42), " abc ");
}

TEST_F(CellsTest, NothingIsWrittenPastTheScreen) {
    // The simulated buffer throws on any access outside its 4000 bytes.
    scr_puts(25, 78, "tail that runs past the last cell");
    EXPECT_EQ(sim_text(25, 78, 80), "tai");
    scr_fill(24, 79, 30, 90, '*', 0x70);
    EXPECT_EQ(sim_text(24, 78, 80), " **");
    EXPECT_EQ(sim_text(25, 79, 80), "**");
    scr_paint(0, -5, 1, 2, 0x11);
    EXPECT_EQ(sim_attrs(1, 1, 3), "11 11 07");
    scr_frame(23, 75, 27, 85, 0, 0x1E);
    EXPECT_EQ(sim_text(23, 75, 80), "╔═════");
    EXPECT_EQ(sim_text(25, 75, 75), "║");
    std::vector<std::uint8_t> block(10 * 10 * 2, 0xAA);
    scr_save(20, 76, 29, 85, block.data());
    EXPECT_EQ(block[0], sim_char(20, 76));
    EXPECT_EQ(block[10], 0xAA);   // off-screen cells of the block are left alone
    scr_restore(20, 76, 29, 85, block.data());
    scr_puts(0, 75, "before the first row");
    EXPECT_EQ(sim_text(1, 1, 14), " the first row");
}

TEST_F(CellsTest, CgaBlockOperationsBlankOnceAndWaitOnce) {
    sim.ega_bl = 0x10;
    scr_init();
    sim.ports.clear();
    scr_fill(1, 1, 10, 80, ' ', 0x17);
    // One wait for a vertical retrace, the blanking, then the BIOS mode byte back.
    EXPECT_EQ(sim_count(SimPortEvent::out, 0x3D8), 2);
    ASSERT_GE(sim.ports.size(), 2u);
    EXPECT_EQ(sim.ports[sim.ports.size() - 2].value, 0x25);
    EXPECT_EQ(sim.ports.back().value, sim.bios_crt_mode);
    EXPECT_EQ(sim_count(SimPortEvent::interrupts_off), 0);

    sim.ports.clear();
    scr_frame(1, 1, 10, 20, 0, 0x17);
    EXPECT_EQ(sim_count(SimPortEvent::out, 0x3D8), 2);
}

TEST_F(CellsTest, CgaPutsWaitsTwicePerCharacterWithInterruptsOff) {
    sim.ega_bl = 0x10;
    scr_init();
    sim.ports.clear();
    scr_puts(1, 1, "Hi");
    EXPECT_EQ(sim_text(1, 1, 2), "Hi");
    EXPECT_EQ(sim_count(SimPortEvent::interrupts_off), 2);
    EXPECT_EQ(sim_count(SimPortEvent::interrupts_on), 2);
    EXPECT_EQ(sim_count(SimPortEvent::out), 0);
    // Each character: off, read until display (0), read until retrace (9), on.
    EXPECT_EQ(sim.ports[0].kind, SimPortEvent::interrupts_off);
    EXPECT_EQ(sim.ports[3].kind, SimPortEvent::interrupts_on);
}

TEST_F(CellsTest, NoRetraceWorkWithoutCga) {
    scr_init();
    sim.ports.clear();
    scr_fill(1, 1, 25, 80, ' ', 7);
    scr_puts(1, 1, "text");
    EXPECT_TRUE(sim.ports.empty());
}

}  // namespace
