/*
 * Plays the end of a fight against the result window and its net object, with the tests standing
 * in for the server. A test ends a fight or calls a request method, reads the outgoing queue to
 * see what was asked, then hands a filled answer to ProcessMsg and checks the window, heroes, map
 * state and tips. Requests that wait for the server take a lock and start a wait clock; the answer
 * or a ten-second limit ends both. The managers and the queue are shared instances, so tests that
 * loop over cases reset what the previous round left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "battle/DoneBattleUI.h"
#include "battle/FightVerifyMgr.h"
#include "battle/HeroDoneInfoCtrl.h"
#include "battle/ServerFightMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "core/CommonDefine.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "creatures/CMonster.h"
#include "features/activities/ArenaLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "messages/BattleMessages.h"
#include "messages/BattleRequests.h"
#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "messages/TravelRequests.h"
#include "net/CacheMsg.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CQualityTable.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::TableText;

// The result window built from its layout in the window table, the whole
// message catalogue, a main role and the tables the flow reads.
class DoneBattleTest : public test::UiTest {
protected:
    // Tables, data blocks and messages are registered before the UI starts and before Load fills a
    // table. The role comes last and is published through the global pointer, which the flow under
    // test reads.
    void SetUp() override {
        UiTest::SetUp();
        AllTableDefines::RegisteAllTables();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        StartUI();
        // The text of string 11 ends in a space because the missing amount is appended to it, as
        // in "short of silver 1".
        Load<CStringTable>(TableText(4)
                               .Row({{0, "11"}, {2, "short of silver "}})
                               .Row({{0, "299"}, {2, "data error"}})
                               .Row({{0, "786"}, {2, "no TP"}}));
        role = std::make_shared<CMainRole>();
        GameMain::m_GameMainPlayer = role;
        // With the first-game flag set, the end of a fight shows no window and sends nothing. It
        // is therefore off for the whole fixture, and the one test of that path turns it on again.
        if (BaseDataInfo* base = role->GetBaseInfo()) base->m_bFirstGame = false;
    }
    void TearDown() override {
        GameMain::m_GameMainPlayer.reset();
        UiTest::TearDown();
    }

    template <class T>
    static void Load(const TableText& text) {
        test::LoadIntoRegistered<T>(text);
    }
    // Writes one world map row per pair: the id, its kind in the eWor_FightBack column, and scene
    // 5 for all. The map point rows in the tests below use the same scene 5, so the two tables
    // agree.
    static void LoadMaps(const std::vector<std::pair<int32_t, int32_t>>& idAndKind) {
        using enum CWorldMapCfgTable::eWorldMapCfgCSV_Enum;
        TableText text(56);
        for (const auto& [id, kind] : idAndKind)
            text.Row({{eWor_MapId, std::to_string(id)}, {eWor_FightBack, std::to_string(kind)}, {eWor_SceneID, "5"}});
        Load<CWorldMapCfgTable>(text);
    }

    static DoneBattleLogic& Result() { return *tolvane::Window<DoneBattleLogic>(); }
    static DoneBattleNet& Net() { return DoneBattleNet::Instance(); }

    // Returns the codes in queue order, from the oldest message since the last clear, so comparing
    // with a list checks both which requests went out and their order.
    static std::vector<int32_t> SentCodes() {
        std::vector<int32_t> codes;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg) codes.push_back(msg->m_sMsgHead.m_stMsgType);
        return codes;
    }
    // Walks the whole queue and lets each later match replace the earlier one, so the newest
    // message of the type wins. The match is by class and not by header code; null means that no
    // such message was sent, which is why callers assert before they dereference.
    template <class T>
    static std::shared_ptr<T> LastSent() {
        std::shared_ptr<T> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto typed = std::dynamic_pointer_cast<T>(msg)) found = typed;
        return found;
    }
    // Puts the type's own code into the header, since ProcessMsg takes a plain message and needs
    // it to tell the answers apart. The other fields keep their defaults, and each test sets the
    // ones its case depends on.
    template <class T>
    static T Answer() {
        T msg;
        msg.m_sMsgHead.m_stMsgType = static_cast<int16_t>(T::kCode);
        return msg;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    // Adds a hero in the fighting state with the given HP. The 10 is the hero's table id, which is
    // why tests that show hero cells load a hero table row with that id. Tests that need the
    // fighting list call ResetHeroList after the heroes' states are final.
    static std::shared_ptr<CHero> Hero(int64_t onlyID, int32_t hp) {
        auto hero = test::AddServerHero(test::HeroRecord(onlyID, 10, eHS_Fight));
        hero->HP(hp);
        return hero;
    }

    // The fight ends and the window shows the result at the next frame.
    void EndFight(bool bWin) {
        Result().DoneBattleType(bWin ? eDoneBattleType_Succed : eDoneBattleType_Failure);
        driver.Frame(0.016f);
    }

    std::shared_ptr<CMainRole> role;
    // The result window left the fight map for the main city (the role
    // loads the city's map); cleared for the next look.
    bool LeftForTheCity() {
        // Reads the flag and clears it, so a second call in a row returns false unless the role
        // has started to load a map again in between.
        const bool bLeft = role->IsLoadingMap();
        role->SetIsLoadingMap(false);
        return bLeft;
    }
};

// ---- closing requests by fight version ----

TEST_F(DoneBattleTest, WinSendsTheVerificationOfItsVersionThenTheResultAndALossSendsNone) {
    struct Case {
        int32_t nVersion;
        bool bHoldShort;  // the short verification must wait
        bool bWin;
        std::vector<int32_t> codes;
    };
    // In these rows 223 is the long record, 320 the short verification and 42 the battle result.
    // Version 1 sends the record, version 3 the short form, and version 2 both, unless the short
    // one is held back. The result comes last in each win, and a loss leaves the queue empty.
    const Case cases[] = {
        {1, false, true, {223, 42}}, {2, false, true, {223, 320, 42}},
        {2, true, true, {223, 42}},  {3, false, true, {320, 42}},
        {1, false, false, {}},       {3, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion << " win " << c.bWin);
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        ServerFightMgrEx::Instance().m_nFightServerVer = c.nVersion;
        ServerFightMgrEx::Instance().m_eSFOverType = c.bHoldShort ? eSFWO_WaitTen : eSFWO_normal;
        EndFight(c.bWin);
        EXPECT_EQ(SentCodes(), c.codes);
        EXPECT_EQ(Result().m_bWaitServerResult, c.bWin);
        // No answer arrives in this loop, so the wait is ended by hand: the flag goes off and the
        // clock returns to its idle value -1. Otherwise the next round would start with a window
        // still waiting for the previous win.
        Result().m_bWaitServerResult = false;
        Result().m_fWaitResultTime = -1.0f;
    }
}

TEST_F(DoneBattleTest, LostServerStepFightSends117AndTheReturnToTheCityInTheSameFrame) {
    role->SetIsOpenServerFight(true);
    test::SetArenaFight(*Window<ArenaLogic>(), true);  // not a verified fight
    auto data = std::make_shared<SServerFightData>();
    data->lKey = 91;
    // The fight data has to be in place before the fight ends, because the result request takes
    // its key from there; the 91 is looked for in the sent message below.
    ServerFightMgr::GetInstance().m_pFightData = data;
    EndFight(false);
    // The result request 117 must go out before 50, the return to the city. Both leave in the
    // single frame that EndFight runs, although the window is still waiting for the failure
    // animation.
    EXPECT_EQ(SentCodes(), (std::vector<int32_t>{117, 50}));
    const auto result = LastSent<Msg_C_S_ReqFightResult>();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->bWin);
    EXPECT_EQ(result->lKey, 91);
    EXPECT_TRUE(LastSent<Msg_C_S_ReturnMainCity>()->bDie);
    EXPECT_TRUE(Result().m_bWaitFailAnim);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "a loss waits for no result";
}

TEST_F(DoneBattleTest, StepFightResultWithoutKeySendsNothingAndTakesNoLock) {
    // No fight data has been set, so there is no key to name the fight with. Taking the lock here
    // would leave it on with no request sent, and so no answer to release it.
    Net().ReqServerFightResult(true);
    EXPECT_TRUE(SentCodes().empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(Result().m_bWaitServerResult);
}

TEST_F(DoneBattleTest, WonStepFightWaitsForTheServerUnderTheLock) {
    auto data = std::make_shared<SServerFightData>();
    data->lKey = 91;
    data->bWin = true;
    ServerFightMgr::GetInstance().m_pFightData = data;
    Net().ReqServerFightResult(true);
    ASSERT_TRUE(LastSent<Msg_C_S_ReqFightResult>());
    EXPECT_TRUE(LastSent<Msg_C_S_ReqFightResult>()->bWin);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Result().m_bWaitServerResult);
    // Zero means that the clock has just started. The idle value is -1, so a wait that began this
    // very moment can be told from no wait at all.
    EXPECT_EQ(Result().m_fWaitResultTime, 0.0f);
}

// ---- the start request ----

TEST_F(DoneBattleTest, StartRequestCarriesEveryFightingHeroAndIsSentAgainOnRequest) {
    Hero(501, 80);
    // The second hero leaves the fighting state before the list is rebuilt, so the request must
    // carry hero 501 alone. Rebuilding the list first would leave it built from the old state.
    Hero(502, 60)->State(eHS_Normal);
    GameHeroMgr::GetInstance().ResetHeroList();
    Net().ReqStartFight(21, 3, 600, 0, 0, true);
    auto msg = LastSent<Msg_C_S_ReqStartFight>();
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nElementPointID, 21);
    EXPECT_EQ(msg->nHardLv, 3);
    EXPECT_EQ(msg->nMonsterID, 600);
    EXPECT_TRUE(msg->bNeedMonster);
    ASSERT_EQ(msg->lstHeroProData.size(), 1u);
    EXPECT_EQ(msg->lstHeroProData[0].lHeroOnlyID, 501);
    EXPECT_TRUE(Net().m_bIsReqBattle);

    // The queue is emptied so that the next message found can only be the repeat. The answer
    // carries no point or monster, so the 21 and 600 checked below have to come from what the net
    // object kept of the first call.
    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    auto again = Answer<Msg_S_C_Ack_VersifyHeroAttr>();
    Net().ProcessMsg(&again);
    msg = LastSent<Msg_C_S_ReqStartFight>();
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->nElementPointID, 21);
    EXPECT_EQ(msg->nMonsterID, 600);
    EXPECT_TRUE(log.Contains("-------------------AckVersifyHeroAttr---------------"));

    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    // In the fight state a new start request is dropped: with the queue cleared just before, even
    // one message would show here.
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    Net().ReqStartFight(22, 3, 600, 0, 0, false);
    EXPECT_TRUE(SentCodes().empty()) << "never during a fight";
}

// ---- start answers ----

TEST_F(DoneBattleTest, StartAnswerCodes) {
    struct Case {
        int32_t nResult;
        bool bKey;         // the fight key taken
        bool bTip;         // tip 786
        bool bPointClear;  // the map point cleared
        bool bMonsterGone;
    };
    // Code 0 takes the key and leaves the point alone. Code 2 shows the tip and clears the point,
    // 3 clears the point and also removes it with its monster, and 4 changes nothing. Codes 1 and
    // -7 both just clear the point.
    const Case cases[] = {
        {0, true, false, false, false},  {2, false, true, true, false},  {3, false, false, true, true},
        {4, false, false, false, false}, {1, false, false, true, false}, {-7, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        MessageTipsLogic::Clear();
        GameLogicManager& hub = GameLogicManager::GetInstance();
        // Each round starts from point 40, key 0 and no removed point, so a result left over from
        // the case before cannot satisfy the checks. The answer carries key 77 in all cases,
        // including those that must not take it.
        hub.m_nCurMapPointID = 40;
        FightVerifyMgr::GetInstance().SetKey(0);
        Result().m_nDelMapPointID = 0;
        auto ack = Answer<Msg_S_C_Ack_StartFight>();
        ack.nResult = c.nResult;
        ack.lFightKey = 77;
        ASSERT_TRUE(Net().ProcessMsg(&ack));
        EXPECT_EQ(FightVerifyMgr::GetInstance().GetKey(), c.bKey ? 77 : 0);
        EXPECT_EQ(Tips().size() > 0, c.bTip);
        EXPECT_EQ(hub.m_nCurMapPointID == 40, !c.bPointClear);
        EXPECT_EQ(Result().m_nDelMapPointID == 40, c.bMonsterGone) << "the point removed with its monster";
    }
}

TEST_F(DoneBattleTest, StartAnswerWritesTheKeyIntoCachedRequests) {
    auto result = std::make_shared<Msg_C_S_ReqBattleResult>();
    auto verify = std::make_shared<Msg_C_S_ReqFightVersify1>();
    auto record = std::make_shared<Msg_C_S_ReqFightVersifyEx1>();
    record->sData = std::make_shared<SVersifyFightData>();
    CacheMsg& cache = CacheMsg::GetInstance();
    // These requests sit in the cache from before the fight key is known, and the start answer has
    // to fill it in for them. Requests 42 and 320 carry the key themselves, while 223 carries it
    // inside its fight record.
    cache.m_dicCacheMsg.Add(42, result);
    cache.m_dicCacheMsg.Add(320, verify);
    cache.m_dicCacheMsg.Add(223, record);
    // The messages go straight into the cache without being sent, so their header codes are
    // written by hand to match the cache keys.
    for (const auto& [code, msg] :
         {std::pair<int32_t, MsgBase*>{42, result.get()}, {320, verify.get()}, {223, record.get()}})
        msg->m_sMsgHead.m_stMsgType = static_cast<int16_t>(code);
    auto ack = Answer<Msg_S_C_Ack_StartFight>();
    ack.lFightKey = 77;
    Net().ProcessMsg(&ack);
    EXPECT_EQ(result->lKey, 77);
    EXPECT_EQ(verify->lKey, 77);
    // The record is held through a more general type. A cast to a reference throws if the object
    // is of another type, so a replaced record fails the test here.
    EXPECT_EQ(dynamic_cast<const SVersifyFightData&>(*record->sData).lKey, 77);
}

TEST_F(DoneBattleTest, RefusedStepFightDataTakesTheFailurePath) {
    // Both answers, 1224 and 1233, must treat -1 the same way: leave for the city and show a
    // single tip. Tips and the loading flag are reset first, so the second round proves its own
    // result.
    for (const int32_t code : {1224, 1233}) {
        SCOPED_TRACE(code);
        MessageTipsLogic::Clear();
        role->SetIsLoadingMap(false);
        if (code == 1224) {
            auto ack = Answer<Msg_S_C_AckFightData>();
            ack.nResult = -1;
            Net().ProcessMsg(&ack);
        } else {
            auto ack = Answer<Msg_S_C_AckFightDataEx>();
            ack.nResult = -1;
            Net().ProcessMsg(&ack);
        }
        EXPECT_TRUE(LeftForTheCity()) << "DoneFight";
        EXPECT_EQ(Tips().size(), 1u) << "tip 299";
    }
}

TEST_F(DoneBattleTest, StepFightDataWithCodeOneGoesOnToTheReplay) {
    auto ack = Answer<Msg_S_C_AckFightData>();
    // Unlike the -1 of the test above, a 1 does not lead to the failure path. The key 64 is then
    // found in the step fight manager, which shows that the data was passed on, while the map id
    // of -1 shows that no fight map was entered.
    ack.nResult = 1;
    ack.sFightData.emplace();
    ack.sFightData->lKey = 64;  // bCanFight false: the replay refuses it
    Net().ProcessMsg(&ack);
    EXPECT_EQ(ServerFightMgr::GetInstance().GetKey(), 64) << "handed to the replay";
    EXPECT_FALSE(LeftForTheCity()) << "not the failure path";
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(GameLogicManager::GetInstance().m_nCurMapID, -1) << "a refused fight is not entered";
}

TEST_F(DoneBattleTest, Verification1394WithCode8ShowsNoTip) {
    // Codes 0 and 8 stay silent. Code 5 is there as a contrast: it does bring a tip, so the
    // silence for 8 is a rule for that code and not a lack of tips for this answer.
    for (const auto& [nResult, nTips] : {std::pair{0, 0u}, {8, 0u}, {5, 1u}}) {
        SCOPED_TRACE(nResult);
        MessageTipsLogic::Clear();
        auto ack = Answer<Msg_S_C_Ack_FightVerify1>();
        ack.nResult = nResult;
        Net().ProcessMsg(&ack);
        EXPECT_EQ(Tips().size(), nTips);
    }
}

// ---- request fields ----

TEST_F(DoneBattleTest, BattleResultRepeatsEachRivalByItsCount) {
    // The request lists one id per defeated rival and has no counts. Id 7 with count 2 becomes 7,
    // 7, and id 9 with count 0 leaves no entry.
    GameLogicManager::GetInstance().m_dicCurBattleRival.Add(7, 2);
    GameLogicManager::GetInstance().m_dicCurBattleRival.Add(9, 0);
    Net().ReqBatleResult(21, false);
    const auto msg = LastSent<Msg_C_S_ReqBattleResult>();
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->lstMonsterIDs, (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(msg->nElementPointID, 21);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_EQ(Result().m_fWaitResultTime, 0.0f);
}

TEST_F(DoneBattleTest, ShortVerificationReportsItemUseOnlyForPairedLists) {
    ServerFightMgrEx::Instance().m_nFightServerVer = 3;
    Net().ReqFightVerify_v2(true);
    auto msg = LastSent<Msg_C_S_ReqFightVersify1>();
    ASSERT_TRUE(msg);
    EXPECT_FALSE(msg->bUseItem) << "no item used";
    // The key is the round and the value the item. The request splits them into two lists that
    // belong together by index: item 901 goes with round 2 and item 902 with round 5. The receiver
    // can pair them only if both keep the same order and length.
    ServerFightMgrEx::Instance().m_dicUseItemRound[2] = 901;
    ServerFightMgrEx::Instance().m_dicUseItemRound[5] = 902;
    Net().ReqFightVerify_v2(true);
    msg = LastSent<Msg_C_S_ReqFightVersify1>();
    EXPECT_TRUE(msg->bUseItem);
    EXPECT_EQ(msg->lstUseItemID, (std::vector<int32_t>{901, 902}));
    EXPECT_EQ(msg->lstUseItemRound, (std::vector<int32_t>{2, 5}));
}

// ---- hero HP from the battle result ----

TEST_F(DoneBattleTest, BattleResultHpKillsTheLivingAndRevivesTheDead) {
    // The two heroes start on opposite sides of what the answer reports: 501 goes from 80 to 0 and
    // must die, 502 goes from dead to 50 and must be back in the fighting state. Setting the HP
    // number alone would satisfy neither.
    auto alive = Hero(501, 80);
    auto dead = Hero(502, 0);
    // Death is set explicitly, since it is a state of its own that the test does not expect to
    // follow from HP 0.
    dead->SetDie();
    GameHeroMgr::GetInstance().ResetHeroList();
    auto ack = Answer<MSG_S_C_AckBattleResult>();
    ack.vHeroHP = std::vector<CUpdateHeroHP>{{501, 0}, {502, 50}};
    Net().ProcessMsg(&ack);
    EXPECT_TRUE(alive->Die());
    EXPECT_EQ(alive->HP(), 0);
    EXPECT_FALSE(dead->Die());
    EXPECT_EQ(dead->State(), eHS_Fight);
    EXPECT_EQ(dead->HP(), 50);
}

// ---- the window ----

TEST_F(DoneBattleTest, FirstGameNeverShowsTheWindow) {
    role->GetBaseInfo()->m_bFirstGame = true;
    EndFight(true);
    EXPECT_FALSE(Result().IsShow());
    EXPECT_TRUE(SentCodes().empty());
    EXPECT_TRUE(LeftForTheCity()) << "no fight map to return to: the city";
}

TEST_F(DoneBattleTest, ResultShowsOneFrameAfterTheEndWithoutTheEndCut) {
    Result().PlayEndCut = false;
    // The type is set directly instead of through EndFight, because that helper runs a frame
    // itself and would hide whether the window opened too early.
    Result().DoneBattleType(eDoneBattleType_Succed);
    EXPECT_FALSE(Result().IsShow()) << "not in the same frame";
    driver.Frame(0.016f);
    EXPECT_TRUE(Result().IsShow());
    EXPECT_TRUE(Result().GetUI()->GetDoneBattleSuccedObject()->activeSelf());
    EXPECT_FALSE(Result().GetUI()->GetDoneBattleFailureObject()->activeSelf());
}

TEST_F(DoneBattleTest, ConfirmWhileWaitingLeavesOnTheAnswerOrAfterTenSeconds) {
    // Leaves when 1050 arrives.
    EndFight(true);
    // A click during the wait does not leave; it sets m_bNeedDone, and the departure is made up
    // for when the answer comes or the time runs out.
    Result().Button_DoneBattleOnButtonClick();
    EXPECT_TRUE(Result().m_bNeedDone);
    EXPECT_FALSE(LeftForTheCity());
    auto ack = Answer<MSG_S_C_AckBattleResult>();
    // The answer does the rest of the click's work: the role leaves, the lock is released and the
    // wait clock returns to -1. The second half of the test can therefore start a fresh wait.
    Net().ProcessMsg(&ack);
    EXPECT_TRUE(LeftForTheCity());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(Result().m_fWaitResultTime, -1.0f);

    // No answer: exactly ten seconds after the request.
    EndFight(true);
    Result().Button_DoneBattleOnButtonClick();
    // Nine frames of 1.0 and one of 0.9 bring the clock to 9.9, still under the limit, so the lock
    // must hold. The last 0.1 reaches ten, and the window gives up waiting and leaves without an
    // answer.
    for (int i = 0; i < 9; ++i) driver.Frame(1.0f);
    driver.Frame(0.9f);
    EXPECT_FALSE(LeftForTheCity()) << "9.9 s";
    EXPECT_TRUE(LogicCommonNet::IsLock());
    driver.Frame(0.1f);
    EXPECT_TRUE(LeftForTheCity());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(Result().m_bWaitServerResult);
}

TEST_F(DoneBattleTest, BattleResultFillsTheWinPanelWithHeroAndRewardCells) {
    Load<CHeroTable>(TableText(static_cast<int32_t>(CHeroTable::Columns().size())).Row({{0, "10"}}));
    Hero(501, 80);
    GameHeroMgr::GetInstance().ResetHeroList();
    // The fight ends first, so the win panel is already open and waiting; the answer then fills it
    // with the hero and reward cells.
    EndFight(true);
    auto ack = Answer<MSG_S_C_AckBattleResult>();
    std::vector<CDoneBattleHeroLevelUp> exp(1);
    exp[0].m_lOnlyID = 501;
    exp[0].m_nAddExpValue = 25;
    ack.sBattleHeroExp = exp;
    // The position in the list is the material's number. The 5 at index 3 therefore gives the
    // reward cell named "3", and the zeros before it give no cells.
    ack.nMaterial = std::vector<int32_t>{0, 0, 0, 5};
    Net().ProcessMsg(&ack);
    const DoneBattleUI* ui = Result().GetUI();
    ASSERT_TRUE(ui);
    EXPECT_TRUE(ui->GetDoneBattleSuccedObject()->activeSelf());
    const auto first = ui->GetHeroInfoObject(0);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<HeroDoneInfoCtrl>()->m_lOnlyID, 501);
    EXPECT_FALSE(ui->GetHeroInfoObject(1)->activeSelf()) << "one hero fought";
    ASSERT_TRUE(Result().m_mapRewardItemInfo.count(0));
    EXPECT_EQ(Result().m_mapRewardItemInfo[0]->name, "3");
    EXPECT_TRUE(Result().m_mapRewardItemInfo[0]->activeSelf());
    EXPECT_FALSE(ui->GetRewardItemObject()->activeSelf()) << "the template stays hidden";
}

TEST_F(DoneBattleTest, ReliveNeedsTheWholePrice) {
    CommonXML::Instance().m_nReliveDiamond = 30;
    // Silver equal to the price of 30 is enough, so the request goes out. With 29 nothing is sent,
    // and the tip names the missing amount: 30 - 29 = 1.
    role->SetSliver(30, EScriptKeyWord::SKW_SET, false);
    MessageTipsLogic::Clear();
    Result().Button_DiamondReliveOnButtonClick();
    ASSERT_TRUE(LastSent<Msg_C_S_ReturnMainCity>());
    EXPECT_TRUE(LastSent<Msg_C_S_ReturnMainCity>()->bUseSilver);

    MsgMgrInstance::GetInstance().m_lstMsg.clear();
    role->SetSliver(29, EScriptKeyWord::SKW_SET, false);
    Result().Button_DiamondReliveOnButtonClick();
    EXPECT_TRUE(SentCodes().empty());
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Tips()[0], "short of silver 1");
}

TEST_F(DoneBattleTest, LeavingGoesBackToTheLastMapOrTheCity) {
    LoadMaps({{30, 3}, {1, 0}});
    GameLogicManager& hub = GameLogicManager::GetInstance();
    struct Case {
        int32_t nLastMap;
        bool bComCore;
        int32_t nCurMap;  // 30 back to the field map, 1 the main city
        bool bLogged;     // the missing row logged
    };
    // Map 30 has a row and is returned to, unless the two core flags are set, which force the
    // city. Map 99 has no row, so the miss is logged before falling back to the city. The 0 means
    // that there is no last map, and goes to the city without a log entry.
    const Case cases[] = {{30, false, 30, false}, {30, true, 1, false}, {99, false, 1, true}, {0, false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLastMap);
        // The current map is reset to -1, so the id checked after DoneFight was written in this
        // round.
        hub.m_nCurMapID = -1;
        hub.m_nLastFlyMapID = c.nLastMap;
        CommonDefine::m_bComCore = c.bComCore;
        CommonDefine::m_bComCore1 = c.bComCore;
        log.Clear();
        Result().DoneFight();
        EXPECT_EQ(hub.m_nCurMapID, c.nCurMap);
        EXPECT_EQ(log.Contains("DoneBattle ChangeMap no world map 99"), c.bLogged);
    }
    // These flags are static and outlast the fixture, so they are put back for the tests that run
    // later.
    CommonDefine::m_bComCore = false;
    CommonDefine::m_bComCore1 = false;
}

TEST_F(DoneBattleTest, HeroCellAtItsQualitysTopLevelShowsAFullBar) {
    Load<CHeroTable>(TableText(static_cast<int32_t>(CHeroTable::Columns().size())).Row({{0, "10"}}));
    Load<CQualityTable>(TableText(static_cast<int32_t>(CQualityTable::Columns().size())).Row({{0, "2"}, {2, "20"}}));
    // An experience row for level 21 is loaded on purpose: the full bar then comes from the
    // quality's limit of 20 and cannot be explained by a missing next level.
    Load<CExp_HeroTable>(
        TableText(static_cast<int32_t>(CExp_HeroTable::Columns().size())).Row({{0, "21"}, {1, "500"}}));
    auto hero = Hero(501, 10);
    hero->SetQuality(2);
    hero->SetLevel(20);
    const auto cell = Result().GetUI()->GetHeroInfoObject(0);
    ASSERT_TRUE(cell);
    HeroDoneInfoCtrl* ctrl = cell->GetComponent<HeroDoneInfoCtrl>();
    ASSERT_TRUE(ctrl) << "the window's set-up gives each hero cell its controller";
    ctrl->InitHeroData(hero.get(), 0, false);
    EXPECT_TRUE(cell->activeSelf());
    // The layout counts hero cells from 1 while GetHeroInfoObject counts from 0, so cell 0 is
    // found under HeroInfo1.
    EXPECT_EQ(driver.Find("DoneBattle/HeroInfo1/Slider_HeroExp")->GetComponent<platform::UISlider>()->value, 1.0f);
    EXPECT_EQ(driver.LabelText("DoneBattle/HeroInfo1/Label_HeroLevel"), "20");
}

// ---- rewards ----

TEST_F(DoneBattleTest, MaterialIndexZeroIsTheFateMaterialIn1050AndItemZeroIn1225) {
    CommonXML::Instance().m_nFateTenNeedItemID = 40;
    // Index 0 is read differently by the two answers, while index 3 goes to m_nGetLiLian in both.
    // With fate item 40, the 5 becomes five of item 40 in one and five of item 0 in the other.
    const std::vector<int32_t> material{5, 0, 0, 7};

    auto ack = Answer<MSG_S_C_AckBattleResult>();
    ack.nMaterial = material;
    Result().AddBattleResult(&ack);
    EXPECT_EQ(Result().m_nGetLiLian, 7);
    auto drops = Result().GetDropItems();
    ASSERT_EQ(drops.Count(), 1);
    EXPECT_EQ(*drops.Find(40), 5);

    // The same material is passed twice, first without an experience list and then with an empty
    // one. The amounts end at 5 and 7 and not at 10 and 14, and item 40 from the earlier answer is
    // gone, so results do not pile up across calls.
    Result().AddServerFightResult(nullptr, &material, nullptr);
    std::vector<CDoneBattleHeroLevelUp> none;
    Result().AddServerFightResult(&none, &material, nullptr);
    drops = Result().GetDropItems();
    ASSERT_EQ(drops.Count(), 1);
    EXPECT_EQ(*drops.Find(0), 5);
    EXPECT_EQ(Result().m_nGetLiLian, 7);
}

TEST_F(DoneBattleTest, RepeatedHeroKeepsItsFirstRecordAndCountsEveryGain) {
    auto ack = Answer<MSG_S_C_AckBattleResult>();
    std::vector<CDoneBattleHeroLevelUp> exp(3);
    // Hero 501 appears twice: both gains count towards the total, 30 + 12 = 42, but the stored
    // record stays the first one with its 30 and its level-up. The third entry has id 0, so its 99
    // is left out of the total and gets no record.
    exp[0].m_lOnlyID = 501, exp[0].m_nAddExpValue = 30, exp[0].m_bLevelUpSucc = true;
    exp[1].m_lOnlyID = 501, exp[1].m_nAddExpValue = 12;
    exp[2].m_lOnlyID = 0, exp[2].m_nAddExpValue = 99;
    ack.sBattleHeroExp = exp;
    Result().AddBattleResult(&ack);
    EXPECT_EQ(Result().m_nGetExp, 42);
    ASSERT_EQ(Result().m_dicAddHeroExp.Count(), 1);
    EXPECT_EQ(Result().m_dicAddHeroExp.Find(501)->m_nAddExpValue, 30);
    EXPECT_TRUE(Result().m_dicAddHeroExp.Find(501)->m_bLevelUpSucc);
}

TEST_F(DoneBattleTest, DropIdOutsideTheBagCountsThePushedItems) {
    Load<CItemTable>(TableText(static_cast<int32_t>(CItemTable::Columns().size())).Row({{0, "501"}}));
    // Item 501 is not in the bag, so its amount can only come from the counts pushed beforehand: 3
    // pushed shows 3, and 0 pushed shows none. A missing entry and an entry of 0 are accepted
    // alike in the second case.
    for (const auto& [nPushed, nShown] : {std::pair{3, 3}, {0, 0}}) {
        SCOPED_TRACE(nPushed);
        Result().AddDropItemTips(501, nPushed);
        auto ack = Answer<MSG_S_C_AckBattleResult>();
        ack.nDropItemID = std::array<int64_t, 5>{501, 0, 0, 0, 0};
        Result().AddBattleResult(&ack);
        const auto drops = Result().GetDropItems();
        EXPECT_EQ(drops.Find(501) ? *drops.Find(501) : 0, nShown);
        EXPECT_EQ(Result().GetDropItemTips().Count(), 0) << "the pushed counts are consumed";
    }
}

TEST_F(DoneBattleTest, ArenaLootGivesATrainingCellAndAnItemThreeCell) {
    // Loot of 40 under material 3 is expected twice: as the amount in m_nGetLiLian and as an
    // ordinary item 3 in the reward list. That is why two cells end up with the same name.
    ArenaFightMgr::GetInstance().m_dicDropMaterial.Add(3, 40);
    // The calls follow the path of the data: the arena's loot is taken in, the reward list is made
    // from it, and the cells are refreshed from that list. Refreshing earlier would find nothing
    // to show.
    Result().CheckArenaReward();
    Result().RandRewardItem();
    Result().RefeashItem();
    EXPECT_EQ(Result().m_nGetLiLian, 40);
    ASSERT_GE(Result().m_mapRewardItemInfo.size(), 2u);
    EXPECT_EQ(Result().m_mapRewardItemInfo[0]->name, "3");
    EXPECT_EQ(Result().m_mapRewardItemInfo[1]->name, "3");
    EXPECT_EQ(*Result().GetRewardItem().Find(3), 40);
}

TEST_F(DoneBattleTest, TrainingExperiencePutsTheFirstItemInCellOne) {
    // With an amount of 0 there is no training cell, and the first item takes cell 0. With 5,
    // training takes cell 0 and pushes the item to cell 1.
    for (const auto& [nLiLian, nCell] : {std::pair{0, 0}, {5, 1}}) {
        SCOPED_TRACE(nLiLian);
        // Both clears are needed between rounds, so that the second one does not add its item 8 to
        // what the first one left.
        Result().ClearAll();
        Result().ClearDrop();
        Result().m_nGetLiLian = nLiLian;
        Result().AddDropItem(8, 2, 1);
        Result().RandRewardItem();
        Result().RefeashItem();
        ASSERT_TRUE(Result().m_mapRewardItemInfo.count(nCell));
        EXPECT_EQ(Result().m_mapRewardItemInfo[nCell]->name, "8");
    }
}

TEST_F(DoneBattleTest, TappingARewardCellShowsItsItemWithItsCount) {
    Result().m_nGetLiLian = 5;
    // The arguments are item id, count and quality, as the expected row {8, 2, 4} shows.
    Result().AddDropItem(8, 2, 4);
    Result().RandRewardItem();
    Result().RefeashItem();
    ItemInfoTipsLogic& tips = *Window<ItemInfoTipsLogic>();
    struct Shown {
        int32_t nItemID;
        int32_t nCount;
        int32_t nQuality;
    };
    // The rows are indexed by cell. Cell 0 is the training amount, shown as item 3 with quality 1
    // and m_nGetLiLian as its count; cell 1 is the dropped item.
    const Shown expected[] = {{3, 5, 1}, {8, 2, 4}};
    for (int32_t cell : {0, 1}) {
        SCOPED_TRACE(cell);
        Result().Button_RewarditemOnButtonClick(*Result().m_mapRewardItemInfo[cell]);
        EXPECT_TRUE(tips.IsShow());
        const auto& item = tips.CurICharItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemID(), expected[cell].nItemID);
        EXPECT_EQ(item->GetItemCount(), expected[cell].nCount);
        EXPECT_EQ(item->GetQuality(), expected[cell].nQuality);
        EXPECT_EQ(tips.m_eCurShowType, eType_SpoilPack);
        EXPECT_TRUE(tips.m_bShowStoreItemTips) << "a reward is shown for information only";
    }
}

TEST_F(DoneBattleTest, RemovedPointStoresItsRefreshTwoSecondsLate) {
    LoadMaps({{30, 3}});
    Load<CMapPointTable>(TableText(static_cast<int32_t>(CMapPointTable::Columns().size()))
                             .Row({{CMapPointTable::eMap_ID, "21"},
                                   {CMapPointTable::eMap_SceneID, "5"},
                                   {CMapPointTable::eMap_RefTime, "300"}}));
    GameLogicManager::GetInstance().m_nLastFlyMapID = 30;
    MasterDataInfo* master = role->GetCharInfo().m_masterinfo;
    ASSERT_NE(master, nullptr);
    // The clock may tick while the point is being removed, so the time is read before and after
    // the call, and the stored value must lie between the two readings plus 302: the row's 300
    // seconds and two more.
    const int64_t now = CServerTime::Instance().GetNowTime(false);
    Result().DelMonsterMapPoint(21);
    ASSERT_TRUE(master->IsHaveMatRefTime(21));
    // A missing entry becomes 0, which fails the lower bound below instead of dereferencing null.
    const int64_t stored = master->m_dicMatRefTime.Find(21) ? *master->m_dicMatRefTime.Find(21) : 0;
    EXPECT_GE(stored, now + 302);
    EXPECT_LE(stored, CServerTime::Instance().GetNowTime(false) + 302);
    EXPECT_EQ(Result().m_nDelMapPointID, 21);
}

// A won server step fight (1225) settles what the fight started from: a
// running burst ends, the plot's fight and the pending quick fight hear of
// the win, the world's point and the NPC manager's temporary task are
// cleared, and the point the window fought is removed from the map.
TEST_F(DoneBattleTest, WonStepFightResultEndsTheBurstReportsTheWinAndRemovesItsPoint) {
    LoadMaps({{30, 3}});
    Load<CMapPointTable>(TableText(static_cast<int32_t>(CMapPointTable::Columns().size()))
                             .Row({{CMapPointTable::eMap_ID, "21"},
                                   {CMapPointTable::eMap_SceneID, "5"},
                                   {CMapPointTable::eMap_RefTime, "300"}}));
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.m_nLastFlyMapID = 30;
    // The point is set in two places that are settled separately: the hub's current point, which
    // is cleared to -1, and the window's own fought point, which is removed from the map and gets
    // a refresh time. The map point row is loaded for that second part.
    hub.m_nCurMapPointID = 21;
    hub.m_bStartBoom = true;
    GameNpcMgr::GetInstance().m_nTmpTaskID = 8;
    Result().m_nElementPointID = 21;
    MapPlotMgr::GetInstance().m_bMapPlot = true;
    std::vector<std::pair<int32_t, bool>> called;
    LogicCommon::Instance().m_nLastOPIndex = 4;
    // The callback holds a reference to a local vector, so it must be used up before the test
    // ends. The check that no speed fight is pending covers this, and the vector shows that the
    // callback ran once, with index 4 and a win.
    LogicCommon::Instance().m_pCall = [&called](int32_t nIndex, bool bWin) { called.emplace_back(nIndex, bWin); };

    auto ack = Answer<Msg_S_C_AckFightResult>();
    ack.sBattleHeroExp = std::vector<CDoneBattleHeroLevelUp>{};
    ack.nMaterial = std::vector<int32_t>{0, 0, 0, 6};
    ASSERT_TRUE(Net().ProcessMsg(&ack));
    EXPECT_FALSE(hub.m_bStartBoom) << "the burst ends with the win";
    EXPECT_EQ(called, (std::vector<std::pair<int32_t, bool>>{{4, true}})) << "the quick fight's callback, once";
    EXPECT_FALSE(LogicCommon::Instance().IsSpeedFight());
    EXPECT_TRUE(MapPlotMgr::GetInstance().m_bNeedShowMapPlot) << "the plot's fight was won";
    // The two cleared values differ: the hub's point uses -1 for none, the temporary task 0.
    EXPECT_EQ(hub.m_nCurMapPointID, -1);
    EXPECT_EQ(GameNpcMgr::GetInstance().m_nTmpTaskID, 0);
    EXPECT_EQ(Result().m_nGetLiLian, 6);
    EXPECT_EQ(Result().m_nDelMapPointID, 21) << "the fought point is gone";
    EXPECT_TRUE(role->GetCharInfo().m_masterinfo->IsHaveMatRefTime(21));
}

// Each reward cell is an item slot of the window's layout: the item's icon
// in its quality frame with the count; and a new result shows its list from
// the top, wherever the last one was scrolled to.
TEST_F(DoneBattleTest, RewardCellsShowIconFrameAndCountFromTheTopOfTheList) {
    using enum CItemTable::eItemCSV_Enum;
    Load<CItemTable>(TableText(static_cast<int32_t>(CItemTable::Columns().size()))
                         .Row({{0, "3"}, {eIte_IconFile, "icon_lilian"}})
                         .Row({{0, "501"}, {eIte_IconFile, "icon_herb"}}));
    const auto list = driver.Find("DoneBattle/ScrollView_RewardItem");
    ASSERT_TRUE(list && list->GetComponent<platform::UIPanel>());
    // The second round meets the cells of the first. Three children in both rounds mean that old
    // cells are reused or replaced and do not add up.
    for (int32_t nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        // Imitates a list scrolled by 140: the panel moves up and its clip offset moves down by
        // the same amount, so the visible window stays in place. Both have to return to 0, since
        // resetting only one would shift the visible part.
        list->transform().position = {0.0f, 140.0f, 0.0f};
        list->GetComponent<platform::UIPanel>()->clipOffset = {0.0f, -140.0f};
        Result().m_nGetLiLian = 7;
        Result().AddDropItem(501, 4, 2);
        Result().RefeashRewardItemInfo();
        EXPECT_FLOAT_EQ(list->transform().position.y, 0.0f);
        EXPECT_FLOAT_EQ(list->GetComponent<platform::UIPanel>()->clipOffset.y, 0.0f);
        ASSERT_EQ(driver.ChildCount("DoneBattle/Grid_RewardItem"), 3) << "the template and two cells";
        EXPECT_EQ(driver.SpriteName("DoneBattle/Grid_RewardItem/3/Item_Icon"), "icon_lilian");
        EXPECT_EQ(driver.SpriteName("DoneBattle/Grid_RewardItem/3/Item_Quality"),
                  UICommon::GetIconQualityName(1, false));
        EXPECT_EQ(driver.LabelText("DoneBattle/Grid_RewardItem/3/Label_Count"), "7");
        EXPECT_EQ(driver.SpriteName("DoneBattle/Grid_RewardItem/501/Item_Icon"), "icon_herb");
        EXPECT_EQ(driver.SpriteName("DoneBattle/Grid_RewardItem/501/Item_Quality"),
                  UICommon::GetIconQualityName(2, false));
        EXPECT_EQ(driver.LabelText("DoneBattle/Grid_RewardItem/501/Label_Count"), "4");
        // Drops add up, so without this the second round would count 8 of item 501 instead of 4.
        // The training amount needs no clearing because it is assigned.
        Result().ClearDrop();
    }
}

// The bag's temporary items fill the grid, one cell per stack named with
// its only id, their counts summed by item id; the cells of the rewards go.
TEST_F(DoneBattleTest, LostItemsShowTheBagsTemporaryStacks) {
    Load<CItemTable>(TableText(static_cast<int32_t>(CItemTable::Columns().size()))
                         .Row({{0, "501"}})
                         .Row({{0, "502"}})
                         .Row({{0, "503"}}));
    // One ordinary reward cell is made first, so the test can show that it is no longer visible
    // once the lost items are displayed.
    Result().AddDropItem(8, 2, 1);
    Result().RandRewardItem();
    Result().RefeashItem();
    ASSERT_EQ(Result().m_mapRewardItemInfo.size(), 1u);
    // A failed ASSERT inside a lambda leaves only the lambda, not the test, so a refused item is
    // reported here and the checks further down still run.
    const auto stack = [this](int32_t nItemID, int32_t nCount, int64_t lOnlyID, bool bTemp) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(static_cast<uint16_t>(nItemID));
        item->SetItemCount(nCount);
        item->nOnlyInt(lOnlyID);
        item->IsTempItem(bTemp);
        ASSERT_EQ(role->GetBag()->PushItem(item), ePR_Done);
    };
    stack(501, 2, 9001, true);
    stack(502, 1, 9002, false);
    stack(503, 3, 9003, true);
    // The same item id as the first stack, so the two merge to 2 + 4 = 6 under the first stack's
    // id 9001, and 9004 gets no cell. Item 502 is not temporary and is left out altogether.
    stack(501, 4, 9004, true);  // joins the bag's stack of its id
    Result().RefeashLostItemInfo();
    std::vector<std::string> names;
    // The map may still hold entries for hidden or empty cells, so only those that are visible are
    // counted.
    for (const auto& [nIndex, cell] : Result().m_mapRewardItemInfo)
        if (cell && cell->activeSelf()) names.push_back(cell->name);
    EXPECT_EQ(names, (std::vector<std::string>{"9001", "9003"}));
    EXPECT_EQ(Result().m_mapRewardItemCount.Count(), 2);
    EXPECT_EQ(*Result().m_mapRewardItemCount.Find(501), 6);
    EXPECT_EQ(*Result().m_mapRewardItemCount.Find(503), 3);
}

// ---- loose ends of the exchange ----

TEST_F(DoneBattleTest, VersionOneReportsTheHpTheUnitsKeepAfterTheBattle) {
    struct Case {
        int32_t nVersion;
        int32_t nRestore;
        std::vector<std::pair<int64_t, int32_t>> hp;
    };
    // Creature HP 40 of a maximum 100, plus what the unit restores after a
    // battle; version 2 leaves the HP to the server.
    const Case cases[] = {{1, 30, {{501, 70}}}, {1, 80, {{501, 100}}}, {2, 30, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.nVersion << " restore " << c.nRestore);
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        // Heroes and creatures are removed before each round, because the same ids 501 and 502 are
        // added again.
        GameHeroMgr::GetInstance().ClearAll();
        GameMonsterMgr::GetInstance().CleanUp(false);
        ServerFightMgrEx::Instance().m_nFightServerVer = c.nVersion;
        // The hero's own HP of 90 differs from the creature's 40 on purpose: the expected 70 can
        // only be reached from the creature.
        auto hero = Hero(501, 90);
        hero->SetAttribute(eFightingLV2_HPMax, 100);
        hero->SetAttribute(eFightingLV2_RestoreHPAfterBattle, c.nRestore);
        Hero(502, 90);  // no fight creature: nothing to report
        GameHeroMgr::GetInstance().ResetHeroList();
        // The creature is created with the hero's only id, which is the link between the two. Hero
        // 502 has no such partner and so is missing from the report.
        auto creature = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 501, true);
        ASSERT_TRUE(creature);
        creature->m_formulardata = std::make_shared<CFormularData>();
        creature->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        creature->SetMaxHp(100);
        creature->SetHp(40);
        Result().ReqResult(false);
        const auto sent = LastSent<Msg_C_S_ReqBattleResult>();
        ASSERT_TRUE(sent);
        std::vector<std::pair<int64_t, int32_t>> hp;
        for (const auto& entry : sent->dicHeroHP) hp.emplace_back(entry.Key, entry.Value);
        EXPECT_EQ(hp, c.hp);
        // The result request takes the lock and no answer follows in this test, so it is released
        // by hand before the next round.
        LogicCommonNet::IsLock(false);
    }
}

TEST_F(DoneBattleTest, TheWaitTenRunOutSendsTheHeldShortVerification) {
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    server.InitServerDataEx("2|0|1|10");
    EndFight(true);
    // The short verification is held back, as in the version 2 case with bHoldShort, so just the
    // record and the result go out when the fight ends.
    EXPECT_EQ(SentCodes(), (std::vector<int32_t>{223, 42}));
    // Five updates of 1.0 each are enough to end the hold. The 320 is then sent on its own after
    // 42, and not between 223 and 42 as in a version 2 win without a hold.
    for (int32_t i = 0; i < 5; ++i) server.Update(0.0f, 1.0f);
    EXPECT_EQ(SentCodes(), (std::vector<int32_t>{223, 42, 320}));
}

// A unit that died in a fight is dead in the next one: the new fight's
// start request forgets the deaths before its fight map is entered.
TEST_F(DoneBattleTest, AUnitThatDiedStaysDeadInTheNextFight) {
    using W = CWorldMapCfgTable;
    Load<W>(TableText(56)
                .Row({{W::eWor_MapId, "20"}, {W::eWor_FightBack, "1"}, {W::eWor_FightMapID, "2"}})
                .Row({{W::eWor_MapId, "2"}, {W::eWor_FightBack, "1"}, {W::eWor_SceneID, "5"}}));
    auto hero = Hero(501, 80);
    // A death is kept in two places: the manager's list, which decides whom to revive, and the
    // hero's own state. Both are set here, as after a fight in which the unit fell.
    ServerFightMgrEx::Instance().AddDieHero(501);
    hero->SetDie();
    GameLogicManager::GetInstance().m_nCurMapID = 20;
    // The start request empties the manager's list, so entering the map afterwards finds nobody to
    // revive and the hero stays dead. Entering first would bring the unit back, as the next test
    // shows.
    Net().ReqStartFight(22, 3, 600, 0, 0, false);
    ASSERT_EQ(SentCodes(), std::vector<int32_t>{201});
    GameMain::GetInstance().EnterFightMap(2, 0);
    EXPECT_TRUE(hero->Die()) << "still dead";
    EXPECT_TRUE(ServerFightMgrEx::Instance().m_dicDieHero.empty());
}

TEST_F(DoneBattleTest, EnteringAFightMapRevivesTheUnitsTheLastReplayKilled) {
    using W = CWorldMapCfgTable;
    Load<W>(TableText(56)
                .Row({{W::eWor_MapId, "20"}, {W::eWor_FightBack, "1"}, {W::eWor_FightMapID, "2"}})
                .Row({{W::eWor_MapId, "2"}, {W::eWor_FightBack, "1"}, {W::eWor_SceneID, "5"}}));
    auto hero = Hero(501, 80);
    ServerFightMgrEx::Instance().AddDieHero(501);
    hero->SetDie();
    GameLogicManager::GetInstance().m_nCurMapID = 20;
    // The map is entered without a start request, so the list still names 501. The hero returns to
    // the fighting state with its HP of 80, and the list is emptied so that the same death is not
    // undone twice.
    GameMain::GetInstance().EnterFightMap(2, 0);
    EXPECT_FALSE(hero->Die());
    EXPECT_EQ(hero->State(), eHS_Fight);
    EXPECT_EQ(hero->HP(), 80);
    EXPECT_TRUE(ServerFightMgrEx::Instance().m_dicDieHero.empty());
}

}  // namespace
}  // namespace tolvane
