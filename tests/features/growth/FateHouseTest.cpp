// The fate draw house, its timed reveal, the fate dungeon's entrance and the
// fate help panel as the player meets them, with the draws and the travel
// going to the loopback server.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../activities/ServerRoadFixture.h"
#include "character/BagRecords.h"
#include "character/HeroRecords.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/growth/FateCopyLogic.h"
#include "features/growth/FateHouseLogic.h"
#include "features/growth/HelpExLogic.h"
#include "features/growth/IconFateItemCtrl.h"
#include "features/shops/VPRcLogic.h"
#include "platform/UITweenPosition.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "testsupport/TableText.h"
#include "ui/UIEffectCtrl.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// Plays the fate draw from the click to the end of its timed reveal, then the dungeon entrance and
// the help panel that share its currency and item settings. A draw leaves as message 352 and its
// answer, 1575, names fates by only id, so those fates must be in the role's bag before the answer
// is fed in. The reveal advances only with the driver's frames, which lets the tests measure it in
// simulated seconds. The two later fixtures derive from the first and so start from the same
// items, settings and strings.
constexpr int32_t kFateCoin = 7001;   // stands for the fate currency
constexpr int32_t kPlainFate = 7003;  // quality 3
constexpr int32_t kGrandFate = 7005;  // quality 5
constexpr int32_t kTicket = 7010;     // the dungeon's entry item
// The length of one simulated frame. Measured times are whole multiples of it, which is why the
// tolerances below are given in steps.
constexpr float kStep = 0.05f;

// Holds the helpers for one draw: money and fates to start with, the answer to feed in, and ways
// to wait for and count what the reveal shows.
class FateHouseTest : public test::ServerRoadTest {
protected:
    void SetUp() override {
        ServerRoadTest::SetUp();
        ASSERT_NE(role->GetBaseInfo(), nullptr);
        role->GetBaseInfo()->m_bFirstGame = false;
        using enum CItemTable::eItemCSV_Enum;
        test::TableText items(49);
        for (const auto& [nID, quality] :
             {std::pair{kFateCoin, "2*100"}, {kPlainFate, "3*100"}, {kGrandFate, "5*100"}, {kTicket, "1*100"}})
            items.Row({{eIte_ID, std::to_string(nID)},
                       {eIte_Name, "item" + std::to_string(nID)},
                       {eIte_Type, "Prop"},
                       {eIte_Desc, "desc" + std::to_string(nID)},
                       {eIte_IconFile, "icon" + std::to_string(nID)},
                       {eIte_Quality, quality}});
        Registered<CItemTable>(items);
        const std::string colours = R"(<root><configure id="15" color="0,0,255,255"/>)"
                                    R"(<configure id="16" color="255,0,0,255"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        CommonXML& xml = CommonXML::Instance();
        // Some tests set an item id here to 0 or to an unknown item. SetUp writes these settings
        // again before each test, so such a change does not carry over.
        xml.m_nFateTenNeedItemID = kFateCoin;
        xml.m_nFateOneNeedCount = 1;
        xml.m_nFateTenNeedCount = 10;
        xml.m_nFateFreeCount = 1;
        xml.m_nFateCopyNeedItemID = kTicket;
        WorldQueries::LoadStrings({{12, "#12"},
                                   {272, "#272 {0}"},
                                   {284, "#284 {0}"},
                                   {306, "#306"},
                                   {693, "#693"},
                                   {929, "#929"},
                                   {930, "#930 {0}"},
                                   {988, "#988 {0}"},
                                   {1193, "#1193"},
                                   {1423, "#1423"},
                                   {1428, "#1428"}});
        // The fate feature has to be open, because the dungeon entrance does not stay on screen
        // without it.
        role->SetIsOpenFate(true);
    }

