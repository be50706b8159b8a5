// A fresh simulated machine and fresh library state for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "../../platform/platform.h"
#include "../../platform/sim/sim.h"
#include "../../screen/cells.h"
#include "../../screen/cursor_keys.h"
#include "../../screen/dialog.h"

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim_reset();
        scr_video_seg = 0xB800;
        scr_retrace_sync = false;
        cur_saved_start = -1;
        cur_saved_end = -1;
        box_attr = 0x70;
        hotkey_attr = 0x7F;
        bar_attr = 0x07;
    }

    // A copy of the whole video buffer, to compare screens.
    std::string screen() const {
        return std::string(reinterpret_cast<const char*>(sim.video), sizeof sim.video);
    }

    // The cells that differ from an earlier screen(), as "row,col" items
    // (at most 8 of them); empty when the screens are the same.
    std::string changes_since(const std::string& before) const {
        std::string now = screen(), list;
        int shown = 0;
        for (int i = 0; i < 2000 && shown < 8; ++i)
            if (now[2 * i] != before[2 * i] || now[2 * i + 1] != before[2 * i + 1]) {
                list += std::to_string(i / 80 + 1) + "," + std::to_string(i % 80 + 1) + " ";
                ++shown;
            }
        return list;
    }
};
