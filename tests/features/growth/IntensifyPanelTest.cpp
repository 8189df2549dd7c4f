// The item info window's intensify panel and its level-up page: the costs
// and titles the player reads, the strengthen request with its checks and
// the shared cap, and the level-up materials with their slider.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "features/hero/HeroData.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "platform/UIWidgets.h"

namespace tolvane {
namespace {

// Tests of the equipment window's intensify and level-up pages, driven through clicks and read
// back from labels. A test puts pieces and materials in the bag, calls Open to reach the panel
// through the Use button, and then compares the label text, the tips and the requests numbered 36
// with what the rules give. The labels are compared as raw strings, colour codes included. What a
// test changes behind the window's back appears only after Refeash or another click.
class IntensifyPanelTest : public test::GrowthTest {
protected:
    static ItemInfoTipsLogic& Info() { return *Window<ItemInfoTipsLogic>(); }
    // The player uses a bag piece: the panel opens on it.
    void Open(const std::shared_ptr<CCharItem>& item) {
        // The item is shown as a bag piece first, because the test reaches the panel through the
        // Use button of that view. ASSERT in a helper leaves just the helper, so a failed Open
        // does not stop the calling test.
        Info().ShowItemInfo(item, eType_StorePack, nullptr, true, false, true);
        ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Use"));
        ASSERT_EQ(Info().m_eCurMainShowType, eItemShow_EquipIntensify);
    }
    // Gives the opening colour code as text, which the expectations join with the number and a
    // closing [-].
    static std::string Colour(ColorConfigure eColour) { return CColor_Configure::Instance().getColorString(eColour); }
    // Reads the level-up bar. A missing slider gives -1, a value no expectation here uses, so the
    // comparison fails instead of a null pointer being followed.
    float Slider() {
        const auto obj = driver.Find("ItemInfoTips/Slider_LevelUp");
        return obj ? obj->GetComponent<platform::UISlider>()->value : -1.0f;
    }
};

// The need belongs to the next level, so a piece at 3 is priced by level 4. Four stones against a
// need of 4 already count as enough, and with 3 the colour changes and the tip names the
// difference, 4 - 3 = 1.
TEST_F(IntensifyPanelTest, TheStoneCountTakesTheMetColourExactlyAtTheNeedAndOneShortTipsTheShortfall) {
    const auto piece = Give(test::kBoots, 3, 60);
    piece->SetQiangHuaLevel(3);  // level 4: 4 stones, 400 money
    SetMoney(1000);
    Give(test::kStone, 1, 90, 4);
    Open(piece);
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/EquipIntensifyInfo"));
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_IntensifyBtnTitle"), "#125");
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_IntensifyNeedItemDec"),
              Colour(CC_CHATCHN_HYPER_QUALITY_2) + "4[-]/4");
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_IntensifyNeedMoney"),
              Colour(CC_CHATCHN_HYPER_QUALITY_2) + "1000[-]/400");
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_EquipDetailInfo"), "#125 +3");
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_NextEquipDetailInfo"), "#125 +4");

    // The stack is removed and given again under the same id with one stone fewer. The labels keep
    // their old text until Refeash draws them again.
    role->GetBag()->PopItemByOnlyID(90);
    Give(test::kStone, 1, 90, 3);
    Info().Refeash();
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_IntensifyNeedItemDec"), Colour(CC_NotMeet_Color) + "3[-]/4");
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_EquipIntensifyOK"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#71 stone short 1"});
    // Gives a wrongly sent request time to arrive. Without this wait the empty check below could
    // pass too early.
    Settle();
    EXPECT_TRUE(Received(36).empty());
}

// Walks both sides of each cap and checks that the two labels and the OK button agree. A label
// that shows a price where the button refuses, or the reverse, fails here.
TEST_F(IntensifyPanelTest, OneCapServesTheLabelsAndTheRequest) {
    struct Case {
        int32_t nQuality;
        int32_t nLevel;
        bool bSends;
    };
    // The plain cap is 10, quality 6 goes to 12; the table goes on to 14.
    const Case cases[] = {{6, 10, true}, {6, 11, true}, {6, 12, false}, {5, 10, false}, {5, 9, true}};
    // Money and stones exceed the dearest case, 12 stones and 1200 money, so a refusal can come
    // from the cap alone.
    SetMoney(99999);
    Give(test::kStone, 1, 90, 50);
    int64_t lOnlyID = 60;
    size_t nSent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.nQuality << " level " << c.nLevel);
        ClearTips();
        // A fresh id for each case, 61 to 65, lets the request body show which piece was meant.
        const auto piece = Give(test::kBoots, c.nQuality, ++lOnlyID);
        piece->SetQiangHuaLevel(c.nLevel);
        Open(piece);
        const std::string next = std::to_string(c.nLevel + 1);
        // For quality 6 at level 10 the labels read 50 of 11 stones and 99999 of 1100 money. At
        // the cap the stone label turns into the maximum text and the money label into a plain 0
        // without colour.
        EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_IntensifyNeedItemDec"),
                  c.bSends ? Colour(CC_CHATCHN_HYPER_QUALITY_2) + "50[-]/" + next : "#78");
        EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_IntensifyNeedMoney"),
                  c.bSends ? Colour(CC_CHATCHN_HYPER_QUALITY_2) + "99999[-]/" + next + "00" : "0");
        ASSERT_TRUE(driver.Click("ItemInfoTips/Button_EquipIntensifyOK"));
        if (c.bSends) {
            EXPECT_TRUE(Tips().empty());
            // The count is cumulative over the loop, so it grows just in the cases that send.
            ASSERT_TRUE(ServerGets(36, ++nSent));
            EXPECT_EQ(Bodies(36).back(), R"({"1HD":"0","2ID":")" + std::to_string(lOnlyID) + R"("})");
            // No answer is played in this test, so the lock is released by hand before the next
            // case clicks OK.
            LogicCommonNet::IsLock(false);
        } else {
            EXPECT_EQ(Tips(), std::vector<std::string>{"#78"});
        }
    }
    // After the wait the total must still be 3, one for each case with bSends set. A late request
    // from a refused case would raise it.
    Settle();
    EXPECT_EQ(Received(36).size(), nSent);
}

