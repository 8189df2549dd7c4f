/*
 * Exercises forgetting a skill from the button press to the server's answer. The fixture sets the
 * item costs and label colours; OpenOn reaches the forget window through the skills window,
 * Confirm presses its button and answers yes, and Answer plays the server. The tests then look at
 * what was sent, which tips appeared and what the unit and the bag still hold. Costs, colours and
 * the request lock live in shared static state, so SetUp has to bring them into a known condition
 * first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "features/skills/DeleteSkillLogic.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"
#include "messages/eSelSkillType.h"
#include "net/NetworkUtility.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

constexpr int32_t kForgetA = 8001;
constexpr int32_t kForgetB = 8002;

// The forget window opened from the skills window, with answer 1015
// received through the router.
class DeleteSkillTest : public SkillsTest {
protected:
    Texts ExtraTexts() const override {
        return {{static_cast<int32_t>(eEnumType_DeleteSkillInfo), "forget {0} for"},
                {static_cast<int32_t>(eEnumType_ForgetSkillInfo), "really forget {0}?"},
                {static_cast<int32_t>(eEnumType_NoCanDelLastSkill), "the last of its kind"},
                {static_cast<int32_t>(eEnumType_NoCanOpeDeleteUsing), "equipped"},
                {static_cast<int32_t>(eEnumType_DataError_ReLogin), "log in again"}};
    }
    void SetUp() override {
        SkillsTest::SetUp();

        const std::string colours =
            R"(<root><configure id="15" color="0,0,200,0"/><configure id="16" color="0,200,0,0"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        CommonXML& xml = CommonXML::Instance();
        xml.m_nForgetItemID = kForgetA;
        xml.m_nForgetItemCnt = 2;
        xml.m_nForgetItemID1 = kForgetB;
        xml.m_nForgetItemCnt1 = 1;
        // Id 0 with a count of 5 makes an unused slot: the cost test expects the third slot
        // hidden, so the id decides and the count is ignored.
        xml.m_nForgetItemID2 = 0;
        xml.m_nForgetItemCnt2 = 5;
        InstallGameModules();
        driver.StartUI();
        skills = Window<HeroSkillLogic>();
        forget = Window<DeleteSkillLogic>();
        ASSERT_NE(skills, nullptr);
        ASSERT_NE(forget, nullptr);
        // A test may end with its request unanswered and the static lock still set; without this
        // reset the next test's first confirmation would send nothing.
        LogicCommonNet::IsLock(false);
        unit->AddSkill(kBlade, 1, 10);
        unit->AddSkill(kSwordArt, 1, 10);
    }
    void TearDown() override {
        CommonXML& xml = CommonXML::Instance();
        xml.m_nForgetItemID = xml.m_nForgetItemID1 = xml.m_nForgetItemID2 = 0;
        SkillsTest::TearDown();
    }
    // Opens the skills window and the forget window on lSkillID.
    void OpenOn(int64_t lSkillID) {
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
        // The selection is written straight to the field and redrawn instead of clicking a cell;
        // the last check in this helper confirms that the Delete button passed the id on.
        skills->m_lSelSkillID = lSkillID;
        skills->Refresh(false);
        ASSERT_TRUE(driver.Click("HeroSkill/Button_Delete"));
        ASSERT_TRUE(forget->IsShow());
        ASSERT_EQ(forget->m_nSelDeleteSkillID, lSkillID);
    }
    // Says yes to the question.
    void Confirm() {
        ASSERT_TRUE(driver.Click("DeleteSkill/Button_Learn"));
        // The newest box is at the back, and a box stays in the list after its callback has run. A
        // failed ASSERT returns only from this helper, so the calling test would still go on.
        ASSERT_FALSE(MessageBoxLogic::Boxes().empty());
        MessageBoxLogic::Boxes().back().callback(true);
    }
    static void Answer(int32_t nResult, int64_t lSkillID) {
        auto ack = NetworkUtility::CreateMsg<MSG_S_C_AckDeleteHeroSkill>(MSG_S_C_AckDeleteHeroSkill::kCode);
        ASSERT_NE(ack, nullptr);
        ack->m_lOnlyID = kUnit;
        ack->m_nSkillID = lSkillID;
        ack->m_nResult = nResult;
        EXPECT_TRUE(ack->ProcessMsg());
    }
    static std::vector<std::shared_ptr<Msg_C_S_ReqDeleteHeroSkill>> Requests() {
        return Sent<Msg_C_S_ReqDeleteHeroSkill>();
    }
    platform::Color Colour(ColorConfigure eColour) { return CColor_Configure::Instance().getColorex(eColour); }

    UiDriver driver;
    HeroSkillLogic* skills = nullptr;
    DeleteSkillLogic* forget = nullptr;
};

TEST_F(DeleteSkillTest, TheCostSlotsShowTheUsedItemsColouredByWhatTheBagHolds) {
    // Two pieces against a cost of 2 meet it exactly, while none of the second item against a cost
    // of 1 is short by one, so both sides of the comparison are tried at its edge.
    Hold(kForgetA, 91);
    Hold(kForgetA, 92);
    OpenOn(kSwordArt);
    EXPECT_EQ(driver.LabelText("DeleteSkill/Label_NeedDesc"), "forget Skill302 for");
    EXPECT_TRUE(driver.IsActive("DeleteSkill/obj_NeedItem1"));
    EXPECT_TRUE(driver.IsActive("DeleteSkill/obj_NeedItem2"));
    EXPECT_FALSE(driver.IsActive("DeleteSkill/obj_NeedItem3")) << "no third forget item";
    EXPECT_EQ(driver.LabelText("DeleteSkill/Label_NeedCount1"), "2");
    EXPECT_EQ(driver.LabelColor("DeleteSkill/Label_NeedCount1"), Colour(CC_Meet_Color)) << "exactly the count";
    EXPECT_EQ(driver.LabelColor("DeleteSkill/Label_NeedCount2"), Colour(CC_NotMeet_Color)) << "one less";
    // Were the two colours equal, the label checks above would pass without telling met from
    // unmet.
    ASSERT_NE(Colour(CC_Meet_Color), Colour(CC_NotMeet_Color));
}

TEST_F(DeleteSkillTest, AFreeForgetSendsOnceAndASecondConfirmationWaitsForTheAnswer) {
    CommonXML& xml = CommonXML::Instance();
    xml.m_nForgetItemID = xml.m_nForgetItemID1 = 0;
    OpenOn(kSwordArt);
    EXPECT_FALSE(driver.IsActive("DeleteSkill/obj_NeedItem1"));
    Confirm();
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0]->m_lHeroOnlyID, kUnit);
    EXPECT_EQ(Requests()[0]->m_nSkillID, kSwordArt);
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "really forget Skill302?");
    Confirm();
    EXPECT_EQ(Requests().size(), 1u) << "the first is unanswered";
}

TEST_F(DeleteSkillTest, TheLastSkillOfItsKindAndAnEquippedOneAreRefused) {
    CommonXML::Instance().m_nForgetItemID = CommonXML::Instance().m_nForgetItemID1 = 0;
    // The inner art has no second of its kind and is refused for that. The blade has the sword art
    // beside it, so it passes that check and is refused because it sits in the outer slot.
    unit->AddSkill(kInnerArt, 1, 10);
    unit->SetSelSkill(eSel_WaiGong, kBlade, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_HeroSkill));
    forget->ShowDelSkill(kInnerArt);
    Confirm();
    forget->ShowDelSkill(kBlade);
    Confirm();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"the last of its kind", "equipped"}));
    EXPECT_TRUE(Requests().empty());
}

TEST_F(DeleteSkillTest, ARefusalKeepsTheWindowOnTheSkillAndSuccessRemovesItWithoutTakingItems) {
    Hold(kForgetA, 91);
    Hold(kForgetA, 92);
    Hold(kForgetB, 93);
    OpenOn(kSwordArt);
    Confirm();
    ASSERT_EQ(Requests().size(), 1u);
    Answer(2, kSwordArt);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"log in again"}));
    EXPECT_TRUE(forget->IsShow());
    EXPECT_EQ(forget->m_nSelDeleteSkillID, kSwordArt);
    // The second confirmation below depends on this: with the lock still set it would send
    // nothing.
    EXPECT_FALSE(LogicCommonNet::IsLock());

    Confirm();
    ASSERT_EQ(Requests().size(), 2u);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Answer(0, kSwordArt);
    EXPECT_EQ(unit->GetSkillByID(kSwordArt), nullptr);
    EXPECT_FALSE(forget->IsShow());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    EXPECT_EQ(role->GetBag()->GetItemCount(static_cast<uint16_t>(kForgetA)), 2);
    EXPECT_EQ(role->GetBag()->GetItemCount(static_cast<uint16_t>(kForgetB)), 1);
    // The answer only raises the redraw flag; the cell, named after skill id 302, goes when the
    // next frame acts on it.
    driver.Frame();
    EXPECT_FALSE(driver.IsActive("HeroSkill/Grid_Skill/302")) << "the skills window redraws without it";
}

}  // namespace
}  // namespace tolvane::test
