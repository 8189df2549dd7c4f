#include <gtest/gtest.h>

#include "core/CsvManager.h"
#include "player/CHero.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TableText.h"

namespace tolvane::test {
namespace {

// Skill 101's special attribute 7 raises attack by 200 per mille of the
// level-1 kind 3 at big level 1.
class CHeroSkillAttrTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        AllTableDefines::RegisteAllTables();
        Load<CSkillTable>(TableText(CSkillTable::eSki_Count)
                              .Row({{CSkillTable::eSki_ID, "101"}, {CSkillTable::eSki_SpeAttrID, "7"}})
                              .Row({{CSkillTable::eSki_ID, "102"},
                                    {CSkillTable::eSki_AddPro, "4*10"},
                                    {CSkillTable::eSki_ChengZhangMod, "0"}}));
        Load<CSkillSpeAttrTable>(TableText(5).Row({{0, "7"}, {1, "AttrLv1"}, {2, "3*200"}, {3, "3"}}));
        const auto* row = CSkillSpeAttrTable::Instance()->GetSkillSpeAttrPair(7);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->m_eSpeAttrType, eSkillSpeAttr_Type::eType_AttrLv1);
    }
    void TearDown() override { ResetProcessState(); }

    template <class T>
    static void Load(const TableText& text) {
        test::LoadIntoRegistered<T>(text);
    }

    // A unit that has learned skill 101 at level 5 and placed it in the slot,
    // with GenGu 50.
    static int32_t SkillAttack(int32_t slot) {
        CHero hero;
        auto skill = std::make_shared<CCharSkill>();
        skill->SetSkillID(101);
        skill->SetSkillLv(5);
        hero.GetHeroInfo().m_lstSkillID.push_back(skill);
        hero.GetHeroInfo().m_vSelSkill[static_cast<size_t>(slot)] = 101;
        hero.SetBaseAttribute(eFightingLV1_GenGu, 50);
        hero.GetHeroInfo().m_cFightLV1.Updatefinal();
        hero.ApplySkillSpeAttrPro();
        return hero.GetHeroInfo().m_cFightLV2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill);
    }
};

TEST_F(CHeroSkillAttrTest, AnExternalSlotSkipsAttackAndTheInnerSlotApplies) {
    EXPECT_EQ(SkillAttack(0), 0) << "external slot";
    EXPECT_EQ(SkillAttack(2), 0) << "external slot";
    EXPECT_EQ(SkillAttack(3), 10) << "round(200 x 50 / 1000)";
    EXPECT_EQ(SkillAttack(4), 10) << "movement slot";
}

// Skill 102 adds defence 10 a level: at level 2 with no growth factor the
// formula gives 10 x 2 = 20; a skill placed but not learned (level 0) gives
// not-a-number, which counts as 0.
TEST_F(CHeroSkillAttrTest, SelectedSkillsAddTheirPassiveValuesInTheRecompute) {
    for (const auto& [learned, expected] : {std::pair{true, 20}, std::pair{false, 0}}) {
        CHero hero;
        if (learned) {
            auto skill = std::make_shared<CCharSkill>();
            skill->SetSkillID(102);
            skill->SetSkillLv(2);
            hero.GetHeroInfo().m_lstSkillID.push_back(skill);
        }
        hero.GetHeroInfo().m_vSelSkill[3] = 102;
        hero.Update();
        EXPECT_EQ(hero.GetHeroInfo().m_cFightLV2.GetData(eFightingLV2_Def, DataWeight::DataFlag_skill), expected)
            << learned;
    }
}

}  // namespace
}  // namespace tolvane::test