    static FateHouseLogic& House() { return *Window<FateHouseLogic>(); }
    void OpenHouse() {
        House().SetVisible(true);
        ASSERT_TRUE(House().IsShow());
    }
    void SetFateMoney(int32_t n) { role->SetCharAttr(eCharAttr_FateMoney, n); }
    // The only id is what a draw answer refers to; the fate id decides the name, icon and quality
    // the reveal shows. The assertion fails if the bag refuses the fate, for instance when it is
    // full.
    void AddFate(int64_t lOnlyID, int32_t nFateID) {
        auto fate = std::make_shared<CFate>();
        fate->SetOnlyID(lOnlyID);
        fate->SetFateID(nFateID);
        ASSERT_EQ(role->GetFateBag()->AddFate(fate), 0);
    }
    // The layout's play times: a start effect and the first flying tween.
    void SetStartTimes(float fEffect, float fTween, float fDelay) {
        driver.Find("FateHouse/Sprite_StartEff")->GetComponent<UIEffectCtrl>()->fLifeTime = fEffect;
        auto* tween = driver.Find("FateHouse/Sprite_TenMoveEffect1")->GetComponent<platform::TweenPosition>();
        tween->duration = fTween;
        tween->delay = fDelay;
    }
    // Frames of kStep until the condition holds; the seconds it took, or
    // -1 past the limit.
    float SecondsUntil(const std::function<bool()>& done, float fLimit = 10.0f) {
        for (float t = 0.0f; t <= fLimit; t += kStep) {
            if (done()) return t;
            driver.Frame(kStep);
        }
        return -1.0f;
    }
    bool Shown(const std::string& widget) { return driver.IsActive("FateHouse/" + widget); }
    // A widget without an effect component counts as not playing.
    bool Playing(const std::string& widget) {
        const auto* effect = driver.Find("FateHouse/" + widget)->GetComponent<UIEffectCtrl>();
        return effect && effect->IsEnabled();
    }
    // Counts the tips that carry both the announcement string and the item's name. A count, unlike
    // a mere search, also reveals a fate announced twice. It covers everything since the tips were
    // last cleared.
    static int32_t Announced(int32_t nFateID) {
        const auto tips = Tips();
        return static_cast<int32_t>(std::count_if(tips.begin(), tips.end(), [nFateID](const std::string& tip) {
            return tip.starts_with("#272") && tip.find("item" + std::to_string(nFateID)) != std::string::npos;
        }));
    }
    // The ids are passed as a ready JSON array and go in unquoted. The draw type 2OT is always
    // "2", so a reveal that differs between tests differs because of its id list.
    void AnswerDraw(int32_t nResult, const std::string& ids) {
        AnswerText(1575, R"({"1RT":")" + std::to_string(nResult) + R"(","2OT":"2","3FE":)" + ids + "}");
    }
    std::vector<std::string> DrawBodies() const {
        std::vector<std::string> bodies;
        for (const auto& frame : Received(352)) bodies.emplace_back(frame.BodyText());
        return bodies;
    }
};

TEST_F(FateHouseTest, APaidDrawShortOfCurrencyTipsTheShortfallAndSendsNothing) {
    SetFateMoney(3);
    OpenHouse();
    EXPECT_EQ(driver.LabelText("FateHouse/Label_OneNeed"), "x1");
    EXPECT_EQ(driver.LabelText("FateHouse/Label_TenNeed"), "x10");
    EXPECT_EQ(driver.LabelText("FateHouse/Label_NeedItem"), "3");
    MessageTipsLogic::Clear();
    // Ten are needed and three are held, so the tip names the item with the missing 7.
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#12item7001*7"});

    // With no currency item configured the prices are blank, and neither paid draw does anything,
    // not even tip.
    CommonXML::Instance().m_nFateTenNeedItemID = 0;
    OpenHouse();
    EXPECT_EQ(driver.LabelText("FateHouse/Label_OneNeed"), "");
    EXPECT_EQ(driver.LabelText("FateHouse/Label_TenNeed"), "");
    MessageTipsLogic::Clear();
    House().ReqTenConFate(1);
    House().ReqTenConFate(2);
    EXPECT_TRUE(Tips().empty());
    // Several frames run first, so that a request sent by mistake would have time to arrive before
    // the server is found to have none.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(Received(352).empty());
    EXPECT_FALSE(House().IsShowingReveal());
}

