/*
 * Drives the skill-quality window by button clicks and checks both halves of one raise: the
 * message that leaves and the state after the answer. SetUp fills the bag and tables, the first
 * click moves material into the slots, the second sends message 222, and AnswerText plays the
 * reply 2315. The steps build on each other, so the clicks stop the test when they fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroDetailFixture.h"
#include "features/skills/LevelUpSkillQualityData.h"
#include "features/skills/LevelUpSkillQualityLogic.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"

namespace tolvane::test {
namespace {

// The cauldron's request on the road to the server: one skill book of
// quality 2 (a stack of five), which costs nothing.
class HeroCauldronRoadTest : public HeroDetailTest {
protected:
    void SetUp() override {
        HeroDetailTest::SetUp();
        Registered<CSkillTable>(TableText(CSkillTable::eSki_Count)
                                    .Row({{CSkillTable::eSki_ID, "301"},
                                          {CSkillTable::eSki_Type, "WaiGong"},
                                          {CSkillTable::eSki_ChildType, "DaoFa"},
                                          {CSkillTable::eSki_Quality, "2"}}));
        Registered<CItemTable>(TableText(49).Row({{CItemTable::eIte_ID, "301"}, {CItemTable::eIte_Type, "Skill"}}));
        auto book = std::make_shared<CCharItem>();
        book->SetItemID(301);
        // The stack size equals the material count set below, so this one stack covers the whole
        // raise.
        book->SetItemCount(5);
        book->SetQuality(2);
        book->nOnlyInt(77);
        role->GetBag()->InitBag(book);
        CommonXML::Instance().m_nSkillQualityNeedMatCount = 5;
        CommonXML::Instance().m_nJuBaoPenOpenLv = 10;
    }
};

TEST_F(HeroCauldronRoadTest, TheRaiseGoesOutWithTenIdsAndTheAnswerEmptiesTheSlots) {
    auto* cauldron = Window<LevelUpSkillQualityLogic>();
    ASSERT_NE(cauldron, nullptr);
    cauldron->SetCurSelType(ePageType_Skill);
    cauldron->SetVisible(true);
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Button_AutoPutIn"));
    ASSERT_TRUE(driver.Click("LevelUpSkillQuality/Button_LvUpQuality"));
    ASSERT_TRUE(ServerGets(222));
    // The stack's only-id 77 stands once for each of its five pieces, and zeros pad the list to
    // ten ids.
    EXPECT_EQ(Received(222)[0].BodyText(), R"({"1ST":["77","77","77","77","77","0","0","0","0","0"],"2RE":"1"})");
    EXPECT_FALSE(driver.IsEnabled("LevelUpSkillQuality/Button_LvUpQuality"));

    AnswerText(2315, R"({"1RT":"0","2SD":"77","3RE":"1"})");
    // Emptied slots are five zeros, not an empty list.
    EXPECT_EQ(LevelUpSkillQualityData::Instance().GetSelMat(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(LevelUpSkillQualityData::Instance().m_lSkillQualityOnlyID, 77);
    EXPECT_TRUE(driver.IsActive("LevelUpSkillQuality/SkillMatSuccInfo/Item_Icon"));
    // One frame runs between the answer and the check, so that the window can update its button.
    driver.Frame();
    EXPECT_TRUE(driver.IsEnabled("LevelUpSkillQuality/Button_LvUpQuality")) << "the answer released the lock";
}

}  // namespace
}  // namespace tolvane::test
