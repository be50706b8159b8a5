// A fresh simulated machine, fresh screen-library state and fresh zt
// settings for every test, and helpers to run zt and picture the screen.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../platform/platform.h"
#include "../../platform/sim/sim.h"
#include "../library_state.h"
#include "../../screen/cells.h"
#include "../../screen/cursor_keys.h"
#include "../../screen/dialog.h"
#include "../../textbox/box.h"

class ZtTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim_reset();
        reset_library_state();
        reset_box_state();
    }

    // Runs zt with keys typed once it waits (after its start-up flush).
    static SimResult run(const std::vector<std::string>& args,
                         std::initializer_list<int> keys = {}) {
        if (keys.size() != 0) {
            sim_keys({SIM_LATER});
            sim_keys(keys);
        }
        return sim_run_program(args);
    }

    // Rows top..bottom, columns left..right, one text line each, every
    // line after a line break (so a raw string can start on its own line).
    static std::string picture(int top, int left, int bottom, int right) {
        std::string s;
        for (int row = top; row <= bottom; ++row) s += "\n" + sim_text(row, left, right);
        return s + "\n";
    }

    // The same rectangle's attributes, one letter a cell from the legend
    // (a string of attribute, letter pairs); '?' for any other attribute.
    static std::string colours(int top, int left, int bottom, int right,
                               const std::vector<std::pair<int, char>>& legend) {
        std::string s;
        for (int row = top; row <= bottom; ++row) {
            s += "\n";
            for (int col = left; col <= right; ++col) {
                char c = '?';
                for (const auto& entry : legend)
                    if (entry.first == sim_attr(row, col)) c = entry.second;
                s += c;
            }
        }
        return s + "\n";
    }

    static int beeps() {
        int n = 0;
        for (char c : sim.out) n += c == '\a';
        return n;
    }
};
