/*
 * Checks the fight rules of GameLogicManager: who may be hit or given an aura, which extra targets
 * a passive effect reaches, how cool-downs are set when a formation is loaded, and what a fight's
 * end and its drops leave behind. Judge stands in for a creature and records the questions put to
 * it, while Place and DataOf build the formation and the fight data that refers to it by id.
 * Results are read from the hub, the time manager, the bag and the result window. Much of that
 * state sits in singletons, so several tests set a field to a known value just before the call
 * that should change it or leave it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WorldTestKit.h"
#include "attributes/CFightingLV2.h"
#include "battle/ArenaFightMgr.h"
#include "battle/DoneBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "environment/GameMainCamera.h"
#include "fight/CFightAuras.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "player/CPack.h"
#include "scripted/MapPlotMgr.h"
#include "settings/CommonXML.h"
#include "tables/CDropItemTable.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/HubFixture.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// A creature whose target rule refuses the ids it is told to, and counts
// how often it was asked and with which skill.
class Judge : public TestMonster {
public:
    explicit Judge(uint64_t uId) : TestMonster(uId) {}
    // The question is counted before it is answered, so refusals count too. The target is read
    // without a null check, so the rule under test has to sort out missing targets before it asks.
    bool IsValidTarget(const std::shared_ptr<CBiology>& pTarget, bool, const CSkillPair* pSkill) override {
        ++asked;
        lastSkill = pSkill;
        return std::find(refused.begin(), refused.end(), pTarget->GetUId()) == refused.end();
    }
    std::vector<uint64_t> refused;
    int asked = 0;
    // Null before the first question as well as after one put without a skill, so a test needs the
    // answer itself to tell the two apart.
    const CSkillPair* lastSkill = nullptr;
};

using BiologyList = GameLogicManager::BiologyList;

// A missing entry becomes id 0, so one that wrongly stays in a list shows up in the comparison.
std::vector<uint64_t> Ids(const BiologyList& list) {
    std::vector<uint64_t> ids;
    for (const auto& entry : list) ids.push_back(entry ? entry->GetUId() : 0);
    return ids;
}

class FightRulesTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        test::MakeWindowTable();
        Hub().InitAllLogicsData();
    }
    static std::shared_ptr<Judge> Creature(uint64_t uId) { return std::make_shared<Judge>(uId); }

    // A formation member of a side on its own cell.
    static void Place(uint64_t uId, eCampFlag eFlag, float fCell) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(uId);
        member->Flag(eFlag);
        // Red stands in row 1 and the other side in row 5, so members of both sides can share
        // fCell without sharing a cell: 11 is at (1, 1) and 21 at (1, 5).
        member->PhalanxPoint({fCell, eFlag == eCamp_Red ? 1.0f : 5.0f});
        // The order of the Place calls matters to the passive target test, whose group keys are
        // the members' places on their side.
        Hub().m_Fight->Phalanx()->AddMember(member);
    }
    // Fight data whose only-id attribute names a formation member.
    static std::unique_ptr<CFormularData> DataOf(uint64_t uId) {
        auto data = std::make_unique<CFormularData>();
        data->CharAttr(std::make_unique<CCharAttr>());
        data->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(uId));
        return data;
    }
};

// ---- target lists --------------------------------------------------------------------------

TEST_F(FightRulesTest, TheValidTargetFilterDropsMissingAndRefusedEntriesAndEverythingWithoutCasterOrSkill) {
    const auto caster = Creature(1);
    // With 2, null, 3 and 4 going in, the null and the refused 3 drop out, and 2 and 4 keep their
    // order.
    caster->refused = {3};
    const CSkillPair skill{};
    struct Case {
        const char* name;
        bool bCaster;
        bool bSkill;
        std::vector<uint64_t> want;
    } cases[] = {
        {"both", true, true, {2, 4}},
        {"no caster", false, true, {}},
        {"no skill", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case because the filter changes the list it is given.
        BiologyList list{Creature(2), nullptr, Creature(3), Creature(4)};
        GameLogicManager::CheckByIsValidTarget(list, c.bCaster ? caster : nullptr, c.bSkill ? &skill : nullptr);
        EXPECT_EQ(Ids(list), c.want);
    }
    // The case without a skill ran last. Had the caster been asked there, this would now be null,
    // so the check also shows that the list was emptied without a question.
    EXPECT_EQ(caster->lastSkill, &skill) << "asked with the skill";

    BiologyList empty;
    // The cases above have already raised the counter, so it starts again from 0 for the empty
    // list.
    caster->asked = 0;
    GameLogicManager::CheckByIsValidTarget(empty, caster, &skill);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(caster->asked, 0);
}

// The aura check and the damage check put the same question to the caster but treat a missing
// argument in opposite ways: an aura is let through, damage is turned down.
TEST_F(FightRulesTest, AnAuraIsRefusedOnlyByTheCastersRuleWhenAllThreeExist) {
    const auto caster = Creature(1);
    caster->refused = {2};
    const auto refused = Creature(2);
    const auto taken = Creature(3);
    const CFightAuras aura;
    EXPECT_FALSE(GameLogicManager::IsTargetCanApplyAuras(caster, refused, &aura));
    EXPECT_EQ(caster->lastSkill, nullptr) << "asked without a skill";
    EXPECT_TRUE(GameLogicManager::IsTargetCanApplyAuras(caster, taken, &aura));
    // From here the counter must stay at 0. Target 2 is one the caster refuses, so a true answer
    // for it means that the rule was skipped because something was missing.
    caster->asked = 0;
    EXPECT_TRUE(GameLogicManager::IsTargetCanApplyAuras(caster, refused, nullptr));
    EXPECT_TRUE(GameLogicManager::IsTargetCanApplyAuras(nullptr, refused, &aura));
    EXPECT_TRUE(GameLogicManager::IsTargetCanApplyAuras(caster, nullptr, &aura));
    EXPECT_EQ(caster->asked, 0);

    // Damage is the other way round: nothing is hit without all three.
    const CSkillPair skill{};
    // Uses the target the caster accepts, so the refusal can only come from the missing skill.
    EXPECT_FALSE(GameLogicManager::IsTargetCanCalcDamge(caster, taken, nullptr));
    EXPECT_TRUE(GameLogicManager::IsTargetCanCalcDamge(caster, taken, &skill));
    EXPECT_FALSE(GameLogicManager::IsTargetCanCalcDamge(caster, refused, &skill));
}

// What comes back is the address of the very list passed in, or null. The empty shared_ptr and the
// cast null name which form of the call is meant, the one with a creature or the one with a skill.
TEST_F(FightRulesTest, TheBalanceListIsHandedBackOnlyWithItsCreatureOrSkill) {
    const BiologyList list{Creature(2)};
    const CSkillPair skill{};
    EXPECT_EQ(GameLogicManager::GetSkillBalanceBiology(&list, std::shared_ptr<CBiology>(Creature(1))), &list);
    EXPECT_EQ(GameLogicManager::GetSkillBalanceBiology(&list, std::shared_ptr<CBiology>()), nullptr);
    EXPECT_EQ(GameLogicManager::GetSkillBalanceBiology(&list, &skill), &list);
    EXPECT_EQ(GameLogicManager::GetSkillBalanceBiology(&list, static_cast<const CSkillPair*>(nullptr)), nullptr);
}

// ---- extra targets of a passive effect ------------------------------------------------------

TEST_F(FightRulesTest, PassiveTargetsAreTheOtherMembersOfTheTargetsSideWithinTheFirstPlaces) {
    Place(11, eCamp_Red, 1.0f);
    Place(12, eCamp_Red, 2.0f);
    Place(13, eCamp_Red, 3.0f);
    Place(14, eCamp_Red, 4.0f);
    Place(21, eCamp_Bule, 1.0f);
    // Member 12 is the target and holds place 1 on the red side, so it has to be left out of every
    // result, as does 21 from the other side.
    const auto target = DataOf(12);
    struct Case {
        const char* name;
        // Counts the places looked at, not the targets found. With 3, places 0 to 2 hold 11, 12
        // and 13; the target itself uses up one of them, and two ids remain.
        int32_t nNeed;
        // False collects all ids in one group under key 0. True makes a group for each member
        // under its place, so the target's own place 1 leaves a gap between keys 0 and 2.
        bool bNext;
        // The expected groups as key and ids, in the order the map is walked. When nothing is
        // needed there is no group at all, not an empty one under key 0.
        std::vector<std::pair<int32_t, std::vector<uint64_t>>> want;
    } cases[] = {
        {"one group of the first three", 3, false, {{0, {11, 13}}}},
        {"a group each, keyed by place", 3, true, {{0, {11}}, {2, {13}}}},
        {"the list ends first", 9, true, {{0, {11}}, {2, {13}}, {3, {14}}}},
        {"nothing needed", 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameLogicManager::PassiveTargets groups;
        Hub().FillTargetsByPassiveEffect(c.nNeed, c.bNext, target.get(), &groups);
        std::vector<std::pair<int32_t, std::vector<uint64_t>>> got;
        for (const auto& entry : groups) got.emplace_back(entry.Key, entry.Value);
        EXPECT_EQ(got, c.want);
    }

    // A key already there stays; a target outside the formation gets nothing.
    GameLogicManager::PassiveTargets groups;
    // Key 0 is taken in advance by an id that is in no formation, so an overwritten or extended
    // group could not go unnoticed.
    groups.Set(0, {99});
    Hub().FillTargetsByPassiveEffect(3, false, target.get(), &groups);
    // The first call found its only key taken and added nothing. This one also skips key 0 but
    // still adds key 2, so one taken key does not stop the rest.
    Hub().FillTargetsByPassiveEffect(3, true, target.get(), &groups);
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_EQ(*groups.Find(0), std::vector<uint64_t>{99});
    EXPECT_EQ(*groups.Find(2), std::vector<uint64_t>{13});
    GameLogicManager::PassiveTargets none;
    Hub().FillTargetsByPassiveEffect(3, false, DataOf(77).get(), &none);
    EXPECT_EQ(none.Count(), 0);
    Hub().FillTargetsByPassiveEffect(3, false, target.get(), nullptr);  // no crash without a map
}

// ---- walk points and the camera ---------------------------------------------------------------

TEST_F(FightRulesTest, ARandomWalkPointLiesHalfToOneAndAHalfDepthsPastOnEachAxis) {
    // The point is random, so the range is tried twenty times. With a depth of 2 the offset runs
    // from 1 up to but not including 3, which takes x from 4 into [5, 7) and y from -2 into [-1,
    // 1).
    for (int32_t i = 0; i < 20; ++i) {
        // The call overwrites its starting point with the result, so each round needs a new one.
        platform::Vector2 pos{4.0f, -2.0f};
        EXPECT_TRUE(GameLogicManager::FindRandomPos(pos, 2.0f)) << "nothing blocks without a loaded scene";
        EXPECT_GE(pos.x, 5.0f);
        EXPECT_LT(pos.x, 7.0f);
        EXPECT_GE(pos.y, -1.0f);
        EXPECT_LT(pos.y, 1.0f);
    }
}

TEST_F(FightRulesTest, TheCameraShakesHarderTheNearerTheHitIsToTheRole) {
    role->SetPos(3.0f, 4.0f, 0.0f);
    struct Case {
        float x, y;
        // The expected values follow 1 / (1 + sqrt(distance)). From (3, 4) the hits are 0, 4 and 9
        // away, which gives 1, 1/3 and 1/4.
        float fStrength;
    } cases[] = {{3.0f, 4.0f, 1.0f}, {3.0f, 8.0f, 1.0f / 3.0f}, {12.0f, 4.0f, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GameLogicManager::ShakeCamera(c.x, c.y, 0.7f);
        // The amount passed in arrives unchanged; the distance only affects shakeDis.
        EXPECT_FLOAT_EQ(GameMainCamera::shake, 0.7f);
        EXPECT_FLOAT_EQ(GameMainCamera::shakeDis, c.fStrength);
    }
    GameMain::m_GameMainPlayer.reset();
    // Asks for 2.0 so that a shake would differ from the 0.7 left behind by the loop.
    GameLogicManager::ShakeCamera(3.0f, 4.0f, 2.0f);
    EXPECT_FLOAT_EQ(GameMainCamera::shake, 0.7f) << "without a main role nothing shakes";
}

// ---- the loaded formation -----------------------------------------------------------------------

class PhalanxCoolDownTest : public FightRulesTest {
protected:
    void SetUp() override {
        FightRulesTest::SetUp();
        test::MakeWindowTable();
        // The two speeds differ from each other and from the starting 9, so a cool-down tells
        // where it came from: 1.25 is row 501, 0.0015 is row 502 and 9 means untouched.
        Registered<CMonsterTable>(TableText(40)
                                      .Row({{CMonsterTable::eMon_ID, "501"}, {CMonsterTable::eMon_Speed, "1.25"}})
                                      .Row({{CMonsterTable::eMon_ID, "502"}, {CMonsterTable::eMon_Speed, "0.0015"}}));
    }
    // A registered monster of that row, placed on a side, with three skills
    // of cool-down 9 in the normal time manager.
    std::shared_ptr<CTimeManger::CMember> Fighter(uint64_t uId, int32_t nMonsterID, eCampFlag eFlag, bool bTimed) {
        auto monster = std::make_shared<TestMonster>(uId);
        monster->m_nMonsterID = nMonsterID;
        // The same id is used for the monster manager, the formation and the time manager, which
        // is what ties the three entries together.
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        // The last digit of the id picks the cell, so ids on one side need different last digits:
        // 31 goes to cell 1 and 33 to cell 3.
        Place(uId, eFlag, static_cast<float>(uId % 10));
        auto timed = std::make_shared<CTimeManger::CMember>();
        timed->m_nOnlyID = uId;
        for (int32_t slot = 0; slot < 3; ++slot) {
            timed->AddFightSkill(slot, 300 + slot, 1);
            // The slot is used as an index right after the skill is added, so the slots have to be
            // filled from 0 upwards.
            timed->m_lstFightSkill[static_cast<std::size_t>(slot)].m_fCDTime = 9.0f;
        }
        // An untimed fighter is in the formation and the monster manager but not in the time
        // manager. Its member is still returned, so that a test can see that it stayed unchanged.
        if (bTimed) Hub().m_Fight->TimeManger()->AddMember(timed);
        return timed;
    }
    static std::vector<float> CoolDowns(const CTimeManger::CMember& member) {
        std::vector<float> out;
        for (const auto& skill : member.m_lstFightSkill) out.push_back(skill.m_fCDTime);
        return out;
    }
    const CFightingLV2 own;
    const CFightingLV2 other;
};

TEST_F(PhalanxCoolDownTest, TheMonsterSideWaitsItsConfiguredSpeedAndTheHeroSideIsLeftAlone) {
    const auto blue = Fighter(31, 501, eCamp_Bule, true);
    // Uses the same monster row as the blue fighter, so the different outcome can only come from
    // the side.
    const auto red = Fighter(12, 501, eCamp_Red, true);
    const auto untimed = Fighter(33, 502, eCamp_Bule, false);
    Hub().ApplyPhalanx(&own, &other);
    // All three skills take the speed of the monster's row, not just the first one.
    EXPECT_EQ(CoolDowns(*blue), (std::vector<float>{1.25f, 1.25f, 1.25f}));
    EXPECT_EQ(CoolDowns(*untimed), (std::vector<float>{9.0f, 9.0f, 9.0f}));
    // The red unit stands last in the queue: the monster without an entry
    // of its own must not pass its speed on to it.
    EXPECT_EQ(CoolDowns(*red), (std::vector<float>{9.0f, 9.0f, 9.0f}));
}

TEST_F(PhalanxCoolDownTest, ReplayedFightsAndMissingAttributeSetsKeepTheirCoolDowns) {
    const auto blue = Fighter(31, 501, eCamp_Bule, true);
    // Each attribute set is left out once while the other is given, because one missing set is
    // enough to leave the cool-downs alone.
    Hub().ApplyPhalanx(nullptr, &other);
    Hub().ApplyPhalanx(&own, nullptr);
    EXPECT_EQ(CoolDowns(*blue), (std::vector<float>{9.0f, 9.0f, 9.0f}));
    // Both sets are given from here on, so only the arena flag can hold the speeds back.
    ArenaFightMgr::GetInstance().m_bIsArenaFight = true;
    Hub().ApplyPhalanx(&own, &other);
    EXPECT_EQ(CoolDowns(*blue), (std::vector<float>{9.0f, 9.0f, 9.0f}));
}

// ---- the fight's end ----------------------------------------------------------------------------

TEST_F(FightRulesTest, ALostFightTellsTheQuickFightAndAWonQuickFightBeatsNoElement) {
    std::vector<bool> results;
    LogicCommon& common = LogicCommon::Instance();
    // A call-back in m_pCall is what makes the fight a quick one. A loss calls it with false and
    // ends the quick fight.
    common.m_pCall = [&results](int32_t, bool bWin) { results.push_back(bWin); };
    DoneBattleLogic& result = test::TableWindow<DoneBattleLogic>();
    Hub().m_nCurMapPointID = 40;
    Hub().EndTurnBasedFight(eWinOrLos_Los);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(common.IsSpeedFight()) << "the quick fight is over";

    // The loss ended the quick fight, so the call-back is set again before the win is tried.
    common.m_pCall = [&results](int32_t, bool bWin) { results.push_back(bWin); };
    Hub().m_nCurMapPointID = 40;
    // A value that differs from the current point 40, so it shows whether the win wrote to the
    // result window.
    result.m_nElementPointID = -5;
    Hub().EndTurnBasedFight(eWinOrLos_Win);
    EXPECT_EQ(result.m_nElementPointID, -5) << "a quick fight's win names no element";
    EXPECT_EQ(results.size(), 1u) << "its own call-back reports the win";

    // Without the call-back the next win is an ordinary one. The current point is still 40 and is
    // now named in the result window.
    common.m_pCall = nullptr;
    Hub().EndTurnBasedFight(eWinOrLos_Win);
    EXPECT_EQ(result.m_nElementPointID, 40);
    EXPECT_EQ(result.m_lElementOnlyID, 0u) << "no live point under the id";
}

TEST_F(FightRulesTest, AWonMapPlotFightNamesThePlot) {
    MapPlotMgr& plots = MapPlotMgr::GetInstance();
    // Point 21 and plot id 44 are different numbers on purpose: the result window has to show the
    // point in one field and the plot in the other.
    plots.ShowMapPlot(21, 44);
    plots.m_bMapPlot = true;
    Hub().m_nCurMapPointID = 21;
    Hub().EndTurnBasedFight(eWinOrLos_Win);
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().m_lElementOnlyID, 44u) << "the plot's id is the element fought";
    EXPECT_EQ(test::TableWindow<DoneBattleLogic>().m_nElementPointID, 21);

    // A lost plot fight leaves the plot with nothing to show.
    plots.m_bMapPlot = true;
    // The flag was raised again just before, so finding it down afterwards is the work of the loss
    // and not of the win above.
    Hub().EndTurnBasedFight(eWinOrLos_Los);
    EXPECT_FALSE(plots.m_bMapPlot);
    EXPECT_FALSE(plots.m_bNeedShowMapPlot);
}

// A turn whose fighter cannot be found must still use up its step in the replay, or the queue
// would keep offering the same attacker.
TEST_F(FightRulesTest, ATurnMovesTheTitleAndAMissingFighterSkipsTheServerReplaysStepOnce) {
    CapturedLog log;
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    server.m_nFightServerVer = 2;
    server.m_pFightData = std::make_shared<SVersifyFightData>();
    server.m_pFightData->bCanFight = true;
    // Two steps with the index at 0 leave the replay unfinished, which IsCanServerFight needs; the
    // index of 5 set further down lies beyond both.
    for (int32_t i = 0; i < 2; ++i) {
        auto step = std::make_shared<SVersifyFightDetail>();
        step->nFightTime = 1;
        server.m_pFightData->lstFightDetail.push_back(step);
    }
    server.m_bSetAccackQueue = true;
    server.m_bCheckSucc = true;
    server.m_nFightIndex = 0;
    ASSERT_TRUE(server.IsCanServerFight());
    // The replay's order of attackers; an arena fight too, which must not
    // skip a second time.
    for (uint64_t uId : {31, 32, 33}) {
        auto timed = std::make_shared<CTimeManger::CMember>();
        timed->m_nOnlyID = uId;
        timed->AddFightSkill(0, 301, 1);
        timed->m_lstFightSkill[0].m_fCDTime = 1.0f;
        Hub().m_Fight->TimeManger()->AddMember(timed);
    }
    auto queue = std::make_shared<CTimeManger::AttackQueue>();
    // The order is 31, 32, 33. One skip brings 32 to the front, while a second one for the arena
    // flag would bring 33, so the id in front tells how often the queue moved.
    queue->push_back({31, 99, 0});
    queue->push_back({32, 12, 0});
    queue->push_back({33, 12, 0});
    Hub().m_Fight->TimeManger()->SetArenaAttackQueue(queue);
    ArenaFightMgr::GetInstance().m_bIsArenaFight = true;

    // Repeats the front of the queue, attacker 31 against target 99. Neither is registered as a
    // creature here, so the command ends in the log line and the skip.
    CTurnBased::CElement turn;
    turn.m_nAttackerID = 31;
    turn.m_nTargeterID = 99;
    turn.m_nSkillID = 301;
    turn.m_nSkillLevel = 1;
    turn.m_fSkillCDTime = 1.0f;
    Hub().DoneAttackCommand(turn);
    EXPECT_EQ(Hub().m_Fight->TimeManger()->GetArenaAttack(), 32u) << "one step skipped";
    EXPECT_TRUE(log.Contains("士兵找不到攻击对象或攻击目标!AttackerID=31TargetID=99"));

    // A finished replay has nothing left to skip.
    server.m_nFightIndex = 5;
    Hub().DoneAttackCommand(turn);
    EXPECT_EQ(Hub().m_Fight->TimeManger()->GetArenaAttack(), 32u);
}

// ---- locally drawn drops ------------------------------------------------------------------------

class DropItemTest : public FightRulesTest {
protected:
    void SetUp() override {
        FightRulesTest::SetUp();
        test::MakeWindowTable();
        // Columns are given by number here: 0 is the id and 4 the kind of item. Ids 77, 78 and
        // 4242 get no row, so only drops that do not need one can use them.
        Registered<CItemTable>(TableText(49)
                                   .Row({{0, "1"}, {4, "HuoBi"}})
                                   .Row({{0, "1001"}, {4, "Material"}, {17, "10"}})
                                   .Row({{0, "2001"}, {4, "Equip"}, {9, "Weapon"}, {17, "100"}}));
    }
    // The first number selects how the second is read: a hero for 2, an amount for 5, and an item
    // row for 1, 3 and 4.
    static CDropItemPair::CElement Drop(int32_t nType, int32_t nItemID) { return {nType, nItemID, 0}; }
};

TEST_F(DropItemTest, DropsGoIntoTheBagAndUnlessPickedIntoTheResultWindowByKind) {
    DoneBattleLogic& result = test::TableWindow<DoneBattleLogic>();
    // One drop of every kind in a single walk. Hero 77 is kept and 78 ignored, 2001 is listed as
    // equipment and 1001 as an item, and 40 is booked as an amount under item 1. The last two
    // leave no trace, and the walk goes on past entries it cannot use.
    Hub().AddItemByDropItem(
        {Drop(2, 77), Drop(2, 78), Drop(4, 2001), Drop(3, 1001), Drop(5, 40), Drop(9, 2001), Drop(1, 4242)}, false);
    EXPECT_EQ(result.m_TestFieldRewardHero, 77) << "the first reward hero stays pending";
    ASSERT_EQ(result.GetDropEquips().size(), 1u);
    EXPECT_NE(role->GetBag()->GetItemByOnlyeID(result.GetDropEquips()[0]), nullptr) << "by its new unique id";
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& entry : result.GetDropItems()) items.emplace_back(entry.Key, entry.Value);
    EXPECT_EQ(items, (std::vector<std::pair<int32_t, int32_t>>{{1001, 1}, {1, 40}})) << "kind 9 and unknown rows skip";
    // Only 2001 and 1001 take up room in the bag; the hero and the currency do not.
    EXPECT_EQ(role->GetBag()->Count(), 2);

    // Picked up, nothing is listed; a full bag ends the walk.
    result.ClearDropEquip();
    result.ClearDropItem();
    // The bag already holds two entries, so a limit of 3 leaves room for the first drop alone. The
    // walk then ends, and even 1001, which the bag already has, is not listed.
    CommonXML::Instance().m_nBagMaxCount = 3;
    Hub().AddItemByDropItem({Drop(1, 2001), Drop(3, 1001), Drop(4, 2001)}, false);
    EXPECT_EQ(role->GetBag()->Count(), 3);
    EXPECT_EQ(result.GetDropEquips().size(), 1u) << "stopped once the bag was full";
    EXPECT_EQ(result.GetDropItems().Count(), 0);
    // A limit of 0 does not block the next drop: the count goes from 3 to 4.
    CommonXML::Instance().m_nBagMaxCount = 0;
    result.ClearDropEquip();
    // With the second argument true the equipment still enters the bag, but the result window is
    // not told.
    Hub().AddItemByDropItem({Drop(4, 2001)}, true);
    EXPECT_EQ(role->GetBag()->Count(), 4);
    EXPECT_TRUE(result.GetDropEquips().empty());
}

}  // namespace
}  // namespace tolvane::test