// Both caps are raised to 30, far above the table's end at 14, so the missing row for level 15 is
// what stops the piece. Code that trusted the settings alone would look for a row that is not
// there.
TEST_F(IntensifyPanelTest, APieceAtTheTablesLastRowTipsTheMaximumWhateverTheSettings) {
    CommonXML::Instance().m_sEquipIntensify.nMaxLevel = 30;
    CommonXML::Instance().m_sEquipIntensify.nMaxLevelEx = 30;
    SetMoney(100000);
    Give(test::kStone, 1, 90, 50);
    const auto piece = Give(test::kBoots, 3, 60);
    piece->SetQiangHuaLevel(14);
    Open(piece);
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Item_IntensifyNeedItemDec"), "#78");
    // The label holds the maximum text and is hidden all the same. Text and visibility are
    // separate states, so both are checked.
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/Item_IntensifyNeedItemDec"));
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_EquipIntensifyOK"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#78"});
}

// Closing runs in two steps: the click sets m_bIsCloseEquipIntensify and starts the clip, and the
// end of the clip hides the window and clears the flag.
TEST_F(IntensifyPanelTest, TheCloseButtonClosesTheWindowWhenItsAnimationEnds) {
    const auto piece = Give(test::kBoots, 3, 60);
    Open(piece);
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_IntensifyClose"));
    EXPECT_TRUE(Info().IsShow());
    EXPECT_TRUE(HeroData::GetInstance().m_bIsCloseEquipIntensify);
    // The time is taken from the clip itself, so the test holds when the animation's length
    // changes.
    const float fClip =
        driver.Find("ItemInfoTips/EquipIntensifyInfo")->GetComponent<platform::UIPlayAnimation>()->Length();
    driver.Seconds(fClip * 0.5f);
    EXPECT_TRUE(Info().IsShow()) << "while the clip plays";
    // The second half plus a tenth of a second carries the clock just past the end of the clip.
    driver.Seconds(fClip * 0.5f + 0.1f);
    EXPECT_FALSE(Info().IsShow());
    EXPECT_FALSE(HeroData::GetInstance().m_bIsCloseEquipIntensify);
}

// Follows the sum of the piece's own degree and the chosen materials through choosing, unchoosing
// and overfilling. The bar stops at full while the text shows the true sum.
TEST_F(IntensifyPanelTest, TheLevelUpPageCountsChosenSuitPiecesOfQualityFourUpAndNeverPassesFull) {
    // Quality 3 to 4 needs 300; a piece of quality q gives 10 q.
    const auto piece = Give(test::kSuitMail, 3, 60);
    piece->SetDegree(50);
    for (const auto& [nQuality, lOnlyID] : {std::pair{4, 61}, std::pair{3, 62}, std::pair{6, 63}})
        Give(test::kSuitMail2, nQuality, lOnlyID)->SetSuitID(3);
    // The piece shares suit 3 with its materials, so its absence from the list comes from its
    // being the target and not from its suit.
    piece->SetSuitID(3);
    Give(test::kBoots, 6, 64);  // no suit piece: not offered
    Open(piece);
    Info().SetEquipLevelUpVisable(true);
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_IntensifyBtnTitle"), "#124");
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/EquipLevelUp"));
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/61"));
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/63"));
    EXPECT_FALSE(driver.Find("ItemInfoTips/64"));
    EXPECT_FALSE(driver.Find("ItemInfoTips/60")) << "the piece itself is no material";
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Value_RecruitCount"), "50/300");

    // Quality 4 gives 40, so 50 + 40 = 90 and the bar stands at 90 / 300 = 0.3.
    ASSERT_TRUE(driver.Click("ItemInfoTips/61"));
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Value_RecruitCount"), "90/300");
    EXPECT_FLOAT_EQ(Slider(), 0.3f);
    EXPECT_TRUE(driver.IsActive("ItemInfoTips/61/Sprite_SelItem"));
    // The click must succeed, so the quality 3 piece has a cell in the list although it adds
    // nothing.
    ASSERT_TRUE(driver.Click("ItemInfoTips/62"));
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Value_RecruitCount"), "90/300") << "quality 3 gives nothing";
    ASSERT_TRUE(driver.Click("ItemInfoTips/61"));
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Value_RecruitCount"), "50/300") << "chosen twice: unchosen";
    EXPECT_FALSE(driver.IsActive("ItemInfoTips/61/Sprite_SelItem"));

    // The degree is changed without a redraw, and the next click works the sum out anew: 280 + 60
    // = 340 of 300. The ratio would be about 1.13, but the slider is held at 1.
    piece->SetDegree(280);
    ASSERT_TRUE(driver.Click("ItemInfoTips/63"));
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Value_RecruitCount"), "340/300");
    EXPECT_FLOAT_EQ(Slider(), 1.0f);
}

}  // namespace
}  // namespace tolvane