TEST_F(FateHouseTest, NoFreeDrawLeftOrAFullFateBagStopsTheDrawThatNeedsIt) {
    // A count of -1 leaves no free draw, and the paid button takes the place of the free one.
    // Further down, a count of 0 against a free count of 1 lets the free draw through.
    GameTaskCountMgr::GetInstance().SetTaskCount(eResetTaskID_TenConFate, -1, false);
    SetFateMoney(50);
    // The bag holds 200, so 191 fates leave 9 places: one too few for a ten-fold draw, but enough
    // for a single one.
    for (int64_t i = 1; i <= 191; ++i) AddFate(1000 + i, kPlainFate);  // 9 places left
    OpenHouse();
    EXPECT_FALSE(Shown("Button_Free"));
    EXPECT_TRUE(Shown("Button_One"));
    MessageTipsLogic::Clear();
    House().ReqTenConFate(0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"#929"});
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1423"});

    ASSERT_TRUE(driver.Click("FateHouse/Button_One"));
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "a draw takes no lock";
    GameTaskCountMgr::GetInstance().SetTaskCount(eResetTaskID_TenConFate, 0, false);
    House().ReqTenConFate(0);
    // Both requests are awaited together and their order is checked: the paid single draw travels
    // as type 1, then the free one as type 0.
    ASSERT_TRUE(ServerGets(352, 2));
    EXPECT_EQ(DrawBodies(), (std::vector<std::string>{R"({"1TE":"1"})", R"({"1TE":"0"})"}));
}

TEST_F(FateHouseTest, ATenFoldRevealTakesItsStartPhaseThenStepsByQuality) {
    SetFateMoney(50);
    AddFate(11, kPlainFate);
    AddFate(12, kGrandFate);
    OpenHouse();
    // The expected start phase of 2.0 s is the effect's 1.2 s plus the tween's 0.8 s. The delay of
    // 0.5 s only sets when the flying effect begins.
    SetStartTimes(1.2f, 0.8f, 0.5f);
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    ASSERT_TRUE(ServerGets(352));
    // The 0 in the list names no fate; only the two real ids get a cell and an announcement.
    AnswerDraw(0, R"(["11","12","0"])");
    EXPECT_TRUE(Shown("Panel_FateShowEff"));
    EXPECT_FALSE(Shown("Panel_FateHouseScene"));
    EXPECT_FALSE(Playing("Sprite_TenMoveEffect1"));
    const float fFly = SecondsUntil([&] { return Playing("Sprite_TenMoveEffect1"); });
    EXPECT_NEAR(fFly, 0.5f, kStep + 0.01f);
    const float fFirst = SecondsUntil([&] { return Shown("Icon_Item1"); });
    // The first item is due 0.3 s after the start phase, at 2.3 s from the click. Two measured
    // spans are added here, each up to a step late, hence the doubled tolerance.
    EXPECT_NEAR(fFly + fFirst, 2.0f + 0.3f, 2 * kStep + 0.01f);
    EXPECT_FALSE(Shown("Icon_Item2"));
    EXPECT_EQ(Announced(kPlainFate), 1);
    const float fSecond = SecondsUntil([&] { return Shown("Icon_Item2"); });
    // Measured from the moment the first item appeared, since each wait goes on from where the
    // last one stopped.
    EXPECT_NEAR(fSecond, 0.74f, kStep + 0.01f);
    EXPECT_TRUE(Playing("Sprite_TenEffect2")) << "quality 5 plays its own effect";
    ASSERT_TRUE(House().IsShowingReveal());
    // The click reaches the button, but the reveal is still running and the panel must stay. The
    // same click closes it once the reveal is over.
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    EXPECT_TRUE(Shown("Panel_FateShowEff")) << "no closing while the reveal runs";
    const float fEnd = SecondsUntil([&] { return !House().IsShowingReveal(); });
    // The last item has its own hold of 0.4 s, and the reveal counts as running until that has
    // passed.
    EXPECT_NEAR(fEnd, 0.4f, kStep + 0.01f);
    EXPECT_EQ(Announced(kPlainFate), 1);
    EXPECT_EQ(Announced(kGrandFate), 1) << "once, across its hold";
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    EXPECT_FALSE(Shown("Panel_FateShowEff"));
    EXPECT_TRUE(Shown("Panel_FateHouseScene"));
}

TEST_F(FateHouseTest, ASingleIdFillsTheSingleCellAndAnswersWithoutIdsShowNothing) {
    SetFateMoney(50);
    AddFate(11, kPlainFate);
    OpenHouse();
    SetStartTimes(0.5f, 0.0f, 0.0f);
    // The ten-fold button is used although the answer holds a single id, to separate what was
    // asked for from what was received.
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    AnswerDraw(0, R"(["11"])");
    EXPECT_GE(SecondsUntil([&] { return !House().IsShowingReveal(); }), 0.0f);
    // The list length decides, not the draw type: the single cell holds it.
    const auto one = driver.Find("FateHouse/Icon_OneFate");
    EXPECT_TRUE(one->activeSelf());
    EXPECT_EQ(one->GetComponent<IconFateItemCtrl>()->GetOnlyID(), 11);
    EXPECT_EQ(driver.SpriteName("FateHouse/Icon_OneFate/Item_Icon"), "icon7003");
    EXPECT_EQ(Window<FateHouseLogic>()->AckFateIDs(), std::vector<int64_t>{11});

    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    // Ids of zero or below are dropped, which leaves an empty list. The reveal must still come to
    // an end, or the close button would go on being refused.
    AnswerDraw(0, R"(["0","-3"])");
    EXPECT_TRUE(House().AckFateIDs().empty());
    EXPECT_GE(SecondsUntil([&] { return !House().IsShowingReveal(); }), 0.0f);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_FALSE(Shown("Icon_Item" + std::to_string(i)));
}

