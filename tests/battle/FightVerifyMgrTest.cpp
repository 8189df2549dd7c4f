/*
 * Takes FightVerifyMgr through the bookkeeping of a fight: fighters enter through AddMonster, then
 * attacks, status ticks and item use are appended as steps to one record that also carries the
 * fight's key. The other tests feed it what the server sends: the setting text, the monster
 * answers that decide when the fight map is entered, and the verify answer. Attackers and targets
 * are mostly fake creatures registered by id, because a cast result names its target by id while
 * the record stores positions. Everything lives in singletons, which the fixture resets around
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFakes.h"
#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "core/CsvManager.h"
#include "creatures/CMonster.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "platform/LogSink.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/ArenaKindFights.h"
#include "testsupport/game/ServerHero.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {
namespace {

using test::FakeCreature;
using test::Registered;

class FightVerifyMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        AllTableDefines::RegisteAllTables();
    }
    void TearDown() override {
        // Some tests put a main role into this static pointer. It is let go here so that the next
        // test starts without one.
        GameMain::m_GameMainPlayer.reset();
        platform::ResetProcessState();
    }

    static FightVerifyMgr& Mgr() { return FightVerifyMgr::GetInstance(); }

    // Skill rows: id and speed.
    static void LoadSkills(const std::vector<std::pair<int32_t, std::string>>& rows) {
        test::TableText text(CSkillTable::eSki_Count);
        for (const auto& [id, speed] : rows)
            text.Row({{CSkillTable::eSki_ID, std::to_string(id)}, {CSkillTable::eSki_Speed, speed}});
        auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
        // A failed ASSERT leaves only this helper. The calling test would run on without its skill
        // rows, and its later expectations would fail as well.
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }

    // Adds a hero to the roster that AddMonster searches. The 37 set here comes back as nWuXing in
    // the fighter's record, and the speed is what shortens the hero's skill times; 0 leaves them
    // as they are.
    static std::shared_ptr<CHero> Hero(int64_t onlyID, int32_t heroID, int32_t speed) {
        auto record = test::HeroRecord(onlyID, heroID, eHS_Fight);
        record.vBaseAttr[eFightingLV1_WuXin] = 37;
        auto hero = test::AddServerHero(record);
        hero->SetAttribute(eFightingLV2_Speed, speed);
        return hero;
    }

    // Two ids are at work: id is the creature's own in the registry, while onlyID links it to the
    // roster hero whose skills and attributes are recorded. Without a roster hero of that onlyID,
    // AddMonster refuses the creature.
    static std::shared_ptr<FakeCreature> HeroCreature(uint64_t id, int32_t pos, int64_t onlyID) {
        auto c = Registered(id, pos, 1000);
        c->m_lHeroMonsterID = onlyID;
        return c;
    }
};

// ---- fighters ----

TEST_F(FightVerifyMgrTest, HeroSpeedShortensSkillTimesAndIntervalsRoundHalfToEven) {
    LoadSkills({{101, "1.5"}, {102, "2"}});
    auto hero = Hero(7001, 12, 1000000);
    // The three slots cover a learnt level (4), a level of 0 that is recorded as 1, and a slot
    // without a skill whose level 300 is cut to its low byte, 44.
    hero->SetSelSkill(0, 101, 4);
    hero->SetSelSkill(1, 102, 0);
    hero->SetSelSkill(2, 0, 300);
    auto slow = Hero(7002, 13, 0);
    slow->SetSelSkill(0, 101, 1);

    auto c = HeroCreature(1, 2, 7001);
    // This interval and the 1.2355 below are both ties. Rounding halves up would give 1235 and
    // 1236, and cutting off would give 1234 and 1235; only rounding to even gives the expected
    // 1234 and 1236.
    c->m_fSkillCDTime = 1.2345f;
    Mgr().AddMonster(c, true);
    auto d = HeroCreature(2, 5, 7002);
    d->m_fSkillCDTime = 1.2355f;
    Mgr().AddMonster(d, true);

    const auto& heroes = Mgr().GetFightData()->lstHero;
    ASSERT_EQ(heroes.size(), 2u);
    const auto& f = *heroes[0];
    EXPECT_EQ(f.nCDTime, 1234) << "1.2345 s: 1234.5 rounds to the even neighbour";
    EXPECT_EQ(f.nInitCDTime, 1234);
    EXPECT_EQ(f.nTempFightTime, 1234);
    EXPECT_EQ(heroes[1]->nCDTime, 1236) << "1.2355 s: 1235.5 rounds up to the even neighbour";
    EXPECT_EQ(f.nID, 12);
    EXPECT_EQ(f.nWuXing, 37);
    EXPECT_EQ(f.lOnlyID, 7001);
    EXPECT_EQ(f.lstSkillID[0], 101);
    EXPECT_EQ(f.lstSkillLv[0], 4);
    EXPECT_EQ(f.lstSkillLv[1], 1) << "a level not learnt reads 1";
    EXPECT_EQ(f.lstSkillLv[2], 300 & 0xFF) << "a level keeps its low bits";
    // Skill times are cut to whole milliseconds, unlike the fighter's interval, which is rounded.
    // A product just under 300 therefore becomes 299, and the 2 s skill ends at 399 in the same
    // way.
    EXPECT_EQ(f.vSkillTime[0]->nCDTime, 299) << "speed factor 0.8: (1 - 0.8) x 1.5 s is just below 300 ms";
    EXPECT_EQ(f.vSkillTime[0]->nInitCDTime, 299);
    EXPECT_EQ(f.vSkillTime[1]->nCDTime, 399);
    EXPECT_EQ(f.vSkillTime[2]->nCDTime, 0) << "an empty slot gets no time";
    EXPECT_EQ(heroes[1]->vSkillTime[0]->nCDTime, 1500) << "speed 0: no factor";
    EXPECT_EQ(ServerFightMgrEx::Instance().m_lstHero.size(), 2u) << "handed to the version-2 manager";
}

TEST_F(FightVerifyMgrTest, CustomSkillTakesItsOwnInterval) {
    LoadSkills({{101, "1.5"}});
    CCustomSkill custom;
    custom.lOnlyID = 101;  // also a table id: the custom record wins
    custom.fSpeed = 2.25f;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    // With speed 0 nothing is shortened, so 2250 can only be the custom record's 2.25 s. The table
    // row with the same id would give 1500.
    Hero(7001, 12, 0)->SetSelSkill(0, 101, 1);
    Mgr().AddMonster(HeroCreature(1, 2, 7001), true);
    ASSERT_EQ(Mgr().GetFightData()->lstHero.size(), 1u);
    EXPECT_EQ(Mgr().GetFightData()->lstHero[0]->vSkillTime[0]->nCDTime, 2250);
}

TEST_F(FightVerifyMgrTest, FightersAreRefusedOnTakenPositionsOrOutsideTheRoster) {
    test::CapturedLog log;
    Hero(7001, 12, 0);
    Mgr().AddMonster(HeroCreature(1, 3, 7001), true);
    // The position is the key within a side: this creature has an id of its own, but position 3 is
    // taken, so it is dropped with a log line and the first one stays.
    Mgr().AddMonster(HeroCreature(2, 3, 7001), true);
    // The position is free this time, but no roster hero has the id 9999, so there is nothing to
    // record.
    Mgr().AddMonster(HeroCreature(3, 4, 9999), true);
    EXPECT_EQ(Mgr().GetFightData()->lstHero.size(), 1u);
    EXPECT_TRUE(log.Contains("AddMonster, same key:3"));
    // There is no expectation to check here: a null creature has to be ignored without a crash.
    Mgr().AddMonster(nullptr, true);
}

TEST_F(FightVerifyMgrTest, RivalIntervalFollowsItsMonsterRow) {
    LoadSkills({{201, "0.75"}});
    test::CapturedLog log;
    auto m = Registered(20, 12, 600);
    m->m_nMonsterID = 40001;  // keeps its low bits in the record
    // The creature's 2 s disagrees with the 1.5 s of its table row. AddMonster takes the row's
    // value, logs the change and writes it back to the creature, so the creature and the record go
    // on with the same interval.
    m->m_fSkillCDTime = 2.0f;
    m->m_pRow = std::make_shared<CMonsterPair>();
    m->m_pRow->m_fSpeed = 1.5f;
    *m->m_pRow->m_lstSkillID = {201, 999};
    m->m_data.LV2()->UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(321),
                                      DataWeight::DataFlag_Base, true);
    Mgr().AddMonster(m, false);

    ASSERT_EQ(Mgr().GetFightData()->lstMonster.size(), 1u);
    const auto& f = *Mgr().GetFightData()->lstMonster[0];
    EXPECT_TRUE(log.Contains("AddMonster syn cdtime, src:2, new:1.5"));
    EXPECT_EQ(m->m_fSkillCDTime, 1.5f);
    EXPECT_EQ(f.nCDTime, 1500);
    // The record's id has 16 bits with a sign, so 40001 is stored as 40001 - 65536 = -25535. Code
    // that looks up a monster by this field must allow for that.
    EXPECT_EQ(f.nID, static_cast<int16_t>(40001));
    EXPECT_EQ(f.nWuXing, 0);
    EXPECT_EQ(f.lstSkillID[0], 201);
    // A rival has no learnt levels as a hero does; its skills come from the table row and are
    // recorded at level 1.
    EXPECT_EQ(f.lstSkillLv[0], 1);
    EXPECT_EQ(f.vSkillTime[0]->nCDTime, 750);
    EXPECT_EQ(f.vSkillTime[1]->nCDTime, 1000) << "a skill without a row takes 1 s";
    // The row names two skills, so the slots after them stay 0.
    EXPECT_EQ(f.lstSkillID[2], 0);
    EXPECT_EQ(f.vAttr[eFightingLV2_Attack], 321);
}

TEST_F(FightVerifyMgrTest, EquipmentPropertiesThatBindAStatusKeepTheStrongestPerType) {
    using SP = CSpecialProTable;
    using ST = CStatusTable;
    test::TableText specials(SP::eSpe_Value + 1);
    const auto special = [&](const char* id, const char* buff, const char* value) {
        specials.Row({{SP::eSpe_ID, id}, {SP::eSpe_BindBuffID, buff}, {SP::eSpe_Value, value}});
    };
    // 501 and 505 bind status 9001 and 502 binds 9002. Both statuses have the special type
    // ZhongDu, so these three properties compete by value: 10, 20 and 20. 503 binds no status, and
    // 504 binds 9003, which has no row and therefore no type to compare.
    special("501", "9001", "10");
    special("502", "9002", "20");
    special("503", "0", "50");
    special("504", "9003", "5");
    special("505", "9001", "20");
    test::TableText status(ST::eSta_Desc + 1);
    status.Row({{ST::eSta_ID, "9001"}, {ST::eSta_SpecialType, "ZhongDu"}});
    status.Row({{ST::eSta_ID, "9002"}, {ST::eSta_SpecialType, "ZhongDu"}});
    auto* sp = dynamic_cast<SP*>(CsvManager::GetInstance().GetOrCreateGetCsv(SP::kTableId));
    auto* st = dynamic_cast<ST*>(CsvManager::GetInstance().GetOrCreateGetCsv(ST::kTableId));
    ASSERT_TRUE(sp && st);
    ASSERT_TRUE(specials.LoadInto(*sp));
    ASSERT_TRUE(status.LoadInto(*st));

    auto hero = Hero(7001, 12, 0);
    const auto wear = [&](int32_t part, int32_t itemID, std::vector<int32_t> pros) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(itemID);
        for (int32_t id : pros) {
            auto pro = std::make_unique<CItemProperty>();
            pro->SetProType(id);
            item->AddSpePro(std::move(pro));
        }
        hero->SetEquip(part, item);
    };
    wear(0, 100, {501, 502});       // 502 is stronger of the same type: 501 leaves
    wear(1, 0, {504});              // an empty item
    wear(2, 101, {503, 504});       // 503 binds nothing; 504's status has no row
    wear(3, 102, {505, 506, 0});    // 505 only equals the held one: both stay; 506 has no row
    wear(4, 103, {501, 501, 501});  // only the first two properties count

    Mgr().AddMonster(HeroCreature(1, 1, 7001), true);
    ASSERT_EQ(Mgr().GetFightData()->lstHero.size(), 1u);
    // A held property leaves when a stronger one of its type arrives after it, as 501 does for
    // 502. One that arrives equal or weaker is still appended, which is why 505 and the two 501 of
    // the last item follow. The item with id 0 adds nothing, so the single 504 comes from part 2.
    EXPECT_EQ(Mgr().GetFightData()->lstHero[0]->m_lstEquipSpeAttr, (std::vector<int32_t>{502, 504, 505, 501, 501}));
    EXPECT_TRUE(Mgr().GetEquipSpeAttrStatusList(nullptr).empty());
}

// ---- steps ----

TEST_F(FightVerifyMgrTest, StepStampsAndRounds) {
    auto a = Registered(1, 1, 1000);
    auto t = Registered(11, 11, 900);
    // A plain attack is stamped with the attacker's interval in milliseconds, here 1250. The other
    // kinds of step get small fixed stamps from 1 to 4 instead, so the stamp also tells what kind
    // of step it was.
    a->m_fSkillCDTime = 1.25f;
    a->Other().m_lstSkill[0].m_nSkillID = 555;
    a->m_bCasting = true;
    CAttTargetResult hit;
    hit.stTargetWho = 11;
    hit.stTagNum = 100;
    hit.nTagHp = 800;
    a->m_cast = {hit};

    Mgr().AddFightData(a.get(), false, false, 0);  // plain: the interval
    Mgr().AddFightData(a.get(), false, true, 0);   // double hit: 2
    // The number given here is held for one step: the next AddFightData stores it as nTriggerMod
    // and clears it. That is why the strike-back further down carries 0 again.
    Mgr().SetConnectSkill(a, 555, 61);
    Mgr().AddFightData(a.get(), true, false, 0);  // connected follow-up: 3
    a->Other().m_bUniqueSkill = true;
    Mgr().SetConnectSkill(a, 555, 62);
    // The double-hit flag is set as well, but the unique skill comes first, so the stamp is 4 and
    // not 2. The last argument is kept as nCurDanIndex.
    Mgr().AddFightData(a.get(), false, true, 1);  // unique skill: 4
    a->Other().m_bUniqueSkill = false;
    a->Other().m_bStrike = true;
    Mgr().AddFightData(a.get(), false, false, 0);  // strike-back: 2
    // A status tick has no attacker, so its step has the attack position 0 and the stamp 1. The
    // side is worked out from the target: position 11 is a rival.
    Mgr().AddStatusDamage(t.get(), &hit);

    const auto& steps = Mgr().GetFightData()->lstFightDetail;
    ASSERT_EQ(steps.size(), 6u);
    struct Case {
        int32_t stamp;
        uint8_t trigger;
    } expected[] = {{1250, 0}, {2, 0}, {3, 61}, {4, 62}, {2, 0}, {1, 0}};
    // The steps are compared in the order of the calls above, because the record only grows at its
    // end.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(steps[i]->nFightTime, expected[i].stamp) << "step " << i;
        EXPECT_EQ(steps[i]->nTriggerMod, expected[i].trigger) << "step " << i;
    }
    EXPECT_TRUE(steps[2]->bIsMutAtt);
    EXPECT_EQ(steps[3]->nCurDanIndex, 1);
    EXPECT_TRUE(steps[4]->bNeedStrike);
    EXPECT_TRUE(steps[4]->lstResult[0]->bStrike);
    EXPECT_EQ(steps[5]->nAttackPos, 0);
    EXPECT_TRUE(steps[5]->bMyHero) << "a tick on a rival counts for the player's side";
    EXPECT_EQ(Mgr().GetFightRound(), 6);
    EXPECT_FALSE(Mgr().m_pWaitConnectAttack.lock()) << "a step clears the pending connected skill";
}

TEST_F(FightVerifyMgrTest, StepsCarryTheOuterSkillStatusesOfAttackerAndTarget) {
    auto a = Registered(1, 1, 1000);
    auto t = Registered(11, 11, 900);
    const auto apply = [](FakeCreature& c, int16_t id, bool waiGong, int32_t add) {
        ASSERT_TRUE(
            c.m_data.Status()->ApplyStatus(id, 1, 0, false, 0, nullptr, 0, 5.0f, waiGong, 20, add, 0, id, 0, true, 0));
    };
    // Distinct special types: a status replaces the others of its type.
    apply(*a, 301, true, 2);
    apply(*a, 302, false, 1);  // not from an outer skill
    // Eleven statuses, 400 to 410, are one more than a result keeps, so the last one is left out.
    for (int16_t id = 400; id < 411; ++id) apply(*t, id, true, 1);
    a->m_bCasting = true;
    CAttTargetResult hit;
    hit.stTargetWho = 11;
    hit.stTagNum = 10;
    a->m_cast = {hit};
    Mgr().AddFightData(a.get(), false, false, 0);
    const auto& step = *Mgr().GetFightData()->lstFightDetail.at(0);
    ASSERT_EQ(step.m_lstAttackStatus.size(), 1u);
    EXPECT_EQ(step.m_lstAttackStatus[0].ustStatusID, 301);
    EXPECT_EQ(step.m_lstAttackStatus[0].nLevel, 2) << "the stack count";
    ASSERT_EQ(step.lstResult.size(), 1u);
    EXPECT_EQ(step.lstResult[0]->m_lstTargetStatus.size(), 10u) << "the first ten of the target's";
    EXPECT_EQ(step.lstResult[0]->m_lstTargetStatus[0].ustStatusID, 400);
}

TEST_F(FightVerifyMgrTest, ThreeAttacksAndATickAreFourRounds) {
    auto a = Registered(1, 1, 1000);
    auto t = Registered(11, 11, 900);
    CAttTargetResult tick;
    tick.stTagNum = 5;
    // No cast is set up for these attacks, and each call still adds a round: rounds count the
    // steps, whatever they hit. The status tick below counts the same way.
    for (int i = 0; i < 3; ++i) Mgr().AddFightData(a.get(), false, false, 0);
    Mgr().AddStatusDamage(t.get(), &tick);
    EXPECT_EQ(Mgr().GetFightRound(), 4);
}

TEST_F(FightVerifyMgrTest, TargetResultsByFlags) {
    auto t = Registered(11, 13, 900);
    struct Case {
        const char* name;
        int16_t status;
        int32_t tag;
        bool trickMiss, trickWard, ward;
        bool heals;
        uint8_t miss, wardOut;
        bool crit;
    } cases[] = {
        {"plain hit", 0, 100, false, false, false, false, 0, 0, false},
        {"plain heal", 0, -100, false, false, false, true, 0, 0, false},
        {"critical heal", eFIGHT_CRITICALHIT, -100, false, false, false, false, 0, 0, true},
        {"miss", eFIGHT_MISS, 0, false, false, false, false, 1, 0, false},
        {"trick miss", eFIGHT_MISS, 0, true, false, false, false, 2, 0, false},
        {"block", eFIGHT_WARD, 30, false, false, true, false, 0, 1, false},
        {"trick block", 0, 30, false, true, false, false, 0, 2, false},
    };
    // GetResultData fills the result and returns whether it was a plain heal, meaning a negative
    // number without the critical flag. In bMiss and bWard a 1 is the ordinary case and a 2 the
    // trick one: eFIGHT_MISS alone gives 1, and with bTrickMiss it gives 2. A trick block is
    // recognised by its flag even when the status is 0.
    for (const Case& c : cases) {
        CAttTargetResult r;
        r.ucStatus = c.status;
        r.stTagNum = c.tag;
        r.bTrickMiss = c.trickMiss;
        r.bTrickWard = c.trickWard;
        r.bWard = c.ward;
        r.m_nFuDongMod = 97;
        SVersifyFightResult out;
        EXPECT_EQ(Mgr().GetResultData(out, t.get(), &r), c.heals) << c.name;
        EXPECT_EQ(out.bMiss, c.miss) << c.name;
        EXPECT_EQ(out.bWard, c.wardOut) << c.name;
        EXPECT_EQ(out.bCriticalHit, c.crit) << c.name;
        EXPECT_EQ(out.nTargetPos, 13) << c.name;
        EXPECT_EQ(out.nFuDongMod, 97) << c.name;
    }
    // With neither a target nor a result the answer is false, so the caller sees no heal.
    SVersifyFightResult out;
    EXPECT_FALSE(Mgr().GetResultData(out, nullptr, nullptr));
}

TEST_F(FightVerifyMgrTest, AHealSetsJiaXueUnlessCritical) {
    auto a = Registered(1, 1, 1000);
    Registered(2, 2, 500);
    a->m_bCasting = true;
    CAttTargetResult heal;
    heal.stTargetWho = 2;
    heal.stTagNum = -80;
    CAttTargetResult gone = heal;
    gone.stTargetWho = 77;  // not in the registry: skipped
    // The unknown target stands first, so skipping it must not end the loop: the heal on creature
    // 2 behind it still has to be recorded.
    a->m_cast = {gone, heal};
    Mgr().AddFightData(a.get(), false, false, 0);
    // The same heal as a critical one is still recorded as a step, but it no longer sets bJiaXue.
    heal.ucStatus = eFIGHT_CRITICALHIT;
    a->m_cast = {heal};
    Mgr().AddFightData(a.get(), false, false, 0);
    const auto& steps = Mgr().GetFightData()->lstFightDetail;
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[0]->bJiaXue);
    EXPECT_EQ(steps[0]->lstResult.size(), 1u);
    EXPECT_FALSE(steps[1]->bJiaXue);
}

TEST_F(FightVerifyMgrTest, ItemDamageGoesToTheLastStep) {
    auto t = Registered(2, 2, 500);
    Mgr().AddItemDamage(t.get(), -50, 550);
    EXPECT_TRUE(Mgr().GetFightData()->lstFightDetail.empty()) << "no step yet: nothing";
    // Using an item opens a step of its own, and AddItemDamage then attaches to the last step. The
    // item therefore has to be added first; otherwise its effect is lost, as above, or would land
    // on an earlier step.
    Mgr().AddUseFightItem(3001);
    Mgr().AddItemDamage(t.get(), -50, 550);
    const auto& step = *Mgr().GetFightData()->lstFightDetail.back();
    EXPECT_EQ(step.nUseItemID, 3001);
    // The damage of -50 is a heal, taking the target from 500 to the 550 passed as its new HP.
    EXPECT_TRUE(step.bJiaXue);
    ASSERT_EQ(step.lstResult.size(), 1u);
    EXPECT_EQ(step.lstResult[0]->nTagHP, 550);
}

// ---- settings and kinds ----

TEST_F(FightVerifyMgrTest, ServerSettingText) {
    // The text is split at the asterisks: the first field opens the check when it is a number
    // other than 0, and the fifth is the version. An unreadable first field leaves the check
    // closed and the version at 0, even with a 5 in fifth place. A text with one field is ignored.
    struct Case {
        const char* text;
        bool open;
        int32_t version;
    } cases[] = {
        {"1*0*0*0*3", true, 3}, {"1", false, 0},         {"0*1", false, 0},      {"", false, 0},
        {"2*x", true, 0},       {"x*1*1*1*5", false, 0}, {"1*0*0*0*y", true, 0},
    };
    for (const Case& c : cases) {
        // A text that sets no version leaves the old one in place, so without a new instance the 3
        // of the first case would show up in the later ones.
        FightVerifyMgr::ResetInstance();
        Mgr().InitServerData(c.text);
        EXPECT_EQ(Mgr().m_bOpenVersify, c.open) << c.text;
        EXPECT_EQ(Mgr().m_nFightVersion, c.version) << c.text;
    }
    FightVerifyMgr::ResetInstance();
    Mgr().InitServerData("1*0*0*0*3");
    Mgr().InitServerData("0*1");
    EXPECT_FALSE(Mgr().m_bOpenVersify);
    EXPECT_EQ(Mgr().m_nFightVersion, 3) << "two fields keep the version";
    Mgr().InitServerData("1");
    EXPECT_FALSE(Mgr().m_bOpenVersify) << "a single field changes nothing";
}

TEST_F(FightVerifyMgrTest, ServerDecidedFightsAreNotRecorded) {
    EXPECT_TRUE(Mgr().NeedFightVersify());
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), true);
    EXPECT_FALSE(Mgr().NeedFightVersify());
    // Each flag is enough to turn recording off, so it has to be cleared before the next one is
    // tried.
    test::SetArenaFight(test::TableWindow<ArenaLogic>(), false);
    test::SetCartFight(true);
    EXPECT_FALSE(Mgr().NeedFightVersify());
    test::SetCartFight(false);
    test::SetTournFight(true);
    EXPECT_FALSE(Mgr().NeedFightVersify());
}

// ---- server monsters and the key ----

// The current map is field map 40, whose fights are on map nFightMap: the
// fight map entered shows as the hub's current map.
void StandOnAFieldMapFightingOn(int32_t nFightMap) {
    auto* maps = CsvManager::GetInstance().GetOrCreateGetCsv(CWorldMapCfgTable::kTableId);
    ASSERT_NE(maps, nullptr);
    ASSERT_TRUE(test::TableText(56)
                    .Row({{CWorldMapCfgTable::eWor_MapId, "40"},
                          {CWorldMapCfgTable::eWor_FightBack, "3"},
                          {CWorldMapCfgTable::eWor_FightMapID, std::to_string(nFightMap)}})
                    .LoadInto(*maps));
    // Entering the fight map overwrites the current map, so a test with several cases calls this
    // helper again before each of them.
    GameLogicManager::GetInstance().m_nCurMapID = 40;
}
bool EnteredFightMap(int32_t nFightMap) { return GameLogicManager::GetInstance().m_nCurMapID == nFightMap; }

// The fight type matters for a single-entry answer: type 1 enters the fight map at any distance,
// while types 0 and 2 wait until the role is near the point's creature.
SFightMonsterID Point(int32_t element, int32_t npc, int32_t fightType) {
    SFightMonsterID m;
    m.nElementID = element;
    m.nNpcID = npc;
    m.nFightType = fightType;
    return m;
}

TEST_F(FightVerifyMgrTest, MonsterAnswerForTheAwaitedPointEntersTheFightMap) {
    StandOnAFieldMapFightingOn(2);
    // This is more than a question: when the monsters of the point are not known yet, the manager
    // notes the point as awaited, and NeedLoadTeam stays true until an answer for that point
    // arrives.
    EXPECT_FALSE(Mgr().CanLoadMonster(500, 9));
    EXPECT_TRUE(Mgr().NeedLoadTeam());
    DictionaryView<int32_t, SFightMonsterID> other;
    other.Add(400, Point(400, 9, 1));
    Mgr().AckServerFightMonster(&other);
    EXPECT_FALSE(EnteredFightMap(2)) << "another point: still waiting";
    DictionaryView<int32_t, SFightMonsterID> table;
    table.Add(500, Point(500, 9, 1));
    Mgr().AckServerFightMonster(&table);
    EXPECT_TRUE(EnteredFightMap(2));
    EXPECT_FALSE(Mgr().NeedLoadTeam());
    // Each list answer replaces the whole table, so the entry for point 400 from the earlier
    // answer is gone.
    EXPECT_EQ(Mgr().GetServerFMonster(400), nullptr) << "the table is replaced";
    EXPECT_TRUE(Mgr().CanLoadMonster(500, 9));
    EXPECT_FALSE(Mgr().CanLoadMonster(500, 8)) << "another NPC at the point";
}

// The point's creature stands in the world's monster registry, where the
// monster manager made it; the fight waits while the role is out of reach.
TEST_F(FightVerifyMgrTest, SingleEntryWaitsWhileThePointsCreatureIsOutOfReach) {
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();  // at the origin
    // The creature is registered under the point's number, 600, which is how the manager finds it
    // when it measures the distance. Point 601 has no creature, so there is nothing to measure and
    // the fight starts at once.
    auto creature = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 600, false);
    ASSERT_TRUE(creature);
    struct Case {
        int32_t fightType;
        int32_t nPoint;  // 601 has no creature
        float x;
        bool enters;
    } cases[] = {
        {0, 600, 20.0f, false}, {2, 600, 20.0f, false}, {1, 600, 20.0f, true},
        {0, 600, 9.0f, true},   {0, 601, 20.0f, true},
    };
    for (const Case& c : cases) {
        StandOnAFieldMapFightingOn(2);
        // The role stands at the origin, so x is the distance itself: 20 is out of reach and 9 is
        // within it.
        creature->SetPos(c.x, 0.0f, 0.0f);
        // The table holds NPC 3 for a point once it has been answered. Asking for NPC 4 is refused
        // every time, which puts the manager back to waiting even after a case that entered the
        // fight map.
        Mgr().CanLoadMonster(c.nPoint, 4);  // the point is known with another NPC: wait
        Mgr().AckServerFightMonster_Single(Point(c.nPoint, 3, c.fightType));
        EXPECT_EQ(EnteredFightMap(2), c.enters) << "type " << c.fightType << " x " << c.x << " point " << c.nPoint;
        EXPECT_EQ(Mgr().NeedLoadTeam(), !c.enters);
    }
    ASSERT_NE(Mgr().GetServerFMonster(600), nullptr);
    // Five answers leave two entries, one for each of the points 600 and 601: a single entry
    // overwrites its own point and keeps the others, unlike the list answer.
    EXPECT_EQ(Mgr().m_dicFMonsterID.Count(), 2) << "updated in place";
}

TEST_F(FightVerifyMgrTest, MonsterDistanceBelowOneMeansTen) {
    GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
    // A configured distance of 0 would otherwise keep the role from ever being near enough. The
    // two positions lie on either side of the fallback of 10.
    CommonXML::Instance().m_nMonsterDistance = 0;
    for (const auto& [fX, bEnters] : {std::pair{9.5f, true}, std::pair{10.5f, false}}) {
        SCOPED_TRACE(fX);
        auto creature = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster, 600, false);
        ASSERT_TRUE(creature);
        creature->SetPos(fX, 0.0f, 0.0f);
        StandOnAFieldMapFightingOn(2);
        Mgr().CanLoadMonster(600, 3);
        Mgr().AckServerFightMonster_Single(Point(600, 3, 0));
        EXPECT_EQ(EnteredFightMap(2), bEnters) << "within 10 of the point";
    }
}

// The start answer (1252) can come before the monster list (1303): the key it
// sets must survive the fight map being entered by the monster answer.
TEST_F(FightVerifyMgrTest, KeyFromTheStartAnswerSurvivesEnteringTheFightMap) {
    StandOnAFieldMapFightingOn(2);
    // Clearing with true also drops the key, so this has to happen before the start answer sets
    // the new one. Entering the fight map later must not clear it again.
    Mgr().ClearData(true);  // the start request
    EXPECT_FALSE(Mgr().CanLoadMonster(500, 9));
    Mgr().SetKey(0x1122334455667788LL);  // start answer
    DictionaryView<int32_t, SFightMonsterID> table;
    table.Add(500, Point(500, 9, 1));
    Mgr().AckServerFightMonster(&table);  // enters the fight map
    ASSERT_TRUE(EnteredFightMap(2));
    EXPECT_EQ(Mgr().GetKey(), 0x1122334455667788LL);
    Mgr().SetWin(true);

    Msg_C_S_ReqFightVersifyEx1 msg;
    msg.Init(0);
    msg.sData = Mgr().GetFightData();
    std::vector<uint8_t> out(4096, 0);
    NativeCursor w(out.data(), out.size());
    ASSERT_TRUE(msg.Write(w));
    // The body begins 17 bytes into the written data, and its first eight bytes are the key with
    // the low byte first. The loop goes from byte 7 down to byte 0: 0x11 is read first and 0x88
    // last, which gives the key back whatever the byte order of the machine.
    const uint8_t* body = out.data() + 17;
    int64_t key = 0;
    for (int i = 7; i >= 0; --i) key = (key << 8) | body[i];
    EXPECT_EQ(key, 0x1122334455667788LL) << "the record sent as 223 carries the key";

    Mgr().ClearData(true);
    EXPECT_EQ(Mgr().GetKey(), 0) << "a new start request clears it";
}

TEST_F(FightVerifyMgrTest, VerifyAnswer) {
    DictionaryView<int32_t, SFightMonsterID> table;
    table.Add(500, Point(500, 9, 1));
    Mgr().AckServerFightMonster(&table);
    // This tells the manager which point is being fought. The passed answer below carries no point
    // number, so it drops the monsters of this one.
    Mgr().CanLoadMonster(500, 9);
    // The first argument says whether the check passed and the last whether a failure stops the
    // game. A failure without the last one changes neither the monster table nor the game.
    Mgr().AckServerVersify(false, true, false);
    EXPECT_NE(Mgr().GetServerFMonster(500), nullptr);
    EXPECT_FALSE(LogicCommon::m_bNotGame);
    Mgr().AckServerVersify(true, true, false);
    EXPECT_EQ(Mgr().GetServerFMonster(500), nullptr) << "a passed fight drops its point's monsters";
    Mgr().AckServerVersify(false, false, true);
    EXPECT_TRUE(LogicCommon::m_bNotGame) << "a failed check with kill stops the game";
}

TEST_F(FightVerifyMgrTest, ClearDataAndSort) {
    Hero(1, 1, 0);
    Hero(2, 2, 0);
    // The fighters are added with position 5 before position 2, so the record is out of order
    // until SortList puts the lowest position first.
    Mgr().AddMonster(HeroCreature(10, 5, 1), true);
    Mgr().AddMonster(HeroCreature(11, 2, 2), true);
    Mgr().SortList();
    ASSERT_EQ(Mgr().GetFightData()->lstHero.size(), 2u);
    EXPECT_EQ(Mgr().GetFightData()->lstHero[0]->nPosition, 2);
    Mgr().m_fStartFightTime = 3.0f;
    // The item step makes the round count 1, so the 0 expected after ClearData shows that the
    // steps were dropped.
    Mgr().AddUseFightItem(1);
    Mgr().SetKey(9);
    // With false the key stays while the fighters, the steps and the real-time start are cleared;
    // true, as used for a new start request, clears the key too.
    Mgr().ClearData(false);
    EXPECT_EQ(Mgr().GetKey(), 9);
    EXPECT_TRUE(Mgr().GetFightData()->lstHero.empty());
    EXPECT_EQ(Mgr().GetFightRound(), 0);
    EXPECT_EQ(Mgr().m_fStartFightTime, 0.0f);
    EXPECT_EQ(Mgr().GetFightRealTime(), 0);
}

TEST_F(FightVerifyMgrTest, DurationsInMilliseconds) {
    platform::Time& time = platform::Time::GetInstance();
    time.realtimeSinceStartup = 10.0f;
    time.time = 5.0f;
    EXPECT_EQ(Mgr().GetFightRealTime(), 0) << "no start yet";
    // One call notes the start on both clocks, 10 s of real time and 5 s of game time. The
    // readings below are 12.5 - 10 = 2.5 s and 6.25 - 5 = 1.25 s, given in milliseconds.
    Mgr().SetStartFightTime(false);
    time.realtimeSinceStartup = 12.5f;
    time.time = 6.25f;
    EXPECT_EQ(Mgr().GetFightRealTime(), 2500);
    EXPECT_EQ(Mgr().GetFightTimeEx(), 1250);
    // The game clock now stands before the noted start; 4 - 5 would be -1 s, and the result is
    // held at 0.
    time.time = 4.0f;
    EXPECT_EQ(Mgr().GetFightTimeEx(), 0) << "never negative";
    Mgr().ClearData(false);
    EXPECT_EQ(Mgr().GetFightRealTime(), 0) << "the real-time start is cleared with the record";
    time.time = 6.25f;
    EXPECT_EQ(Mgr().GetFightTimeEx(), 1250) << "the game-time start is not";
    // This duration is worked out from the time left of the fight's 300 s, not from a noted start:
    // 300 - 0 gives 300000 ms.
    EXPECT_EQ(Mgr().GetFightTime(), 300000) << "without an engine nothing of the 300 s is left";
}

}  // namespace
}  // namespace tolvane
