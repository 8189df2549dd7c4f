/*
 * Checks that a default-constructed HeroInfo reports level 0, with the process-wide state reset
 * before and after the test.
 */
#include <gtest/gtest.h>

#include "character/HeroInfo.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::test {
namespace {

class HeroInfoTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

TEST_F(HeroInfoTest, Smoke) {
    HeroInfo info;
    EXPECT_EQ(info.GetLevel(), 0);
}

}  // namespace
}  // namespace tolvane::test
