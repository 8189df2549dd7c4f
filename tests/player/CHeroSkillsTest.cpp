/*
 * Checks which skills a unit may learn, hold, place in slots and forget, and what each step takes
 * from the role's bag or the unit's cultivation. The fixture builds skill, comprehension, quality,
 * text and item tables whose rows refer to one another by id, and gives the unit comprehension 50
 * so that its allowance row is found. Most tests teach skills directly with AddSkill and then ask
 * CHero; the learning tests go through the bag instead. Some change a loaded table row in place to
 * turn on one requirement at a time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/MainRoleMessages.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CItemTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {
namespace {

// Skills: 301 and 302 external knife skills of quality 2, 303 another
// external one, 311 and 312 movement skills, 321 an inner skill.
enum Skill : int32_t {
    kKnife1 = 301,
    kKnife2 = 302,
    kFist = 303,
    kStep1 = 311,
    kStep2 = 312,
    kInner = 321,
};

class CHeroSkillsTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        SparseTableText skills(CSkillTable::eSki_Count);
        // Adds one skill row of quality 2. The needed sex of -1 lets a unit of either sex learn
        // it, until a test changes the row.
        auto row = [&skills](int32_t id, const char* type, const char* child) {
            skills.Row({{CSkillTable::eSki_ID, std::to_string(id)},
                        {CSkillTable::eSki_Type, type},
                        {CSkillTable::eSki_ChildType, child},
                        {CSkillTable::eSki_Quality, "2"},
                        {CSkillTable::eSki_NeedSex, "-1"}});
        };
        for (int32_t id : {kKnife1, kKnife2}) row(id, "WaiGong", "DaoFa");
        row(kFist, "WaiGong", "BoJi");
        row(kStep1, "ShenFa", "ShenFa");
        row(kStep2, "ShenFa", "ShenFa");
        row(kInner, "XinFa", "XinFa");
        Load<CSkillTable>(skills);
        // Comprehension 50 allows 7 skills in all. A unit without a matching row is allowed none.
        Load<CHero_WuXingTable>(SparseTableText(5).Row(
            {{CHero_WuXingTable::eHer_WuXingValue, "50"}, {CHero_WuXingTable::eHer_SkillCntMax, "7"}}));
        Load<CQualityTable>(
            SparseTableText(16).Row({{CQualityTable::eQua_Quality, "2"}, {CQualityTable::eQua_XiuWeiScale, "1.5"}}));
        // 248 refuses a skill that sits in a slot, 249 the last one of its type, and 71 names a
        // lacking item and how many are missing.
        Load<CStringTable>(SparseTableText(4)
                               .Row({{0, "248"}, {2, "in use"}})
                               .Row({{0, "249"}, {2, "last one"}})
                               .Row({{0, "71"}, {2, "need {0} x{1}"}}));
        SparseTableText items(49);
        // A skill's book is the item with the same id as the skill, so these rows let 301, 302 and
        // 303 be learned from the bag.
        for (int32_t id : {kKnife1, kKnife2, kFist})
            items.Row({{CItemTable::eIte_ID, std::to_string(id)}, {CItemTable::eIte_Type, "Skill"}});
        items.Row(
            {{CItemTable::eIte_ID, "7001"}, {CItemTable::eIte_Name, "Oblivion"}, {CItemTable::eIte_Type, "Material"}});
        Load<CItemTable>(items);
        hero.SetBaseAttribute(eFightingLV1_WuXin, 50);
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        // The cast gives null when the id is registered for another table type; the ASSERT then
        // ends Load, though not the SetUp that called it.
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    // Teaches through AddSkill, which needs no book and checks none of the learning conditions.
    // 200 is the maximum level.
    void Learn(std::initializer_list<int32_t> ids, int32_t nLevel = 1) {
        for (int32_t id : ids) hero.AddSkill(id, nLevel, 200);
    }
    static std::vector<std::string> Tips() { return MessageTipsLogic::Tips(); }

    CHero hero;
};

TEST_F(CHeroSkillsTest, EachTypeMayHoldAThirdOfTheAllowanceAtMostWithinWhatTheOthersLeave) {
    // Without a type the answer is the whole allowance, not a third of it.
    EXPECT_EQ(hero.GetCurMaxSkillCount(eSkill_Type::eType_None), 7);
    EXPECT_EQ(hero.GetCurMaxSkillCount(eSkill_Type::eType_WaiGong), 3) << "ceil(7 / 3)";
    Learn({kStep1, kStep2});
    EXPECT_EQ(hero.GetCurMaxSkillCount(eSkill_Type::eType_WaiGong), 3) << "min(3, 7 - 2)";
    // The unit now has 3 external skills, 2 movement skills and 1 inner skill. A type's own skills
    // are not subtracted from its share, just those of the other types.
    Learn({kKnife1, kKnife2, kFist, kInner});
    EXPECT_EQ(hero.GetCurMaxSkillCount(eSkill_Type::eType_ShenFa), 3) << "min(3, 7 - 4)";
    EXPECT_EQ(hero.GetCurMaxSkillCount(eSkill_Type::eType_XinFa), 2) << "min(3, 7 - 5)";

    CHero noRow;
    EXPECT_EQ(noRow.GetCurMaxSkillCount(eSkill_Type::eType_WaiGong), 0) << "no comprehension row";
}

TEST_F(CHeroSkillsTest, ForgettingAboveLevelTenCostsCultivationByTheQualityScale) {
    struct Case {
        int32_t level;
        int32_t loss;
    };
    // The loss is the scale 1.5 times the big levels above the first, cut to a whole number. Level
    // 20 is big level 2: 1.5 gives 1. Level 21 is big level 3: 3. Level 31 is big level 4: 4.5
    // gives 4. Level 10 is big level 1 and loses nothing.
    for (const Case c : {Case{20, 1}, Case{21, 3}, Case{10, 0}, Case{31, 4}}) {
        CHero unit;
        unit.AddSkill(kKnife1, c.level, 200);
        unit.GetHeroInfo().SetXiuWei(eSkill_ChildType::eChildType_DaoFa, 100);
        // DelSkill forgets even the unit's one external skill; the rule about the last of a type
        // is kept by TryDelSkill.
        unit.DelSkill(kKnife1);
        EXPECT_FALSE(unit.HaveThisSkill(kKnife1)) << c.level;
        EXPECT_EQ(unit.GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_DaoFa), 100 - c.loss) << c.level;
        EXPECT_TRUE(unit.GetHeroInfo().GetSkillLstByType(eSkill_Type::eType_WaiGong)->empty()) << c.level;
    }
    CHero poor;
    poor.AddSkill(kKnife1, 21, 200);
    // The loss at level 21 is 3, more than the 2 held.
    poor.GetHeroInfo().SetXiuWei(eSkill_ChildType::eChildType_DaoFa, 2);
    poor.DelSkill(kKnife1);
    EXPECT_EQ(poor.GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_DaoFa), 0) << "never below 0";
}

TEST_F(CHeroSkillsTest, TheLastSkillOfATypeAndASlottedSkillCannotBeForgotten) {
    Learn({kKnife1});
    EXPECT_FALSE(hero.TryDelSkill(kKnife1, 0, false));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"last one"}));

    Learn({kKnife2});
    // With two external skills the last-one rule no longer applies, so the refusal below comes
    // from the slot.
    hero.SetSelSkill(0, kKnife2);
    MessageTipsLogic::Clear();
    EXPECT_FALSE(hero.TryDelSkill(kKnife2, 0, false));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"in use"}));
    EXPECT_TRUE(hero.TryDelSkill(kKnife1, 0, false));
    EXPECT_FALSE(hero.IsCanDeleteSkill(999, true)) << "no row";
}

TEST_F(CHeroSkillsTest, ForgettingItemsMustBeInTheBagEachLackingOneWithItsTip) {
    Learn({kKnife1, kKnife2});
    CommonXML::Instance().m_nForgetItemID = 7001;
    CommonXML::Instance().m_nForgetItemCnt = 3;
    // One of the three needed items is in the bag, so the tip asks for the 2 that are missing.
    ASSERT_EQ(role->GetBag()->PushItem(Item(7001, 1, 1, 70)), ePR_Done);
    EXPECT_FALSE(hero.TryDelSkill(kKnife1, 0, true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"need Oblivion x2"}));
    EXPECT_TRUE(hero.TryDelSkill(kKnife1, 0, false)) << "without the item check";
    role->GetBag()->GetItemByOnlyeID(70)->SetItemCount(3);
    EXPECT_TRUE(hero.TryDelSkill(kKnife1, 0, true));
}

TEST_F(CHeroSkillsTest, SlotsTakeOnlyLearnedSkillsAndAnEmptySlotReadsLevelOne) {
    Learn({kKnife1}, 7);
    hero.SetSelSkill(0, kKnife1);
    EXPECT_EQ(hero.GetSelSkill(0), kKnife1);
    EXPECT_EQ(hero.GetSelectSkillLevel(0), 7);
    // A skill that was not learned is ignored without clearing the slot.
    hero.SetSelSkill(0, kKnife2);
    EXPECT_EQ(hero.GetSelSkill(0), kKnife1) << "not learned: the slot keeps its skill";
    EXPECT_EQ(hero.GetSelSkillIndex(kKnife1), 0);
    EXPECT_EQ(hero.GetEmptySkillIndex(), 1);
    // Skill 0 empties a slot, although 0 is no learned skill.
    hero.SetSelSkill(0, 0);
    EXPECT_EQ(hero.GetSelSkill(0), 0);
    EXPECT_EQ(hero.GetSelectSkillLevel(0), 1);
    // 5 is the answer for a skill that is in no slot, so a caller must check it before using it as
    // an index.
    EXPECT_EQ(hero.GetSelSkillIndex(kKnife1), 5);
    EXPECT_EQ(hero.GetSelectSkillLevel(4), 1) << "never used";
}

TEST_F(CHeroSkillsTest, LookupsFindACustomSkillByItsOnlyID) {
    CCustomSkill custom;
    // The id does not fit in 32 bits, so these lookups must carry it as a 64-bit value throughout.
    custom.lOnlyID = 88'000'000'001;
    custom.nSkillType = eSkill_Type::eType_WaiGong;
    // Registered before it is learned: the skill table has no row for this id, and AddSkill is
    // given no type, yet the skill must land in the external list.
    GameCustomSkillMgr::GetInstance().AddCustomSkill(custom);
    hero.AddSkill(custom.lOnlyID, 12, 200);
    ASSERT_NE(hero.GetSkillByID(custom.lOnlyID), nullptr);
    EXPECT_TRUE(hero.GetSkillByID(custom.lOnlyID)->bCustomSkill);
    EXPECT_TRUE(hero.HaveThisCustomSkill(custom.lOnlyID));
    EXPECT_EQ(hero.GetCustomSkillLevel(custom.lOnlyID), 12);
    // Level 12 lies in the second group of ten levels.
    EXPECT_EQ(hero.GetSkillBigLv(custom.lOnlyID), 2);
    EXPECT_EQ(hero.GetSkillMaxLevel(custom.lOnlyID), 200);
    EXPECT_EQ(hero.GetHeroInfo().GetSkillLstByType(eSkill_Type::eType_WaiGong)->size(), 1u);
    EXPECT_EQ(hero.GetSkillByID(0), nullptr);
    // A second AddSkill for a known id adds no second entry.
    hero.AddSkill(custom.lOnlyID, 1, 1);
    EXPECT_EQ(hero.GetSkillCount(), 1) << "learned once";
}

TEST_F(CHeroSkillsTest, LearningTakesTheBookBeforeItPays) {
    role->SetLiLian(100, EScriptKeyWord::SKW_SET);
    // An empty stack ahead of the book: the bag counts one book, but taking
    // one from the first stack comes up short.
    ASSERT_EQ(role->GetBag()->PushItem(Item(kKnife2, 0, 1, 90)), ePR_Done);
    ASSERT_EQ(role->GetBag()->PushItem(Item(kKnife2, 1, 2, 91)), ePR_Done);
    // The question counts books across the bag and says yes; the refusal comes later, when
    // LearnSkill tries to take one.
    ASSERT_TRUE(hero.IsCanLearnSkill(kKnife2, false));
    EXPECT_FALSE(hero.LearnSkill(kKnife2)) << "the book cannot be taken";
    EXPECT_EQ(role->GetLiLianExp(), 100);
    EXPECT_FALSE(hero.HaveThisSkill(kKnife2));

    ASSERT_EQ(role->GetBag()->PushItem(Item(kKnife1, 1, 1, 80)), ePR_Done);
    EXPECT_TRUE(hero.LearnSkill(kKnife1));
    EXPECT_FALSE(role->GetBag()->IsHaveItemByOnlyID(80)) << "the book is used";
    EXPECT_EQ(hero.GetSkillLevel(kKnife1), 1);
    // A skill learned from a book starts at level 1 with a maximum of 200.
    EXPECT_EQ(hero.GetSkillMaxLevel(kKnife1), 200);
    EXPECT_FALSE(hero.LearnSkill(kFist)) << "no book";
}

TEST_F(CHeroSkillsTest, LearningNeedsTheRequiredSkillsSexAndPrestige) {
    auto* table = CSkillTable::Instance();
    ASSERT_TRUE(table);
    // The book stays in the bag throughout, so each refusal below comes from the requirement just
    // changed.
    ASSERT_EQ(role->GetBag()->PushItem(Item(kFist, 1, 1, 81)), ePR_Done);
    EXPECT_TRUE(hero.IsCanLearnSkill(kFist, false));
    table->GetPair(kFist)->m_lstLearnNeedSkill = {kKnife1};
    EXPECT_FALSE(hero.IsCanLearnSkill(kFist, false)) << "needs skill 301";
    Learn({kKnife1});
    EXPECT_TRUE(hero.IsCanLearnSkill(kFist, false));
    table->GetPair(kFist)->m_nNeedPrestige = 10;
    EXPECT_FALSE(hero.IsCanLearnSkill(kFist, false)) << "prestige 0";
    // Prestige is put back to 0 so that the next refusal can come from the sex alone.
    table->GetPair(kFist)->m_nNeedPrestige = 0;
    table->GetPair(kFist)->m_nNeedSex = 1;
    EXPECT_FALSE(hero.IsCanLearnSkill(kFist, false)) << "no hero row: sex 0";
    hero.IsMainHero(true);
    role->SetSex(1);
    EXPECT_TRUE(hero.IsCanLearnSkill(kFist, false)) << "the main hero has the role's sex";
}

TEST_F(CHeroSkillsTest, SlotsOneAndTwoOpenAtTheirLevelsAndASkillNeedsItsWeaponKind) {
    // The list is indexed by slot: slot 1 opens at level 10, and 0 means that a slot has no
    // opening level.
    CommonXML::Instance().m_lstSkillOpenLv = {0, 10, 0};
    hero.SetLevel(9);
    EXPECT_FALSE(hero.IsUnLockSkillIndex(1));
    EXPECT_TRUE(hero.IsUnLockSkillIndex(2)) << "no opening level";
    EXPECT_TRUE(hero.IsUnLockSkillIndex(0));
    hero.SetLevel(10);
    EXPECT_TRUE(hero.IsUnLockSkillIndex(1));

    CSkillTable::Instance()->GetPair(kKnife1)->m_nNeedWeapon = 2;
    EXPECT_FALSE(hero.HaveSkillWeapon(kKnife1)) << "no weapon";
    // The item row of 302 becomes a weapon of kind 2, the kind that skill 301 now needs.
    CItemTable::Instance()->GetPair(kKnife2)->m_nWeaponKind = 2;
    hero.SetEquip(eWeaponItemPart, Item(kKnife2, 1, 1, 95));
    EXPECT_TRUE(hero.HaveSkillWeapon(kKnife1));
    // Skill 303 was not given kind 2, so the same weapon does not serve it.
    EXPECT_FALSE(hero.HaveSkillWeapon(kFist));
}

}  // namespace
}  // namespace tolvane::test
