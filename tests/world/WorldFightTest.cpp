/*
 * Covers the fight side of the world hub: monster and hero turns, the end of a fight, the check
 * that a party may fight, the target rule, percentage passives and group rolls. Recording fighters
 * are placed in the monster registry, and a turn names its attacker and target by id, so both have
 * to be spawned before the turn is handed over. A turn pauses its side of the fight, and the tests
 * read that pause, the recorded walks and casts, the tips and the log. The party tests build on
 * the same fixture and add heroes and texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "WorldTestKit.h"
#include "battle/DoneBattleLogic.h"
#include "battle/FightMonsterRecords.h"
#include "battle/MainBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/Fight.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scene/EntityManager.h"
#include "scene/SoundManager.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSoundTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/PlayingSounds.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/HubFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// A fighter that records its walks and casts; a walk arrives at once when
// the test says so.
class Fighter : public TestMonster {
public:
    // The other-data object has to be attached here because SkillIndex dereferences it without a
    // check.
    explicit Fighter(uint64_t uId) : TestMonster(uId) {
        m_data = std::make_shared<CFormularData>();
        m_data->CharOtherData(std::make_unique<CCharOtherData>());
    }
    using TestMonster::UseSkill;
    // Records the cast without running it, so a test can compare the skill id and level with those
    // of the turn.
    void UseSkill(int64_t lSkillID, int32_t nLevel) override { casts.emplace_back(lSkillID, nLevel); }
    // Keeps the destination and the callback but doesn't move the fighter. A test can therefore
    // look at the state during the walk and then call arrive to finish it.
    void MoveToPos(float fx, float fz, eControlMode mode, int32_t, std::function<void()> fun, bool) override {
        walkTo = platform::Vector3{fx, 0.0f, fz};
        walkMode = mode;
        arrive = std::move(fun);
    }
    // Returns the fighter's own data, so the attack slot written through this getter is the one
    // SkillIndex reads.
    const std::shared_ptr<CFormularData>& GetFormularData() override { return m_data; }
    int32_t SkillIndex() const { return static_cast<int32_t>(m_data->CharOtherData()->m_eAttackSkillType); }

    std::shared_ptr<CFormularData> m_data;
    std::vector<std::pair<int64_t, int32_t>> casts;
    // Empty as long as no walk was ordered, which is how the tests tell casting on the spot from
    // walking.
    std::optional<platform::Vector3> walkTo;
    eControlMode walkMode = eCM_keyboard;
    std::function<void()> arrive;
};

// Ids of the rows the fixture puts into the skill table. The melee and arrow rows share an object
// type and differ in the long-range column; the ally heal has another object type and isn't long
// range.
enum Skill : int32_t {
    kMelee = 301,
    kAllyHeal = 302,
    kArrow = 303,
};

class WorldFightTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        test::MakeWindowTable();
        Hub().InitAllLogicsData();
        TableText skills(CSkillTable::eSki_Count);
        const auto row = [&skills](int32_t id, const char* object, const char* longRange) {
            skills.Row({{CSkillTable::eSki_ID, std::to_string(id)},
                        {CSkillTable::eSki_SkilObjectType, object},
                        {CSkillTable::eSki_IsLongRange, longRange}});
        };
        row(kMelee, "DiFangDanTi", "False");
        row(kAllyHeal, "WoFangDanTi", "False");
        row(kArrow, "DiFangDanTi", "True");
        Registered<CSkillTable>(skills);
        // Reach used by the walking cases: a target at (2, 2) is about 2.83 from the origin and
        // needs no walk, one at (10, 0) does.
        CommonXML::Instance().CheckDistanceInBattle = 3;
    }

    // The map key equals the fighter's own id, so a turn that carries this id finds it. An id used
    // twice in one test would address the same map entry.
    static std::shared_ptr<Fighter> Spawn(uint64_t uId, float x, float z, float fRadius) {
        auto fighter = std::make_shared<Fighter>(uId);
        fighter->SetPos(x, z, 0.0f);
        fighter->fInteractiveRadius = fRadius;
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, fighter);
        return fighter;
    }
    // Level 4 and slot 1 are fixed here, and the tests compare the recorded cast and the attack
    // slot with these two values.
    static CTurnBased::CElement Turn(uint64_t uAttacker, uint64_t uTarget, int64_t lSkill) {
        CTurnBased::CElement turn;
        turn.m_nAttackerID = uAttacker;
        turn.m_nTargeterID = uTarget;
        turn.m_nSkillID = lSkill;
        turn.m_nSkillLevel = 4;
        turn.m_fSkillCDTime = 1.0f;
        turn.m_nCurAttSkillIndex = 1;
        return turn;
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }
};

TEST_F(WorldFightTest, AMeleeAttackerOutOfReachWalksNextToItsTargetBeforeCasting) {
    struct Case {
        const char* name;
        int64_t lSkill;
        platform::Vector3 target;
        bool bWalks;
    } cases[] = {
        {"melee far", kMelee, {10.0f, 0.0f, 0.0f}, true},
        {"melee within reach", kMelee, {2.0f, 0.0f, 2.0f}, false},
        {"ally skill far", kAllyHeal, {10.0f, 0.0f, 0.0f}, false},
        {"monster long range far", kArrow, {10.0f, 0.0f, 0.0f}, false},
    };
    uint64_t uId = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter rises before each use, giving the pairs 21 and 22, 23 and 24 and so on, so
        // fighters of earlier cases stay registered without being addressed again.
        const auto attacker = Spawn(++uId, 0.0f, 0.0f, 1.0f);
        const auto target = Spawn(++uId, c.target.x, c.target.z, 0.5f);
        // The attacker's timer of the slot it attacks with, as the server
        // fight keeps it.
        auto timer = std::make_shared<CFightMonsterFightTime>(attacker->GetUId(), 0);
        // Slot 1 matches the slot index set in Turn. It starts with 7, and the attack notice is
        // expected to bring its temporary time to 14.
        timer->AddSkillTime(1, 7);
        // Assigning the whole list drops the timer of the previous case.
        ServerFightMgrEx::Instance().m_lstFightTime = {timer};
        Hub().DoneAttackCommand(Turn(attacker->GetUId(), target->GetUId(), c.lSkill));
        // The argument of Pause picks the side: false is the normal side, true the hero side.
        EXPECT_TRUE(Hub().m_Fight->Pause(false)) << "the normal side waits for the turn";
        EXPECT_EQ(attacker->GetTarget(), target);
        EXPECT_EQ(attacker->SkillIndex(), 1);
        EXPECT_EQ(timer->m_vSkillTime[1]->nTempFightTime, 14) << "the attack notice advanced the slot's timer";
        if (!c.bWalks) {
            EXPECT_FALSE(attacker->walkTo) << "casts where it stands";
            ASSERT_EQ(attacker->casts.size(), 1u);
            EXPECT_EQ(attacker->casts[0], std::make_pair(c.lSkill, 4));
            continue;
        }
        ASSERT_TRUE(attacker->walkTo);
        EXPECT_TRUE(attacker->casts.empty()) << "casts on arrival";
        EXPECT_EQ(attacker->walkMode, eCM_mouse);
        const float fDist = std::hypot(attacker->walkTo->x - c.target.x, attacker->walkTo->z - c.target.z);
        // With radii 1.0 and 0.5 the stop is 1.8 * 1.5 = 2.7 from the target. On the straight line
        // from 0 to 10 that is x = 7.3.
        EXPECT_NEAR(fDist, 1.8f * (1.0f + 0.5f), 1e-4f);
        EXPECT_LT(attacker->walkTo->x, c.target.x) << "on the attacker's side";
        // Runs the stored callback, which casts the skill the turn asked for; until then the cast
        // list is empty.
        attacker->arrive();
        ASSERT_EQ(attacker->casts.size(), 1u);
        EXPECT_EQ(attacker->casts[0], std::make_pair(c.lSkill, 4));
    }
}

TEST_F(WorldFightTest, AMissingFighterResetsTheMonsterSideAndLogs) {
    CapturedLog log;
    const auto attacker = Spawn(31, 0.0f, 0.0f, 1.0f);
    // The side is paused beforehand, so finding it unpaused afterwards shows that the failed turn
    // ended the pause.
    Hub().m_Fight->StartPause(false);
    // Id 99 was never spawned, so the attacker is found and its target isn't.
    Hub().DoneAttackCommand(Turn(31, 99, kMelee));
    EXPECT_TRUE(log.Contains("士兵找不到攻击对象或攻击目标!AttackerID=31TargetID=99"));
    EXPECT_FALSE(Hub().m_Fight->Pause(false));
    EXPECT_FALSE(Hub().m_curTurnBasedElementByMonster);
    EXPECT_TRUE(attacker->casts.empty());

    // A walker whose turn was reset casts the fallback skill; none at all
    // resets the side again.
    Hub().MoveToPosCallBack(attacker, true);
    ASSERT_EQ(attacker->casts.size(), 1u);
    EXPECT_EQ(attacker->casts[0], std::make_pair(int64_t{1800}, 1));
    Hub().MoveToPosCallBack(nullptr, true);
    EXPECT_TRUE(log.Contains("pBiology == null，ResetTimeManger"));
}

TEST_F(WorldFightTest, AHeroTurnWithoutATargetEndsTheHeroPause) {
    CapturedLog log;
    const auto avatar = Spawn(41, 0.0f, 0.0f, 1.5f);
    // The hero turn is carried out by the role's avatar, which is why the avatar records the cast
    // although the turn's attacker id is 1.
    role->SetAvatarBiology(avatar);
    // With auto-cast off the turn is stored and nobody looks for the target yet, so the missing
    // fighter 42 does no harm until AutoUseSkill is called.
    Hub().CheckAutoUseSkill(false);
    Hub().DoneAttackCommand_Hero(Turn(1, 42, kMelee));
    EXPECT_TRUE(Hub().m_Fight->Pause(true)) << "without auto-cast the turn waits";
    ASSERT_TRUE(Hub().m_curTurnBasedElement);

    Hub().AutoUseSkill(Turn(1, 42, kMelee));
    EXPECT_FALSE(Hub().m_Fight->Pause(true));
    EXPECT_FALSE(Hub().m_curTurnBasedElement);
    EXPECT_TRUE(log.Contains("英雄找不到攻击对象或攻击目标!AttackerID=1TargetID=42"));

    // With a target the avatar stands in front of it and casts.
    const auto target = Spawn(42, 5.0f, 5.0f, 1.0f);
    Hub().CheckAutoUseSkill(true);
    Hub().DoneAttackCommand_Hero(Turn(1, 42, kMelee));
    EXPECT_NEAR(avatar->GetPos().x, 5.0f, 1e-5f);
    // The target faces along z at angle 0. The gap is twice the avatar's radius, 2 * 1.5 = 3,
    // which puts the avatar at z = 8; the target's radius of 1.0 plays no part.
    EXPECT_NEAR(avatar->GetPos().z, 5.0f + 2.0f * 1.5f, 1e-5f) << "along the target's forward";
    EXPECT_EQ(avatar->GetTarget(), target);
    ASSERT_EQ(avatar->casts.size(), 1u);
    EXPECT_TRUE(Hub().m_Fight->Pause(true)) << "until the avatar returns";
}

TEST_F(WorldFightTest, TheEndFlagChoosesTheResultAndTheSound) {
    EntityManager::Init();  // the sounds are entities
    // Asked before the sound table below is registered, so there is no row 19 to be found.
    EXPECT_EQ(Hub().PlaySound(19, {}, false, 1.0f), -1) << "a missing sound row gives the invalid handle";
    // The win sound is resource 190, the loss sound 150.
    Registered<CSoundTable>(TableText(4)
                                .Row({{CSoundTable::eSou_id, "19"},
                                      {CSoundTable::eSou_Type, "TeXiao"},
                                      {CSoundTable::eSou_ResourceID, "190"}})
                                .Row({{CSoundTable::eSou_id, "15"},
                                      {CSoundTable::eSou_Type, "TeXiao"},
                                      {CSoundTable::eSou_ResourceID, "150"}}));
    struct Case {
        eWinOrLosFlag eFlag;
        int32_t nResult;  // 2 while no fight has ended
        int32_t nWinSounds;
        int32_t nLossSounds;
    } cases[] = {
        {eWinOrLos_Tied, 2, 0, 0}, {eWinOrLos_None, 2, 0, 0}, {eWinOrLos_Win, 0, 1, 0}, {eWinOrLos_Los, 1, 1, 1}};
    // The cases build on each other and their order matters. The tied and none flags must come
    // first, while the result is still 2, and the win sound keeps playing, so it is still counted
    // once in the loss case.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.eFlag));
        Hub().m_Fight->EndFlag(c.eFlag);
        Hub().CallBackByCountDown();
        EXPECT_EQ(test::TableWindow<DoneBattleLogic>().DoneBattleType(), c.nResult);
        EXPECT_EQ(PlayingSounds(190), c.nWinSounds);
        EXPECT_EQ(PlayingSounds(150), c.nLossSounds);
    }
    EXPECT_EQ(Hub().m_nCurMapPointID, -1) << "a loss clears the map point";
}

// Adds the tip texts and two named heroes, so that a refused fight can be checked by the exact tip
// it shows.
class FightPartyTest : public WorldFightTest {
protected:
    void SetUp() override {
        WorldFightTest::SetUp();
        test::MakeWindowTable();
        // Column 0 holds the text id and column 2 the text. The {0} in a text is filled with the
        // hero's name, as in "Mo has no weapon".
        Registered<CStringTable>(TableText(4)
                                     .Row({{0, "893"}, {2, "no party"}})
                                     .Row({{0, "894"}, {2, "{0} has no weapon"}})
                                     .Row({{0, "895"}, {2, "{0} has no skill"}})
                                     .Row({{0, "1361"}, {2, "nobody fights"}}));
        Registered<CHeroTable>(TableText(48)
                                   .Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}})
                                   .Row({{CHeroTable::eHer_ID, "13"}, {CHeroTable::eHer_Name, "Mo"}}));
    }
    // Weapon and skill are chosen separately, so a hero can lack exactly one of them. The first id
    // selects the hero table row with the name, the second tells this hero from others.
    std::shared_ptr<CHero> Hero(int32_t nID, int64_t lOnlyID, eHeroState eState, bool bWeapon, bool bSkill) {
        auto hero = test::AddServerHero(test::HeroRecord(lOnlyID, nID, eState));
        if (bWeapon) {
            auto weapon = std::make_shared<CCharItem>();
            weapon->SetItemID(3001);
            hero->SetEquip(2, weapon);
        }
        if (bSkill) hero->SetSelSkill(0, kMelee, 1);
        return hero;
    }
};

TEST_F(FightPartyTest, AHeroWithoutAWeaponStopsTheFightAndNamesItselfOnlyWithTips) {
    role->SetMainHero(Hero(12, 1, eHS_Fight, true, true));
    // The main hero is fully equipped, so the refusal can only come from this second hero, who has
    // a skill but no weapon.
    Hero(13, 2, eHS_Fight, false, true);
    EXPECT_FALSE(Hub().IsCanFight(false));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(Hub().IsCanFight(true));
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Tips()[0], "Mo has no weapon");
}

TEST_F(FightPartyTest, AnArmedHeroWithoutASkillIsNamedWithTheSkillText) {
    // The weapon is present here, so the check gets past it and reports the skill.
    role->SetMainHero(Hero(12, 1, eHS_Fight, true, false));
    EXPECT_FALSE(Hub().IsCanFight(true));
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_EQ(Tips()[0], "Lan has no skill");
}

TEST_F(FightPartyTest, AReadyPartyMayFightAndAnEmptyListTipsEvenWithoutTips) {
    EXPECT_FALSE(Hub().IsCanFight(false));
    EXPECT_TRUE(Tips().empty()) << "no main hero: the count tip only with tips";
    EXPECT_FALSE(Hub().IsCanFight(true));
    EXPECT_EQ(Tips().back(), "no party");

    // The dead hero has a weapon and a skill, so its state alone keeps it out of the count. That
    // leaves a main hero but nobody to fight.
    role->SetMainHero(Hero(12, 1, eHS_Dead, true, true));
    EXPECT_FALSE(Hub().IsCanFight(false));
    EXPECT_EQ(Tips().back(), "nobody fights") << "shown although tips are off";

    // One ready hero in the fight state is enough, even though the main hero is still dead.
    Hero(13, 2, eHS_Fight, true, true);
    EXPECT_TRUE(Hub().IsCanFight(true));
}

TEST_F(WorldFightTest, TheTargetRuleByKindAndAttackMode) {
    // A target whose class, attack mode and camp come from the case. The one camp value answers
    // both the camp and the family question, and the target never counts as native.
    class Target : public TestMonster {
    public:
        Target(tEntity_Class eClass, tEntity_Class eChild, int32_t nMode, int32_t nCamp) : TestMonster(9) {
            m_classId = eClass;
            m_childId = eChild;
            mode = nMode;
            camp = nCamp;
        }
        int32_t GetPKMode() override { return mode; }
        bool IsNative() const override { return false; }
        int32_t GetCampId() override { return camp; }
        int32_t GetFamily() override { return camp; }
        int32_t mode;
        int32_t camp;
    };
    // The camp cases are built relative to the role's own camp, so they don't depend on which
    // number it has.
    const int32_t nOwnCamp = role->GetCampId();
    struct Case {
        const char* name;
        tEntity_Class eClass, eChild;
        int32_t nMode, nCamp;
        bool bNeed;
        bool bWant;
    } cases[] = {
        {"no target needed", tEntity_Class_Npc, tEntity_Class_Npc, 2, 0, false, true},
        {"monster", tEntity_Class_Monster, tEntity_Class_Monster, 2, 0, true, true},
        {"npc", tEntity_Class_Npc, tEntity_Class_Npc, 3, 0, true, false},
        {"peace player", tEntity_Class_Player, tEntity_Class_Player, 2, 0, true, false},
        {"free player", tEntity_Class_Player, tEntity_Class_Player, 3, 0, true, true},
        {"own camp", tEntity_Class_Player, tEntity_Class_Player, 6, nOwnCamp, true, false},
        {"other camp", tEntity_Class_Player, tEntity_Class_Player, 6, nOwnCamp + 1, true, true},
        {"camp -1", tEntity_Class_Player, tEntity_Class_Player, 6, -1, true, true},
    };
    // Monsters may be attacked even in mode 2 and npcs may not even in mode 3. For players mode 2
    // refuses, mode 3 allows and mode 6 compares camps, where -1 counts as a foreign camp. When no
    // target is needed, the answer is true whatever the target is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = std::make_shared<Target>(c.eClass, c.eChild, c.nMode, c.nCamp);
        EXPECT_EQ(Hub().IsTargetCanPK(target, true, c.bNeed), c.bWant);
        EXPECT_EQ(Hub().IsTargetCanPK(target, false, c.bNeed), c.bWant) << "bShow changes nothing";
    }
    EXPECT_FALSE(Hub().IsTargetCanPK(nullptr, false, true));
}

TEST_F(WorldFightTest, APercentagePassiveTriggersWhenItsValueIsAtLeastTheDraw) {
    CSpecialPassiveTable::PassiveConditionTypeKeys().LoadEnumType();  // as a table load does
    CSpecialPassivePair pair;
    pair.m_strPassiveConditionType = "BaiFenBiJiLv";
    // Stores the value in the shared pair and counts how many of 100 rolls trigger.
    const auto triggers = [&pair](float fValue) {
        pair.m_fPassiveConditionValue = fValue;
        int32_t n = 0;
        for (int32_t i = 0; i < 100; ++i)
            if (GameLogicManager::CanConditionPassive(&pair)) ++n;
        return n;
    };
    // Draws run from 0 to 99, so a value of 99 reaches the highest one and wins every time, while
    // -0.5 stays below even a draw of 0.
    EXPECT_EQ(triggers(99.0f), 100);
    EXPECT_EQ(triggers(150.0f), 100);
    EXPECT_EQ(triggers(-0.5f), 0);
    // Value 0 wins on a draw of 0 only: a shuffle that puts card k on top
    // (the first swap takes it there, the others swap in place).
    UseScript();
    pair.m_fPassiveConditionValue = 0.0f;
    for (int32_t nTop : {0, 1, 2}) {
        SCOPED_TRACE(nTop);
        Script({nTop});
        // Together with the value above this scripts 100 swaps, one per card. A roll that took
        // fewer would leave values behind, which the check on the empty script catches.
        for (int32_t i = 1; i < 100; ++i) Script({i});
        EXPECT_EQ(GameLogicManager::CanConditionPassive(&pair), nTop == 0);
        EXPECT_TRUE(random->ints.empty()) << "one fresh deck per roll";
    }
    pair.m_strPassiveConditionType = "";
    pair.m_fPassiveConditionValue = 200.0f;
    EXPECT_FALSE(GameLogicManager::CanConditionPassive(&pair)) << "other kinds never";
}

TEST_F(WorldFightTest, AGroupRollWithALimitGivesTheBossThirtyPercentAndSpreadsTheRest) {
    const std::vector<int32_t> ids{501, 502, 503};
    // The numbers have to hold for any draw, so the roll is repeated with twenty seeds.
    for (int32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(seed));
        // The last argument is the limit of 10: boss 900 gets 30 percent, which is 3, and the
        // other 7 go to the listed ids.
        const auto team = Hub().GetCurMonsterTeam(ids, 3, 1, 50, 900, 10);
        ASSERT_TRUE(team.Find(900));
        EXPECT_EQ(*team.Find(900), 3);
        int32_t nRest = 0;
        // Adds up the other monsters only; how the 7 are split between them depends on the seed
        // and isn't checked.
        for (const auto& entry : team)
            if (entry.Key != 900) nRest += entry.Value;
        EXPECT_EQ(nRest, 7);
    }
    // With no other monsters to place, the team holds the boss entry alone.
    const auto bossOnly = Hub().GetCurMonsterTeam(ids, 0, 1, 5, 900, 0);
    EXPECT_EQ(bossOnly.Count(), 1);
    EXPECT_EQ(*bossOnly.Find(900), 1) << "at least one";
}

}  // namespace
}  // namespace tolvane::test
