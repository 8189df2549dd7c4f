/*
 * Checks process-wide settings, lookup tables and small constants that are reached as static
 * state. Most tests write the statics directly, call one function and read the outcome back
 * through the same statics. Several expect start values they never set, such as seed 6 or an empty
 * main light, so state left by an earlier test would break them; the shared fixture base stands
 * for that separation. The animation tests follow two stages: the name table has its entries from
 * the start, while the detail table stays empty until Init builds it.
 */
#include "core/GlobleConfig.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/CGlobalVariables.h"
#include "core/CTolvaneCommon.h"
#include "core/CVrelGlobalCfg.h"
#include "core/CommonDefine.h"
#include "core/CoreHooks.h"
#include "core/GameSet.h"
#include "core/MESSAGELEN_DEFINE.h"
#include "core/Point.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Time.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

class GlobleConfigTest : public test::ProcessStateTest {};

TEST_F(GlobleConfigTest, ResetRestoresDefaults) {
    GlobleConfig::m_bLogResource = true;
    GlobleConfig::m_bIsLoadUI = false;
    GlobleConfig::m_cSplitSymbol_Part = ',';
    GlobleConfig::m_strCommond_Default = "x";
    GlobleConfig::m_enumAngerFlag = eAnger_Attack;
    // Init fills the detail table with 109 entries, so the count of 0 checked below shows that the
    // reset empties it. The name table must survive the reset with its 109 entries.
    GlobleConfig::Init();
    GlobleConfig::ResetToDefaults();

    EXPECT_FALSE(GlobleConfig::m_bLogResource);
    EXPECT_TRUE(GlobleConfig::m_bIsLoadUI);
    EXPECT_EQ(GlobleConfig::m_cSplitSymbol_Part, '|');
    // Fields that were not changed above are checked as well, which pins their default values and
    // not only the act of restoring them.
    EXPECT_EQ(GlobleConfig::m_cSplitSymbol_Var, '#');
    EXPECT_EQ(GlobleConfig::m_cSplitSymbol_VarLink, '*');
    EXPECT_EQ(GlobleConfig::m_strCommond_Default, "#summonmonster 1022 1 2 1");
    EXPECT_EQ(GlobleConfig::m_strColor_Default, "[ffffff]");
    EXPECT_EQ(GlobleConfig::m_enumAngerFlag, eAnger_AttackAndFightTime);
    EXPECT_EQ(GlobleConfig::m_iInActiveHeight, -10000);
    EXPECT_EQ(GlobleConfig::m_ulHeroPhotoOnlyId, 123456789u);
    EXPECT_EQ(GlobleConfig::g_DicState.Count(), 109);
    EXPECT_EQ(GlobleConfig::g_DicStateDetail.Count(), 0);
}

TEST_F(GlobleConfigTest, TheMainLightIsHeldWithoutKeepingItsObject) {
    EXPECT_EQ(GlobleConfig::s_MainLight.Get(), nullptr);  // none until the boot finds one
    // This shared pointer keeps the object alive. The handle stored below only refers to the light
    // and must not become a second owner, or the reset further down would not empty it.
    auto holder = platform::GameObject::Create(GlobleConfig::BakeLightsForRender);
    platform::Light& light = holder->AddComponent<platform::Light>();
    GlobleConfig::s_MainLight = platform::LightHandle(light);
    ASSERT_EQ(GlobleConfig::s_MainLight.Get(), &light);
    GlobleConfig::s_MainLight.Get()->intensity = 0.8f;
    GlobleConfig::s_MainLight.Get()->cullingMask = 0x6008BF11;
    EXPECT_EQ(light.intensity, 0.8f);
    // Nothing here sets the type, so a newly added light starts out directional.
    EXPECT_EQ(light.type, platform::LightType::Directional);

    holder.reset();  // the scene object goes: the handle empties
    EXPECT_FALSE(GlobleConfig::s_MainLight);

    auto again = platform::GameObject::Create("GameMainLight");
    GlobleConfig::s_MainLight = platform::LightHandle(again->AddComponent<platform::Light>());
    // The object is still alive at this point, so the handle can only become empty because the
    // reset clears it.
    GlobleConfig::ResetToDefaults();
    EXPECT_FALSE(GlobleConfig::s_MainLight);
}

