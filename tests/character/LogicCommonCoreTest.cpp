/*
 * Covers the general services of the shared logic object: parsing of parameter texts, bag size,
 * number helpers, background music, installable hooks and platform queries. Tests feed in a text,
 * a setting or a simulated platform state and read the result from the object or from the
 * singletons it updates. Because these objects are shared, several tests first set a flag to the
 * opposite value, so that a change can be seen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "TableCommonFixture.h"
#include "account/FCMData.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "frame/GameMain.h"
#include "platform/DeviceInfo.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

// The accessor returns the one shared instance, so successive calls within a test build on the
// state left by the earlier ones.
class LogicCommonCoreTest : public test::TableCommonFixture {
protected:
    static LogicCommon& Logic() { return LogicCommon::Instance(); }
};

TEST_F(LogicCommonCoreTest, TheSwitchTableKeepsTheFirstValueOfEachKey) {
    // Pairs are separated by a bar, with key and value split by a star. Key 0 occurs twice and
    // keeps its first value, 1.
    Logic().ParseVersionByServerContorl("0*1|0*0|5*7");
    EXPECT_EQ(Logic().GetVersionInfo(0), 1);
    EXPECT_EQ(Logic().GetVersionInfo(5), 7);
    EXPECT_TRUE(CommonDefine::Instance().IsShowOldName());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    Logic().ParseVersionByServerContorl("0*0");
    EXPECT_EQ(Logic().GetVersionInfo(0), 1) << "a later text never changes a key";
    EXPECT_TRUE(CommonDefine::Instance().IsShowOldName());

    // Three parts are skipped; a letter stops the parse before the switch.
    Logic().ParseVersionByServerContorl("3*4*5|6*2");
    EXPECT_EQ(Logic().GetVersionInfo(3), 0);
    EXPECT_EQ(Logic().GetVersionInfo(6), 2);
    // Earlier parses set both flags, so they are cleared by hand. If they are still false
    // afterwards, the parse stopped before reaching them.
    CommonDefine::Instance().SetShowOldName(false);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Logic().ParseVersionByServerContorl("8*1|x*1|9*1");
    EXPECT_EQ(Logic().GetVersionInfo(8), 1) << "what came before stays";
    EXPECT_EQ(Logic().GetVersionInfo(9), 0);
    EXPECT_FALSE(CommonDefine::Instance().IsShowOldName());
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI);

    // A key this table lacks is 0, where the logic hub's own table answers 999.
    EXPECT_EQ(Logic().GetVersionInfo(42), 0);
    EXPECT_EQ(GameLogicManager::GetInstance().GetVersionInfo(42), 999);
}

TEST_F(LogicCommonCoreTest, TheAdsBuffTakesEightPartsAndIgnoresTheRest) {
    // Seven parts are one too few, and the data stays at its defaults instead of being filled in
    // part.
    Logic().ParseAdsBuffData("1*2*3*4*5*icon*name");
    EXPECT_EQ(Logic().m_sAdsBuffData.nAdsBuff_MutExpRate, 0);
    EXPECT_TRUE(Logic().m_sAdsBuffData.strAdsBuff_Icon.empty());
    Logic().ParseAdsBuffData("1*2*3*4*5*icon*name*desc*extra");
    const auto& ads = Logic().m_sAdsBuffData;
    EXPECT_EQ(std::vector<int32_t>({ads.nAdsBuff_MutExpRate, ads.nAdsBuff_MutLiLianExpRate, ads.nAdsBuff_HoldTime,
                                    ads.nAdsBuff_MaxHoldTime, ads.nAdsBuff_CDTime}),
              std::vector<int32_t>({1, 2, 3, 4, 5}));
    EXPECT_EQ(ads.strAdsBuff_Icon, "icon");
    EXPECT_EQ(ads.strAdsBuff_Name, "name");
    EXPECT_EQ(ads.strAdsBuff_Desc, "desc");
}

TEST_F(LogicCommonCoreTest, TheParameterTextSwitchesTheAntiAddictionRules) {
    // Switched off first, so the true below must come from the text. The unrelated entry and the
    // one without a value do not disturb the entry between them.
    FCMData::GetInstance().OpenFCM(false);
    Logic().InitVerifyParameter("A*1|FCM*1|B");
    EXPECT_TRUE(FCMData::GetInstance().OpenFCM());
    Logic().InitVerifyParameter("FCM*0");
    EXPECT_FALSE(FCMData::GetInstance().OpenFCM());
}

TEST_F(LogicCommonCoreTest, TheBagHoldsThreeHundredPlusBoughtSlotsWithinTheLimits) {
    CommonXML& common = CommonXML::Instance();
    // A negative number of bought slots does not reduce the base, and limits of 0 do not push the
    // result below 300.
    role->SetCharAttr(eCharAttr_BagCount, -5);
    common.m_nMaxItemBagCount = 0;
    common.m_nBagMaxCount = 0;
    EXPECT_EQ(Logic().GetBagCount(), 300);
    // 300 + 80 would be 380, and even with the bought slots held to 50 it would be 350, so the
    // total limit of 340 decides.
    role->SetCharAttr(eCharAttr_BagCount, 80);
    common.m_nMaxItemBagCount = 50;
    common.m_nBagMaxCount = 340;
    EXPECT_EQ(Logic().GetBagCount(), 340);
}

TEST_F(LogicCommonCoreTest, NumberHelpers) {
    // The tolerance is inclusive and NaN counts as zero. Comparisons with NaN are false, so
    // rewriting the check as "magnitude <= tolerance" would change that last answer.
    EXPECT_TRUE(LogicCommon::CheckFloatZero(0.000001f));
    EXPECT_TRUE(LogicCommon::CheckFloatZero(-0.000001f));
    EXPECT_FALSE(LogicCommon::CheckFloatZero(0.0000011f));
    EXPECT_TRUE(LogicCommon::CheckFloatZero(std::numeric_limits<float>::quiet_NaN()));
    // With the flag set, the value is scaled by 1000 and cut: 123.4 becomes 123. Cutting goes
    // towards zero, so -2.7 gives -2 and not -3.
    EXPECT_EQ(Logic().GetAttrValue(0.1234f, true), 123);
    EXPECT_EQ(Logic().GetAttrValue(-2.7f, false), -2);
    // The index picks a bit modulo 32: 33 gives bit 1, value 2, and 31 gives the sign bit, hence
    // the smallest int32_t. Closing index 34 clears bit 2, so 6 becomes 2.
    EXPECT_EQ(LogicCommon::OPEN_INDEX_TITLE(0, 33), 2);
    EXPECT_EQ(LogicCommon::OPEN_INDEX_TITLE(0, 31), std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(LogicCommon::IS_OPEN_INDEX_TITLE(2, 33));
    EXPECT_FALSE(LogicCommon::IS_OPEN_INDEX_TITLE(2, 2));
    EXPECT_EQ(LogicCommon::CLOSE_INDEX_TITLE(6, 34), 2);
}

TEST_F(LogicCommonCoreTest, MusicAskedForWhileLoadingStartsOnlyInTheGameState) {
    GameMain::GetInstance().SwitchGameState(eGameState::eLoading);
    Logic().PlayFrontBgSound(false, 17);  // no sound row: nothing plays
    EXPECT_EQ(Logic().m_curBGSoundHandler, LogicCommon::kNoSound);
    EXPECT_EQ(Logic().m_eLastType, 17);
    // A restart would draw the next wait: the script has no draw to give.
    for (int i = 0; i < 10; ++i) Logic().CheckUpdateSound(1.0f);
    EXPECT_EQ(Logic().m_fTimeIntelVal, 0.0f);

    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // One draw is supplied, in milliseconds: 7500 becomes a wait of 7.5 seconds. The 7.0 seconds
    // that follow leave half a second, so no second draw is due.
    Script({7500});
    Logic().CheckUpdateSound(0.1f);
    EXPECT_FLOAT_EQ(Logic().m_fTimeIntelVal, 7.5f) << "restarted, the next try 5 to 10 s later";
    Logic().CheckUpdateSound(7.0f);
    EXPECT_TRUE(m_random->ints.empty()) << "no restart before the wait is over";

    // Stopping clears the request to play. The update below goes past the remaining half second,
    // and a restart there would need a draw that the script no longer has.
    Logic().PlayFrontBgSound(true, 0);
    EXPECT_FALSE(Logic().m_bNeedPlay);
    Logic().CheckUpdateSound(9.0f);
}

TEST_F(LogicCommonCoreTest, HooksRunOnlyWhenInstalled) {
    // Without hooks these calls have no effect and are not kept for later: the lists below contain
    // neither "lost" nor a second close. An empty clipboard text is dropped even with a hook
    // installed.
    Logic().SetTextToClipBoard("lost");
    Logic().CloseWebView();
    Logic().ClearCache(true, false);
    std::vector<std::string> clip;
    std::vector<bool> flags;
    int closed = 0;
    Logic().SetCallbackClipBoard([&](const std::string& text) { clip.push_back(text); });
    Logic().SetCallbackByResultWithURL([&] { ++closed; });
    Logic().SetCallbackClearCache([&](bool a, bool b) { flags = {a, b}; });
    Logic().SetTextToClipBoard("");
    Logic().SetTextToClipBoard("code");
    Logic().CloseWebView();
    Logic().ClearCache(true, false);
    EXPECT_EQ(clip, std::vector<std::string>{"code"});
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(LogicCommonCoreTest, DeviceQueriesComeFromThePlatform) {
    using platform::NetworkReachability;
    EXPECT_TRUE(LogicCommon::NetIsOk());
    EXPECT_TRUE(LogicCommon::InWifi()) << "the desktop answer";
    // Carrier data counts as a working network but not as wifi, so the two queries must be
    // answered separately.
    platform::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(LogicCommon::NetIsOk());
    EXPECT_FALSE(LogicCommon::InWifi());
    platform::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_FALSE(LogicCommon::NetIsOk());

    platform::SetHostAddresses(std::vector<std::string>{"10.0.0.1", "192.168.1.5"});
    EXPECT_EQ(LogicCommon::GetIP(), "192.168.1.5");
    platform::SetHostAddresses(std::vector<std::string>{});
    EXPECT_EQ(LogicCommon::GetIP(), "");
    platform::SetDeviceUniqueIdentifier("dev-1");
    EXPECT_EQ(LogicCommon::GetDeviceID(), "dev-1");
}

TEST_F(LogicCommonCoreTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is matched without regard to case and must be followed by something. Other
    // schemes, a missing scheme and a line break inside the address are refused.
    for (const Case& c :
         {Case{"https://pay.example/order?id=1", true}, Case{"HTTP://example.org", true}, Case{"http://", false},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"example.org; rm -rf ~", false},
          Case{"https://a.example/\nrm", false}, Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(platform::OpenURL(c.url), c.opens);
    }
    // Accepted addresses are recorded unchanged and in call order; refused ones leave no entry.
    EXPECT_EQ(platform::OpenedURLs(),
              (std::vector<std::string>{"https://pay.example/order?id=1", "HTTP://example.org"}));
}

TEST_F(LogicCommonCoreTest, SideBarRewardNeedsTheBuildSwitchAndTheEntry) {
    // The entry is recorded while the switch is still off, and it counts as soon as the switch is
    // turned on.
    Logic().SetEnterBySideBar(true);
    EXPECT_FALSE(Logic().IsEnterBySideBarReward());
    LogicCommon::IsOpenSideBarReward(true);
    EXPECT_TRUE(Logic().IsEnterBySideBarReward());
    EXPECT_FALSE(Logic().IsNeedCheckProName()) << "no file-use settings";
}

}  // namespace
}  // namespace tolvane
