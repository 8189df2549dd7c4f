/*
 * Exercises the main role across a session: entering the world, the per-frame update, the check
 * and writing of the save, the paid return to the main city and the preview set-up. Entering comes
 * first in most flows, since it fills in first-game values, counter tables, sound switches and the
 * card bonus, and it takes effect once per role. Much of the state involved sits in singletons and
 * static switches, so tests with several cases rebuild the fixture between them, or reset the
 * values they depend on. Outcomes are read from the role, its character data, queued messages, the
 * log and the save folder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginNet.h"
#include "character/BaseDataInfo.h"
#include "character/LogicCommon.h"
#include "character/OtherDataInfo.h"
#include "character/RWCharData.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CommonDefine.h"
#include "core/GlobleConfig.h"
#include "creatures/ObjectState.h"
#include "features/shops/VPRcLogic.h"
#include "fight/Calculate.h"
#include "messages/BinaryMessages.h"
#include "platform/DeviceInfo.h"
#include "platform/LogSink.h"
#include "platform/Storage.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "player/GameMainNet.h"
#include "player/PlayerHooks.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LauncherCfg.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "tables/CShopTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/MainRoleFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using K = EScriptKeyWord;
using platform::LogLevel;

// A main role whose creature state the test chooses.
class WalkingRole : public CMainRole {
public:
    WalkingRole() : CMainRole(8) {}
    void Walk(bool bMoving) { SetState(bMoving ? StateID_Move : StateID_Idle); }
    // Puts the state in directly, without going through a command. weak_from_this() yields an
    // owner only for an object held by a shared_ptr, so a WalkingRole has to be made the way
    // Walker() does it.
    void SetState(StateID eState) { m_curState = ObjectState::CreateState(weak_from_this().lock(), eState); }
};

class CMainRoleTest : public test::MainRoleFixture {
protected:
    // The walking position reports queued for the server.
    static size_t Syncs() {
        size_t n = 0;
        // Only reports with bMove set are counted; a report without it is left out of the total.
        for (const auto& report : Sent<Msg_C_S_ReqMove>()) n += report->bMove ? 1 : 0;
        return n;
    }
    // The reports go out on a map that is no fight map.
    static void OnAWorldMap() {
        test::StartMessageQueue();
        LoadMaps({{1, false, true}});
        GameLogicManager::GetInstance().m_nCurMapID = 1;
    }
    // Counts entries into the world by a side effect: with no main hero set, each entry looks one
    // up and logs this error once. Every match adds 1 to the sum.
    static int64_t MainHeroMisses(const test::CapturedLog& log) {
        int64_t n = 0;
        for (const auto& text : log.Texts(LogLevel::Error)) n += text == "mainhero is null";
        return n;
    }
    // The first-game values of the XML settings.
    static void ConfigureFirstGame() {
        CommonXML& common = CommonXML::Instance();
        common.m_dicAttr.Set(eCharAttr_HeroMaxCount, {5.0f});
        common.m_dicAttr.Set(eCharAttr_View, {12.5f});
        common.m_dicAttr.Set(eCharAttr_BoomRate, {30.0f});
        common.m_dicAttr.Set(eCharAttr_RandEventRate, {0.25f});
    }
    // Also makes the new role the game's current player, so the game and the test hold the same
    // object.
    std::shared_ptr<WalkingRole> Walker() {
        auto walker = std::make_shared<WalkingRole>();
        GameMain::m_GameMainPlayer = walker;
        return walker;
    }
};

// ---- entering the world ----

TEST_F(CMainRoleTest, TheWorldIsEnteredOncePerRole) {
    struct Step {
        bool bEnter;
        bool bEnteredAfter;
    };
    struct Case {
        bool bSplit;
        std::vector<Step> steps;
        int64_t nEnters;
    };
    // With whole character data the first call enters even when passed false. With split data,
    // false leaves the role outside until a call with true. Once inside, further calls with either
    // value neither leave nor enter again.
    const Case cases[] = {
        {false, {{false, true}, {false, true}, {true, true}}, 1},
        {false, {{true, true}, {true, true}}, 1},
        {true, {{false, false}, {false, false}, {true, true}, {false, true}, {true, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bSplit);
        // The entered state sticks to a role, so each case needs a new one.
        auto fresh = std::make_shared<CMainRole>(9);
        fresh->SetUseSplitCharData(c.bSplit);
        test::CapturedLog log;
        for (const Step& step : c.steps) {
            fresh->CheckEnterWorld(step.bEnter);
            EXPECT_EQ(fresh->IsEnterWorld(), step.bEnteredAfter);
        }
        EXPECT_EQ(MainHeroMisses(log), c.nEnters) << "every entry looks up the main hero once";
    }
}

TEST_F(CMainRoleTest, AnUnsetEncounterRateBringsTheFirstGameValuesBack) {
    ConfigureFirstGame();
    LoadMaps({{1, false, true}});
    CommonXML::Instance().m_nFirstUnlockMap = 1;
    // The first-game flag is already off, so the values can only come back because the encounter
    // rate was never set on this character.
    Base().m_bFirstGame = false;
    // A high half left in the word is cleared by the first-game store.
    Base().m_cCharAttr.SetCharAttr(eCharAttr_HeroMaxCount, int64_t{1} << 40);
    role->CheckEnterWorld(false);
    // The whole 64-bit word is compared, so a leftover bit 40 would fail here even if the float
    // part read 5.
    EXPECT_EQ(Word(eCharAttr_HeroMaxCount), DataWeight::SingleUnion::FromFloat(5.0f)._lVal);
    EXPECT_EQ(FloatAttr(eCharAttr_View), 12.5f);
    EXPECT_EQ(FloatAttr(eCharAttr_BoomRate), 30.0f);
    EXPECT_EQ(FloatAttr(eCharAttr_RandEventRate), 0.25f);
    EXPECT_EQ(role->GetMaxBattleHero(), 5);
    EXPECT_TRUE(role->GetCharInfo().m_waroffoginfo->IsUnLock(1));
}

TEST_F(CMainRoleTest, ASetEncounterRateKeepsTheStoredValues) {
    ConfigureFirstGame();
    Base().m_bFirstGame = false;
    // The stored 3 and 2 differ from the configured 30 and 5, so a wrongly repeated first-game
    // store would show up at once.
    Base().m_cCharAttr.SetCharAttr(eCharAttr_BoomRate, DataWeight::SingleUnion::FromFloat(3.0f)._lVal);
    Base().m_cCharAttr.SetCharAttr(eCharAttr_HeroMaxCount, DataWeight::SingleUnion::FromFloat(2.0f)._lVal);
    role->CheckEnterWorld(false);
    EXPECT_EQ(FloatAttr(eCharAttr_BoomRate), 3.0f);
    EXPECT_EQ(FloatAttr(eCharAttr_HeroMaxCount), 2.0f);

    // A new character clears its first-game flag on entering.
    auto fresh = std::make_shared<CMainRole>(10);
    ASSERT_TRUE(fresh->GetBaseInfo()->m_bFirstGame);
    fresh->CheckEnterWorld(false);
    EXPECT_FALSE(fresh->GetBaseInfo()->m_bFirstGame);
    EXPECT_EQ(DataWeight::SingleUnion{fresh->GetCharAttr(eCharAttr_View)}._fVal(), 12.5f);
}

TEST_F(CMainRoleTest, EnteringLetsHeroTurnsCastByThemselves) {
    // Switched off first, so that the value checked below must come from entering.
    GameLogicManager::GetInstance().CheckAutoUseSkill(false);
    role->CheckEnterWorld(true);
    EXPECT_TRUE(GameLogicManager::GetInstance().m_bIsAutoUseHeroSkill);
}

TEST_F(CMainRoleTest, EnteringFillsTheCounterTables) {
    role->CheckEnterWorld(true);
    const Calculate& calculate = Calculate::GetInstance();
    // Each pair is attacker and target, and together the eight form one ring: 1, 2, 11, 4, 10, 9,
    // 7, 3 and back to 1. The loops try all ids from 0 to 12, so reversed pairs and ids outside
    // the ring, such as 5, must answer false.
    const std::pair<int32_t, int32_t> gongFa[] = {{1, 2}, {10, 9}, {11, 4}, {2, 11}, {4, 10}, {9, 7}, {3, 1}, {7, 3}};
    for (int32_t attacker = 0; attacker <= 12; ++attacker)
        for (int32_t target = 0; target <= 12; ++target) {
            bool bExpected = false;
            for (const auto& [from, to] : gongFa) bExpected |= from == attacker && to == target;
            EXPECT_EQ(calculate.IsGongFaYaZhi(attacker, target), bExpected) << attacker << "->" << target;
        }
    // A ring of three, 1 over 2, 2 over 3 and 3 over 1. The ids 0 and 4 lie just outside it and
    // counter nothing.
    for (int32_t attacker = 0; attacker <= 4; ++attacker)
        for (int32_t target = 0; target <= 4; ++target) {
            const bool bExpected =
                (attacker == 1 && target == 2) || (attacker == 2 && target == 3) || (attacker == 3 && target == 1);
            EXPECT_EQ(calculate.IsShiLiYaZhi(attacker, target), bExpected) << attacker << "->" << target;
        }
    EXPECT_EQ(role->GetTime(eRT_GameTime), 2400) << "an unset in-game clock starts at 2400";
}

TEST_F(CMainRoleTest, EnteringTakesTheMonthCardFightSpeed) {
    CommonXML::Instance().m_nVIPAddFightSpeed = 5;
    struct Case {
        bool bTable;
        int32_t nCards;
        int32_t nSpeed;
    };
    // Each running card adds the configured 5, but no more than two count, so three cards give 10
    // and not 15. Without the card rows even two cards give nothing.
    const Case cases[] = {{true, 0, 0}, {true, 1, 5}, {true, 2, 10}, {true, 3, 10}, {false, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCards);
        // Rebuilds the fixture so that neither cards nor the entered state carry over from the
        // case before. The framework's own SetUp and TearDown enclose the loop, so the calls stay
        // paired.
        TearDown();
        SetUp();
        // Rows and cards have to be in place before the role enters, because the bonus is taken at
        // that moment.
        if (c.bTable) LoadCardRows();
        RunMonthCards(c.nCards);
        role->CheckEnterWorld(true);
        EXPECT_EQ(role->VIPAddFightSpeed(), c.nSpeed);
    }
}

TEST_F(CMainRoleTest, TheSoundSwitchesReadTheLowByteOfTheirWords) {
    struct Case {
        int64_t lBG;
        int64_t lEffect;
        bool bComCore;
        bool bBGClosed;
        bool bEffectClosed;
    };
    const Case cases[] = {
        {1, 0, false, true, false},
        {0x100, 0x2FF, false, false, true},  // only the low byte counts
        {1, 1, true, false, false},          // the alternate content mode keeps the sound as it is
    };
    // 0x100 is not zero as a whole, but its low byte is, so the music stays on. 0x2FF ends in
    // 0xFF, so the effects are closed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lBG);
        TearDown();
        SetUp();
        CommonDefine::m_bComCore = c.bComCore;
        CommonDefine::m_bComCore1 = c.bComCore;
        Base().m_cCharAttr.SetCharAttr(eCharAttr_CloseBGSound, c.lBG);
        Base().m_cCharAttr.SetCharAttr(eCharAttr_CloseSoundEffect, c.lEffect);
        role->CheckEnterWorld(true);
        EXPECT_EQ(SoundManager::GetInstance().IsCloseBgMusic(), c.bBGClosed);
        EXPECT_EQ(SoundManager::GetInstance().IsCloseSoundEffect(), c.bEffectClosed);
    }
}

// ---- per frame ----

TEST_F(CMainRoleTest, WalkingSendsAPositionSyncEveryHalfSecondAcrossStops) {
    OnAWorldMap();
    auto walker = Walker();
    walker->SetPos(platform::Vector3{3.0f, 0.0f, 4.0f});  // off the map's born point, where no report goes
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    walker->Walk(true);
    // Four frames of 0.3 make 1.2 seconds. The half second is reached at the second and the fourth
    // frame, each time 0.5 is taken off, and 0.2 is left over.
    for (int i = 0; i < 4; ++i) walker->Update(0.0f, 0.3f);
    EXPECT_EQ(Syncs(), 2u);
    EXPECT_NEAR(CMainRole::LastSynTime(), 0.2f, 1e-5f);

    walker->Walk(false);
    // These 1.5 seconds of standing must not add to the timer either, which is why it still reads
    // 0.2 afterwards.
    for (int i = 0; i < 5; ++i) walker->Update(0.0f, 0.3f);
    EXPECT_EQ(Syncs(), 2u) << "standing sends nothing";
    EXPECT_NEAR(CMainRole::LastSynTime(), 0.2f, 1e-5f);

    walker->Walk(true);
    // 0.2 kept from the first walk and 0.3 from this frame reach the half second, so a single
    // frame is enough for the next report.
    walker->Update(0.0f, 0.3f);
    EXPECT_EQ(Syncs(), 3u) << "the remainder carries over";

    // Outside the world states the walk ends and nothing reaches the server.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    // In a world state these 1.2 seconds of walking would bring two more reports.
    for (int i = 0; i < 4; ++i) walker->Update(0.0f, 0.3f);
    EXPECT_EQ(Syncs(), 3u);
}

#if defined(TOLVANE_DEV_TOOLS)
// A release build has neither the call nor the hook it reaches.
TEST_F(CMainRoleTest, TheCommandParserRunsOnlyWithTheToolsInstalled) {
    GlobleConfig::m_strCommond_Default = "#summonmonster 1022 1 2 1";
    // No hook is installed yet, so this call must pass without effect. The single entry in the
    // list at the end comes from the second call.
    role->SendCommand();
    std::vector<std::string> commands;
    PlayerHooks::Get().CheckCommand = [&commands](const std::string& strText) { commands.push_back(strText); };
    role->SendCommand();
    EXPECT_EQ(commands, std::vector<std::string>{"#summonmonster 1022 1 2 1"});
}
#endif

TEST_F(CMainRoleTest, TheFlyPauseHoldsTheSyncsForTwoSecondsThenEndsByItself) {
    OnAWorldMap();
    auto walker = Walker();
    walker->SetPos(platform::Vector3{3.0f, 0.0f, 4.0f});  // off the map's born point, where no report goes
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    walker->Walk(true);
    walker->SetFlyStopMove(true);
    // Three frames of 0.5 bring the pause to 1.5 seconds and it still holds; the fourth reaches 2
    // seconds and ends it.
    for (int i = 0; i < 3; ++i) {
        walker->Update(0.0f, 0.5f);
        EXPECT_TRUE(walker->FlyStopMove());
    }
    walker->Update(0.0f, 0.5f);
    EXPECT_FALSE(walker->FlyStopMove());
    // The frame that ends the pause does not count towards the next report. That takes another
    // half second, which the following frame supplies.
    EXPECT_EQ(Syncs(), 0u);
    walker->Update(0.0f, 0.5f);
    EXPECT_EQ(Syncs(), 1u);
}

TEST_F(CMainRoleTest, InTheMainCityALowRoleIsLiftedToTwoAndInactive) {
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // The vector's y is the height. At 0.5 it lies below the main city's minimum of 2, so the
    // update raises it and leaves x and z alone.
    role->SetPos(platform::Vector3{5.7f, 0.5f, -8.2f});
    role->Update(0.0f, 0.1f);
    EXPECT_EQ(role->GetPos(), (platform::Vector3{5.7f, 2.0f, -8.2f}));
    EXPECT_FALSE(role->IsActive());
    EXPECT_EQ(role->LastX(), 0) << "the lift does not record a new ground place";
    // The saved place keeps the height of 0.5: the update stores the position first and lifts the
    // role after that.
    EXPECT_EQ(Base().m_vecPos, (platform::Vector3{5.7f, 0.5f, -8.2f})) << "saved before the lift";

    // This form takes two ground coordinates and then the height, so 6.0 ends up in the vector's
    // y. The ground place is cut towards zero: -3.9 gives -3 and 4.2 gives 4.
    role->SetPos(-3.9f, 4.2f, 6.0f);
    EXPECT_EQ(role->LastX(), -3);
    EXPECT_EQ(role->LastY(), 4);
    // A height already above 2 is left as it is.
    role->Update(0.0f, 0.1f);
    EXPECT_EQ(role->GetPos().y, 6.0f);

    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    role->SetPos(1.0f, 1.0f, 0.5f);
    role->Update(0.0f, 0.1f);
    EXPECT_EQ(role->GetPos().y, 0.5f) << "only the main city lifts";
}

TEST_F(CMainRoleTest, ALivingRoleLeftInTheDyingStateIsToldToStand) {
    auto walker = Walker();
    walker->SetState(StateID_Die);
    // The role was put into the dying state without losing its life. The update answers with a
    // command to stand, which is checked while it is still pending.
    walker->Update(0.0f, 0.1f);
    EXPECT_EQ(walker->GetPendingCommand(), StateID_Idle);
}

TEST_F(CMainRoleTest, OnAFightMapTheRoleIsOutOfControl) {
    GameLogicManager::GetInstance().m_eMapShowType = eMapShowType::eMapType_Fight;
    EXPECT_TRUE(role->InUnContorl());
    GameLogicManager::GetInstance().m_eMapShowType = eMapShowType::eMapType_Explore;
    EXPECT_FALSE(role->InUnContorl());
    EXPECT_TRUE(role->IsMainRole());
    EXPECT_TRUE(role->IsPlayer());
}

TEST_F(CMainRoleTest, ClearingOtherDataKeepsTheFlyPauseRunning) {
    role->SetFlyStopMove(true);
    // Lets the pause run for half a second so that its timer has a value to lose. Were it cleared,
    // the pause would hold for a full 2 seconds again and not for the remaining 1.5.
    role->Update(0.0f, 0.5f);
    role->SetForceMove(true);
    role->SetIsOpenBoss(true);
    role->SetIsOpenArena(true);
    role->ClearOtherData();
    EXPECT_TRUE(role->FlyStopMove());
    EXPECT_EQ(role->FlyStopMoveTime(), 0.5f);
    EXPECT_FALSE(role->ForceMove());
    EXPECT_FALSE(role->IsOpenBoss());
    EXPECT_TRUE(role->IsOpenArena()) << "the arena switch waits for the next control message";
}

TEST_F(CMainRoleTest, ASaveOfAnotherProjectIsRefusedWhenTheFilesAskForTheCheck) {
    GlobleConfig_IP::m_strProjectName = "Tolvane";
    platform::SetDeviceUniqueIdentifier("device-7");
    BaseDataInfo& base = *role->GetBaseInfo();
    struct Case {
        bool bCheck;
        bool bFirstGame;
        std::string strSaved;
        bool bAccepted;
    };
    const Case cases[] = {
        {true, false, "tolvane", true},  // case does not matter
        {true, false, "Other", false},   // another project
        {true, false, "", false},        // an empty name never matches
        {true, true, "Other", true},     // a first game takes the configured name
        {false, false, "Other", true},   // no check asked for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strSaved);
        auto use = std::make_shared<SFileUse>();
        use->bCheckProName = c.bCheck;
        LogicCommon::Instance().SetFileUse(use);
        base.m_bFirstGame = c.bFirstGame;
        base.m_strProjectName = c.strSaved;
        // All cases share one record, so the device id is emptied each time to show whether the
        // check fills it in.
        base.m_strDeviceID.clear();
        EXPECT_EQ(role->CheckData(), c.bAccepted);
        // A refused save is left as it was; an accepted one learns the device.
        EXPECT_EQ(base.m_strDeviceID, c.bAccepted ? "device-7" : "");
    }
    // The last case's setting without a name check still applies here. A device id that is already
    // there is not overwritten.
    base.m_strDeviceID = "kept";
    EXPECT_TRUE(role->CheckData());
    EXPECT_EQ(base.m_strDeviceID, "kept");
}

// ---- saving ----

class CMainRoleSaveTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        // After the fixture's process reset, which puts the data folder back
        // to the shared default where other tests save.
        MainRoleFixture::SetUp();
        m_saved = platform::GetPersistentDataPath();
        platform::SetPersistentDataPath(m_folder.Path());
    }
    void TearDown() override {
        // The path goes back last, so anything the fixture might write while closing down would
        // still land in the temporary folder.
        MainRoleFixture::TearDown();
        platform::SetPersistentDataPath(m_saved);
    }
    test::TempFolder m_folder;
    std::filesystem::path m_saved;
};

TEST_F(CMainRoleSaveTest, ASaveBeforeTheCharacterDataIsLoadedDoesNothing) {
    test::CapturedLog log;
    role->SaveData();
    // Neither a log line nor a file: the save has to give up before it logs its start.
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_FALSE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));

    // This flag is the only thing that changes between the two saves, so it alone decides whether
    // a file is written.
    LoginNet::GetInstance().m_bDataLoaded = true;
    role->SaveData();
    EXPECT_TRUE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));
    EXPECT_TRUE(log.Contains("SaveData Start"));
    EXPECT_TRUE(log.Contains("SaveDataEnd,Time = "));
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
}

TEST_F(CMainRoleSaveTest, ClearingTheCharacterDataDropsTheSaveFileOnlyWhenAsked) {
    LoginNet::GetInstance().m_bDataLoaded = true;
    // Gives the character a value that can be seen to vanish; the 0 expected after clearing would
    // prove nothing otherwise.
    role->SetMoney(10, EScriptKeyWord::SKW_SET, false);
    role->SaveData();
    ASSERT_TRUE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));
    // With false only the data in memory is cleared and the file stays. ReLoadGameData further
    // down removes the file as well.
    role->ClearCharData(false);
    EXPECT_EQ(role->GetMoney(), 0);
    EXPECT_TRUE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));
    role->ReLoadGameData();
    EXPECT_FALSE(std::filesystem::exists(RWCharData::GetInstance().SavePath()));
}

TEST_F(CMainRoleSaveTest, AFailedWriteShowsTheResultAndItsReason) {
    LoadStrings({{eRoleText::WarmAlarm, "警告"},
                 {eRoleText::SaveFileError, "存档失败({0}):{1}"},
                 {eRoleText::SaveFileErrorCode1, "忙"},
                 {eRoleText::SaveFileErrorCode2, "校验"},
                 {eRoleText::SaveFileErrorCode3, "写入"}});
    struct Case {
        int32_t nResult;
        const char* strText;  // null: no box
    };
    // The reasons are not numbered like the results: 3 takes the second text, 5 the first, and 1,
    // 2 and 4 share the third. 0 and 6 lie outside the range that shows a box. In the text, {0} is
    // the result and {1} the reason.
    const Case cases[] = {{3, "存档失败(3):校验"},
                          {5, "存档失败(5):忙"},
                          {1, "存档失败(1):写入"},
                          {2, "存档失败(2):写入"},
                          {4, "存档失败(4):写入"},
                          {0, nullptr},
                          {6, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        // Emptied for each case, so that a box from the case before cannot be taken for this
        // one's.
        MessageBoxLogic::Clear();
        role->CheckWriteSaveFileResult(c.nResult);
        const auto& boxes = MessageBoxLogic::Boxes();
        if (!c.strText) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].strTitle, "警告");
        EXPECT_EQ(boxes[0].strText, c.strText);
        EXPECT_EQ(boxes[0].eType, eTypeConfirm);
    }
}

TEST_F(CMainRoleSaveTest, AnEmptyReasonShowsNoBox) {
    // Only the outer text is loaded, so result 3, which shows a box when its reason is present,
    // has no reason to give here.
    LoadStrings({{eRoleText::SaveFileError, "存档失败({0}):{1}"}});
    role->CheckWriteSaveFileResult(3);
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());
}

// ---- the return-to-city payment ----

class CMainRoleReturnTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        LoadItems();
        LoadStrings({{eRoleText::notsliver, "银两不足，还差{0}"}});
        // Both rows offer the return item, and the Hero row comes first. A lookup by item alone
        // would charge its 5; the price expected is the 50 of the WuPin row.
        Registered<CShopTable>(test::TableText(16)
                                   .Row({{eShelf_ID, "1"},
                                         {eShelf_Type, "Hero"},
                                         {eShelf_SubjectMatterID, std::to_string(test::kHerb)},
                                         {eShelf_Price, "5"}})
                                   .Row({{eShelf_ID, "2"},
                                         {eShelf_Type, "WuPin"},
                                         {eShelf_SubjectMatterID, std::to_string(test::kHerb)},
                                         {eShelf_Price, "50"}}));
        CommonXML::Instance().m_nReturnCityItemID = test::kHerb;
        StayAway();
    }
    // Away on field map 7 (a saved map id below 2 means the main city, map 1).
    void StayAway() {
        role->SetIsLoadingMap(false);
        role->SetCharAttr(eCharAttr_CurMapID, 0);
        // The role's last map and the manager's last flight are both set to 7 because WentHome()
        // reads both. With the loading mark down as well, a true answer there can only come from a
        // new flight home.
        role->SetCharAttr(eCharAttr_LastMapID, 7);
        GameLogicManager::GetInstance().m_nLastFlyMapID = 7;
    }
    // The main-city entry began: the role loads map 1 and that is its last
    // flight now.
    bool WentHome() const {
        return role->IsLoadingMap() && role->GetCharAttr(eCharAttr_LastMapID) == 1 &&
               GameLogicManager::GetInstance().m_nLastFlyMapID == 1;
    }
};

TEST_F(CMainRoleReturnTest, ATokenInTheBagIsTakenBeforeSilver) {
    role->AddItemByID(test::kHerb, 2, ePackType::eType_Pack, false);
    role->SetSliver(500, K::SKW_SET, false);
    role->ReturnMainCityCallBack(true);
    // One of the two tokens is used up and the 500 silver stay untouched, although they would
    // cover the price ten times over.
    EXPECT_EQ(role->GetItemCount(test::kHerb), 1);
    EXPECT_EQ(role->GetSliver(), 500);
    EXPECT_TRUE(WentHome());
}

TEST_F(CMainRoleReturnTest, WithoutATokenThePriceOfTheItemRowIsPaidInSilver) {
    role->SetSliver(80, K::SKW_SET, false);
    role->ReturnMainCityCallBack(true);
    // 80 less the price of 50 leaves 30.
    EXPECT_EQ(role->GetSliver(), 30);
    EXPECT_TRUE(WentHome());

    // Back on the field map with 30 silver and no token, the role is 20 short of the 50. The tip
    // names the missing amount, and nothing is taken.
    StayAway();
    MessageTipsLogic::Clear();
    role->ReturnMainCityCallBack(true);
    EXPECT_EQ(MessageTipsLogic::Tips(), std::vector<std::string>{"银两不足，还差20"});
    EXPECT_EQ(role->GetSliver(), 30);
    EXPECT_FALSE(WentHome()) << "no silver, no way home";
}

TEST_F(CMainRoleReturnTest, DecliningSetsForceMoveAndTheSecondPromptAlwaysGoesHome) {
    role->ReturnMainCityCallBack(false);
    EXPECT_TRUE(role->ForceMove());
    EXPECT_FALSE(WentHome());
    // The second callback is passed false as well and still flies home. The test gives the role
    // neither a token nor silver, so this way home does not depend on a payment.
    role->ReturnMainCityCallBack2(false);
    EXPECT_TRUE(WentHome());
}

TEST_F(CMainRoleTest, ThePreviewSetUpPutsTheMainHeroUpFrontOnlyInThePreviewMode) {
    struct Case {
        bool bAlwaysSkin, bLoginInfo, bComCore;
        bool bPreview;
    };
    // The preview needs either bAlwaysSkin, or both the login info and m_bComCore. The last two
    // cases show that neither of that pair is enough alone.
    const Case cases[] = {
        {false, false, false, false}, {true, false, false, true},  {false, true, true, true},
        {false, true, false, false},  {false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bAlwaysSkin << c.bLoginInfo << c.bComCore);
        TearDown();
        SetUp();
        auto record = test::HeroRecord(70, 7);
        // Level 5 and skill level 3 differ from the preview's 64 and 4, so each case can tell a
        // changed hero from an untouched one.
        record.ustLevel = 5;
        record.bMainRole = true;
        auto hero = test::AddServerHero(record);
        hero->AddSkill(1774, 3, 200);
        role->SetMainHero(hero);
        LogicCommon::bAlwaysSkin = c.bAlwaysSkin;
        LogicCommon::m_bRecvedLoginInfo = c.bLoginInfo;
        CommonDefine::m_bComCore = c.bComCore;
        CommonDefine::m_bComCore1 = true;

        role->SimFakeData();

        // The list is null when no hero is in the fighting state, so the pointer has to be tested
        // before its size.
        const auto* fighting = GameHeroMgr::GetInstance().FindHeroList(eHS_Fight);
        EXPECT_EQ(fighting != nullptr && fighting->size() == 1 && (*fighting)[0] == hero, c.bPreview);
        EXPECT_EQ(hero->State() == eHS_Fight, c.bPreview);
        EXPECT_EQ(hero->GetLevel(), c.bPreview ? 64 : 5);
        EXPECT_EQ(hero->GetSkillLevel(1774), c.bPreview ? 4 : 3);
        EXPECT_EQ(hero->PosIndex(), c.bPreview ? 1 : 0);
    }
    // These switches are static and outlive the test, so they are put back to keep later tests in
    // the same process out of the preview mode.
    LogicCommon::bAlwaysSkin = false;
    LogicCommon::m_bRecvedLoginInfo = false;
    CommonDefine::m_bComCore = false;
}

TEST_F(CMainRoleTest, ThePreviewSetUpWithoutAMainHeroChangesNothing) {
    // The preview mode is on here, so the missing main hero is what keeps the call from changing
    // anything.
    LogicCommon::bAlwaysSkin = true;
    role->SetMainHero(nullptr);
    role->SimFakeData();
    EXPECT_EQ(GameHeroMgr::GetInstance().FindHeroList(eHS_Fight), nullptr);
    LogicCommon::bAlwaysSkin = false;
}

}  // namespace
}  // namespace tolvane