TEST_F(GlobleConfigTest, OperationModeSetsTheAutoBattleLock) {
    struct Case {
        uint16_t lockBefore;
        eVrelOperationMode mode;
        uint16_t lockAfter;
    };
    // Touch writes 3 and Normal writes 0. Max is tried with both 3 and 0 beforehand, since a
    // single row could not tell "left alone" from "set to that number".
    const Case cases[] = {
        {0, eVrelOperation_Touch, 3},  {3, eVrelOperation_Touch, 3},
        {3, eVrelOperation_Normal, 0}, {3, eVrelOperation_Max, 3},  // other modes change only the mode
        {0, eVrelOperation_Max, 0},
    };
    for (const Case& c : cases) {
        // The previous row leaves its lock value behind, so the start value is written before the
        // mode is switched.
        GlobleConfig::m_eAutoBattleLockTarget = c.lockBefore;
        GlobleConfig::SetVrelOperationMode(c.mode);
        EXPECT_EQ(GlobleConfig::VrelOperationMode(), c.mode);
        EXPECT_EQ(GlobleConfig::m_eAutoBattleLockTarget, c.lockAfter);
    }
}

TEST_F(GlobleConfigTest, LoadModeFlags) {
    int disabled = 0;
    // The hook counts its calls. Passing false to SetLoadRawResource must leave the count at 0,
    // and passing true must raise it to 1.
    CoreHooks::Get().DisableMultiDownload = [&] { ++disabled; };

    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromHttp());
    GlobleConfig::SetLoadRawResource(false);
    EXPECT_EQ(disabled, 0);
    // The request is kept although the getter still answers false: once raw loading is switched on
    // below, IsDebugMoney turns true without a second call.
    GlobleConfig::SetDebugMoney(true);
    EXPECT_FALSE(GlobleConfig::IsDebugMoney());  // only with raw resources

    GlobleConfig::SetLoadRawResource(true);
    EXPECT_EQ(disabled, 1);
    EXPECT_TRUE(GlobleConfig::IsLoadRawResource());
    EXPECT_FALSE(GlobleConfig::IsLoadResourceFromHttp());
    EXPECT_TRUE(GlobleConfig::IsDebugMoney());

    GlobleConfig::SetLoadRawResource(false);
    // HTTP loading is what remains when neither other source is chosen. Raw loading was just
    // switched off, so it is the local bundle flag alone that makes the HTTP check false here.
    GlobleConfig::SetLoadResourceFromLocalBundle(true);
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromLocalBundle());
    EXPECT_FALSE(GlobleConfig::IsLoadResourceFromHttp());

    // Without an installed download manager the switch still stores the flag.
    CoreHooks::Get().DisableMultiDownload = nullptr;
    GlobleConfig::SetLoadRawResource(true);
    EXPECT_TRUE(GlobleConfig::IsLoadRawResource());
}

TEST_F(GlobleConfigTest, DownLoadFailedIsIgnoredWhenCheckedDuringLaunch) {
    GlobleConfig::m_bLauncher = true;
    // The argument tells whether the launch state counts. With true, a failure during launch is
    // dropped; with false, it is recorded even during launch.
    GlobleConfig::DownLoadFailed(true);
    EXPECT_FALSE(GlobleConfig::m_bDownLoadFailed);
    GlobleConfig::DownLoadFailed(false);
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);

    // The flag is cleared by hand because the failure recorded above would let the last check pass
    // whatever the call did.
    GlobleConfig::m_bDownLoadFailed = false;
    GlobleConfig::m_bLauncher = false;
    GlobleConfig::DownLoadFailed(true);
    EXPECT_TRUE(GlobleConfig::m_bDownLoadFailed);
}

TEST_F(GlobleConfigTest, RenderTimesAndTileSize) {
    // The clock is a shared instance, so it is rebuilt before counting. Two frames then give
    // exactly 2, and the reset at the end keeps them out of later tests.
    platform::Time::ResetInstance();
    platform::Time::GetInstance().BeginFrame(0.1f);
    platform::Time::GetInstance().BeginFrame(0.1f);
    EXPECT_EQ(GlobleConfig::GetCurRenderTimes(), 2);
    EXPECT_EQ(GlobleConfig::ServerMapTileSize(), 1.0f);
    platform::Time::ResetInstance();
}