TEST_F(FateHouseTest, ALateAnswerShowsOnlyItsOwnFatesAndARefusedDrawShowsNone) {
    SetFateMoney(50);
    AddFate(11, kPlainFate);
    AddFate(12, kPlainFate);
    AddFate(13, kGrandFate);
    AddFate(14, kPlainFate);
    OpenHouse();
    SetStartTimes(1.0f, 0.0f, 0.0f);
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    // The first draw fills two cells. They are the leftovers that the second draw must not show
    // while it waits for its own answer.
    AnswerDraw(0, R"(["11","12"])");
    ASSERT_GE(SecondsUntil([&] { return !House().IsShowingReveal(); }), 0.0f);
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));

    // The second draw's answer comes a second after its start phase ends.
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    // The start phase takes 1.0 s, so 2.0 s lie a full second into the wait. A reveal that went
    // ahead without its answer would show fates 11 and 12 by now.
    driver.Seconds(2.0f);
    for (int32_t i = 1; i <= 10; ++i) EXPECT_FALSE(Shown("Icon_Item" + std::to_string(i))) << i;
    EXPECT_EQ(Announced(kPlainFate), 0);
    AnswerDraw(0, R"(["13","14"])");
    ASSERT_GE(SecondsUntil([&] { return !House().IsShowingReveal(); }), 0.0f);
    EXPECT_TRUE(Shown("Icon_Item1"));
    EXPECT_TRUE(Shown("Icon_Item2"));
    EXPECT_EQ(Announced(kGrandFate), 1);
    EXPECT_EQ(Announced(kPlainFate), 1) << "fate 14 only";

    // A refused draw ends its reveal with nothing on show.
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    // Code 4 refuses the draw. The list is empty and the one tip is string 306, compared whole
    // because the tips were cleared before the click.
    AnswerDraw(4, "[]");
    EXPECT_EQ(Tips(), std::vector<std::string>{"#306"});
    // Three seconds are well past the start phase, so an item that was going to appear would have
    // done so.
    driver.Seconds(3.0f);
    EXPECT_FALSE(House().IsShowingReveal());
    for (int32_t i = 1; i <= 10; ++i) EXPECT_FALSE(Shown("Icon_Item" + std::to_string(i)));
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    EXPECT_TRUE(Shown("Panel_FateHouseScene"));
}

TEST_F(FateHouseTest, ADrawThatIsNeverAnsweredGivesThePlayerTheCloseBack) {
    SetFateMoney(50);
    OpenHouse();
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    ASSERT_TRUE(ServerGets(352));
    // The layout's own times apply here, as SetStartTimes is not called. After 3.5 s the reveal
    // still counts as running, and the close click that follows changes nothing.
    driver.Seconds(3.5f);
    ASSERT_TRUE(House().IsShowingReveal()) << "the start phase is over: the answer is still awaited";
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    EXPECT_FALSE(Shown("Panel_FateHouseScene"));
    const float fWaited = SecondsUntil([&] { return !House().IsShowingReveal(); });
    // SecondsUntil gives -1 on a timeout, which would pass the upper bound below, so the lower
    // bound has to be asserted first.
    ASSERT_GE(fWaited, 0.0f) << "the wait is bounded";
    // At most 2 s more are allowed, so an unanswered draw gives the close button back within 5.5 s
    // of the click.
    EXPECT_LE(fWaited, 2.0f);
    EXPECT_TRUE(log.Contains("FateHouse: the fate draw got no answer in time"));
    for (int32_t i = 1; i <= 10; ++i) EXPECT_FALSE(Shown("Icon_Item" + std::to_string(i))) << i;
    ASSERT_TRUE(driver.Click("FateHouse/Button_CloseEff"));
    EXPECT_TRUE(Shown("Panel_FateHouseScene"));
    EXPECT_TRUE(Shown("Button_Close"));
}

