/*
 * Feeds switch texts from the server to the hub and checks which features open or close. A text is
 * a row of key*value pairs joined by "|"; the pairs go into one table on the hub, and after a
 * parse the flags on the role, HeroData and ShareTextXML are set from that table. The first value
 * stored for a key stays, so a test that needs another value for the same key has to clear the
 * table first. Gyroscope settings take a path of their own: their parts are read by position and
 * written straight to GameMain.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "features/hero/HeroData.h"
#include "settings/ShareTextXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/HubFixture.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using GameLogicManagerControlTest = test::HubFixture;

TEST_F(GameLogicManagerControlTest, BeforeAnyTextEveryFeatureIsOpenButTheVersion) {
    // An empty table reads 999 for key 13 but 0 for key 0. Storing the single pair 0*2 ends the
    // empty state, so key 13, still missing, now reads 0 and the arena closes.
    EXPECT_EQ(Hub().GetVersionInfo(13), 999);
    EXPECT_EQ(Hub().GetVersionInfo(0), 0);
    Hub().ParseVersionByServerContorl("0*2");
    EXPECT_EQ(Hub().GetVersionInfo(13), 0);
    EXPECT_EQ(Hub().VersionByServerContorl(), 2);
    EXPECT_FALSE(role->IsOpenArena());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(GameLogicManagerControlTest, KeyTwoSwitchesSkillForgetting) {
    Hub().ParseVersionByServerContorl("2*1");
    EXPECT_TRUE(HeroData::GetInstance().m_bIsCanShowForget);
    HeroData::ResetInstance();
    // Without this the stored 2*1 would win over the 2*0 below. The flag is then raised by hand so
    // that the false can only come from the parse.
    Hub().m_dicVersionByServerContorl.Clear();
    HeroData::GetInstance().m_bIsCanShowForget = true;
    Hub().ParseVersionByServerContorl("2*0");
    EXPECT_FALSE(HeroData::GetInstance().m_bIsCanShowForget);
}

TEST_F(GameLogicManagerControlTest, TheFirstValueOfAKeyWinsForTheWholeProcess) {
    Hub().ParseVersionByServerContorl("3*0|3*1");
    EXPECT_FALSE(role->IsOpenBoss()) << "a later pair of the same text changes nothing";

    Hub().ParseVersionByServerContorl("5*0");
    Hub().ParseVersionByServerContorl("5*1");
    EXPECT_FALSE(role->IsOpenAltar()) << "nor does a later text";

    Hub().ClearOtherData();
    Hub().ParseVersionByServerContorl("3*1");
    EXPECT_FALSE(role->IsOpenBoss()) << "a log-out keeps the table";
}

TEST_F(GameLogicManagerControlTest, AKeyWithoutAValueLeavesTheLaterValueFree) {
    // With no "*" there is no pair to store, so 5*1 still counts as the first value of key 5.
    Hub().ParseVersionByServerContorl("5");
    Hub().ParseVersionByServerContorl("5*1");
    EXPECT_TRUE(role->IsOpenAltar());
}

TEST_F(GameLogicManagerControlTest, ATextWithoutLinksAddsNothingButReappliesEveryFlag) {
    // Before any pair every flag reads open.
    role->SetIsOpenBoss(false);
    role->SetIsOpenFate(false);
    Hub().ParseVersionByServerContorl("3|42");
    EXPECT_EQ(Hub().m_dicVersionByServerContorl.Count(), 0);
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_TRUE(role->IsOpenFate());
    EXPECT_TRUE(ShareTextXML::GetInstance().m_bOpenAdver);

    Hub().ParseVersionByServerContorl("3*1|32*0");
    role->SetIsOpenBoss(false);
    Hub().ParseVersionByServerContorl("x");
    EXPECT_TRUE(role->IsOpenBoss());
    EXPECT_FALSE(role->IsOpenFate()) << "a key missing from a filled table reads 0";
    EXPECT_FALSE(ShareTextXML::GetInstance().m_bOpenAdver);
}

TEST_F(GameLogicManagerControlTest, ANumberThatDoesNotParseStopsTheTextAndKeepsThePairsBefore) {
    test::CapturedLog log;
    Hub().ParseVersionByServerContorl("3*1|4*x|5*1");
    EXPECT_EQ(Hub().GetVersionInfo(3), 1);
    EXPECT_FALSE(Hub().m_dicVersionByServerContorl.ContainsKey(4));
    EXPECT_FALSE(Hub().m_dicVersionByServerContorl.ContainsKey(5));
    EXPECT_TRUE(log.Contains("ParseVersionByServerContorl"));
}

TEST_F(GameLogicManagerControlTest, TheSupplementSetsTheFirstAndSecondSwitches) {
    Hub().ParseVersionByServerContorlEx("21*1|22*0");
    EXPECT_TRUE(role->IsOpenFirst());
    EXPECT_FALSE(role->IsOpenSecond());
}

TEST_F(GameLogicManagerControlTest, GyroscopeSettingsNeedFourParts) {
    GameMain& driver = GameMain::GetInstance();
    Hub().ParseGyroConfig("1*0*30");
    EXPECT_FALSE(driver.m_bHaveSendInitGyro);
    EXPECT_EQ(driver.m_fGyroTotalUpdateTime, 1.0f) << "unchanged: the driver's own interval";

    // Part one sets the switch, part three the interval and part four the error count. Parts five
    // and six, the minimum and maximum, are optional.
    Hub().ParseGyroConfig("1*0*30*5");
    EXPECT_TRUE(driver.m_bHaveSendInitGyro);
    EXPECT_EQ(driver.m_fGyroTotalUpdateTime, 30.0f);
    EXPECT_EQ(driver.m_nGyroErrorCount, 5);
    EXPECT_EQ(driver.m_fGyroTotalUpdateTimeExMin, 0.0f);

    Hub().ParseGyroConfig("0*9*40*6*2*8");
    EXPECT_FALSE(driver.m_bHaveSendInitGyro);
    EXPECT_EQ(driver.m_fGyroTotalUpdateTimeExMin, 2.0f);
    EXPECT_EQ(driver.m_fGyroTotalUpdateTimeExMax, 8.0f);

    test::CapturedLog log;
    // 50 is written before "x" fails, so the error count keeps the 6 of the previous text.
    Hub().ParseGyroConfig("1*0*50*x");
    EXPECT_TRUE(log.Contains("ParseGyroConfig"));
    EXPECT_EQ(driver.m_fGyroTotalUpdateTime, 50.0f) << "the parts before the bad one apply";
    EXPECT_EQ(driver.m_nGyroErrorCount, 6);
}

}  // namespace
}  // namespace tolvane