TEST_F(GlobleConfigTest, ContentModeNeedsTheBootSwitch) {
    CommonDefine::m_bComCore = true;
    CommonDefine::m_bComCoreEx = true;
    EXPECT_FALSE(CommonDefine::ComCore());
    EXPECT_FALSE(CommonDefine::ComCoreEx());
    // Each getter needs its own flag and this boot switch together. The two flags set above had no
    // effect until now, and clearing m_bComCore afterwards turns ComCore off again although the
    // switch stays on.
    CommonDefine::m_bComCore1 = true;
    EXPECT_TRUE(CommonDefine::ComCore());
    EXPECT_TRUE(CommonDefine::ComCoreEx());
    CommonDefine::m_bComCore = false;
    EXPECT_FALSE(CommonDefine::ComCore());

    // The same object must come back from each call, otherwise the value set through one call
    // below would be lost to the next.
    EXPECT_EQ(&CommonDefine::Instance(), &CommonDefine::Instance());
    EXPECT_FALSE(CommonDefine::Instance().IsShowOldName());
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_TRUE(CommonDefine::Instance().IsShowOldName());
}

TEST_F(GlobleConfigTest, GameSetReseedWrapsAtHundred) {
    EXPECT_EQ(GameSet::seed, 6);
    GameSet::Reseed();
    EXPECT_EQ(GameSet::seed, 7);
    GameSet::seed = 99;
    // Reseed advances the seed by one and wraps, so 6 becomes 7 and 99 becomes 0 instead of 100.
    GameSet::Reseed();
    EXPECT_EQ(GameSet::seed, 0);

    // A reseed restarts the sequence of its seed.
    GameSet::seed = 41;
    GameSet::Reseed();
    const double first = GameSet::random.NextDouble();
    // Reseed has moved the seed on, so it must go back to 41. Without this the second run would
    // start from another seed and the first numbers could differ.
    GameSet::seed = 41;
    GameSet::Reseed();
    EXPECT_EQ(GameSet::random.NextDouble(), first);

    for (int i = 0; i < 1000; ++i) {
        // Both ranges are half open: NextDouble may return 0.0 but not 1.0, and Next(7) gives 0 to
        // 6.
        const double d = GameSet::random.NextDouble();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
        const int32_t n = GameSet::random.Next(7);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 7);
    }
    EXPECT_EQ(GameSet::random.Next(0), 0);
}

TEST_F(GlobleConfigTest, SmallHoldersAndLookups) {
    // The position in this array is the value passed in: 2 gives 9 and 11 gives 21. Inputs 0, 5, 6
    // and 13 give 0, as does the negative one below.
    const int32_t expected[] = {0, 1, 9, 7, 2, 0, 0, 2, 2, 3, 2, 21, 22, 0};
    for (int32_t v = 0; v <= 13; ++v) EXPECT_EQ(CTolvaneCommon::GetEntityType(v), expected[v]) << v;
    EXPECT_EQ(CTolvaneCommon::GetEntityType(-1), 0);
    EXPECT_EQ(CTolvaneCommon::GetChildType(123), 2);

    Point p{5, 6};
    EXPECT_EQ(p.GetSize(), 8);
    p.Clear();
    EXPECT_EQ(p.x, 0u);
    EXPECT_EQ(p.y, 0u);

    EXPECT_TRUE(CGlobalVariables::g_bClickLogin);
    EXPECT_TRUE(CGlobalVariables::g_bConnectDis);
    EXPECT_EQ(CGlobalVariables::g_fFightTitleSize, 3.0f);
    EXPECT_FALSE(CVrelGlobalCfg::bHeadoffInput);

    // These are checked while compiling, so a changed constant stops the build before any test
    // runs.
    static_assert(MESSAGELEN_DEFINE::ErrorDWORDID == 0xFFFFFFFFu);
    // This is 0xFFFFFFF0, 15 below ErrorDWORDID, so the two markers stay distinct.
    static_assert(MESSAGELEN_DEFINE::dr_ulInvalidMasterID == 4294967280ull);
    static_assert(MESSAGELEN_DEFINE::CURRENT_GODVAL_MINIMUM == -200000000);
    // Months count from zero, which makes index 1 February.
    static_assert(MESSAGELEN_DEFINE::dr_DayCount_ByMonth[1] == 28);
    static_assert(MESSAGELEN_DEFINE::dr_DayCount_ByMonth_LeapYear[1] == 29);
    EXPECT_EQ(MESSAGELEN_DEFINE::dr_stageInfoFile, "stageInfo.txt");
}

