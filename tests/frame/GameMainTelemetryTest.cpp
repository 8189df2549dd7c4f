/*
 * Checks the two gyroscope reports of GameMain by calling its update directly and reading the
 * messages that went out. The overload with step arguments sends Msg_C_S_ReqSendGyroData, once
 * immediately and then per interval if the attitude has moved enough. The overload without
 * arguments counts samples by the real-time clock and sends the totals in Msg_C_S_Send_Action
 * after a randomly drawn interval. Both depend on static gyroscope state, so attitude and clock
 * must be set before the call they are meant for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "frame/GameMain.h"
#include "messages/AccountMessages.h"
#include "messages/MainRoleMessages.h"
#include "platform/Gyroscope.h"
#include "platform/Time.h"
#include "testsupport/game/HubFixture.h"

namespace tolvane {
namespace {

using platform::Gyroscope;
using platform::Quaternion;

class GameMainTelemetryTest : public test::HubFixture {
protected:
    // Opens both gates of the attitude report, state 7 and m_bHaveSendInitGyro, and sets its
    // interval to one second, which two steps of 0.5 complete.
    void SetUp() override {
        HubFixture::SetUp();
        Main().SwitchGameState(static_cast<eGameState>(7));
        Main().m_bHaveSendInitGyro = true;
        Main().m_fGyroTotalUpdateTime = 1.0f;
        Gyroscope::supportsGyroscope = true;
        Gyroscope::enabled = true;
    }
    static GameMain& Main() { return GameMain::GetInstance(); }
    // Reports pile up over a test, so the sizes checked below are running totals and an index
    // counts from the first report.
    static std::vector<std::shared_ptr<Msg_C_S_ReqSendGyroData>> Reports() { return Sent<Msg_C_S_ReqSendGyroData>(); }
    static void At(float fRealTime) { platform::Time::GetInstance().realtimeSinceStartup = fRealTime; }
};

TEST_F(GameMainTelemetryTest, WithThresholdZeroAReportFollowsEveryInterval) {
    Main().m_nGyroErrorCount = 0;
    // The report carries thousandths as integers. The x, y and z values here are exact in binary,
    // so 0.0625 * 1000 is exactly 62.5 and the checks depend on truncation alone, not on float
    // error.
    const Quaternion first{0.125f, -0.5f, 0.0625f, 0.8f};
    const Quaternion seen{-0.0625f, 0.25f, 0.5f, 0.8f};
    const Quaternion atReport{0.375f, 0.0f, -0.125f, 0.9f};
    Gyroscope::attitude = first;
    Main().UpdateGyroInfo(0.0f, 0.5f);
    ASSERT_EQ(Reports().size(), 1u) << "the first call reports at once";
    const auto& init = *Reports()[0];
    EXPECT_TRUE(init.bIsSupport);
    EXPECT_TRUE(init.bIsOpen);
    EXPECT_FALSE(init.bChange);
    EXPECT_EQ(init.nChangeX, 0) << "the change attitude starts as the identity";
    EXPECT_EQ(init.nAttitudeX, 125);
    EXPECT_EQ(init.nAttitudeY, -500);
    EXPECT_EQ(init.nAttitudeZ, 62) << "62.5 truncated";

    Gyroscope::attitude = seen;
    Main().UpdateGyroInfo(0.0f, 0.5f);
    EXPECT_EQ(Reports().size(), 1u) << "half an interval";
    Gyroscope::attitude = atReport;
    Main().UpdateGyroInfo(0.0f, 0.5f);
    ASSERT_EQ(Reports().size(), 2u);
    // The change fields hold the sample taken half way through the interval, although the sample
    // that closed it differs too. The attitude fields hold the closing one.
    const auto& report = *Reports()[1];
    EXPECT_TRUE(report.bChange);
    EXPECT_EQ(report.nChangeX, -62) << "truncated toward zero; the attitude where the change was seen";
    EXPECT_EQ(report.nChangeY, 250);
    EXPECT_EQ(report.nChangeZ, 500);
    EXPECT_EQ(report.nAttitudeX, 375);
    EXPECT_EQ(report.nAttitudeY, 0);
    EXPECT_EQ(report.nAttitudeZ, -125);

    // Four steps of 0.5 are two full intervals, which brings the total from two reports to four.
    for (int i = 0; i < 4; ++i) Main().UpdateGyroInfo(0.0f, 0.5f);
    EXPECT_EQ(Reports().size(), 4u) << "even without moving: every sample counts as a change";
}

TEST_F(GameMainTelemetryTest, AboveTheThresholdOnlyAMoveReports) {
    Main().m_nGyroErrorCount = 10;
    Gyroscope::attitude = {0.1f, 0.2f, 0.3f, 0.9f};
    Main().UpdateGyroInfo(0.0f, 0.0f);
    // Only x moves, from 0.100 to 0.105. The full interval that follows is not enough by itself to
    // send; the later step of 0.015 in z, 15 thousandths against 10, is.
    Gyroscope::attitude = {0.105f, 0.2f, 0.3f, 0.9f};
    Main().UpdateGyroInfo(0.0f, 1.0f);
    EXPECT_EQ(Reports().size(), 1u) << "5 thousandths is below the threshold";
    Gyroscope::attitude = {0.1f, 0.2f, 0.315f, 0.9f};
    Main().UpdateGyroInfo(0.0f, 1.0f);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(GameMainTelemetryTest, NoGyroscopeSendsOnlyTheFirstReport) {
    Gyroscope::supportsGyroscope = false;
    Gyroscope::enabled = false;
    Main().m_nGyroErrorCount = 0;
    // Every step after the first moves x by 100 thousandths and lasts a full interval at threshold
    // zero, so only the lack of support holds the later reports back.
    for (int i = 0; i < 5; ++i) {
        Gyroscope::attitude = {0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f};
        Main().UpdateGyroInfo(0.0f, 1.0f);
    }
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_FALSE(Reports()[0]->bIsSupport);
    EXPECT_FALSE(Gyroscope::enabled) << "only a supported gyroscope is switched on";
}

TEST_F(GameMainTelemetryTest, ASupportedButOffGyroscopeIsSwitchedOn) {
    Gyroscope::enabled = false;
    // A step of zero is enough, since the first report does not wait for the interval.
    Main().UpdateGyroInfo(0.0f, 0.0f);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_FALSE(Reports()[0]->bIsOpen) << "the report says how it was found";
    EXPECT_TRUE(Gyroscope::enabled);
}

TEST_F(GameMainTelemetryTest, NoReportsOutsideTheStatesOrWithoutTheServersWish) {
    // Each call has just one gate closed: first the state with the flag still set, then the flag
    // in the right state. Either one must stop the report by itself.
    Main().SwitchGameState(static_cast<eGameState>(6));
    Main().UpdateGyroInfo(0.0f, 1.0f);
    Main().SwitchGameState(static_cast<eGameState>(7));
    Main().m_bHaveSendInitGyro = false;
    Main().UpdateGyroInfo(0.0f, 1.0f);
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(Main().m_bInitGyro);
}

TEST_F(GameMainTelemetryTest, TheSummaryReportsBetweenItsBoundsWithoutAttitudeReports) {
    UseScript();
    random->floats = {0.5f, 0.75f};  // 3 s and 3.5 s between the bounds 2 and 4
    // With this off the attitude report is silent, so the lambda can call both overloads as a real
    // frame would and only the summary is sent.
    Main().m_bHaveSendInitGyro = false;
    Main().m_fGyroTotalUpdateTimeExMin = 2.0f;
    Main().m_fGyroTotalUpdateTimeExMax = 4.0f;
    const auto frame = [](float fRealTime, Quaternion att) {
        At(fRealTime);
        Gyroscope::attitude = att;
        Main().UpdateGyroInfo(0.0f, 0.1f);
        Main().UpdateGyroInfo();
    };
    const Quaternion still{0.0f, 0.0f, 0.0f, 1.0f};
    const Quaternion turned = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    // The call at 0.0 counts no sample. The one at 3.1 comes only 0.5 s after the last sample and
    // adds none either, but it passes the 3 s interval and sends the two samples counted before
    // it.
    frame(0.0f, still);
    frame(1.5f, still);   // first sample
    frame(2.6f, turned);  // a changed sample
    EXPECT_TRUE(Sent<Msg_C_S_Send_Action>().empty()) << "the drawn interval is 3 s";
    frame(3.1f, turned);
    const auto sent = Sent<Msg_C_S_Send_Action>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->nActiveType, 3);
    EXPECT_EQ(sent[0]->nValue1, 1) << "the device supports a gyroscope";
    EXPECT_EQ(sent[0]->nValue2, 2) << "samples taken";
    EXPECT_EQ(sent[0]->nValue3, 1) << "samples that moved";
    EXPECT_EQ(sent[0]->nValue4, 0);
    // Sending clears the counter and draws the next interval: 2 + 0.75 * (4 - 2) = 3.5.
    EXPECT_EQ(Main().GyroTotalCount, 0);
    EXPECT_FLOAT_EQ(Main().gyroSendIntervalTime, 3.5f);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(GameMainTelemetryTest, TheSummaryIsOffWhileABoundIsZero) {
    Main().m_fGyroTotalUpdateTimeExMin = 0.0f;
    Main().m_fGyroTotalUpdateTimeExMax = 4.0f;
    // As above, the call at 0.0 counts no sample, so four calls make three. Nothing is sent, hence
    // nothing clears the counter.
    for (float t : {0.0f, 2.0f, 10.0f, 20.0f}) {
        At(t);
        Main().UpdateGyroInfo();
    }
    EXPECT_TRUE(Sent<Msg_C_S_Send_Action>().empty());
    EXPECT_EQ(Main().GyroTotalCount, 3) << "the samples are still counted";
}

}  // namespace
}  // namespace tolvane
