/*
 * Plays the wine house's draws from the button to the last revealed unit. Draw requests are
 * checked as they are sent, and answers come as JSON frames from a loopback server, which the
 * client receives and routes to the window. A successful answer stores the drawn ids and starts
 * the reveal, which a test then moves on with timed frames or by calling the animation's callbacks
 * by hand. Units have to be in the roster before an answer names them, because the answer holds
 * ids alone and quality and level are read from the roster.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "character/LogicCommonNet.h"
#include "core/GameState.h"
#include "features/activities/WineHouseSceneLogic.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "frame/GameModules.h"
#include "messages/HeroRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "player/CCharItem.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CGuideTables.h"
#include "tables/CHeroTable.h"
#include "tables/CShopTable.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/game/LoopbackRoad.h"
#include "testsupport/game/ServerHero.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The wine house with the draw item 1003 and its answers arriving from the
// loopback game server.
class WineHouseTest : public ActivityWindowTest {
protected:
    void SetUp() override {
        ActivityWindowTest::SetUp();
        InstallGameModules();
        // The wrapper stops SetUp when an ASSERT inside ConnectGameChannel fails. Without it the
        // failure would end just that helper, and the setup would go on without a connection.
        ASSERT_NO_FATAL_FAILURE(ConnectGameChannel(server));
        LoadNamedItems({{1003, "token"}});
        CommonXML::Instance().m_nHeroTenNeedItemID = 1003;
        WorldQueries::LoadStrings({{12, "missing "},
                                   {929, "no free draw"},
                                   {1347, "roster full"},
                                   {306, "no material"},
                                   {696, "from level {0}"}});
    }
    void TearDown() override {
        // The client's end is closed before the base fixture is taken down, and the server, a
        // member of this class, is destroyed after both.
        NetworkUtility::Close(0);
        ActivityWindowTest::TearDown();
    }
    WineHouseSceneLogic& House() { return Get<WineHouseSceneLogic>(); }
    void Give(int32_t nCount) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(1003);
        item->SetItemCount(nCount);
        item->SetQuality(1);
        // A fixed stack id, so that a test can find the stack again and change its count.
        item->nOnlyInt(900);
        ASSERT_EQ(role->GetBag()->PushItem(item), ePR_Done);
    }
    // Units 1 .. n of quality 1, and the given ones of their quality.
    void Units(int32_t n) {
        // These ids run from 1 up; the drawn units use ids from 501, so the two do not collide.
        for (int32_t i = 1; i <= n; ++i) Unit(i, 1);
    }
    void Unit(int64_t lOnlyID, int32_t nQuality) {
        auto record = test::HeroRecord(lOnlyID);
        record.nQuality = static_cast<uint16_t>(nQuality);
        test::AddServerHero(record);
    }
    // The kinds of all draw requests so far, oldest first. An empty list shows that a draw was
    // refused before anything was sent.
    std::vector<int32_t> Draws() {
        std::vector<int32_t> kinds;
        for (const auto& msg : Sent<Msg_C_S_ReqTenConHero>()) kinds.push_back(msg->nType);
        return kinds;
    }
    // One answer from the server, received and routed.
    void Answer(int16_t code, const std::string& json) {
        // RecvMessage takes the frame off the connection and Update hands it on to its handler.
        // The updates run within the same poll, so what the answer changes can be checked once
        // this returns. A failed ASSERT ends this helper but not the test.
        server.Send(MakeTextFrame(code, json));
        ASSERT_TRUE(PollUntil([] {
            const bool bGot = NetworkUtility::RecvMessage(0);
            for (int i = 0; i < 8; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
            return bGot;
        }));
    }
    // One frame of the client's this long.
    void Wait(float fSeconds) { driver.Frame(fSeconds); }
    bool Icon(int32_t n) { return driver.IsActive("WineHouseScene/Icon_Item" + std::to_string(n)); }
    bool Glow(int32_t n) { return driver.IsActive("WineHouseScene/Sprite_TenEffect" + std::to_string(n)); }

    LoopbackGameServer server;
};

TEST_F(WineHouseTest, TheFirstDrawOfTheDayIsFreeAndThenTheSingleDrawTakesItsPlace) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    EXPECT_TRUE(driver.IsActive("WineHouseScene/Button_Free"));
    EXPECT_TRUE(driver.IsActive("WineHouseScene/Button_Free/tishi"));
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Button_One"));
    // One draw is counted for today, which uses up the free one. The counter alone changes nothing
    // on screen; Refresh swaps the buttons.
    Daily(eResetTaskID_TenConHero, 1);
    House().Refresh();
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Button_Free"));
    EXPECT_TRUE(driver.IsActive("WineHouseScene/Button_One"));
    EXPECT_EQ(driver.LabelText("WineHouseScene/Label_TenNeed"), "x10");
}

TEST_F(WineHouseTest, DrawsCheckTheItemsTheFreeCountAndTheRosterPlaces) {
    // One short of the ten that a ten-draw costs, hence "missing token*1" and no marker on its
    // button.
    Give(9);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    EXPECT_EQ(driver.LabelText("WineHouseScene/Label_NeedItem"), "9");
    House().ReqTenConHero(WineHouseSceneLogic::kTen);
    EXPECT_EQ(Tips(), std::vector<std::string>{"missing token*1"});
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Button_Ten/tishi"));

    // With ten items the cost is covered, so the next refusal comes from the roster. 141 units
    // leave room for one more but not for ten, which is why the free draw still goes out.
    role->GetBag()->GetItemByOnlyeID(900)->SetItemCount(10);
    Units(141);
    House().ReqTenConHero(WineHouseSceneLogic::kTen);
    EXPECT_EQ(Tips().back(), "roster full");
    EXPECT_TRUE(Draws().empty());
    ASSERT_TRUE(driver.Click("WineHouseScene/Button_Free"));
    EXPECT_EQ(Draws(), std::vector<int32_t>{0}) << "a single place is enough";

    // A counter of -1 leaves no free draw either. The request is made directly, without the
    // button, and the list of sent draws stays at the one from before.
    Daily(eResetTaskID_TenConHero, -1);
    House().ReqTenConHero(WineHouseSceneLogic::kFree);
    EXPECT_EQ(Tips().back(), "no free draw");
    EXPECT_EQ(Draws(), std::vector<int32_t>{0});
}

TEST_F(WineHouseTest, ATenDrawRevealsEachUnitAfterItsStepAndARareOneHoldsItsGlow) {
    Unit(501, 1);
    Unit(502, 5);
    Unit(503, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    // Locked by hand, as if a request were waiting, to show that the answer releases it.
    LogicCommonNet::IsLock(true);
    // 1RT is the result with 0 for success, 2OT the kind of reveal, 1 for a single and 2 for ten,
    // and 3HO the drawn ids. Unit 502 has quality 5 and is the rare one.
    Answer(1558, R"({"1RT":"0","2OT":"2","3HO":["501","502","503"]})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    ASSERT_TRUE(House().IsPlayingEff());
    EXPECT_TRUE(driver.IsActive("WineHouseScene/TenEffect"));
    EXPECT_FALSE(driver.IsActive("WineHouseScene/OneEffect"));
    // The frames stop just short of a step and then just past it: 0.28 and 0.32 for the 0.3 step,
    // 0.70 and 0.76 for 0.74. What a frame has beyond its step is not carried into the next one.
    // The steps add up to 1.74 seconds, yet after 1.78 seconds of frames the third icon is still
    // hidden, as its own step has had only 0.28.
    Wait(0.28f);
    EXPECT_FALSE(Icon(1));
    Wait(0.04f);
    EXPECT_TRUE(Icon(1)) << "0.3 s for an ordinary unit";
    EXPECT_TRUE(Glow(2)) << "the rare one's glow comes first";
    EXPECT_FALSE(Icon(2));
    Wait(0.70f);
    EXPECT_FALSE(Icon(2));
    Wait(0.06f);
    EXPECT_TRUE(Icon(2)) << "0.74 s for the rare one";
    Wait(0.38f);
    EXPECT_FALSE(House().IsPlayingEff() && Icon(3));
    Wait(0.04f);
    Wait(0.28f);
    EXPECT_FALSE(Icon(3)) << "0.4 s hold, then 0.3 s";
    Wait(0.04f);
    EXPECT_TRUE(Icon(3));
    EXPECT_FALSE(House().IsPlayingEff());
    ASSERT_TRUE(driver.Click("WineHouseScene/Button_CloseEff"));
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Panel_HeroShowEff"));
}

TEST_F(WineHouseTest, ASingleDrawShowsItsIconAfterSevenTenthsAndZerosShowNothing) {
    Unit(501, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    // The zeros are empty places and are dropped before the list is stored, which leaves 501
    // alone.
    Answer(1558, R"({"1RT":"0","2OT":"1","3HO":["0","501","0"]})");
    EXPECT_EQ(House().m_lstAckHeroID, std::vector<int64_t>{501});
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Icon_OneHero"));
    // The click reaches the button, but closing waits until the reveal is over.
    ASSERT_TRUE(driver.Click("WineHouseScene/Button_CloseEff"));
    EXPECT_TRUE(driver.IsActive("WineHouseScene/Panel_HeroShowEff")) << "ignored while the reveal runs";
    Wait(0.68f);
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Icon_OneHero"));
    Wait(0.04f);
    EXPECT_TRUE(driver.IsActive("WineHouseScene/Icon_OneHero"));
    EXPECT_FALSE(House().IsPlayingEff());

    // A successful answer without units still starts the reveal. It must end by itself, or the
    // panel could not be closed.
    Answer(1558, R"({"1RT":"0","2OT":"2","3HO":[]})");
    ASSERT_TRUE(House().IsPlayingEff());
    Wait(0.41f);
    EXPECT_FALSE(House().IsPlayingEff()) << "an empty list ends at the first step";
    for (int32_t i = 1; i <= 10; ++i) EXPECT_FALSE(Icon(i));
}

TEST_F(WineHouseTest, RevealedIconsShowTheDrawnUnitsAndOpenTheirDetail) {
    // The table row gives the drawn unit's id 55 something to refer to; the unit gets that id
    // below.
    Registered<CHeroTable>(TableText(CHeroTable::eHer_ResID + 1).Row({{CHeroTable::eHer_ID, "55"}}));
    Unit(501, 1);
    Unit(502, 1);
    const auto drawn = GameHeroMgr::GetInstance().FindHero(502, false);
    drawn->ID(55);
    drawn->SetLevel(17);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    Answer(1558, R"({"1RT":"0","2OT":"2","3HO":["501","502"]})");
    // Two frames, one for each icon: a single one of 0.62 would pass only the first step, because
    // its surplus is lost.
    Wait(0.31f);
    Wait(0.31f);
    ASSERT_TRUE(Icon(2));
    EXPECT_EQ(driver.LabelText("WineHouseScene/Icon_Item2/Label_HeroLevel"), "17");
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Icon_Item2/Sprite_Effect")) << "no glow below quality 5";
    ASSERT_TRUE(driver.Click("WineHouseScene/Icon_Item2"));
    const auto detail = WindowAt(eAllUIs::eUI_HeroDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->IsShow()) << "the drawn unit's detail";
}

TEST_F(WineHouseTest, TheTenIconsGrowIntoPlaceOneAfterAnotherAndASkipShowsTheRest) {
    Registered<CHeroTable>(TableText(CHeroTable::eHer_ResID + 1).Row({{CHeroTable::eHer_ID, "55"}}));
    for (int64_t id = 501; id <= 510; ++id) Unit(id, 1);
    GameHeroMgr::GetInstance().FindHero(501, false)->ID(55);
    GameHeroMgr::GetInstance().FindHero(501, false)->SetLevel(9);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    Answer(1558, R"({"1RT":"0","2OT":"2","3HO":["501","502","503","504","505","506","507","508","509","510"]})");
    // From here the callbacks are called by hand and no frame passes, so the timed reveal cannot
    // show an icon in between. ShowHeroEffAnim brings the first icon, and each
    // HeroIconTweenCallBack the one after it.
    House().ShowHeroEffAnim(driver.Find("WineHouseScene/TenEffect").get(), true);
    const auto icon = [this](int32_t n) { return driver.Find("WineHouseScene/Icon_Item" + std::to_string(n)); };
    ASSERT_TRUE(Icon(1));
    EXPECT_FALSE(Icon(2));
    EXPECT_FLOAT_EQ(icon(1)->transform().localScale.x, 1.5f) << "it grows from half again its size";
    House().HeroIconTweenCallBack();
    EXPECT_TRUE(Icon(2));
    EXPECT_FALSE(Icon(3));
    // The skip also has to set the scale: an icon that never ran its animation must end at 1.0 and
    // not at the 1.5 it would start from.
    House().FinishAnim();
    for (int32_t n = 2; n <= 10; ++n) {
        EXPECT_TRUE(Icon(n)) << n;
        EXPECT_FLOAT_EQ(icon(n)->transform().localScale.x, 1.0f) << n;
    }
    House().HeroIconTweenCallBack();  // the chain has ended
    EXPECT_TRUE(Icon(10));

    Answer(1558, R"({"1RT":"0","2OT":"1","3HO":["501"]})");
    House().PlayOneEffectCallBack();
    EXPECT_TRUE(driver.IsActive("WineHouseScene/Icon_OneHero"));
    EXPECT_EQ(driver.LabelText("WineHouseScene/Icon_OneHero/Label_HeroLevel"), "9");
}

TEST_F(WineHouseTest, TheAddItemButtonOpensTheShopOnTheDrawItemWhenTheShopSellsIt) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    ASSERT_TRUE(driver.Click("WineHouseScene/Button_AddItem"));
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_Shop)->IsShow()) << "the shop sells no draw item";
    // Registered while the window is open, so the second click has to look for the draw item in
    // the shop's table anew.
    Registered<CShopTable>(TableText(16).Row({{CShopTable::eSho_ID, "7"}, {CShopTable::eSho_SubjectMatterID, "1003"}}));
    ASSERT_TRUE(driver.Click("WineHouseScene/Button_AddItem"));
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_Shop)->IsShow());
}

TEST_F(WineHouseTest, RefusedDrawsTipAndTheOfferAnswersChangeNothing) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    // Four refusals lead to three tips, so one of these codes is silent, but the lock is released
    // for all four. The unit id sent along must not start a reveal or be stored.
    for (const char* result : {"3", "4", "13", "9"}) {
        LogicCommonNet::IsLock(true);
        Answer(1558, std::string(R"({"1RT":")") + result + R"(","2OT":"2","3HO":["5"]})");
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    EXPECT_EQ(Tips(), (std::vector<std::string>{"no free draw", "no material", "from level 15"}));
    EXPECT_FALSE(House().IsPlayingEff());
    Answer(1221, R"({"1RT":"0","2IX":"1","3OD":"77"})");
    EXPECT_FALSE(driver.IsActive("WineHouseScene/Panel_HeroShowEff"));
    EXPECT_TRUE(House().m_lstAckHeroID.empty());
}

TEST_F(WineHouseTest, AGuideThroughTheFirstDrawShowsItsStepOverASingleReveal) {
    using G = CGuideTable;
    Registered<G>(
        TableText(G::eGui_QuestState + 1)
            .Row({{G::eGui_ID, "71"}, {G::eGui_Type, "Level"}, {G::eGui_GuideType, "GameMain"}, {G::eGui_Steps, "5"}}));
    using S = CGuideStepCfgTable;
    Registered<S>(TableText(S::eGui_DragRadius + 1)
                      .Row({{S::eGui_Index, "5"},
                            {S::eGui_UIName, "WineHouseScene"},
                            {S::eGui_CtrlName, "Button_CloseEff"},
                            {S::eGui_SelIndex, "-1"},
                            {S::eGui_SelListIndex, "-1"},
                            {S::eGui_Size, "100|60|0"},
                            {S::eGui_Tips, "Close it"}}));
    // The guide waits at its step with the overlay hidden, as after a tap.
    GuideData& guide = GuideData::GetInstance();
    // The guide's state is set directly. Index 0 is the first entry of its step list "5", the step
    // that points at the close button of the reveal.
    guide.m_pCurGuildPair = CGuideTable::Instance()->GetGuidePair(71);
    guide.m_nCurStepIndex = 0;
    Unit(501, 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_WineHouseScene));
    ASSERT_FALSE(driver.IsActive("Guide"));
    Answer(1558, R"({"1RT":"0","2OT":"2","3HO":["501"]})");
    EXPECT_FALSE(driver.IsActive("Guide")) << "a ten-draw shows it only at its end";
    // This shows the first icon, the loop's eight calls bring icons 2 to 9, and the call after it
    // brings the tenth. The chain counts the ten places and not the units, so it runs to the end
    // although the answer named a single one.
    House().ShowHeroEffAnim(driver.Find("WineHouseScene/TenEffect").get(), true);
    for (int32_t n = 2; n <= 9; ++n) House().HeroIconTweenCallBack();
    EXPECT_FALSE(driver.IsActive("Guide"));
    House().HeroIconTweenCallBack();  // the tenth icon
    EXPECT_TRUE(driver.IsActive("Guide"));

    // Hidden again so that the single draw has to show the guide itself, which it does at the
    // start of the reveal and without waiting for the icon.
    Window<GuideLogic>()->SetVisible(false);
    Answer(1558, R"({"1RT":"0","2OT":"1","3HO":["501"]})");
    EXPECT_TRUE(driver.IsActive("Guide"));
    EXPECT_EQ(driver.LabelText("Guide/Label_GuildDesc"), "Close it");
}

}  // namespace
}  // namespace tolvane::test