// ---- Animation vocabulary ----------------------------------------------

TEST_F(GlobleConfigTest, ActionNamesGiveTheirCodes) {
    struct Case {
        const char* text;
        int32_t code;
    };
    // Three rows share 755. Codes in the table are unique, as checked below, so 755 is the answer
    // for text without an entry. A near miss counts as unknown: dropping the first letter of
    // "mspecialmiss_stick" turns 111 into 755.
    const Case cases[] = {
        {"born", 0},
        {"SpecialStand", 3},
        {"attackby", 10},
        {"attacked_glove", 121},
        {"train", 500},
        {"dig", 39},
        {"mspecialmiss_stick", 111},
        {"specialmiss_stick", 755},
        {"Stand", 755},
        {"", 755},
        {"warn_glove", 604},
        {"attack_knife1", 710},
        {"attack_glove5", 754},
        {"attack_whip_comb", 84},
        {"skill10", 29},
    };
    for (const Case& c : cases) EXPECT_EQ(GlobleConfig::GetActionParam(c.text), c.code) << c.text;

    // Every code stands once, and the table keeps its order.
    std::set<int32_t> codes;
    std::vector<std::string> texts;
    for (const auto& [text, code] : GlobleConfig::g_DicState) {
        EXPECT_TRUE(codes.insert(code).second) << text;
        texts.push_back(text);
    }
    // This has to stop the test on failure, because the checks below index up to 108 and would
    // read past a shorter vector.
    ASSERT_EQ(texts.size(), 109u);
    EXPECT_EQ(texts[0], "born");
    EXPECT_EQ(texts[2], "stand_knife");
    EXPECT_EQ(texts[7], "standby");
    EXPECT_EQ(texts[79], "warn_knife");
    EXPECT_EQ(texts[84], "attack_knife1");
    EXPECT_EQ(texts[89], "attack_knife2");
    EXPECT_EQ(texts[108], "attack_glove5");
}

TEST_F(GlobleConfigTest, StateInfoAfterInit) {
    EXPECT_EQ(GlobleConfig::GetStateInfo(eAnimStateType_Stand).m_iStateHashID, -1);  // not built yet

    GlobleConfig::Init();
    GlobleConfig::Init();  // a second run adds nothing
    EXPECT_EQ(GlobleConfig::g_DicStateDetail.Count(), 109);

    const auto combo = GlobleConfig::GetStateInfo(eAnimStateType_Attack2);
    EXPECT_EQ(combo.type, eAnimStateType_Attack2);
    // The full name is a layer, a dot and the state. The layer depends on the type: Attack lies in
    // "Base Layer", but Attack2 and Attack3 lie in "ComboAttack1".
    EXPECT_EQ(combo.m_strFullStateName, "ComboAttack1.attack02");
    EXPECT_EQ(combo.m_strFullStateName, GlobleConfig::g_strStateAttack02);
    EXPECT_EQ(combo.m_iStateHashID, platform::StringToHash("ComboAttack1.attack02"));

    EXPECT_EQ(GlobleConfig::GetStateInfo(eAnimStateType_Assault).m_strFullStateName, "Base Layer.assault");
    EXPECT_EQ(GlobleConfig::GetStateInfo(eAnimStateType_Attack).m_strFullStateName, "Base Layer.attack");
    EXPECT_EQ(GlobleConfig::GetStateInfo(eAnimStateType_Attack3).m_strFullStateName, "ComboAttack1.attack03");
    EXPECT_EQ(GlobleConfig::GetStateInfo(eAnimStateType_Born).m_strFullStateName, "Base Layer.born");

    // A type without an entry yields a default record whose type is Born, which is also a real
    // state. Callers therefore have to look at the empty name or the hash of -1, not at the type,
    // to notice a miss.
    const auto none = GlobleConfig::GetStateInfo(eAnimStateType_WeaponDepend);
    EXPECT_EQ(none.type, eAnimStateType_Born);
    EXPECT_TRUE(none.m_strFullStateName.empty());
    EXPECT_EQ(none.m_iStateHashID, -1);
}

}  // namespace
}  // namespace tolvane
