/*
 * Checks the questions that decide which badges a hero shows, such as unspent points, a genius
 * reset or skills to learn and raise, and then the timing of experience trips. SetUp builds a
 * fighting hero whose aptitudes match the loaded rows; tests put items in the role's bag or change
 * the hero, and ask again. Answers draw on the hero's record, the role's bag and experience, the
 * tables and shared settings. Several also leave their result in flags on the hero, so a flag is
 * as fresh as the last question that wrote it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "player/CHero.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"

namespace tolvane::test {
namespace {

// Skills: 301 an external knife skill, 321 and 322 inner skills; their
// books carry their ids. Aptitude 50 is a tier of two geniuses whose reset
// takes one herb (plus the lock surcharges).
enum Skill : int32_t {
    kReadyKnife = 301,
    kReadyInner1 = 321,
    kReadyInner2 = 322,
};

class CHeroReadinessTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        SparseTableText skills(CSkillTable::eSki_Count);
        // Captures the table by reference, so each call adds a row to the same text. The rows
        // differ only in id and types, which leaves the kind of skill to separate the cases.
        auto row = [&skills](int32_t id, const char* type, const char* child) {
            skills.Row({{CSkillTable::eSki_ID, std::to_string(id)},
                        {CSkillTable::eSki_Type, type},
                        {CSkillTable::eSki_ChildType, child},
                        {CSkillTable::eSki_Quality, "2"},
                        {CSkillTable::eSki_NeedSex, "-1"},
                        {CSkillTable::eSki_NeedExp, "5"},
                        {CSkillTable::eSki_CanLearn, "True"}});
        };
        row(kReadyKnife, "WaiGong", "DaoFa");
        row(kReadyInner1, "XinFa", "XinFa");
        row(kReadyInner2, "XinFa", "XinFa");
        Load<CSkillTable>(skills);
        SparseTableText items(49);
        items.Row({{CItemTable::eIte_ID, "1001"}, {CItemTable::eIte_Type, "Material"}});
        for (int32_t id : {kReadyKnife, kReadyInner1, kReadyInner2})
            items.Row({{CItemTable::eIte_ID, std::to_string(id)}, {CItemTable::eIte_Type, "Skill"}});
        Load<CItemTable>(items);
        Load<CHero_WuXingTable>(SparseTableText(5).Row(
            {{CHero_WuXingTable::eHer_WuXingValue, "50"}, {CHero_WuXingTable::eHer_SkillCntMax, "7"}}));
        using Z = CHero_ZiZhiTable;
        // Aptitude 50 lies within 40 to 60, so this row gives the hero two geniuses and a reset
        // price of one item 1001. An aptitude of 10, used later, lies below it.
        Load<Z>(SparseTableText(15).Row({{Z::eHer_ID, "1"},
                                         {Z::eHer_ZiZhiValue, "40"},
                                         {Z::eHer_ZiZhiEndValue, "60"},
                                         {Z::eHer_NeedID, "1002"},
                                         {Z::eHer_NeedCount, "1"},
                                         {Z::eHer_GeniusCount, "2"},
                                         {Z::eHer_ResetItemID, "1001"},
                                         {Z::eHer_ResetNeedCount, "1"}}));
        Load<CHeroTable>(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}}));
        GameDateTime now;
        ASSERT_TRUE(GameDateTime::FromParts(2026, 3, 4, 10, 0, 0, now));
        CServerTime::Instance().SetServerTime_Local(now);
        role->SetLiLian(100, EScriptKeyWord::SKW_SET);
        // The id links the hero to row 12; a unit left without it has no hero row and is offered
        // no skill to learn.
        hero.ID(12);
        hero.SetBaseAttribute(eFightingLV1_WuXin, 50);
        hero.SetBaseAttribute(eFightingLV1_ZiZhi, 50);
        hero.SetLevel(1);
        hero.State(eHS_Fight);
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    void Hold(int32_t nItemID, int32_t nCount, int64_t lOnlyID) {
        ASSERT_EQ(role->GetBag()->PushItem(Item(nItemID, nCount, 1, lOnlyID)), ePR_Done);
    }
    void LockGeniuses(int32_t nCount) {
        auto& geniuses = hero.GetHeroInfo().m_lstGeniusID;
        // Starts from an empty list, so successive calls set the number of locks instead of adding
        // to it.
        geniuses.clear();
        for (int32_t i = 0; i < nCount; ++i) geniuses.push_back(std::make_shared<CGeniusInfo>(100 + i, true));
    }

    CHero hero;
};

TEST_F(CHeroReadinessTest, AGeniusResetAloneSetsItsFlagButShowsNoBadge) {
    Hold(1001, 1, 50);
    // One herb meets the price of 1 with no locks, so the flag goes up; the result stays false
    // because a reset alone makes no badge. A caller that wants to know of the reset must read the
    // flag, not the result.
    EXPECT_FALSE(hero.IsCanShowTips(nullptr, true));
    EXPECT_TRUE(hero.m_bHaveGenius);
    EXPECT_FALSE(hero.m_bHaveBaseProperty);
    EXPECT_FALSE(hero.m_bHaveAddPoint);
    EXPECT_FALSE(hero.m_bHaveJingMai);
    EXPECT_FALSE(hero.m_bHaveSkill);
    EXPECT_FALSE(hero.IsCanShowTips(nullptr, false));
    EXPECT_FALSE(hero.m_bHaveGenius) << "not asked for the genius";

    // Unspent points make a badge.
    hero.SetAddPoint(3);
    EXPECT_TRUE(hero.IsCanShowTips(nullptr, true));
    EXPECT_TRUE(hero.m_bHaveAddPoint);
}

TEST_F(CHeroReadinessTest, AUnitInTheWineHouseOrDeadGetsNoBadgesAndKeepsItsFlags) {
    // eHS_Normal behaves like the other two: being alive and out of the wine house is not enough
    // for a badge.
    for (eHeroState e : {eHS_WineHouse, eHS_Dead, eHS_Normal}) {
        CHero unit;
        unit.ID(12);
        unit.SetLevel(1);
        unit.SetAddPoint(3);
        unit.State(e);
        // The point flag starts false and the other two true, so the checks show that the question
        // neither raises nor lowers them here. True flags on such a unit are left over from
        // before. The three unspent points do not help, since IsHaveAddPoint itself refuses these
        // states.
        unit.m_bHaveAddPoint = false;
        unit.m_bHaveJingMai = true;
        unit.m_bHaveGenius = true;
        EXPECT_FALSE(unit.IsCanShowTips(nullptr, true)) << e;
        EXPECT_FALSE(unit.m_bHaveAddPoint) << e;
        EXPECT_TRUE(unit.m_bHaveJingMai) << e;
        EXPECT_TRUE(unit.m_bHaveGenius) << e;
        EXPECT_FALSE(unit.IsHaveAddPoint()) << e;
    }
}

TEST_F(CHeroReadinessTest, TheResetPriceAddsTheLockSurchargeAndTooManyLocksCannotBePriced) {
    // A reference into the shared settings, so assigning to it changes the price from the next
    // call on.
    auto& surcharge = CommonXML::Instance().m_nLockGenius;
    surcharge = {1, 2, 0, 0, 0};
    Hold(1001, 3, 50);
    struct Case {
        int32_t locked;
        bool affordable;
    };
    // 0 locks: 1 herb; 1 lock: 1 + 1; 2 locks: 1 + 2; 3 locks: 1 + 0.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, true}, Case{5, true}}) {
        // The surcharge for n locks is entry n - 1, added to the tier's price of 1. Five locks
        // read the last entry, 1 + 0 = 1; the dearest case is two locks at 3, which the 3 herbs
        // just cover.
        LockGeniuses(c.locked);
        EXPECT_EQ(hero.IsResetGenius(), c.affordable) << c.locked;
    }
    surcharge = {1, 5, 0, 0, 0};
    LockGeniuses(2);
    EXPECT_FALSE(hero.IsResetGenius()) << "1 + 5 herbs";
    EXPECT_FALSE(hero.IsHaveOpeGenius());
    EXPECT_FALSE(hero.m_bHaveGenius);

    // More locked geniuses than the settings have entries: not affordable
    // (the read past the list is refused).
    LockGeniuses(6);
    // Six locks would need entry 5 of a list that ends at 4.
    EXPECT_FALSE(hero.IsResetGenius());

    // A tier of one genius has nothing to reset.
    CHero low;
    low.SetBaseAttribute(eFightingLV1_ZiZhi, 10);
    EXPECT_FALSE(low.IsResetGenius());
}

TEST_F(CHeroReadinessTest, AnInnerSkillIsNeverOfferedToAUnitHoldingNone) {
    Hold(kReadyInner1, 1, 60);
    // The book and a free place among the 7 allowed skills are not enough. The hero must already
    // hold an inner skill, which the knife is not; adding 322 below turns the answer.
    hero.AddSkill(kReadyKnife, 1, 200);
    EXPECT_FALSE(hero.IsHaveLearnSkill()) << "a free allowance, but no inner skill held";
    EXPECT_FALSE(hero.IsHaveOpeSkill());
    EXPECT_FALSE(hero.m_bHaveLearnSkill);

    hero.AddSkill(kReadyInner2, 1, 200);
    EXPECT_TRUE(hero.IsHaveLearnSkill());
    hero.UpdateLearnSkill();
    EXPECT_TRUE(hero.m_bHaveLearnSkill);

    // The learnable list: the inner book; the knife is already known.
    Hold(kReadyKnife, 1, 61);
    const auto list = GameHeroMgr::GetInstance().GetCanLearnSkill(&hero);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].nSkillID, kReadyInner1);
    EXPECT_TRUE(list[0].bCanLearnSkill);

    CHero noRow;
    noRow.AddSkill(kReadyInner2, 1, 200);
    EXPECT_FALSE(noRow.IsHaveLearnSkill()) << "no hero row";
}

TEST_F(CHeroReadinessTest, ASlotSkillThatCanAdvanceMarksItsSlot) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t maxLevel;
        bool inBreakthrough;
        int64_t lilian;
        bool ready;
    };
    // At level 20 the next step is a breakthrough, which is ready here without any training
    // experience; it is closed while m_nTuPoSkillID names the skill or the skill stands at its
    // maximum. At level 11 the step needs experience, so 100 is ready and 0 is not.
    const std::vector<Case> cases = {
        {"level 20, no breakthrough row for big level 2", 20, 200, false, 0, true},
        {"level 20 already in breakthrough", 20, 200, true, 0, false},
        {"level 20 at its maximum", 20, 20, false, 0, false},
        {"level 11 with the training experience", 11, 200, false, 100, true},
        {"level 11 without it", 11, 200, false, 0, false},
    };
    for (const Case& c : cases) {
        role->SetLiLian(c.lilian, EScriptKeyWord::SKW_SET);
        CHero unit;
        unit.ID(12);
        unit.State(eHS_Fight);
        unit.AddSkill(kReadyKnife, c.level, c.maxLevel);
        // Slot 1 answers to m_bWaiGongLvlUpSkill2, as the slots count from 0 and the flags from 1.
        unit.SetSelSkill(1, kReadyKnife);
        if (c.inBreakthrough) unit.GetHeroInfo().m_nTuPoSkillID = kReadyKnife;
        EXPECT_EQ(unit.IsHaveLevelUpSkill(), c.ready) << c.what;
        EXPECT_EQ(unit.m_bWaiGongLvlUpSkill2, c.ready) << c.what;
        EXPECT_FALSE(unit.m_bWaiGongLvlUpSkill1) << c.what;
        EXPECT_FALSE(unit.m_bXinFaLvlUpSkill) << c.what;
    }

    // Not fighting: nothing, and the skill flag is cleared.
    CHero resting;
    resting.AddSkill(kReadyKnife, 20, 200);
    resting.SetSelSkill(0, kReadyKnife);
    // Raised by hand to show that the refusal lowers it. The same skill at level 20 is ready on a
    // fighting unit.
    resting.m_bHaveSkill = true;
    EXPECT_FALSE(resting.IsHaveLevelUpSkill());
    EXPECT_FALSE(resting.m_bHaveSkill);
}

TEST_F(CHeroReadinessTest, TheExperienceIntervalsAreDrawnOnceUntilCleared) {
    auto random = std::make_shared<ScriptedRandom>();
    // Three scripted numbers serve five calls, because a drawn interval is kept until it is
    // cleared. The list found empty at the end proves that three draws took place. Each number
    // lies within its range, 10 to 20 for the first two and 5 to 9 for the last.
    random->ints = {17, 12, 8};
    platform::SetRandomSource(random);
    CommonXML& cfg = CommonXML::Instance();
    cfg.m_nExpIntervalTimeMin = 10;
    cfg.m_nExpIntervalTimeMax = 20;
    cfg.m_nExpIntervalJuQingTimeMin = 5;
    cfg.m_nExpIntervalJuQingTimeMax = 9;
    EXPECT_EQ(hero.GetExpIntervalTime(), 17);
    EXPECT_EQ(hero.GetExpIntervalTime(), 17);
    hero.ClearExpIntervalTime();
    EXPECT_EQ(hero.GetExpIntervalTime(), 12);
    EXPECT_EQ(hero.GetExpIntervalJuQingTime(), 8);
    EXPECT_EQ(hero.GetExpIntervalJuQingTime(), 8);
    EXPECT_TRUE(random->ints.empty());
    hero.ClearExpIntervalJuQingTime();
    EXPECT_EQ(hero.m_nExpIntervalJuQingTime, 0);
}

TEST_F(CHeroReadinessTest, ExperienceTimesAreTheRecordsAndOnlyUnitsAtHomeCanSetOut) {
    const int64_t now = CServerTime::Instance().GetNowTime(false);
    hero.SaveExperienceStartTime();
    EXPECT_EQ(hero.GetExperienceStartTime(), now);
    // An end time of 0 means now, while now + 900 is stored as given, so a trip can be closed at
    // once or planned ahead.
    hero.SaveExperienceEndTime(0);
    EXPECT_EQ(hero.GetExperienceEndTime(), now);
    hero.SaveExperienceEndTime(now + 900);
    EXPECT_EQ(hero.GetExperienceEndTime(), now + 900);
    hero.ClearExperience(false);
    EXPECT_EQ(hero.GetExperienceStartTime(), 0);
    EXPECT_EQ(hero.GetExperienceEndTime(), 0);
    hero.SetExperienceStartTime(5);
    hero.SetExperienceEndTime(6);
    EXPECT_EQ(hero.GetHeroInfo().m_lStartExperienceTime, 5);
    EXPECT_EQ(hero.GetHeroInfo().m_lEndExperienceTime, 6);

    // The three trip states are refused. Dead and wine-house units pass, so a true answer does not
    // say that the unit is alive or in the party.
    for (const auto& [e, can] : std::vector<std::pair<eHeroState, bool>>{{eHS_Normal, true},
                                                                         {eHS_Fight, true},
                                                                         {eHS_WineHouse, true},
                                                                         {eHS_Dead, true},
                                                                         {eHS_Experience, false},
                                                                         {eHS_ExperienceDead, false},
                                                                         {eHS_WaitPickUp, false}}) {
        CHero unit;
        unit.State(e);
        EXPECT_EQ(unit.IsCanExperience(), can) << e;
    }
}

}  // namespace
}  // namespace tolvane::test
