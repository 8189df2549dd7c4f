// The forge window as the player meets it: the page the main screen opens,
// the equipment list of the intensify page, its panel's costs and the
// strengthen request with its checks and the shared cap.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "features/items/EquipLogic.h"
#include "ui/GameMainLogic.h"

namespace tolvane {
namespace {

// Opens the forge, picks pieces by clicking list cells and compares the intensify panel with what
// the strengthen button then does. Pieces lie in the bag or are worn by a hero, and their cells
// are found by icon. Costs come from the row of the next level, n stones and 100 n money, so
// expected texts follow from the piece's level. Tests that send a request free the request lock by
// hand before they go on. Checks that nothing was sent let some frames pass first.
class ForgeWindowTest : public test::GrowthTest {
protected:
    static EquipLogic& Forge() { return *Window<EquipLogic>(); }
    void OpenIntensifyPage() {
        Forge().ShowEquip(eEquipOpeType::eType_QiangHua);
        // A failed ASSERT leaves just this helper, so the calling test still runs on.
        ASSERT_TRUE(Forge().IsShow());
    }
    // The cell showing the piece of that icon.
    std::string CellOf(const std::string& icon) {
        // The scan ends at the first cell number that does not exist. Inactive cells are passed
        // over, as they may still carry an earlier sprite.
        for (int32_t i = 0; i < 12; ++i) {
            const std::string cell = "Equip/EquipInfo_" + std::to_string(i);
            if (!driver.Find(cell)) break;
            if (driver.IsActive(cell) && driver.SpriteName(cell + "/Item_Icon") == icon) return cell;
        }
        return "";
    }
    static std::string Colour(ColorConfigure eColour) { return CColor_Configure::Instance().getColorString(eColour); }
};

// The intensify page is shown and closed first, so a forge that merely reopened its last page
// would fail here.
TEST_F(ForgeWindowTest, TheMainScreenOpensTheForgeOnItsMakePageWhateverWasShownLast) {
    OpenIntensifyPage();
    EXPECT_TRUE(driver.IsActive("Equip/QiangHuaCommon"));
    ASSERT_TRUE(driver.Click("Equip/Button_Close"));
    EXPECT_FALSE(Forge().IsShow());
    auto any = platform::GameObject::Create("any");
    Window<GameMainLogic>()->CenterButton_DuanZaoOnButtonClick(*any);
    EXPECT_TRUE(Forge().IsShow());
    EXPECT_EQ(Forge().CurShowType(), eEquipOpeType::eType_Make);
    EXPECT_TRUE(driver.IsActive("Equip/EquipMakeInfo"));
    EXPECT_FALSE(driver.IsActive("Equip/EquipQiangHuaInfo"));
    EXPECT_TRUE(driver.IsActive("Equip/EquipListInfo"));
}

// Two pieces are listed, yet listing selects neither, so the panel stays blank. The worn mark is
// on for the boots and off for the saber in the bag.
TEST_F(ForgeWindowTest, WithNoCellSelectedTheIntensifyPanelIsEmpty) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Give(test::kSaber, 3, 61);
    OpenIntensifyPage();
    EXPECT_FALSE(CellOf("icon5010").empty()) << "the worn piece is listed";
    EXPECT_FALSE(CellOf("icon5002").empty());
    EXPECT_TRUE(driver.IsActive(CellOf("icon5010") + "/Sprite_Equip"));
    EXPECT_FALSE(driver.IsActive(CellOf("icon5002") + "/Sprite_Equip"));
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyLevel"), "");
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyDec"), "");
    EXPECT_FALSE(driver.IsActive("Equip/Item_IntensifyNeedItemDec"));
    EXPECT_FALSE(driver.IsActive("Equip/Label_EquipDetailInfo"));
    EXPECT_FALSE(driver.IsActive("Equip/Label_QHMaxLevel"));
    ASSERT_TRUE(driver.Click("Equip/Button_Intensify"));
    Settle();
    EXPECT_TRUE(Received(36).empty());
}

// Both pieces are at +0, where the next level costs 1 stone and 100 money, so the supplies cover
// both requests. The first field of the body is the wearer: 500 for the boots, 0 for the saber.
TEST_F(ForgeWindowTest, AWornPieceGoesOutWithItsWearerAndABagPieceWithNone) {
    auto hero = Hero(500);
    Wear(*hero, eShoePart, Piece(test::kBoots, 2, 60));
    Give(test::kSaber, 3, 61);
    Give(test::kStone, 1, 90, 10);
    SetMoney(10000);
    OpenIntensifyPage();
    ASSERT_TRUE(driver.Click(CellOf("icon5010")));
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyLevel"), "#125 +0");
    EXPECT_EQ(driver.LabelText("Equip/Label_EquipIntensifyDetailInfoLevel"), "#125 +1");
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyNeedItemDec"), Colour(CC_CHATCHN_HYPER_QUALITY_2) + "100");
    EXPECT_EQ(driver.LabelText("Equip/Label_EquipDetailInfo"), Colour(CC_CHATCHN_HYPER_QUALITY_2) + "1");
    ASSERT_TRUE(driver.Click("Equip/Button_Intensify"));
    ASSERT_TRUE(ServerGets(36));
    // No answer arrives here to lift the lock, so it is freed before the second piece is sent.
    LogicCommonNet::IsLock(false);
    ASSERT_TRUE(driver.Click(CellOf("icon5002")));
    ASSERT_TRUE(driver.Click("Equip/Button_Intensify"));
    ASSERT_TRUE(ServerGets(36, 2));
    EXPECT_EQ(Bodies(36), (std::vector<std::string>{R"({"1HD":"500","2ID":"60"})", R"({"1HD":"0","2ID":"61"})"}));
}

TEST_F(ForgeWindowTest, ShortMoneyTipsTheShortfallAndShortStonesTheMissingCount) {
    const auto piece = Give(test::kSaber, 3, 61);
    piece->SetQiangHuaLevel(2);  // level 3: 3 stones, 300 money
    struct Case {
        int32_t nStones;
        int64_t lMoney;
        const char* tip;
        const char* money;
    };
    // Each case lacks one thing, so the order of the checks does not matter: 300 - 120 = 180 money
    // short, then 3 - 1 = 2 stones short.
    const Case cases[] = {{3, 120, "#10X180", "300"}, {1, 5000, "#71 stone short 2", "300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        ClearTips();
        // Removes the stones of the previous round, so that the count is exactly the case's own.
        // In the first round there are none yet.
        role->GetBag()->PopItemByOnlyID(90);
        Give(test::kStone, 1, 90, c.nStones);
        SetMoney(c.lMoney);
        OpenIntensifyPage();
        ASSERT_TRUE(driver.Click(CellOf("icon5002")));
        // The colour of the money text depends on money alone: it reads as met in the second case
        // although stones are missing.
        EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyNeedItemDec"),
                  Colour(c.lMoney < 300 ? CC_NotMeet_Color : CC_CHATCHN_HYPER_QUALITY_2) + c.money);
        ASSERT_TRUE(driver.Click("Equip/Button_Intensify"));
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
    }
    Settle();
    EXPECT_TRUE(Received(36).empty());
}

// At +10 the next row is level 11, hence 1100 money and 11 stones. The cost table runs on to level
// 14, so at +12 it is the cap of 12 that hides the costs, not a missing row.
TEST_F(ForgeWindowTest, AQualitySixPieceShowsItsCostsUpToItsOwnCap) {
    Give(test::kStone, 1, 90, 50);
    SetMoney(100000);
    const auto piece = Give(test::kSaber, 6, 61);
    piece->SetQiangHuaLevel(10);  // the plain cap; quality 6 goes to 12
    OpenIntensifyPage();
    ASSERT_TRUE(driver.Click(CellOf("icon5002")));
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyLevel"), "#125 +10");
    EXPECT_TRUE(driver.IsActive("Equip/Item_IntensifyNeedItemDec"));
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyNeedItemDec"), Colour(CC_CHATCHN_HYPER_QUALITY_2) + "1100");
    EXPECT_EQ(driver.LabelText("Equip/Label_EquipDetailInfo"), Colour(CC_CHATCHN_HYPER_QUALITY_2) + "11");
    EXPECT_FALSE(driver.IsActive("Equip/Label_QHMaxLevel"));
    ASSERT_TRUE(driver.Click("Equip/Button_Intensify"));
    ASSERT_TRUE(ServerGets(36));
    // Freed so that the later refusal at +12 comes from the cap and not from a request still
    // pending.
    LogicCommonNet::IsLock(false);

    piece->SetQiangHuaLevel(12);
    // The level was changed on the item itself, so the open window must be refreshed to show it.
    Forge().Refresh(false);
    EXPECT_EQ(driver.LabelText("Equip/Item_IntensifyLevel"), "#78");
    EXPECT_FALSE(driver.IsActive("Equip/Item_IntensifyNeedItemDec"));
    EXPECT_FALSE(driver.IsActive("Equip/Label_EquipDetailInfo"));
    EXPECT_TRUE(driver.IsActive("Equip/Label_QHMaxLevel"));
    ClearTips();
    ASSERT_TRUE(driver.Click("Equip/Button_Intensify"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#78"});
    Settle();
    // The one request is the earlier one from +10; the click at the cap added none.
    EXPECT_EQ(Received(36).size(), 1u);
}

}  // namespace
}  // namespace tolvane