TEST_F(FateHouseTest, ADrawRefusedForItsLevelNamesTheFateLevel) {
    CommonXML::Instance().m_nHeroFateOpenLv = 30;
    SetFateMoney(50);
    OpenHouse();
    ASSERT_TRUE(driver.Click("FateHouse/Button_Ten"));
    // Cleared after the click, so that only the tip raised by the answer is compared.
    MessageTipsLogic::Clear();
    AnswerDraw(13, "[]");
    EXPECT_EQ(Tips(), std::vector<std::string>{"#988 30"});
    // No frame has run since the answer, so the refusal itself has to end the reveal.
    EXPECT_FALSE(House().IsShowingReveal());
}

// The entrance to the fate dungeon, on top of the draw fixture for its ticket item, strings and
// open fate feature. Entry is paid with free entries first and with tickets once those are used
// up.
class FateCopyTest : public FateHouseTest {
protected:
    static FateCopyLogic& Copy() { return *Window<FateCopyLogic>(); }
    void OpenCopy() { Copy().SetVisible(true); }
    void HoldTickets(int32_t n) {
        // The bag is emptied first, so the count held is exactly the one asked for. Zero or less
        // leaves it empty, as no stack of that size is made.
        role->GetBag()->Clear();
        if (n <= 0) return;
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(kTicket);
        item->SetItemCount(n);
        item->SetQuality(1);
        item->nOnlyInt(500);
        ASSERT_EQ(role->GetBag()->PushItem(item), 0);
    }
    static platform::Color Colour(ColorConfigure e) { return CColor_Configure::Instance().getColorex(e); }
};

TEST_F(FateCopyTest, TheEntranceShowsFreeEntriesOrTheEntryItemsHeld) {
    CommonXML::Instance().m_nFateCopyFree = 2;
    // Two free entries with one used leave one, shown as "*1" behind string 1193. While any
    // remain, the ticket count stays hidden and the button works without a ticket.
    GameTaskCountMgr::GetInstance().SetTaskCount(eResetTaskID_FateCopyEnterCount, 1, false);
    OpenCopy();
    ASSERT_TRUE(Copy().IsShow());
    EXPECT_EQ(driver.LabelText("FateCopy/Label_Desc"), "#1428");
    EXPECT_TRUE(driver.IsActive("FateCopy/Label_Free"));
    EXPECT_EQ(driver.LabelText("FateCopy/Label_Free"), "#1193*1");
    EXPECT_FALSE(driver.IsActive("FateCopy/Label_NeedCount"));
    EXPECT_TRUE(driver.IsEnabled("FateCopy/Button_Challenge"));

    // With both free entries used the label turns to tickets held against the one needed: 0/1
    // disables the button and 3/1 enables it, each in its own colour.
    GameTaskCountMgr::GetInstance().SetTaskCount(eResetTaskID_FateCopyEnterCount, 2, false);
    struct Case {
        int32_t nHeld;
        const char* text;
        ColorConfigure eColour;
        bool bEnabled;
    };
    for (const Case c : {Case{0, "0/1", CC_NotMeet_Color, false}, Case{3, "3/1", CC_Meet_Color, true}}) {
        SCOPED_TRACE(c.text);
        HoldTickets(c.nHeld);
        // Showing the window while it is already open draws it again, which is how each round's
        // tickets reach the label.
        OpenCopy();
        EXPECT_FALSE(driver.IsActive("FateCopy/Label_Free"));
        EXPECT_TRUE(driver.IsActive("FateCopy/Label_NeedCount"));
        EXPECT_EQ(driver.LabelText("FateCopy/Label_NeedCount"), c.text);
        EXPECT_EQ(driver.LabelColor("FateCopy/Label_NeedCount"), Colour(c.eColour));
        EXPECT_EQ(driver.IsEnabled("FateCopy/Button_Challenge"), c.bEnabled);
    }
}

