/*
 * Drives the NPC registry from the first click to the started action, and reads the outcome from
 * recorders: the walk target, the tips, the window and net counters and the sent requests.
 * TryTalkWithNpc decides between dialog and walk, RouteNpcDialog between panel and encounter, and
 * CheckNpcAsk looks up an operation row by the entry's id and either tips what is missing or
 * starts the action. SetUp supplies the table rows, and their numbers come back in the
 * expectations. Counters and tips add up within a test, so expected values grow from step to step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/DoneBattleNet.h"
#include "character/LogicCommonNet.h"
#include "features/exploration/NpcAskLogic.h"
#include "messages/TravelRequests.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CStringTable.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/HubFixture.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameNpcMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The main role, with its walks recorded instead of walked.
class WalkingRole : public CMainRole {
public:
    void MoveToPos(float fx, float fz, eControlMode mode, int32_t, std::function<void()> fun, bool) override {
        walkTo = platform::Vector3{fx, 0.0f, fz};
        walkMode = mode;
        // The callback is noted but never run, so nothing that waits for the arrival can happen in
        // these tests.
        bCallBack = static_cast<bool>(fun);
    }
    std::optional<platform::Vector3> walkTo;
    // Starts as the mode the walk is not expected to use, so a reading of eCM_mouse proves that
    // MoveToPos was called.
    eControlMode walkMode = eCM_keyboard;
    bool bCallBack = false;
};

// kAskNpc is a row of the NPC table; the other four are rows of the operation table.
enum Ids : int32_t {
    kAskNpc = 7,
    kRest = 70,
    kFight = 80,
    kMapFight = 90,
    kHighMap = 91,
};

class NpcInteractionTest : public HubFixture {
protected:
    void SetUp() override {
        // Must come first: the base set-up provides the role that is replaced below.
        HubFixture::SetUp();
        test::MakeWindowTable();
        walker = std::make_shared<WalkingRole>();
        walker->GetBaseInfo()->m_bFirstGame = false;
        // The fixture's helper and the game's global have to name the same object, or the values
        // set on walker would not be the ones the game code reads.
        role = walker;
        GameMain::m_GameMainPlayer = walker;
        // The tips are looked up by these ids, and the tests recognise each refusal by its text.
        // The {0} in row 611 is filled with the required level.
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "10"}, {2, "money short"}})
                                     .Row({{0, "11"}, {2, "silver short"}})
                                     .Row({{0, "168"}, {2, "main hero must fight"}})
                                     .Row({{0, "613"}, {2, "no kung fu"}})
                                     .Row({{0, "611"}, {2, "needs level {0}"}})
                                     .Row({{0, "614"}, {2, "no weapon"}}));
        // Task 44 is the number that an opened encounter is expected to hand to MapPlotMgr.
        Registered<CNpcTable>(TableText(25).Row({{CNpcTable::eNPC_ID, std::to_string(kAskNpc)},
                                                 {CNpcTable::eNPC_NPCType, "Ask"},
                                                 {CNpcTable::eNPC_DefineTaskID, "44"}}));
        using O = CNpcOperateTable;
        // Resting costs 100 money and 50 silver. The Fight row's 9 leads to the map point row
        // registered below. The two Map rows share map 12 and differ in what stops them: kMapFight
        // has the gem flag and thus a silver cost, kHighMap asks for level 99.
        Registered<CNpcOperateTable>(
            TableText(27)
                .Row({{O::eOpe_ID, std::to_string(kRest)},
                      {O::eOpe_OperateType, "Sleep"},
                      {O::eOpe_NeedMoney, "100"},
                      {O::eOpe_NeedSliver, "50"}})
                .Row({{O::eOpe_ID, std::to_string(kFight)}, {O::eOpe_OperateType, "Fight"}, {O::eOpe_DiffLevel, "9"}})
                .Row({{O::eOpe_ID, std::to_string(kMapFight)},
                      {O::eOpe_OperateType, "Map"},
                      {O::eOpe_MapID, "12"},
                      {O::eOpe_IsGem, "True"}})
                .Row({{O::eOpe_ID, std::to_string(kHighMap)},
                      {O::eOpe_OperateType, "Map"},
                      {O::eOpe_MapID, "12"},
                      {O::eOpe_NeedLevel, "99"}}));
        // The id matches the 9 of the Fight row, and the list holds two bosses so that taking the
        // first, 600, can be told from taking the last.
        Registered<CSceneMapPointTable>(
            TableText(48).Row({{CSceneMapPointTable::eSce_ID, "9"}, {CSceneMapPointTable::eSce_BossIDs, "600|601"}}));
        hero = std::make_shared<CHero>();
        // A main hero in any state but this one would be at risk of stopping at the line-up check;
        // the fight test changes the state itself.
        hero->State(eHS_Fight);
        walker->SetMainHero(hero);
    }

    static GameNpcMgr& Npcs() { return GameNpcMgr::GetInstance(); }
    static std::shared_ptr<CNpc> Npc(uint64_t uId, float x, float z) {
        auto npc = Npcs().Create(uId, false, 0);
        npc->m_nNpcID = kAskNpc;
        // This point index is reported when an encounter finishes, hence the 21 expected in
        // m_nLastDoneQiYuPoint.
        npc->m_nPointIndex = 21;
        npc->SetPos(x, z, 0.0f);
        return npc;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
    static std::string LastTip() { return MessageTipsLogic::LastTips(); }
    static const CNpcPair& AskRow() { return *CNpcTable::Instance()->GetNpcPair(kAskNpc); }
    static CNpcEventInfo Entry(int32_t nID) {
        CNpcEventInfo info;
        info.m_nID = nID;
        // CheckNpcAsk acts on the entry because of this type; the resting test changes it to show
        // that nothing happens otherwise.
        info.m_eType = eEventType_Operate;
        return info;
    }
    // Writes both slots each time, with skill 0 or a null weapon for "none", so nothing carries
    // over from the previous case.
    void Arm(bool bSkill, bool bWeapon) {
        hero->SetSelSkill(0, bSkill ? 301 : 0, 1);
        std::shared_ptr<CCharItem> weapon;
        if (bWeapon) {
            weapon = std::make_shared<CCharItem>();
            weapon->SetItemID(3001);
        }
        hero->SetEquip(2, weapon);
    }

    std::shared_ptr<WalkingRole> walker;
    std::shared_ptr<CHero> hero;
};

TEST_F(NpcInteractionTest, TransportersAndHiddenEntrancesIgnoreTheTalk) {
    // The role stands on the transporter, so distance cannot be why its dialog stays shut. The
    // entrance is about 28 units away, where an ordinary NPC would have set off a walk.
    walker->SetPos(10.0f, 10.0f, 0.0f);
    const auto transporter = Npc(1, 10.0f, 10.0f);
    transporter->m_bIsTransport = true;
    const auto entrance = Npc(2, 30.0f, 30.0f);
    entrance->m_nHideMapEnterID = 3;
    Npcs().TryTalkWithNpc(transporter);
    Npcs().TryTalkWithNpc(entrance);
    Npcs().TryTalkWithNpc(nullptr);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_nPanels, 0);
    EXPECT_FALSE(walker->walkTo);
}

TEST_F(NpcInteractionTest, AtTheDialogRadiusTheDialogOpensAndJustOutsideTheRoleWalksInFront) {
    // The radius is inclusive: from x = 12 to x = 10 is exactly 2 and opens the dialog, while
    // 12.01 is already outside.
    CommonXML::Instance().m_nDialogRadius = 2;
    // With 0.8 the walk ends 5 * 0.8 = 4 units in front of the NPC, at z = 14.
    walker->fInteractiveRadius = 0.8f;
    const auto npc = Npc(3, 10.0f, 10.0f);
    walker->SetPos(12.0f, 10.0f, 0.0f);
    Npcs().TryTalkWithNpc(npc);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_nPanels, 1);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_nLastNpcRowID, kAskNpc);
    EXPECT_FALSE(walker->walkTo);

    walker->SetPos(12.01f, 10.0f, 0.0f);
    Npcs().TryTalkWithNpc(npc);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_nPanels, 1) << "no dialog from outside";
    ASSERT_TRUE(walker->walkTo);
    EXPECT_NEAR(walker->walkTo->x, 10.0f, 1e-5f);
    EXPECT_NEAR(walker->walkTo->z, 10.0f + 5.0f * 0.8f, 1e-5f) << "five interaction radii along the NPC's forward";
    EXPECT_EQ(walker->walkMode, eCM_mouse);
    EXPECT_FALSE(walker->bCallBack) << "the talk does not start on arrival";
}

TEST_F(NpcInteractionTest, AltarsAndEncountersWithTheirSwitchOffFinishTheEncounter) {
    const auto npc = Npc(4, 0.0f, 0.0f);
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    // With the altar switched off, the encounter is reported as done for the NPC's point and no
    // panel opens.
    walker->SetIsOpenAltar(false);
    Npcs().RouteNpcDialog(npc, AskRow(), CNpcTable::eNPCType_JiTan);
    EXPECT_EQ(plots.m_nDoneQiYu, 1);
    EXPECT_EQ(plots.m_nLastDoneQiYuPoint, 21);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_nPanels, 0);

    walker->SetIsOpenAdventure(false);
    Npcs().RouteNpcDialog(npc, AskRow(), CNpcTable::eNPCType_QiYu);
    EXPECT_EQ(plots.m_nDoneQiYu, 2);
    // No plot was started; the switched-off encounter only added to the done counter.
    EXPECT_EQ(plots.m_nQiYuPlots, 0);

    walker->SetIsOpenAltar(true);
    Npcs().RouteNpcDialog(npc, AskRow(), CNpcTable::eNPCType_JiTan);
    EXPECT_EQ(test::TableWindow<NpcAskLogic>().m_nPanels, 1) << "an open altar shows the panel";
    walker->SetIsOpenAdventure(true);
    // A leftover value that must not be used: the plot gets task 44 from the row, and this field
    // is reset to 0.
    Npcs().m_nTmpTaskID = 5;
    Npcs().RouteNpcDialog(npc, AskRow(), CNpcTable::eNPCType_QiYu);
    EXPECT_EQ(plots.m_nQiYuPlots, 1);
    EXPECT_EQ(plots.m_lastQiYu.nTaskID, 44);
    EXPECT_TRUE(plots.m_lastQiYu.bQiYu);
    EXPECT_EQ(Npcs().m_nTmpTaskID, 0);
    // Neither the open altar nor the open encounter counts as done, so the total stays at the 2
    // reached with the switches off.
    EXPECT_EQ(plots.m_nDoneQiYu, 2);
}

TEST_F(NpcInteractionTest, RestingChecksMoneyThenSilverAndTipsTheShortage) {
    // The tip gives the missing amount after an X. With 20 silver of 50 it is 30. With 40 money of
    // 100 both are short, but only the money is reported, as 60. Holding exactly 100 and 50 is
    // enough.
    struct Case {
        int32_t nMoney, nSliver;
        const char* tip;
        int32_t nSleeps;
    } cases[] = {
        {500, 20, "silver shortX30", 0},
        {40, 20, "money shortX60", 0},
        {100, 50, nullptr, 1},
    };
    int32_t nTips = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMoney);
        walker->SetCharAttr(eCharAttr_Money, c.nMoney);
        walker->SetCharAttr(eCharAttr_Sliver, c.nSliver);
        Npcs().CheckNpcAsk(Entry(kRest), kAskNpc, nullptr);
        if (c.tip) {
            // The increment inside the check demands exactly one new tip for each refused case.
            ASSERT_EQ(static_cast<int32_t>(Tips().size()), ++nTips);
            EXPECT_EQ(LastTip(), c.tip);
        }
        EXPECT_EQ(NpcAskNet::GetInstance().m_nSleeps, c.nSleeps);
    }
    EXPECT_EQ(NpcAskNet::GetInstance().m_nLastSleepID, kRest);

    CNpcEventInfo none = Entry(kRest);
    none.m_eType = eEventType_Quest;
    Npcs().CheckNpcAsk(none, kAskNpc, nullptr);
    EXPECT_EQ(NpcAskNet::GetInstance().m_nSleeps, 1) << "an entry of type 0 does nothing";
}

TEST_F(NpcInteractionTest, AFightOperationChecksLineUpThenSkillThenWeapon) {
    // Each case shows one step of the order. The first fails all three checks and gets the line-up
    // tip, the second lacks skill and weapon and gets the skill tip, and the weapon is only
    // reported once a skill is set.
    struct Case {
        eHeroState eState;
        bool bSkill, bWeapon;
        const char* tip;
    } cases[] = {
        {eHS_Normal, false, false, "main hero must fight"},
        {eHS_Fight, false, false, "no kung fu"},
        {eHS_Fight, false, true, "no kung fu"},
        {eHS_Fight, true, false, "no weapon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        hero->State(c.eState);
        Arm(c.bSkill, c.bWeapon);
        Npcs().CheckNpcAsk(Entry(kFight), kAskNpc, nullptr);
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_EQ(DoneBattleNet::Instance().m_nBossID, 0) << "no fight set up";
    }
    hero->State(eHS_Fight);
    Arm(true, true);
    // A passed check must add no tip, so the count is taken before the call; LastTip() would still
    // return the previous refusal.
    const std::size_t nTips = Tips().size();
    Npcs().CheckNpcAsk(Entry(kFight), kAskNpc, nullptr);
    EXPECT_EQ(Tips().size(), nTips);
    EXPECT_EQ(Hub().m_nCurRandMonsterID, 9);
    EXPECT_EQ(DoneBattleNet::Instance().m_nBossID, 600) << "the first boss of the list";
    EXPECT_TRUE(DoneBattleNet::Instance().m_bBoss);
}

TEST_F(NpcInteractionTest, AMapFightChecksTheLevelThenTheCostWhoseTipHasNoSeparator) {
    // The operation row names no silver price of its own. The 50 comes from this row, which the
    // map fight reads because of its gem flag.
    Registered<CRefreshConsumeTable>(
        TableText(CRefreshConsumeTable::eRef_QiFuSliver + 1)
            .Row({{CRefreshConsumeTable::eRef_id, "0"}, {CRefreshConsumeTable::eRef_AdventureSliver, "50"}}));
    const CNpcOperatePair* row = CNpcOperateTable::Instance()->GetNpcOperatePair(kMapFight);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->m_bIsGem);
    // The raw text still has its placeholder, so the 99 in the tip below must come from the
    // operation row.
    ASSERT_EQ(CStringTable::Instance()->GetString(611), "needs level {0}");
    Npcs().CheckNpcAsk(Entry(kHighMap), kAskNpc, nullptr);
    EXPECT_EQ(LastTip(), "needs level 99");
    // 50 - 20 leaves 30 missing, and this tip joins the number directly to the text, unlike the
    // resting tip with its X.
    walker->SetCharAttr(eCharAttr_Sliver, 20);
    Npcs().CheckNpcAsk(Entry(kMapFight), kAskNpc, nullptr);
    EXPECT_EQ(LastTip(), "silver short30");
    EXPECT_TRUE(Sent<Msg_C_S_ReqEnterEctypeMap>().empty());
    walker->SetCharAttr(eCharAttr_Sliver, 50);
    // Calls the start directly, first with 0 for the map and then with 14, to compare the row's
    // map with a given one.
    Npcs().StartMapFight(kMapFight, 0);
    LogicCommonNet::IsLock(false);  // the entry request waits for its answer
    Npcs().StartMapFight(kMapFight, 14);
    const auto entries = Sent<Msg_C_S_ReqEnterEctypeMap>();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->nID, kMapFight);
    EXPECT_EQ(entries[1]->nMapID, 14) << "a given map wins over the row's";
}

TEST_F(NpcInteractionTest, AMapPointKeepsItsFirstNpcEvenAfterThatNpcIsDestroyed) {
    const auto first = Npc(10, 0.0f, 0.0f);
    const auto second = Npc(11, 0.0f, 0.0f);
    EXPECT_TRUE(Npcs().AddMapPointNpc(first, 5));
    EXPECT_FALSE(Npcs().AddMapPointNpc(second, 5));
    EXPECT_EQ(Npcs().FindMapPointNpc(5), first);

    // Only marks the NPC; the Update that follows takes it out of the registry.
    Npcs().RemoveNpc(10);
    Npcs().Update(1.0f, 0.1f);
    EXPECT_EQ(Npcs().Get(10), nullptr);
    // The test still holds first, so the lookup cannot depend on the object having been freed.
    EXPECT_EQ(Npcs().FindMapPointNpc(5), nullptr) << "a destroyed NPC reads as none";
    Npcs().CleanUp(false);
    const auto third = Npc(12, 0.0f, 0.0f);
    // CleanUp(false) does not give the point back either: a new NPC is refused on 5 but accepted
    // on the unused 6.
    EXPECT_FALSE(Npcs().AddMapPointNpc(third, 5)) << "the point stays taken for the session";
    EXPECT_TRUE(Npcs().AddMapPointNpc(third, 6));
}

}  // namespace
}  // namespace tolvane::test
