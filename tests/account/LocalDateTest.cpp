#include <gtest/gtest.h>

#include <memory>

#include "account/LoginLogic.h"
#include "account/Purchase.h"
#include "account/RegisterLogic.h"
#include "platform/WallClock.h"
#include "player/ConvertDataTimeHelper.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::test {
namespace {

// The dates the account windows read come from the replaceable wall clock,
// so a changed device date (or a test's) is seen by all of them alike.
class LocalDateTest : public ProcessStateTest {
protected:
    static void SetLocalDate(int32_t year, int32_t month, int32_t day) {
        GameDateTime at;
        ASSERT_TRUE(GameDateTime::FromParts(year, month, day, 23, 59, 30, at));
        platform::SetWallClock(std::make_shared<platform::ManualWallClock>(at.ticks));
    }
};

TEST_F(LocalDateTest, TheLoginRegistrationAndPurchaseDatesFollowTheWallClock) {
    struct Case {
        int32_t year, month, day;
        int32_t dayOfYear;
    };
    const Case cases[] = {{2026, 3, 14, 73}, {2024, 12, 31, 366}, {2025, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayOfYear);
        SetLocalDate(c.year, c.month, c.day);
        EXPECT_EQ(LoginLogic::TodayOfMonth()(), c.day);
        const RegisterLogic::SDate today = RegisterLogic::Today()();
        EXPECT_EQ(today.nYear, c.year);
        EXPECT_EQ(today.nMonth, c.month);
        EXPECT_EQ(today.nDay, c.day);
        EXPECT_EQ(Purchase::TodayOfYear()(), c.dayOfYear);
    }
    platform::SetWallClock(nullptr);
}

}  // namespace
}  // namespace tolvane::test
