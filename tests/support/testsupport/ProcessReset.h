#pragma once

#include <gtest/gtest.h>

namespace tolvane::test {

// The whole process back to its start-up state: every singleton, hook
// holder, static setting, registry, installed clock, random source and
// network plug-in (each registers its own reset with platform's process
// state). The support fakes that install themselves (CapturedLog, a
// LoopbackGameServer) are scoped objects and put the defaults back when they
// end. Every fixture calls this in SetUp and TearDown.
void ResetProcessState();

// A fixture that starts and ends every test from the start-up state.
class ProcessStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

}  // namespace tolvane::test