TEST_F(FateCopyTest, WithoutAnEntryItemTheChallengeTipsAndAClosedFateFeatureKeepsNoWindow) {
    CommonXML::Instance().m_nFateCopyNeedItemID = 0;
    GameTaskCountMgr::GetInstance().SetTaskCount(eResetTaskID_FateCopyEnterCount, 1, false);
    OpenCopy();
    EXPECT_FALSE(driver.IsActive("FateCopy/Label_NeedCount"));
    EXPECT_FALSE(driver.IsActive("FateCopy/Sprite_NeedIcon"));
    EXPECT_FALSE(driver.IsEnabled("FateCopy/Button_Challenge"));
    MessageTipsLogic::Clear();
    // The button is disabled, so the challenge is called directly to reach its own check. With no
    // item configured the tip has no name, only string 12 and the count of 1.
    Copy().TryChallegeFateCopy();
    EXPECT_EQ(Tips(), std::vector<std::string>{"#12*1"});
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(Received(353).empty());

    Copy().SetVisible(false);
    // The window is hidden first, so finding it not shown means the closed feature stopped it from
    // opening.
    role->SetIsOpenFate(false);
    OpenCopy();
    EXPECT_FALSE(Copy().IsShow());
}

TEST_F(FateCopyTest, AChallengeTravelsAndALevelRefusalTipsTheOpeningLevel) {
    CommonXML::Instance().m_nHeroFateOpenLv = 30;
    OpenCopy();
    ASSERT_TRUE(driver.Click("FateCopy/Button_Challenge"));
    ASSERT_TRUE(ServerGets(353));
    MessageTipsLogic::Clear();
    // Refusal 13 reads the same here as for a draw: string 988 filled with the configured opening
    // level.
    AnswerText(1576, R"({"1RT":"13"})");
    EXPECT_EQ(Tips(), std::vector<std::string>{"#988 30"});
}

// The help panel on top of the draw fixture, whose currency item it describes and from whose
// window it is opened.
class HelpExTest : public FateHouseTest {
protected:
    static HelpExLogic& Help() { return *Window<HelpExLogic>(); }
};

TEST_F(HelpExTest, TheCurrencyItemIsShownAndWithoutItTheSlotIsCleared) {
    OpenHouse();
    ASSERT_TRUE(driver.Click("FateHouse/Button_AddItem"));
    ASSERT_TRUE(Help().IsShow());
    // The name is looked for inside the text, so other text may stand around it, while the
    // description has to match as a whole.
    EXPECT_NE(driver.LabelText("HelpEx/Label_SelName").find("item7001"), std::string::npos);
    EXPECT_EQ(driver.LabelText("HelpEx/Label_SelDesc"), "desc7001");
    EXPECT_EQ(driver.SpriteName("HelpEx/Icon_SelItem/Item_Icon"), "icon7001");
    // 0 means no item is configured, and 7999 has no row in the item table. The panel showed item
    // 7001 just before, so empty labels prove that the old content was cleared.
    for (const int32_t nID : {0, 7999}) {
        SCOPED_TRACE(nID);
        CommonXML::Instance().m_nFateTenNeedItemID = nID;
        Help().SetVisible(true);
        EXPECT_EQ(driver.LabelText("HelpEx/Label_SelName"), "");
        EXPECT_EQ(driver.LabelText("HelpEx/Label_SelDesc"), "");
        EXPECT_FALSE(driver.IsActive("HelpEx/Icon_SelItem/Item_Icon"));
    }
}

TEST_F(HelpExTest, TheRoutesLeadToTheDailyOffersOrStopAtTheFateLevel) {
    // The opening level is set to 99 and the main hero made here is given no level, so the route
    // behind Button_Go2 stops at the level tip.
    CommonXML::Instance().m_nHeroFateOpenLv = 99;
    auto hero = std::make_shared<CHero>();
    hero->ID(1);
    hero->OnlyID(1);
    role->SetMainHero(hero);
    OpenHouse();
    Help().SetVisible(true);
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click("HelpEx/Button_Go2"));
    // The help panel closes even though the route was refused, while the draw house behind it
    // stays open.
    EXPECT_FALSE(Help().IsShow());
    EXPECT_EQ(Tips(), std::vector<std::string>{"#284 99"});
    EXPECT_TRUE(House().IsShow());

    // The first route closed the panel, so it is opened again for the second. That one does lead
    // on: the house closes and the recharge window takes its place.
    Help().SetVisible(true);
    ASSERT_TRUE(driver.Click("HelpEx/Button_Go1"));
    EXPECT_FALSE(House().IsShow());
    VPRcLogic* recharge = Window<VPRcLogic>();
    ASSERT_NE(recharge, nullptr);
    EXPECT_TRUE(recharge->IsShow());
}

}  // namespace
}  // namespace tolvane
