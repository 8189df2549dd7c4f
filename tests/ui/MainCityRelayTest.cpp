/*
 * Calls the end-of-animation steps of a HeroAnim component by hand and checks which windows and
 * flags change. The closing steps share "pending close" flags in the HeroData singleton: a test
 * sets the flag, calls the step and expects the window hidden and the flag cleared. Other steps
 * set end flags on the dialogue and question panels. The dice tests build on the last of these,
 * where a roll's end and the bet's outcome must both be known before faces are drawn.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainCityFixture.h"
#include "features/exploration/NpcAskLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "features/hero/HeroData.h"
#include "platform/Random.h"
#include "testsupport/ScriptedRandom.h"
#include "ui/HeroAnim.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class MainCityRelayTest : public MainCityFixture {
protected:
    void SetUp() override {
        MainCityFixture::SetUp();
        // The relay sits on a bare object outside the windows it acts on. relayObj holds that
        // object for as long as the plain pointer relay is used.
        relayObj = platform::GameObject::Create("anim");
        relay = &relayObj->AddComponent<HeroAnim>();
    }
    static HeroData& Data() { return HeroData::GetInstance(); }
    bool Shown(eAllUIs id) { return WindowAt(id)->IsShow(); }

    std::shared_ptr<platform::GameObject> relayObj;
    HeroAnim* relay = nullptr;
};

TEST_F(MainCityRelayTest, TheEndOfTheShopsOpeningAnimationLeavesTheShopOpen) {
    ShowCity();
    WindowAt(eUI_Shop)->SetVisible(true);
    // The same step is called with the flag down and with it up. With the flag down it must leave
    // the shop alone, so the flag is what tells an opening from a closing.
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
    WindowAt(eUI_WineHouseScene)->SetVisible(true);
    WindowAt(eUI_Shop)->SetVisible(true);
    // The list is taken with the shop open and later compared without it, order included. A step
    // that opened or closed some other window would fail here.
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

// With detail type 1 the close is put off, not dropped: the flag stays up and the hero window
// stays open, so a later call can still carry it out.
TEST_F(MainCityRelayTest, CloseHeroHeadWaitsWhileTheDetailViewIsInFront) {
    WindowAt(eUI_Hero)->SetVisible(true);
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
        // The money bar and both possible return screens are hidden first. Otherwise the checks
        // below could pass on what the previous round or the state switch left open.
        Hub().SetUIVisable(eUI_CommonMoney, false);
        WindowAt(eUI_MainProbe)->SetVisible(false);
        main->SetVisible(false);
        WindowAt(eUI_Hero)->SetVisible(true);
        WindowAt(eUI_HeroDetail)->SetVisible(true);
        // Type 0 lets the close go through, where type 1 in the test above holds it back.
        Data().m_eCurShowHeroDetalType = 0;
        Data().m_bIsCloseHeroHead = true;
        relay->CloseHeroHead();
        EXPECT_FALSE(Data().m_bIsCloseHeroHead);
        EXPECT_FALSE(Shown(eUI_Hero));
        EXPECT_FALSE(Shown(eUI_HeroDetail));
        EXPECT_TRUE(Shown(eUI_CommonMoney)) << static_cast<int>(c.state);
        // The city is judged by its panel, the exploration screen by its window's own shown state.
        if (c.back == eUI_GameMain) EXPECT_TRUE(Active("Panel_GameMain"));
        else EXPECT_TRUE(Shown(c.back));
    }
}

TEST_F(MainCityRelayTest, TheFlaggedStepsActOnAPendingCloseOnly) {
    struct Case {
        // Points straight at the flag inside the HeroData singleton, so writing through it is what
        // the step reads.
        bool* flag;
        std::function<void()> step;
        eAllUIs window;
    };
    // A data member cannot be named in a plain lambda capture, so the pointer is copied to a local
    // first.
    HeroAnim* anim = relay;
    const std::vector<Case> cases = {
        {&Data().m_bIsCloseEquipIntensify, [anim] { anim->CloseEquipIntensify(); }, eUI_ItemInfoTips},
        {&Data().m_bIsCloseHeroEquip, [anim] { anim->CloseHeroEquip(); }, eUI_HeroEquip},
    };
    for (const Case& c : cases) {
        WindowAt(c.window)->SetVisible(true);
        *c.flag = false;
        // This call must change nothing. The window it leaves open is the one the second call has
        // to close.
        c.step();
        EXPECT_TRUE(Shown(c.window));
        *c.flag = true;
        c.step();
        EXPECT_FALSE(Shown(c.window));
        EXPECT_FALSE(*c.flag);
    }
}

TEST_F(MainCityRelayTest, CloseSleepCallBackLogsBeforeItHidesTheRestWindow) {
    WindowAt(eUI_Sleep)->SetVisible(true);
    // Drops what opening the window may have logged, as the check below compares the whole log.
    log.Clear();
    relay->CloseSleepCallBack();
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"CloseSleepCallBack"}));
    EXPECT_FALSE(Shown(eUI_Sleep));
}

TEST_F(MainCityRelayTest, EnteringTheGameOpensTheCityWithItsTabBarAndTheHeroTabOpensTheHeroList) {
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    // One frame is run after the state switch, before the windows are looked at.
    driver.Frame();
    EXPECT_TRUE(Shown(eUI_GameMain));
    EXPECT_TRUE(driver.IsActive("GameMain/Panel_GameMain"));
    EXPECT_TRUE(Shown(eUI_GameMainHome));
    EXPECT_TRUE(Shown(eUI_CommonMoney));
    ASSERT_TRUE(driver.Click("GameMainHome/MainButton_Hero"));
    EXPECT_TRUE(Shown(eUI_Hero));
    EXPECT_FALSE(driver.IsActive("GameMain/Panel_GameMain"));
    // The tabs exclude each other: choosing the hero tab also takes the mark off the city tab.
    EXPECT_TRUE(driver.ToggleValue("GameMainHome/MainButton_Hero"));
    EXPECT_FALSE(driver.ToggleValue("GameMainHome/MainButton_MainCity"));
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(MainCityRelayTest, TheDialogueAndQuestionEndsReachTheirPanels) {
    NpcChatDialogLogic& chat = *Window<NpcChatDialogLogic>();
    NpcAskLogic& ask = *Window<NpcAskLogic>();
    HeroAnim& anim = *relay;
    const struct {
        std::function<void()> step;
        const bool* flag;
    } kCases[] = {
        {[&anim] { anim.OnWriterEnd(); }, &chat.m_bTalkEnd},
        {[&anim] { anim.OnNpcAsk_End(); }, &ask.m_bTalkEnd},
        {[&anim] { anim.OnDuBoAnim_End(); }, &ask.m_bIsFinishAnim},
    };
    for (const auto& c : kCases) {
        // This also keeps the two question flags apart. If OnNpcAsk_End set m_bIsFinishAnim as
        // well, the third case would already fail here.
        EXPECT_FALSE(*c.flag);
        c.step();
        EXPECT_TRUE(*c.flag);
    }
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// The dice of the big-or-small bet: the outcome and the end of the roll
// (the relay's "OnDuBoAnim_End") come in either order, the faces follow
// once both are there.
class DiceTest : public MainCityRelayTest {
protected:
    static NpcAskLogic& Ask() { return *Window<NpcAskLogic>(); }
    using Faces = std::array<int32_t, NpcAskLogic::kDuBoShaiZiCount>;
};

TEST_F(DiceTest, TheFacesWaitForBothTheOutcomeAndTheRollsEnd) {
    auto script = std::make_shared<ScriptedRandom>();
    platform::SetRandomSource(script);
    // The arguments are won and big, in that order. The outcome is stored at once, but the faces
    // keep their starting sixes until the roll ends.
    Ask().SetFinishDuBo(true, true);
    EXPECT_TRUE(NpcAskNet::GetInstance().IsFinishDuBo());
    EXPECT_EQ(Ask().m_arrDuBoFace, (Faces{6, 6, 6})) << "the roll still runs";

    // Won on big: a total of 12 from [10, 19), then 4 of [1, 6] and 3 of [2, 6].
    script->ints = {12, 4, 3};
    relay->OnDuBoAnim_End();
    // The third die is not drawn but takes the rest: 12 - 4 - 3 = 5. The second draw starts at 2
    // because 8 is left after the 4, and a 1 would leave 7 for the last die.
    EXPECT_EQ(Ask().m_arrDuBoFace, (Faces{4, 3, 5}));
    EXPECT_TRUE(script->ints.empty());

    // The outcome stays known: a later roll redraws from the stored flags,
    // which ClearDuBo left on lost-on-small, a big total too.
    Ask().ClearDuBo();
    // With a total of 18 the first two dice must be six each, so the total is the single number
    // taken from the script.
    script->ints = {18};
    relay->OnDuBoAnim_End();
    EXPECT_EQ(Ask().m_arrDuBoFace, (Faces{6, 6, 6})) << "18 is three sixes without more draws";

    // Roll first, outcome second: lost on big gives a small total.
    Ask().ClearDuBo();
    // ClearDuBo keeps the outcome known, as the redraw above shows. It is taken back by hand here
    // so that the roll's end really comes first.
    NpcAskNet::GetInstance().IsFinishDuBo(false);
    relay->OnDuBoAnim_End();
    // 3 is the lowest total, which leaves a 1 for each die.
    script->ints = {3, 1, 1};
    Ask().SetFinishDuBo(false, true);
    EXPECT_EQ(Ask().m_arrDuBoFace, (Faces{1, 1, 1}));
}

// The total is big when won and big are equal: winning on big or losing on small gives 10 to 18,
// the other two pairs give 3 to 9.
TEST_F(DiceTest, EveryOutcomeShowsFacesOfOneToSixAddingUpToItsSide) {
    struct Case {
        bool bSucc, bBig;
        int32_t nLow, nHigh;
    };
    for (const Case& c :
         {Case{true, true, 10, 18}, Case{false, false, 10, 18}, Case{true, false, 3, 9}, Case{false, true, 3, 9}}) {
        SCOPED_TRACE(testing::Message() << "won " << c.bSucc << " big " << c.bBig);
        // Set directly, so the faces can be drawn again and again without going through the relay.
        Ask().m_bIsFinishAnim = true;
        // No draws are scripted in this test, so many rolls are made per case and just the bounds
        // are checked.
        for (int nRoll = 0; nRoll < 300; ++nRoll) {
            Ask().PlayFinishDuBoAnim(c.bSucc, c.bBig);
            int32_t nSum = 0;
            for (const int32_t nFace : Ask().m_arrDuBoFace) {
                EXPECT_GE(nFace, 1);
                EXPECT_LE(nFace, 6);
                nSum += nFace;
            }
            EXPECT_GE(nSum, c.nLow);
            EXPECT_LE(nSum, c.nHigh);
        }
    }
    // Before the roll has ended nothing is drawn.
    Ask().m_arrDuBoFace = {6, 6, 6};
    Ask().m_bIsFinishAnim = false;
    Ask().PlayFinishDuBoAnim(true, false);
    EXPECT_EQ(Ask().m_arrDuBoFace, (Faces{6, 6, 6}));
}

}  // namespace
}  // namespace tolvane::test
