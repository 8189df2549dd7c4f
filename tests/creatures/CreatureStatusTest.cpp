/*
 * Checks how timed statuses are accepted by a creature, act on it and leave it, and what they
 * change on the way: HP, attributes, turn timers, the HUD and the fight's record. Monsters are
 * built with Fighter; statuses go on through AddStatus, which applies the acceptance rules, or
 * through Put, which writes to the store directly. The tests then drive a check and read the
 * results back. Tables, managers, the clock and the current fight are shared between tests, so
 * setup loads the rows and teardown drops the fight. Place and Timed use that fight and need
 * StartFight first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "battle/FightVerifyMgr.h"
#include "battle/FightVerifyRecords.h"
#include "battle/MainBattleLogic.h"
#include "character/CCustomSkillInfo.h"
#include "core/CsvManager.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillTable.h"
#include "tables/CStatusTable.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/CreatureTestKit.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using ST = CStatusTable;

class CreatureStatusTest : public CreatureTest {
protected:
    // The statuses the tests put on: buffs (1xx), harmful ones (2xx) and
    // special kinds (3xx).
    void SetUp() override {
        CreatureTest::SetUp();
        test::MakeWindowTable();
        AllTableDefines::RegisteAllTables();
        GameHUDMgr::Create();
        TableText rows(ST::eSta_Desc + 1);
        // Gathers one row; nothing reaches the table before LoadInto below. Keep time and interval
        // are in milliseconds: the tests see 1000 act as 1.0 on the timers of the store.
        const auto row = [&](const char* id, const char* buff, const char* keep, const char* interval, const char* kind,
                             const char* value, const char* maxCount) {
            rows.Row({{ST::eSta_ID, id},
                      {ST::eSta_IfStatusAdvantageous, buff},
                      {ST::eSta_KeepTimeOfStatus, keep},
                      {ST::eSta_EffectIntervalTime, interval},
                      {ST::eSta_SpecialType, kind},
                      {ST::eSta_SpecialValue, value},
                      {ST::eSta_MaxCount, maxCount}});
        };
        row("101", "true", "5000", "0", "", "0", "1");
        row("201", "false", "5000", "0", "", "0", "1");
        row("301", "false", "9000", "1000", "ZhongDu", "0", "1");
        row("302", "false", "9000", "1000", "ZhongDu", "0", "1");
        row("303", "false", "1000", "0", "BingDong", "0", "1");
        row("313", "true", "1000", "0", "JieChuZhongDu", "0", "1");
        row("318", "true", "9000", "0", "JianQi", "5", "2");
        row("317", "true", "9000", "0", "DaoQi", "7", "2");
        row("315", "true", "9000", "0", "AllAttr2", "50", "1");
        row("320", "false", "9000", "1000", "", "0", "1");
        auto* table = dynamic_cast<ST*>(CsvManager::GetInstance().GetOrCreateGetCsv(ST::kTableId));
        ASSERT_TRUE(table);
        ASSERT_TRUE(rows.LoadInto(*table));
        ASSERT_TRUE(ST::Instance() && ST::Instance()->GetStatusPair(101));
        ASSERT_TRUE(ST::Instance()->GetStatusPair(101)->m_bIfStatusAdvantageous);
    }
    void TearDown() override {
        // The manager outlives the test. A fight left in it would still be there for the next one,
        // where allies and turn timers change what a status does.
        GameLogicManager::GetInstance().m_Fight.reset();
        CreatureTest::TearDown();
    }

    // Builds a monster with its fight data and registers it by id, which is how a master is found:
    // an id that was not registered counts as no creature. The data is attached before SetMaxHp
    // and SetHp run. With nHp = 0 the monster is dead but keeps its maximum of 100.
    static std::shared_ptr<CMonster> Fighter(uint64_t uId, int32_t nHp = 100) {
        auto monster = std::make_shared<CMonster>(tEntity_Class_Monster, uId, true);
        monster->m_formulardata = std::make_shared<CFormularData>();
        monster->m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        monster->m_formulardata->Status(std::make_unique<CCharaFightStatus>());
        monster->m_formulardata->LV2(std::make_unique<CFightingLV2>());
        monster->SetMaxHp(100);
        monster->SetHp(nHp);
        GameMonsterMgr::GetInstance().MonsterMgr().Set(uId, monster);
        return monster;
    }
    static CCharaFightStatus& Store(const std::shared_ptr<CMonster>& monster) {
        return *monster->GetFormularData()->Status();
    }
    // Puts a status straight into the store: its own special slot, so that
    // statuses of one kind can lie side by side.
    static void Put(const std::shared_ptr<CMonster>& monster, int16_t nStatusID, uint64_t uMaster, int32_t nDamage,
                    int32_t nMaxCount = 1, int32_t nAddCount = 1) {
        // The status id also serves as the slot. AddStatus is bypassed, so neither the giver's
        // right nor his existence is checked; one test uses that to name a master who is not in
        // the world. A failed assert returns from Put alone, and the calling test runs on.
        ASSERT_TRUE(Store(monster).ApplyStatus(nStatusID, 1, uMaster, false, 0, nullptr, nDamage, 9.0f, false,
                                               nMaxCount, nAddCount, 0, nStatusID, 0, true, 0));
    }
    static bool Has(const std::shared_ptr<CMonster>& monster, int32_t nStatusID) {
        return Store(monster).GetStateDataByID(nStatusID) != nullptr;
    }
    static Fight& StartFight() {
        // Bound by reference, so the new fight is stored in the manager itself, where Place and
        // Timed pick it up. Calling again replaces the old one.
        auto& fight = GameLogicManager::GetInstance().m_Fight;
        fight = std::make_shared<Fight>();
        fight->Init({});
        return *fight;
    }
    static void Place(uint64_t uId, eCampFlag eCamp, float x) {
        auto member = std::make_shared<CPhalanx::CMember>();
        member->OnlyID(uId);
        member->Flag(eCamp);
        member->PhalanxPoint({x, 0});
        GameLogicManager::GetInstance().m_Fight->Phalanx()->AddMember(member);
    }
    // Gives the creature a turn timer with one skill, whose cool-down is set through index 0 and
    // so after AddFightSkill. The local pointer ends here: the returned reference depends on the
    // fight's manager keeping the member, and is not to be used after the fight is gone.
    static CTimeManger::CMember& Timed(uint64_t uId) {
        auto member = std::make_shared<CTimeManger::CMember>();
        member->m_nOnlyID = uId;
        member->AddFightSkill(0, 101, 1);
        member->m_lstFightSkill[0].m_fCDTime = 1.0f;
        GameLogicManager::GetInstance().m_Fight->TimeManger()->AddMember(member);
        return *member;
    }
};

// ---- Acceptance ---------------------------------------------------------------------------

TEST_F(CreatureStatusTest, WhoMayPutAStatusOnACreature) {
    struct Case {
        const char* name;
        int32_t nStatusID;
        bool bSelf;
        bool bInFightSameSide;
        bool bAccepted;
    };
    // 101 is a buff and 201 harmful, so the first three cases vary who gives the buff and the
    // fourth shows that a harmful status needs no such right.
    const Case cases[] = {
        {"a buff the creature gives itself", 101, true, false, true},
        {"a buff from a master who may not give it", 101, false, false, false},
        {"a buff from an ally in the fight", 101, false, true, true},
        {"a harmful status from any master", 201, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameLogicManager::GetInstance().m_Fight.reset();
        auto target = Fighter(1);
        auto master = Fighter(2);
        if (c.bInFightSameSide) {
            StartFight();
            Place(1, eCamp_Red, 0);
            Place(2, eCamp_Red, 1);
        }
        const uint64_t uMaster = c.bSelf ? 1 : 2;
        target->AddStatus(c.nStatusID, uMaster);  // item form
        EXPECT_EQ(Has(target, c.nStatusID), c.bAccepted);
        // A fresh monster, so that a status left by the item form cannot pass for one from the
        // skill form.
        auto again = Fighter(1);
        again->AddStatus(0, c.nStatusID, 1, uMaster);  // skill form
        EXPECT_EQ(Has(again, c.nStatusID), c.bAccepted);
    }
    // The full form asks the master only for a target's status.
    auto target = Fighter(1);
    Fighter(2);
    // This call and the one below differ in the seventh argument alone: with false the buff from
    // stranger 2 is taken, with true it is refused as in the second case above.
    target->AddStatus(101, 2, 2, false, 1, 0, false, true);
    EXPECT_TRUE(Has(target, 101));
    auto asked = Fighter(1);
    asked->AddStatus(101, 2, 2, false, 1, 0, true, true);
    EXPECT_FALSE(Has(asked, 101));
}

TEST_F(CreatureStatusTest, NoStatusWithoutRowMasterOrLife) {
    auto target = Fighter(1);
    target->AddStatus(999, 1);
    target->AddStatus(201, 77);  // no such master
    EXPECT_EQ(Store(target).GetEanbleStatusNum(), 0);
    auto dead = Fighter(3, 0);
    // Status 201 is open to any master and creature 3 is registered, so zero HP is what remains to
    // refuse it.
    dead->AddStatus(201, 3);
    EXPECT_EQ(Store(dead).GetEanbleStatusNum(), 0);
}

// ---- Special kinds ------------------------------------------------------------------------------

TEST_F(CreatureStatusTest, CurePoisonRemovesEveryPoisonAndTheElementFlag) {
    auto target = Fighter(1);
    Put(target, 301, 1, 5);
    Put(target, 302, 1, 5);
    // Harmful too, but not poison: it must survive, which shows that the cure goes by kind.
    Put(target, 201, 1, 0);
    Store(target).ApplySpecialStatusFlag(eSSF_ElementDamage);
    target->AddStatus(313, 1, 1, false, 1, 0, false, true);
    EXPECT_FALSE(Has(target, 301));
    EXPECT_FALSE(Has(target, 302));
    EXPECT_TRUE(Has(target, 201));
    EXPECT_EQ(Store(target).SpecialStatusFlag() & eSSF_ElementDamage, 0u);
}

TEST_F(CreatureStatusTest, AFreezeInterruptsTheMonstersTurnUntilItExpires) {
    StartFight();
    auto target = Fighter(1);
    Fighter(2);
    CTimeManger::CMember& member = Timed(1);
    target->AddStatus(303, 2, 2, false, 1, 0, false, true);
    EXPECT_TRUE(Store(target).IsFreeze());
    EXPECT_TRUE(member.m_bInterrupt);
    // One second passes, the whole keep time of row 303. The time has to run out first; the clear
    // check then removes the status and takes back the freeze and the interrupt.
    target->UpdateStatusTime(0.0f, 1.0f);
    target->CheckCharaBodyStatusClear(1.0f, 1.0f);
    EXPECT_FALSE(Has(target, 303));
    EXPECT_FALSE(Store(target).IsFreeze());
    EXPECT_FALSE(member.m_bInterrupt);
}

// ---- Damage over time ---------------------------------------------------------------------------

TEST_F(CreatureStatusTest, OneTickPerCheckHoweverMuchTimeGathered) {
    StartFight();
    auto target = Fighter(1);
    Fighter(2);
    Put(target, 301, 2, 7);
    // Three whole intervals are waiting, yet one check takes a single one: 3.0 falls to 2.0 and HP
    // goes from 100 to 93. The rest stays for later checks.
    Store(target).GetStateDataByID(301)->fPreDamage = 3.0f;
    target->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Store(target).GetStateDataByID(301)->fPreDamage, 2.0f);
    EXPECT_EQ(target->GetHp(), 93);
    ASSERT_EQ(GameHUDMgr::getSingleton()->m_lstShown.size(), 1u);
    EXPECT_EQ(GameHUDMgr::getSingleton()->m_lstShown[0].nNumber, 7);
    EXPECT_EQ(GameHUDMgr::getSingleton()->m_lstShown[0].uAttackerID, 2u);
    // Not a whole interval gathered: no tick.
    Store(target).GetStateDataByID(301)->fPreDamage = 0.5f;
    target->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    EXPECT_EQ(target->GetHp(), 93);
}

TEST_F(CreatureStatusTest, AStatusWhoseMasterLeftTheWorldGoesAtItsNextTick) {
    StartFight();
    auto target = Fighter(1);
    Put(target, 301, 55, 7);  // no creature 55
    // A full interval is due. Instead of taking 7 HP, the tick finds no creature 55 and removes
    // the status, so the life stays at 100.
    Store(target).GetStateDataByID(301)->fPreDamage = 1.0f;
    target->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    EXPECT_FALSE(Has(target, 301));
    EXPECT_EQ(target->GetHp(), 100);
}

// A verified fight's record explains every HP change: a status tick is a
// step of its own (no attacker position, the tick counted for the other
// side), an item's effect a result of the last step.
TEST_F(CreatureStatusTest, TicksAndItemEffectsOfAVerifiedFightAreStepsOfItsRecord) {
    CFightingLV2::LoadString();
    TableText rows(ST::eSta_Desc + 1);
    rows.Row({{ST::eSta_ID, "301"},
              {ST::eSta_KeepTimeOfStatus, "9000"},
              {ST::eSta_EffectIntervalTime, "1000"},
              {ST::eSta_SpecialType, "ZhongDu"},
              {ST::eSta_MaxCount, "1"}});
    // The 100 counts in thousandths: of a maximum of 100 it restores 10. At 93 HP that is cut off
    // at 100.
    rows.Row({{ST::eSta_ID, "330"},
              {ST::eSta_IfStatusAdvantageous, "true"},
              {ST::eSta_KeepTimeOfStatus, "1000"},
              {ST::eSta_LV2Attr, "HPPer#100"},
              {ST::eSta_MaxCount, "1"}});
    auto* table = dynamic_cast<ST*>(CsvManager::GetInstance().GetOrCreateGetCsv(ST::kTableId));
    ASSERT_TRUE(table && rows.LoadInto(*table));
    StartFight();
    FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
    // The record lives in a shared manager, so steps from earlier fights have to go before the
    // sizes below mean anything.
    verify.ClearData(true);
    ASSERT_TRUE(verify.NeedFightVersify());
    auto target = Fighter(1);
    target->m_nPosition = 11;
    auto master = Fighter(2);
    master->m_nPosition = 1;
    Put(target, 301, 2, 7);
    Store(target).GetStateDataByID(301)->fPreDamage = 1.0f;
    target->CheckCharaBodyStatusDamage(0.0f, 0.0f);
    ASSERT_EQ(target->GetHp(), 93);
    const auto& steps = verify.GetFightData()->lstFightDetail;
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->nFightTime, 1);
    EXPECT_EQ(steps[0]->nAttackPos, 0);
    EXPECT_TRUE(steps[0]->bMyHero) << "a rival's tick counts for the player's side";
    ASSERT_EQ(steps[0]->lstResult.size(), 1u);
    EXPECT_EQ(steps[0]->lstResult[0]->nTargetPos, 11);
    EXPECT_EQ(steps[0]->lstResult[0]->nTargetValue, 7);
    EXPECT_EQ(steps[0]->lstResult[0]->nTagHP, 93);

    // A healing item on the rival: a tenth of its life back, on the last step.
    target->AddStatus(330, 1);
    EXPECT_EQ(target->GetHp(), 100);
    ASSERT_EQ(steps.size(), 1u) << "no step of its own";
    ASSERT_EQ(steps[0]->lstResult.size(), 2u);
    EXPECT_EQ(steps[0]->lstResult[1]->nTargetPos, 11);
    // Healing is written as a negative value, and at its full 10, although 93 to 100 is a gain of
    // 7.
    EXPECT_EQ(steps[0]->lstResult[1]->nTargetValue, -10);
    EXPECT_EQ(steps[0]->lstResult[1]->nTagHP, 100);
    EXPECT_TRUE(steps[0]->bJiaXue);
    EXPECT_EQ(verify.GetFightRound(), 1);
}

// A player-made skill's status carries the attribute its numeric buffer
// type names ("Damage" for 1), as a table skill's does.
TEST_F(CreatureStatusTest, ACustomSkillsStatusChangesTheAttributeItsBufferTypeNames) {
    CFightingLV2::LoadString();
    // The skill table loaded, with it the names of its buffer types.
    auto* skills = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
    ASSERT_TRUE(skills);
    ASSERT_TRUE(TableText(CSkillTable::eSki_Count).Row({{CSkillTable::eSki_ID, "1201"}}).LoadInto(*skills));
    CCustomSkill custom;
    custom.lOnlyID = 880001;
    custom.nBufferType = 1;
    custom.nSkillType = static_cast<int32_t>(eSkill_Type::eType_WaiGong);
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    ASSERT_TRUE(GameCustomSkillMgr::GetInstance().IsCustomSkill(880001));
    Fighter(2);
    auto target = Fighter(3);
    // Row 320 names no attribute itself, so Damage in the store must have come from the custom
    // skill; the outer-type flag follows its nSkillType.
    target->AddStatus(880001, 320, 1, 2);
    ASSERT_NE(Store(target).GetStateDataByID(320), nullptr);
    EXPECT_TRUE(Store(target).GetDataLV2().ContainsKey(eFightingLV2_Damage));
    EXPECT_TRUE(Store(target).GetStateDataByID(320)->bIsWaiGong);
}

// ---- Weapon bonus, cool-down, buffs -------------------------------------------------------------

TEST_F(CreatureStatusTest, TheWeaponKindsStatusBonusCountsAtMostTheStackLimit) {
    auto target = Fighter(1);
    Put(target, 318, 1, 0, 2, 3);  // sword energy: value 5, count 3, limit 2
    Put(target, 317, 1, 0, 2, 1);  // broadsword energy: value 7, count 1
    // The argument picks the weapon kind. For 4 the sword status gives 5 times min(3, 2) = 10, for
    // 2 the broadsword status gives 7 times 1; 3 and 99 match neither status and give 0.
    EXPECT_EQ(target->GetStatusDam(4), 10);
    EXPECT_EQ(target->GetStatusDam(2), 7);
    EXPECT_EQ(target->GetStatusDam(3), 0);
    EXPECT_EQ(target->GetStatusDam(99), 0);
}

TEST_F(CreatureStatusTest, TheTurnCoolDownFollowsTheStatusSpeed) {
    StartFight();
    auto monster = Fighter(1);
    monster->m_fSkillCDTime = 2.0f;
    CTimeManger::CMember& member = Timed(1);
    member.m_bAddCDTime = true;
    member.m_fCDTime = 5.0f;
    monster->CheckFightCDTimeChange(false);  // speed 0, no clear: untouched
    EXPECT_FLOAT_EQ(member.m_fCDTime, 5.0f);
    // Passing true resets even at speed 0: the timer returns to the monster's own 2.0 and the mark
    // goes. The whole-number field holds the same time in milliseconds, here 2000.
    monster->CheckFightCDTimeChange(true);
    EXPECT_FALSE(member.m_bAddCDTime);
    EXPECT_FLOAT_EQ(member.m_fCDTime, 2.0f);
    EXPECT_EQ(member.m_nCDTime, 2000);
    // 250 thousandths: 2.0 times 1.25 gives 2.5. A positive value lengthens the cool-down.
    monster->GetFormularData()->LV2()->UpdateSingleData(eFightingLV2_SpeedPer, DataWeight::SingleUnion::FromInt(250),
                                                        DataWeight::DataFlag_status, true);
    monster->CheckFightCDTimeChange(false);
    EXPECT_TRUE(member.m_bAddCDTime);
    EXPECT_FLOAT_EQ(member.m_fCDTime, 2.5f);
    EXPECT_EQ(member.m_nCDTime, 2500);
}

TEST_F(CreatureStatusTest, SyncBuffUpdatesOnlyTheFirstHeldBuffOfTheList) {
    auto creature = Fighter(1);
    creature->m_dicBuff.Set(1, {1, 0, 10.0f});
    creature->m_dicBuff.Set(2, {2, 0, 10.0f});
    // Walked in list order: 9 is not held and is passed over, 2 is held and gets 5.0, and the walk
    // ends there, so 1 keeps its 10.0 although the list has 7.0 for it.
    creature->SyncBuff({{9, 0, 1.0f}, {2, 0, 5.0f}, {1, 0, 7.0f}});
    EXPECT_FLOAT_EQ(creature->m_dicBuff.Find(2)->uLeftTime, 5.0f);
    EXPECT_FLOAT_EQ(creature->m_dicBuff.Find(1)->uLeftTime, 10.0f);
    creature->RemoveBuff(2);
    EXPECT_EQ(creature->m_dicBuff.Find(2), nullptr);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(CreatureStatusTest, TheFrameUpdateRunsTheStatusesOnTheEngineClockAtMostOncePerCheckInterval) {
    StartFight();
    auto target = Fighter(1);
    Fighter(2);
    Put(target, 301, 2, 7);
    platform::Time& clock = platform::Time::GetInstance();
    // The clock is set by hand. One second passes in this frame, which fills the interval of 301
    // exactly: one tick, HP 93, nothing left over.
    clock.time = 1.0f;
    clock.deltaTime = 1.0f;
    target->Update(99.0f, 0.0f);  // the arguments are not the statuses' clock
    EXPECT_EQ(target->GetHp(), 93);
    EXPECT_FLOAT_EQ(Store(target).GetStateDataByID(301)->fPreDamage, 0.0f);
    // Within the check interval the timers run but nothing is checked.
    clock.time = 1.1f;
    // deltaTime is still 1.0, so a second interval is gathered here; at 1.1 the last check was 0.1
    // ago and the tick has to wait.
    target->Update(99.0f, 0.0f);
    EXPECT_EQ(target->GetHp(), 93);
    clock.time = 1.3f;
    // No more time is added, so the tick to 86 is paid from what the frame before gathered. The
    // check runs again because 0.3 has passed since the first one.
    clock.deltaTime = 0.0f;
    target->Update(99.0f, 0.0f);
    EXPECT_EQ(target->GetHp(), 86);
}

// ---- A skill's status --------------------------------------------------------------------

TEST_F(CreatureStatusTest, ASkillsStatusDealsTheSelectedHeroUnitsValueOfTheSkill) {
    CFightingLV2::LoadString();
    TableText skills(CSkillTable::eSki_Count);
    skills.Row({{CSkillTable::eSki_ID, "1201"},
                {CSkillTable::eSki_Type, "WaiGong"},
                {CSkillTable::eSki_BufferType, "ShangHai"},
                {CSkillTable::eSki_ExtraAtt, "10"},
                {CSkillTable::eSki_WeiLiMod, "1.5"}});
    // Same numbers as 1201 but no type, so the damage is expected to be equal and the outer flag
    // to be false.
    skills.Row(
        {{CSkillTable::eSki_ID, "1202"}, {CSkillTable::eSki_ExtraAtt, "10"}, {CSkillTable::eSki_WeiLiMod, "1.5"}});
    auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
    ASSERT_TRUE(table);
    ASSERT_TRUE(skills.LoadInto(*table));
    auto hero = test::AddServerHero(test::HeroRecord(77));
    hero->AddSkill(1201, 15, 20);
    hero->AddSkill(1202, 15, 20);
    const int32_t v = GameHeroMgr::GetInstance().GetHeroSkillValue(1201, 15, nullptr, 0);
    ASSERT_GT(v, 0);
    // The bonus is added to 1 as a factor and the product is cut, not rounded: a bonus of 0.25
    // would turn 50 into 62.
    const int32_t expected = static_cast<int32_t>((hero->GetSkillJiaCheng() + 1.0f) * static_cast<float>(v));

    struct Case {
        const char* name;
        int64_t lSelected;
        int32_t nSkillID;
        int32_t nDamage;
        bool bWaiGong;
    };
    const Case cases[] = {
        {"outer skill of the selected unit", 77, 1201, expected, true},
        {"a skill of no outer type", 77, 1202, expected, false},
        {"no unit selected", 78, 1201, 0, true},
    };
    Fighter(2);
    uint64_t uId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The selected unit is read from the battle window. Hero 77 was added above, so 78 selects
        // nobody and the damage is 0, while the outer flag still follows the skill.
        test::TableWindow<MainBattleLogic>().m_nOnlyID = c.lSelected;
        auto target = Fighter(++uId);
        target->AddStatus(c.nSkillID, 320, 1, 2);
        const auto* status = Store(target).GetStateDataByID(320);
        ASSERT_NE(status, nullptr) << "the row's stack limit lets the status in";
        EXPECT_EQ(status->nContinuesDamage, c.nDamage);
        EXPECT_EQ(status->bIsWaiGong, c.bWaiGong);
    }
}

TEST_F(CreatureStatusTest, AShareOfOwnValuesGrowsOnlyAFightingMonster) {
    const auto withAttack = [](uint64_t uId) {
        auto monster = Fighter(uId);
        monster->GetFormularData()->LV2()->UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(40),
                                                            DataWeight::DataFlag_Base, true);
        return monster;
    };
    StartFight();
    auto fighting = withAttack(31);
    // The turn timer is what makes 31 a fighting monster. 32 gets the same status in the same
    // fight but has no timer, so its attributes stay as they are.
    Timed(31);
    auto idle = withAttack(32);

    fighting->AddStatus(315, 31, 31, false, 1, 0, false, true);
    idle->AddStatus(315, 32, 32, false, 1, 0, false, true);
    ASSERT_TRUE(Has(fighting, 315));
    ASSERT_TRUE(Has(idle, 315));
    CFightingLV2& grown = *fighting->GetFormularData()->LV2();
    EXPECT_EQ(grown.GetData(eFightingLV2_Attack, DataWeight::DataFlag_status), 20) << "50 % of 40";
    EXPECT_FLOAT_EQ(grown.GetFloatData(eFightingLV2_Attack), 60.0f);
    EXPECT_EQ(grown.GetData(eFightingLV2_Def, DataWeight::DataFlag_status), 0) << "nothing to share";
    EXPECT_EQ(idle->GetFormularData()->LV2()->GetData(eFightingLV2_Attack, DataWeight::DataFlag_status), 0);

    // A skill's share-of-own-values status hands the store the scaled values.
    auto target = withAttack(33);
    // In the skill form the share is worked out for the store: its own attribute data holds 20,
    // again half of 40.
    target->AddStatus(1201, 315, 1, 33);
    const auto* delta = Store(target).GetDataLV2().Find(eFightingLV2_Attack);
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(delta->_iVal(), 20);
}

// ---- Life from the fight data ----------------------------------------------------------------

// A creature class that keeps no HP of its own.
class DataOnlyCreature : public CBiology {
public:
    using CBiology::CBiology;
    // The member starts out null, so GetHp and GetMaxHp of the base class are first asked without
    // any fight data.
    const std::shared_ptr<CFormularData>& GetFormularData() override { return m_data; }
    std::shared_ptr<CFormularData> m_data;
};

TEST_F(CreatureStatusTest, ACreaturesLifeIsTheFightDatasAttributes) {
    auto plain = std::make_shared<DataOnlyCreature>(40);
    EXPECT_EQ(plain->GetHp(), 0) << "no fight data";
    EXPECT_EQ(plain->GetMaxHp(), 0);
    plain->m_data = std::make_shared<CFormularData>();
    EXPECT_EQ(plain->GetHp(), 0) << "no attribute record";
    // The last of three stages: no data, data without a record, and data with one. From here on HP
    // and maximum are read from the attributes, with no SetHp involved.
    plain->m_data->CharAttr(std::make_unique<CCharAttr>());
    plain->m_data->SetCharAttr(eCharAttr_HP, 12);
    plain->m_data->SetCharAttr(eCharAttr_HPMax, 30);
    EXPECT_EQ(plain->GetHp(), 12);
    EXPECT_EQ(plain->GetMaxHp(), 30);
}

}  // namespace
}  // namespace tolvane::test
