// A fresh simulated machine and fresh library state for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "../../platform/platform.h"
#include "../../platform/sim/sim.h"
#include "../library_state.h"
#include "../../screen/cells.h"
#include "../../screen/cursor_keys.h"
#include "../../screen/dialog.h"

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim_reset();
        reset_library_state();
    }
};
