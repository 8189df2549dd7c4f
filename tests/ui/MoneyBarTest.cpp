/*
 * Checks how the money bar turns the role's amounts into label texts and where its buttons lead,
 * with the recharge switch, a minor's account or a missing role changing the outcome. The bar does
 * not follow the role by itself: its labels are redrawn when it is shown, on Refresh or in the
 * refresh pass. The tests therefore set amounts first and then cause a redraw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MainCityFixture.h"
#include "account/FCMData.h"
#include "character/LogicCommon.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class MoneyBarTest : public MainCityFixture {
protected:
    // Changes the role only; the labels keep their old text until a redraw. The diamond amount is
    // stored under eCharAttr_Sliver.
    void Amounts(int64_t gold, int64_t diamond, int64_t tp, int64_t secret) {
        role->SetCharAttr(eCharAttr_Money, gold);
        role->SetCharAttr(eCharAttr_Sliver, diamond);
        role->SetCharAttr(eCharAttr_TP, tp);
        role->SetCharAttr(eCharAttr_SecretMoney, secret);
    }
    bool Shown(eAllUIs id) { return WindowAt(id)->IsShow(); }
};

TEST_F(MoneyBarTest, GoldAndDiamondsAbbreviateFromOneHundredThousandTheOthersNever) {
    struct Case {
        int64_t amount;
        std::string abbreviated;
    };
    const std::string tenThousand = kTenThousand;
    // The amount is divided by 10000 and the remainder dropped: 100000 gives 10, and 259999 gives
    // 25 where rounding would give 26. 99999 is the last amount written in full.
    for (const Case& c :
         {Case{0, "0"}, Case{99999, "99999"}, Case{100000, "10" + tenThousand}, Case{259999, "25" + tenThousand}}) {
        Amounts(c.amount, c.amount, c.amount, c.amount);
        // From the second case on the bar is already open, so this relies on SetVisible(true)
        // redrawing a bar that is shown.
        money->SetVisible(true);
        const std::string plain = std::to_string(c.amount);
        EXPECT_EQ(driver.LabelText("CommonMoney/Label_Gold"), c.abbreviated) << c.amount;
        EXPECT_EQ(driver.LabelText("CommonMoney/Label_Diamond"), c.abbreviated) << c.amount;
        EXPECT_EQ(driver.LabelText("CommonMoney/Label_TP"), plain) << c.amount;
        EXPECT_EQ(driver.LabelText("CommonMoney/Label_Secret"), plain) << c.amount;
    }
}

TEST_F(MoneyBarTest, WithRechargeOffTheDiamondButtonGoesAtTheFirstRedrawAndNoButtonOpensAnything) {
    Amounts(5, 6, 7, 8);
    ShowCity();
    money->SetVisible(true);
    // Flipping the switch does not touch the bar; the button stays until Refresh reads the new
    // value.
    LogicCommon::IsOpenRc(false);
    EXPECT_TRUE(driver.IsActive("CommonMoney/Button_Diamond"));
    money->Refresh();
    EXPECT_FALSE(driver.IsActive("CommonMoney/Button_Diamond"));
    // A hidden widget takes no click: call the handlers the way the widgets would.
    platform::GameObject& any = *money->GetRootObj();
    money->Button_GoldOnButtonClick(any);
    money->Button_DiamondOnButtonClick(any);
    money->Button_TPOnButtonClick(any);
    EXPECT_FALSE(Shown(eUI_VPRc));
    EXPECT_FALSE(Shown(eUI_Shop));
    // A click that leads to recharge hides this panel, so finding it active shows that the
    // handlers did not start to navigate.
    EXPECT_TRUE(Active("Panel_GameMain"));
    // Turning recharge on again does not bring the button back.
    LogicCommon::IsOpenRc(true);
    money->Refresh();
    EXPECT_FALSE(driver.IsActive("CommonMoney/Button_Diamond"));
}

TEST_F(MoneyBarTest, GoldAndDiamondLeadToRechargeAndHideTheTabBarTPOpensTheShop) {
    ShowCity();
    money->SetVisible(true);
    ASSERT_TRUE(Shown(eUI_GameMainHome));
    ASSERT_TRUE(driver.Click("CommonMoney/Button_Gold"));
    EXPECT_TRUE(Shown(eUI_VPRc));
    EXPECT_FALSE(Active("Panel_GameMain"));
    EXPECT_FALSE(Shown(eUI_GameMainHome));

    // Closed by hand so that the next check sees the effect of the diamond click and not the
    // window left by the gold click.
    WindowAt(eUI_VPRc)->SetVisible(false);
    ASSERT_TRUE(driver.Click("CommonMoney/Button_Diamond"));
    EXPECT_TRUE(Shown(eUI_VPRc));

    ASSERT_TRUE(driver.Click("CommonMoney/Button_TP"));
    EXPECT_TRUE(Shown(eUI_Shop));
}

TEST_F(MoneyBarTest, AMinorsDiamondOrTPClickShowsTheMinorsBoxOnlyWhileGoldStillOpensRecharge) {
    role->SetYoung(1);
    money->SetVisible(true);
    for (const char* button : {"CommonMoney/Button_Diamond", "CommonMoney/Button_TP"}) {
        ASSERT_TRUE(driver.Click(button));
        EXPECT_TRUE(Shown(eUI_MessageBox)) << button;
        EXPECT_FALSE(Shown(eUI_VPRc)) << button;
        EXPECT_FALSE(Shown(eUI_Shop)) << button;
        // Without this the box from the first button would still be open and satisfy the check for
        // the second.
        Window<MessageBoxLogic>()->ClearEnable();
    }
    ASSERT_TRUE(driver.Click("CommonMoney/Button_Gold"));
    EXPECT_TRUE(Shown(eUI_VPRc));
}

TEST_F(MoneyBarTest, WithoutAMainRoleShowingTheBarLeavesItsLabels) {
    Amounts(123, 456, 7, 8);
    money->SetVisible(true);
    // The labels were drawn while the role existed. Hiding and showing the bar again without one
    // has to keep 123 and 456, neither clearing nor zeroing them.
    GameMain::m_GameMainPlayer.reset();
    money->SetVisible(false);
    money->SetVisible(true);
    EXPECT_TRUE(Shown(eUI_CommonMoney));
    EXPECT_EQ(driver.LabelText("CommonMoney/Label_Gold"), "123");
    EXPECT_EQ(driver.LabelText("CommonMoney/Label_Diamond"), "456");
}

TEST_F(MoneyBarTest, TheBarCountsAsLeftOpenWhileTheShopOrRechargeIsShown) {
    EXPECT_FALSE(money->IsShowLeft());
    for (eAllUIs id : {eUI_Shop, eUI_VPRc}) {
        WindowAt(id)->SetVisible(true);
        EXPECT_TRUE(money->IsShowLeft()) << static_cast<int>(id);
        // Closed again so that each window is shown to be enough on its own.
        WindowAt(id)->SetVisible(false);
    }
    EXPECT_FALSE(money->IsShowRight());
}

TEST_F(MoneyBarTest, TheRefreshPassRedrawsTheOpenBar) {
    Amounts(5, 6, 7, 8);
    money->SetVisible(true);
    Amounts(50, 6, 7, 8);
    // Still the old amount: the attribute changed, but nothing has asked for a redraw yet.
    EXPECT_EQ(driver.LabelText("CommonMoney/Label_Gold"), "5");
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    driver.Frame();
    EXPECT_EQ(driver.LabelText("CommonMoney/Label_Gold"), "50");
}

}  // namespace
}  // namespace tolvane::test
