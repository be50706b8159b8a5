// A fresh simulated machine and fresh screen-library state for every
// test; the menu program sets up its own records at each start.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../platform/platform.h"
#include "../../platform/sim/sim.h"
#include "../library_state.h"
#include "../../screen/cells.h"
#include "../../screen/cursor_keys.h"
#include "../../screen/dialog.h"

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim_reset();
        reset_library_state();
    }

    // Runs the program with the arguments; the keys arrive once it waits
    // for a key, after its start-up flush.
    SimResult run(const std::vector<std::string>& args, std::initializer_list<int> keys = {}) {
        sim.keys.push_back(SIM_LATER);
        sim_keys(keys);
        return sim_run_program(args);
    }

    SimResult run_menu(const std::string& contents, std::initializer_list<int> keys = {}) {
        sim.files["t.mnu"] = contents;
        return run({"t.mnu"}, keys);
    }

    // Rows top to bottom, columns left to right, one text line a row.
    static std::string picture(int top, int bottom, int left = 1, int right = 80) {
        std::string s;
        for (int row = top; row <= bottom; ++row) s += sim_text(row, left, right) + "\n";
        return s;
    }



    // Runs until the error box waits, checks its message, the beep and
    // the error colours; then runs again and closes it with Enter: exit
    // code 0, and only now the message goes to plat_error_shown. Files,
    // environment and the file-name rules stay for the second run.
    void expect_error(const std::vector<std::string>& args, const std::string& message) {
        SimMachine kept = sim;
        auto fresh = [&] {
            SetUp();
            sim.files = kept.files;
            sim.env = kept.env;
            sim.names_fold_case = kept.names_fold_case;
            sim.dir_sep = kept.dir_sep;
            sim.path_sep = kept.path_sep;
            sim.known_codepages = kept.known_codepages;
        };
        fresh();
        SimResult r = run(args);
        ASSERT_TRUE(r.out_of_keys) << message;
        EXPECT_EQ(error_text(), message);
        EXPECT_EQ(sim.out, "\a");
        EXPECT_EQ(sim_attr(11, 40), 0x4E);
        EXPECT_EQ(sim_attr(14, 39), 0x4F);
        EXPECT_EQ(sim.errors, "");
        fresh();
        r = run(args, {KEY_ENTER});
        EXPECT_TRUE(r.exited);
        EXPECT_EQ(r.code, 0) << message;
        EXPECT_EQ(sim.errors, message + "\n");
    }

    // The text of the error box's message row, trimmed of the frame.
    static std::string error_text() {
        std::string row = sim_text(11);
        std::size_t first = row.find("│ ");
        std::size_t last = row.rfind(" │");
        if (first == std::string::npos || last == std::string::npos || last <= first) return "";
        return row.substr(first + 4, last - first - 4);
    }
};
