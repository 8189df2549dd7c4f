#include <gtest/gtest.h>

#include "testsupport/ProcessReset.h"

namespace {

// Every test starts and ends from the start-up state of the process, whatever
// order --gtest_shuffle picks and whether or not the test has a fixture.
class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { tolvane::test::ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { tolvane::test::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
    return RUN_ALL_TESTS();
}
