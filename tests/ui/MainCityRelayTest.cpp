#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainCityFixture.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/hero/HeroData.h"
#include "ui/HeroAnim.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class MainCityRelayTest : public MainCityFixture {
protected:
    void SetUp() override {
        MainCityFixture::SetUp();
        relayObj = platform::GameObject::Create("anim");
        relay = &relayObj->AddComponent<HeroAnim>();
    }
    static HeroData& Data() { return HeroData::Instance(); }
    bool Shown(eAllUIs id) { return Window(id)->IsShow(); }

    std::shared_ptr<platform::GameObject> relayObj;
    HeroAnim* relay = nullptr;
};

TEST_F(MainCityRelayTest, TheEndOfTheShopsOpeningAnimationLeavesTheShopOpen) {
    ShowCity();
    Window(eUI_Shop)->SetVisible(true);
    Data().m_bIsCloseShop = false;
    relay->CloseShop();
    EXPECT_TRUE(Shown(eUI_Shop));

    // The end of the closing clip switches back to the main-city screen.
    main->SetVisible(false);
    Data().m_bIsCloseShop = true;
    relay->CloseShop();
    EXPECT_FALSE(Data().m_bIsCloseShop);
    EXPECT_FALSE(Shown(eUI_Shop));
    EXPECT_TRUE(Active("Panel_GameMain"));
}

TEST_F(MainCityRelayTest, ClosingTheShopOverTheWineHouseSceneHidesOnlyTheShop) {
    ShowCity();
    main->SetVisible(false);
    Window(eUI_WineHouseScene)->SetVisible(true);
    Window(eUI_Shop)->SetVisible(true);
    const auto before = OpenIds();
    Data().m_bIsCloseShop = true;
    relay->CloseShop();
    EXPECT_FALSE(Shown(eUI_Shop));
    EXPECT_TRUE(Shown(eUI_WineHouseScene));
    EXPECT_FALSE(Active("Panel_GameMain"));
    std::vector<eAllUIs> expected;
    for (eAllUIs id : before)
        if (id != eUI_Shop) expected.push_back(id);
    EXPECT_EQ(OpenIds(), expected);
}

TEST_F(MainCityRelayTest, CloseHeroHeadWaitsWhileTheDetailViewIsInFront) {
    Window(eUI_Hero)->SetVisible(true);
    Data().m_bIsCloseHeroHead = true;
    Data().m_eCurShowHeroDetalType = 1;
    relay->CloseHeroHead();
    EXPECT_TRUE(Data().m_bIsCloseHeroHead);
    EXPECT_TRUE(Shown(eUI_Hero));
}

TEST_F(MainCityRelayTest, CloseHeroHeadReturnsToTheExplorationScreenInProbeElseToTheCity) {
    struct Case {
        eGameState state;
        eAllUIs back;
    };
    for (const Case& c : {Case{eGameState::eProbe, eUI_MainProbe}, Case{eGameState::eGame, eUI_GameMain}}) {
        GameMain::GetInstance().SwitchGameState(c.state);
        Hub().SetUIVisable(eUI_CommonMoney, false);
        Window(eUI_MainProbe)->SetVisible(false);
        main->SetVisible(false);
        Window(eUI_Hero)->SetVisible(true);
        Window(eUI_HeroDetail)->SetVisible(true);
        Data().m_eCurShowHeroDetalType = 0;
        Data().m_bIsCloseHeroHead = true;
        relay->CloseHeroHead();
        EXPECT_FALSE(Data().m_bIsCloseHeroHead);
        EXPECT_FALSE(Shown(eUI_Hero));
        EXPECT_FALSE(Shown(eUI_HeroDetail));
        EXPECT_TRUE(Shown(eUI_CommonMoney)) << static_cast<int>(c.state);
        if (c.back == eUI_GameMain) EXPECT_TRUE(Active("Panel_GameMain"));
        else EXPECT_TRUE(Shown(c.back));
    }
}

TEST_F(MainCityRelayTest, TheFlaggedStepsActOnAPendingCloseOnly) {
    struct Case {
        bool* flag;
        std::function<void()> step;
        eAllUIs window;
    };
    HeroAnim* anim = relay;
    const std::vector<Case> cases = {
        {&Data().m_bIsCloseEquipIntensify, [anim] { anim->CloseEquipIntensify(); }, eUI_ItemInfoTips},
        {&Data().m_bIsCloseHeroEquip, [anim] { anim->CloseHeroEquip(); }, eUI_HeroEquip},
    };
    for (const Case& c : cases) {
        Window(c.window)->SetVisible(true);
        *c.flag = false;
        c.step();
        EXPECT_TRUE(Shown(c.window));
        *c.flag = true;
        c.step();
        EXPECT_FALSE(Shown(c.window));
        EXPECT_FALSE(*c.flag);
    }
}

TEST_F(MainCityRelayTest, CloseSleepCallBackLogsBeforeItHidesTheRestWindow) {
    Window(eUI_Sleep)->SetVisible(true);
    log.Clear();
    relay->CloseSleepCallBack();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"CloseSleepCallBack"}));
    EXPECT_FALSE(Shown(eUI_Sleep));
}

TEST_F(MainCityRelayTest, EnteringTheGameOpensTheCityWithItsTabBarAndTheHeroTabOpensTheHeroList) {
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    driver.Frame();
    EXPECT_TRUE(Shown(eUI_GameMain));
    EXPECT_TRUE(driver.IsActive("GameMain/Panel_GameMain"));
    EXPECT_TRUE(Shown(eUI_GameMainHome));
    EXPECT_TRUE(Shown(eUI_CommonMoney));
    ASSERT_TRUE(driver.Click("GameMainHome/MainButton_Hero"));
    EXPECT_TRUE(Shown(eUI_Hero));
    EXPECT_FALSE(driver.IsActive("GameMain/Panel_GameMain"));
    EXPECT_TRUE(driver.ToggleValue("GameMainHome/MainButton_Hero"));
    EXPECT_FALSE(driver.ToggleValue("GameMainHome/MainButton_MainCity"));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(MainCityRelayTest, TheDialogueAndQuestionEndsReachTheirPanelsOnlyWhenTheyExist) {
    relay->OnWriterEnd();
    relay->OnNpcAsk_End();
    relay->OnDuBoAnim_End();
    EXPECT_FALSE(NpcChatDialogLogic::HasInstance()) << "no panel is created by an end event";
    EXPECT_FALSE(NpcAskLogic::HasInstance());

    NpcChatDialogLogic& chat = NpcChatDialogLogic::Instance();
    NpcAskLogic& ask = NpcAskLogic::Instance();
    HeroAnim& anim = *relay;
    const struct {
        std::function<void()> step;
        const bool* flag;
    } kCases[] = {
        {[&anim] { anim.OnWriterEnd(); }, &chat.m_bTalkEnd},
        {[&anim] { anim.OnNpcAsk_End(); }, &ask.m_bTalkEnd},
        {[&anim] { anim.OnDuBoAnim_End(); }, &ask.m_bDuBoAnimEnd},
    };
    for (const auto& c : kCases) {
        EXPECT_FALSE(*c.flag);
        c.step();
        EXPECT_TRUE(*c.flag);
    }
}

}  // namespace
}  // namespace tolvane::test
