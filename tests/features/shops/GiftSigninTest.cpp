/*
 * Checks four reward windows by playing both the user and the server: a typical test sets role
 * data, counters and tables, opens or refreshes a window, presses its buttons, then looks at the
 * widgets, the tips and the requests sent. Answer plays a server reply, after which the tests look
 * for the tip and the released network lock. Tables have to be registered before the window that
 * draws them opens. Two windows are reached through the fixture's driver, while the other two are
 * built by the tests and searched from their own roots. CommonXML, CServerTime and LogicCommonNet
 * hold state that tests and windows share.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/hero/HeroCommonData.h"
#include "features/hero/HeroCommonLogic.h"
#include "features/shops/CreateGiftLogic.h"
#include "features/shops/GiftLogic.h"
#include "features/shops/SigninLogic.h"
#include "messages/AdvertMessages.h"
#include "messages/GiftMessages.h"
#include "messages/QuestRequests.h"
#include "platform/SceneObjects.h"
#include "platform/UIEventSystem.h"
#include "player/CCharItem.h"
#include "player/CServerTime.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CHeroTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/UILayout.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// The gift packs (73), the sign-in (77), the new-role gift (56) and the
// side-bar reward (57) with their hubs; the server clock at 30 s past a
// server midnight.
class GiftSigninTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        LogicCommonNet::InstallMsgHandlers();
        // The sign-in tests count from this time: Now() - 30 is 00:00:00 today and Now() - 31 is
        // 23:59:59 the day before, so one second decides which server day a stamp falls in.
        CServerTime::Instance().SetServerTime("Mon Dec 28 00:00:30 2026");
        // Hero 10 is the reward that Rows gives its hero row in the sign-in fixture, so the two
        // ids have to stay equal.
        Registered<CHeroTable>(TableText(CHeroTable::eHer_IconFile + 1)
                                   .Row({{CHeroTable::eHer_ID, "10"}, {CHeroTable::eHer_Name, "Lin"}}));
    }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(); }
    // Collects the names of the direct children that are switched on themselves, in child order.
    // The state of the parents is not looked at, and a path that finds nothing gives an empty
    // list, just as a grid with all its cells hidden does.
    std::vector<std::string> Shown(const std::string& path) {
        std::vector<std::string> names;
        const auto obj = driver.Find(path);
        if (!obj) return names;
        for (int32_t i = 0; i < obj->transform().childCount(); ++i) {
            platform::GameObject& cell = obj->transform().GetChild(i).gameObject();
            if (cell.activeSelf()) names.push_back(cell.name);
        }
        return names;
    }
    // Leaves the main bag without a free place: the limit drops to one item and one item goes in.
    // The closing assertion proves that state, but a failed ASSERT in a helper ends only the
    // helper, not the test that called it.
    void FillBag() {
        CommonXML::Instance().m_nBagMaxCount = 1;
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(1002);
        item->SetItemCount(1);
        item->nOnlyInt(900);
        role->GetBag()->PushItem(item);
        ASSERT_FALSE(role->GetBag()->CanAddItem());
    }
};

// ---- gift packs ----

class GiftPacksTest : public GiftSigninTest {
protected:
    // Registers three day packs, one week pack and one of the unknown kind "Year", which the tab
    // test expects to find in the log. The day packs fill cells 0 to 2 in row order, so cell 0 is
    // pack 1. Pack 3 has no rewards, which lets a test buy it with a full bag.
    void SetUp() override {
        GiftSigninTest::SetUp();
        using G = CGiftTable;
        Registered<CGiftTable>(
            TableText(G::eGif_RewardItem + 1)
                .Row({{G::eGif_ID, "1"},
                      {G::eGif_Name, "Free"},
                      {G::eGif_GiftType, "Day"},
                      {G::eGif_Price, "0"},
                      {G::eGif_RewardItem, "1001*1"}})
                .Row({{G::eGif_ID, "2"},
                      {G::eGif_Name, "Paid"},
                      {G::eGif_GiftType, "Day"},
                      {G::eGif_Price, "50"},
                      {G::eGif_RewardItem, "1001*2|1002*1"}})
                .Row({{G::eGif_ID, "3"}, {G::eGif_Name, "Empty"}, {G::eGif_GiftType, "Day"}, {G::eGif_Price, "5"}})
                .Row({{G::eGif_ID, "4"}, {G::eGif_Name, "Weekly"}, {G::eGif_GiftType, "Week"}, {G::eGif_Price, "5"}})
                .Row({{G::eGif_ID, "5"}, {G::eGif_Name, "Yearly"}, {G::eGif_GiftType, "Year"}}));
        window = Window<GiftLogic>();
        ASSERT_NE(window, nullptr);
    }
    // The cells keep the template's name, so they are read by position.
    platform::GameObject* Part(int32_t nCell, const std::string& name) {
        // Walks from the grid to the child at nCell and then to the named part. A missing grid, a
        // position past the last child or an unknown part gives nullptr, which the helpers below
        // turn into a plain result or a failed assertion.
        const auto grid = driver.Find("Gift/Grid_DayRc");
        if (!grid || nCell >= grid->transform().childCount()) return nullptr;
        platform::Transform* part = grid->transform().GetChild(nCell).Find(name);
        return part ? &part->gameObject() : nullptr;
    }
    // An empty string stands for a missing cell, a missing label or a label without text.
    std::string Price(int32_t nCell) {
        platform::GameObject* label = Part(nCell, "Label_Price");
        return label && label->GetComponent<platform::UILabel>() ? label->GetComponent<platform::UILabel>()->text : "";
    }
    // Uses activeInHierarchy, so a part that is switched on inside a hidden cell counts as not
    // shown.
    bool Shows(int32_t nCell, const std::string& name) {
        platform::GameObject* part = Part(nCell, name);
        return part && part->activeInHierarchy();
    }
    // Plays a whole click on the button: press, release, then the click event. The cell is
    // addressed by position, so Buy(0) buys pack 1 on the day tab.
    void Buy(int32_t nCell) {
        platform::GameObject* button = Part(nCell, "Button_Buy");
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(platform::UIEventSystem::Press(*button, true));
        platform::UIEventSystem::Press(*button, false);
        platform::UIEventSystem::Click(*button);
    }
    // Counts the buy requests sent since the log was last cleared. The tests here don't clear it,
    // so the expected number grows with each accepted buy and stays the same after a refused one.
    size_t Requests() { return Sent<Msg_C_S_ReqByGiftItem>().size(); }

    GiftLogic* window = nullptr;
};

TEST_F(GiftPacksTest, TheDayTabListsItsPacksAndABuyChecksBoughtBagAndSilverFirst) {
    ASSERT_TRUE(driver.Open(eUI_Gift));
    EXPECT_TRUE(driver.ToggleValue("Gift/Toggle_Day"));
    ASSERT_EQ(Shown("Gift/Grid_DayRc").size(), 3u) << "the day packs only";
    EXPECT_EQ(Price(0), "free");
    EXPECT_EQ(Price(1), "50 silver");
    EXPECT_TRUE(Shows(0, "Sprite_Line"));
    EXPECT_FALSE(Shows(1, "Sprite_Line"));

    Buy(0);
    ASSERT_EQ(Requests(), 1u) << "a free pack goes at once";
    EXPECT_EQ(Sent<Msg_C_S_ReqByGiftItem>()[0]->nGiftID, 1);
    // One silver less than the price of 50, the closest amount that must still be refused.
    Silver(49);
    Buy(1);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "need silver {0}:") << "string 11";
    EXPECT_EQ(Requests(), 1u);
    // Kind 1 is the day list, the same number that selects the day tab, and pack 2 is the one in
    // cell 1.
    role->SetGiftID(1, {2});
    window->Refresh(false);
    EXPECT_TRUE(Shows(1, "Sprite_Finish"));
    EXPECT_FALSE(Shows(0, "Sprite_Finish"));
    // Silver is still at 49, yet the tip speaks of the earlier purchase: the bought check comes
    // before the silver check.
    Buy(1);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "bought already");
    EXPECT_EQ(Requests(), 1u);

    // The free pack cannot fail on silver, so the two tips that follow come from the bag check
    // alone.
    FillBag();
    MessageTipsLogic::Clear();
    Buy(0);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"bag full", "no room"}));
    EXPECT_EQ(Requests(), 1u);
    // Pack 3 costs 5, so 10 silver is enough and only the full bag could stop it.
    Silver(10);
    Buy(2);
    EXPECT_EQ(Requests(), 2u) << "a pack without rewards needs no bag room";
}

TEST_F(GiftPacksTest, TabsRedrawOnlyWhenTheyChangeAndTheWeekCountDownShowsDays) {
    const int64_t lWeek = 604'800;
    // The count down ends one week after the stamp. Now - 7 d + 3 d 4 h leaves 3 d 4 h, and with a
    // full day or more left the label shows the days alone.
    role->SetTime_Server(eRT_RankWeekTime, Now() - lWeek + 3 * 86'400 + 4 * 3'600);
    ASSERT_TRUE(driver.Open(eUI_Gift));
    ASSERT_TRUE(driver.SetToggle("Gift/Toggle_Week", true));
    EXPECT_EQ(window->m_eCurShowType, 2);
    // The three day cells exist already; the week tab has one pack, so one cell is reused and two
    // are switched off rather than left with old content.
    EXPECT_EQ(Shown("Gift/Grid_DayRc").size(), 1u) << "the surplus day cells hide";
    EXPECT_EQ(driver.LabelText("Gift/Label_GiftTime"), "3d ");
    // Now 5 h are left, less than a day, and the label changes to hours, minutes and seconds.
    role->SetTime_Server(eRT_RankWeekTime, Now() - lWeek + 5 * 3'600);
    window->RefreshTime();
    EXPECT_EQ(driver.LabelText("Gift/Label_GiftTime"), "05:00:00");
    const auto scroll = driver.Find("Gift/ScrollView_DayRc");
    ASSERT_NE(scroll, nullptr);
    // Choosing the kind that is already shown must leave the single week cell as it is.
    window->SetCurShowType(2);
    EXPECT_EQ(Shown("Gift/Grid_DayRc").size(), 1u);
    window->SetCurShowType(1);
    EXPECT_EQ(Shown("Gift/Grid_DayRc").size(), 3u) << "the day tab reuses and makes cells again";
    EXPECT_TRUE(log.Contains("Year")) << "an unknown kind key is logged";

    GameMainHomeLogic* home = Window<GameMainHomeLogic>();
    ASSERT_NE(home, nullptr);
    // Starts the home window on another tab than 1, so that the return to 1 after the close is a
    // real change.
    home->SetCurShowType(6, true);
    // IsLock with an argument sets the lock and without one reads it. It is set by hand here to
    // show that closing the window releases it.
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("Gift/Button_Close"));
    EXPECT_FALSE(window->IsShow());
    EXPECT_EQ(home->CurShowType(), 1) << "the close returns to the game tab";
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

// Plays the server's replies without opening the window, so tips, lock and bought list must not
// depend on it being shown.
TEST_F(GiftPacksTest, AnswersTipReleaseTheLockAndTheBoughtListKeepsPositiveIds) {
    struct Case {
        int32_t nResult;
        std::string tip;
    };
    for (const Case& c : {Case{1, "bought already"}, Case{3, "not open"}, Case{15, "need silver {0}:"},
                          Case{16, "no room"}, Case{0, ""}}) {
        MessageTipsLogic::Clear();
        // Set again for each case, because the reply before it has released the lock. Result 0 has
        // no tip but must release it too.
        LogicCommonNet::IsLock(true);
        Answer<Msg_S_C_Ack_ByGiftItem>([=](auto& m) { m.nResult = c.nResult; });
        EXPECT_EQ(MessageTipsLogic::LastTips(), c.tip) << c.nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.nResult;
    }
    // The message has room for exactly 50 ids. Filling every place with 100 to 149 and looking up
    // the first and the last shows that no end of the list is cut off.
    std::array<int32_t, 50> ids{};
    for (int32_t i = 0; i < 50; ++i) ids[static_cast<size_t>(i)] = 100 + i;
    Answer<Msg_S_C_Ack_GiftInfo>([&](auto& m) {
        m.nType = 2;
        m.lstGiftID = ids;
    });
    EXPECT_TRUE(role->IsHaveByGift(2, 100));
    EXPECT_TRUE(role->IsHaveByGift(2, 149)) << "all fifty kept";
    // A short list leaves its other places at 0. Id 7 sits at index 3 behind three zeros, so a
    // reader that stopped at the first 0 would lose it.
    ids.fill(0);
    ids[3] = 7;
    ids[4] = -2;
    Answer<Msg_S_C_Ack_GiftInfo>([&](auto& m) {
        m.nType = 2;
        m.lstGiftID = ids;
    });
    EXPECT_TRUE(role->IsHaveByGift(2, 7));
    EXPECT_FALSE(role->IsHaveByGift(2, 100)) << "the new list replaces the old";
    // The ids are the same as before and only the kind differs, so the lookup in kind 2 shows that
    // its list was left alone.
    Answer<Msg_S_C_Ack_GiftInfo>([&](auto& m) {
        m.nType = 4;
        m.lstGiftID = ids;
    });
    EXPECT_TRUE(role->IsHaveByGift(2, 7)) << "a kind outside 1-3 changes nothing";
}

// ---- sign-in ----

class SigninWindowTest : public GiftSigninTest {
protected:
    // Ties the window to counter 9, which holds the number of days signed, and makes the first
    // period seven days long. Days writes the same counter, so the id has to be changed in both
    // places.
    void SetUp() override {
        GiftSigninTest::SetUp();
        CommonXML::Instance().m_nSigninDayQuest7 = 9;
        CommonXML::Instance().m_nSigninDay = 7;
        window = Window<SigninLogic>();
        ASSERT_NE(window, nullptr);
    }
    // Builds sign-in rows with ids from 101 up, so row index 3 has id 104 and the text "Day 4".
    // The row at nHeroRow rewards hero 10 instead of item 1001; the default of -1 matches no row,
    // and nRows = 0 registers an empty table.
    static void Rows(int32_t nRows, int32_t nHeroRow = -1) {
        using S = CSigninTable;
        TableText rows(S::eSig_IconBg + 1);
        for (int32_t i = 0; i < nRows; ++i)
            rows.Row({{S::eSig_ID, std::to_string(101 + i)},
                      {S::eSig_Desc, "Day " + std::to_string(i + 1)},
                      {S::eSig_IsRewardHero, i == nHeroRow ? "True" : "False"},
                      {S::eSig_RewardItemID, i == nHeroRow ? "10" : "1001"},
                      {S::eSig_RewardItemCount, "2"},
                      {S::eSig_Quality, "3"}});
        Registered<CSigninTable>(rows);
    }
    static void Days(int32_t nDays) { GameQuestMgr::GetInstance().SetQuest_Server(9, nDays); }
    // Gives the ids of the visible cells that carry the finished mark. It works because the
    // sign-in cells are named after their row ids, unlike the gift cells, so a name can be put
    // straight into a path.
    std::vector<std::string> Finished() {
        std::vector<std::string> ids;
        for (const std::string& cell : Shown("Signin/Grid_Signin"))
            if (driver.IsActive("Signin/Grid_Signin/" + cell + "/Sprite_FinishBg")) ids.push_back(cell);
        return ids;
    }
    // Returns -1 for a path that is not found, a height that none of the tests expects.
    float Y(const std::string& path) {
        const auto obj = driver.Find(path);
        return obj ? obj->transform().position.y : -1.0f;
    }

    SigninLogic* window = nullptr;
};

// Three days are signed, so rows 0 to 2 are marked and the next is row index 3 with id 104. The
// table has nine rows, but this view stops at the seven of the first period.
TEST_F(SigninWindowTest, TheSevenDayViewMarksTheDaysSignedAndSignsTheNextRow) {
    Rows(9);
    Days(3);
    role->SetTime_Server(eRT_SigninTime7_LastTime, Now() - 31);  // 23:59:59 yesterday
    ASSERT_TRUE(driver.Open(eUI_Signin));
    EXPECT_EQ(Shown("Signin/Grid_Signin"), (std::vector<std::string>{"101", "102", "103", "104", "105", "106", "107"}));
    EXPECT_EQ(Finished(), (std::vector<std::string>{"101", "102", "103"}));
    EXPECT_EQ(driver.LabelText("Signin/Grid_Signin/104/Label_Day"), "Day 4");
    EXPECT_TRUE(driver.IsActive("Signin/Sprite_7DayTitle"));
    EXPECT_FALSE(driver.IsActive("Signin/Sprite_30DayTitle"));
    EXPECT_EQ(Y("Signin/Grid_Signin"), 152.0f);
    EXPECT_EQ(Y("Signin/Sprite_ViewBg"), 397.0f);
    EXPECT_TRUE(driver.IsEnabled("Signin/Button_Signin"));
    ASSERT_TRUE(driver.Click("Signin/Button_Signin"));
    ASSERT_EQ(Sent<Msg_C_S_ReqSignin>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqSignin>()[0]->nID, 104);

    // Midnight itself already belongs to the new day, so this stamp blocks another sign-in where
    // one second earlier did not.
    role->SetTime_Server(eRT_SigninTime7_LastTime, Now() - 30);  // today, at midnight
    window->Refresh(false);
    EXPECT_FALSE(driver.IsEnabled("Signin/Button_Signin")) << "one sign-in a server day";
    // Calls the method directly, past the disabled button: the day check has to hold there too,
    // and the count stays at the one request from before.
    window->TrySignin();
    EXPECT_EQ(Sent<Msg_C_S_ReqSignin>().size(), 1u);
}

// Seven signed days point to row index 7, id 108. With the extension on, the view holds the rows
// after the first seven, so a table of 12 rows leaves five cells, 108 to 112.
TEST_F(SigninWindowTest, TheExtendedPeriodShowsThe30DayViewFromTheDayAfterTheLastFirstPeriodDay) {
    Rows(12);
    Days(7);
    role->SetTime_Server(eRT_SigninTime7_LastTime, Now() - 31);
    ASSERT_TRUE(driver.Open(eUI_Signin));
    EXPECT_EQ(Finished().size(), 7u) << "extension off: the 7-day view, all finished";
    EXPECT_TRUE(driver.IsEnabled("Signin/Button_Signin")) << "the table has a row 7";
    ASSERT_TRUE(driver.Click("Signin/Button_Signin"));
    ASSERT_EQ(Sent<Msg_C_S_ReqSignin>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqSignin>()[0]->nID, 108);

    role->SetIsOpenSignin30(true);
    window->Refresh(true);
    EXPECT_EQ(Shown("Signin/Grid_Signin"), (std::vector<std::string>{"108", "109", "110", "111", "112"}));
    EXPECT_TRUE(Finished().empty());
    EXPECT_TRUE(driver.IsActive("Signin/Sprite_30DayTitle"));
    EXPECT_EQ(Y("Signin/Grid_Signin"), 211.0f);
    EXPECT_EQ(Y("Signin/Button_Close"), 413.0f);
    EXPECT_EQ(Y("Signin/Button_Signin"), -308.0f);

    // Still seven signed days and the extension on; only the stamp moves to today, which is enough
    // to bring back the 7-day view.
    role->SetTime_Server(eRT_SigninTime7_LastTime, Now());
    window->Refresh(false);
    EXPECT_TRUE(driver.IsActive("Signin/Sprite_7DayTitle")) << "the day of the seventh sign-in keeps the 7-day view";
}

// Row 0 rewards a hero, so its cell shows the hero head in place of the item icon, and signing it
// is checked against the roster instead of being sent at once.
TEST_F(SigninWindowTest, AHeroRewardNeedsRosterRoomAndAnswersTip) {
    Rows(7, 0);
    ASSERT_TRUE(driver.Open(eUI_Signin));
    EXPECT_TRUE(driver.IsActive("Signin/Grid_Signin/101/Icon_HeroHead"));
    EXPECT_FALSE(driver.IsActive("Signin/Grid_Signin/101/Icon_Item"));
    ASSERT_TRUE(driver.Click("Signin/Grid_Signin/101/Icon_HeroHead"));
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 10) << "the hero preview";
    // Opening and the preview come first; from here on 150 heroes fill the roster and the sign-in
    // must stop at the tip.
    Roster(150);
    ASSERT_TRUE(driver.Click("Signin/Button_Signin"));
    EXPECT_EQ(MessageTipsLogic::LastTips(), "roster full");
    EXPECT_TRUE(Sent<Msg_C_S_ReqSignin>().empty());
    for (const auto& [nResult, tip] : std::vector<std::pair<int32_t, std::string>>{
             {21, "already got"}, {28, "not open"}, {29, "all done"}, {5, "data error"}}) {
        LogicCommonNet::IsLock(true);
        Answer<Msg_S_C_Ack_Signin>([nResult = nResult](auto& m) { m.nResult = nResult; });
        EXPECT_EQ(MessageTipsLogic::LastTips(), tip) << nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

// Neither the counter nor the time stamp is set, so a role without any sign-in data must not be
// taken for one that has signed today.
TEST_F(SigninWindowTest, APlayerWhoNeverSignedSignsRow0AtOnce) {
    Rows(7);
    ASSERT_TRUE(driver.Open(eUI_Signin));
    EXPECT_TRUE(Finished().empty());
    ASSERT_TRUE(driver.Click("Signin/Button_Signin"));
    ASSERT_EQ(Sent<Msg_C_S_ReqSignin>().size(), 1u);
    EXPECT_EQ(Sent<Msg_C_S_ReqSignin>()[0]->nID, 101);
}

// With no row to sign, both the check and the button say no, while the window still opens in the
// 7-day layout with the same background height of 397 as a filled table.
TEST_F(SigninWindowTest, AnEmptyTableHidesEveryCellAndDisablesTheButton) {
    Rows(0);
    EXPECT_FALSE(window->IsCanSignin(true, false));
    ASSERT_TRUE(driver.Open(eUI_Signin));
    EXPECT_TRUE(Shown("Signin/Grid_Signin").empty());
    EXPECT_FALSE(driver.IsEnabled("Signin/Button_Signin"));
    EXPECT_TRUE(driver.IsActive("Signin/Sprite_7DayTitle"));
    EXPECT_EQ(Y("Signin/Sprite_ViewBg"), 397.0f);
}

// ---- the new-role gift and the side-bar reward, made by the test ----

class UnlistedWindowsTest : public GiftSigninTest {
protected:
    // Builds the layout, puts it into the scene and only then runs InitLogic, which gets nothing
    // but the name to go by. The root is also kept in roots, since At searches there.
    template <class W>
    std::shared_ptr<W> Make(const std::string& name) {
        auto root = UILayouts::Build(name);
        platform::SceneObjects::Add(root);
        roots.push_back(root);
        auto window = std::make_shared<W>();
        window->InitLogic(name);
        return window;
    }
    static void Counter(int32_t nID, int32_t nValue) { GameQuestMgr::GetInstance().SetQuest_Server(nID, nValue); }
    // The driver reaches windows of the table only: these look below the
    // roots the test made, as the driver does below a window's root.
    platform::GameObject* At(const std::string& path) {
        // Resolves "root/part/part". The text before the first slash picks the root, and each
        // later name is searched at any depth below the object found so far, not just among its
        // children. For "CreateGift/Button_CreateGift" the slash is at 10 and the name starts at
        // 11. A name that is not found makes the result nullptr and ends the loop.
        const size_t slash = path.find('/');
        platform::GameObject* at = nullptr;
        for (const auto& root : roots)
            if (root->name == path.substr(0, slash)) at = root.get();
        for (size_t from = slash; from != std::string::npos && at;) {
            const size_t next = path.find('/', from + 1);
            const std::string name =
                path.substr(from + 1, next == std::string::npos ? std::string::npos : next - from - 1);
            platform::GameObject* hit = nullptr;
            // The walk visits every object and cannot be stopped from the callback, so the test on
            // hit keeps the first match. The starting object is left out, as a part may share its
            // name.
            at->ForEachInHierarchy([&hit, &name, at](platform::GameObject& obj) {
                if (!hit && &obj != at && obj.name == name) hit = &obj;
            });
            at = hit;
            from = next;
        }
        return at;
    }
    // Plays press, release and click, as Buy does for the gift cells. False means that the widget
    // is missing or that the press was not taken.
    bool Click(const std::string& path) {
        platform::GameObject* widget = At(path);
        if (!widget || !platform::UIEventSystem::Press(*widget, true)) return false;
        platform::UIEventSystem::Press(*widget, false);
        platform::UIEventSystem::Click(*widget);
        return true;
    }
    bool Active(const std::string& path) {
        platform::GameObject* widget = At(path);
        return widget && widget->activeInHierarchy();
    }
    // A missing widget or one without a UIButton counts as enabled, so only a false result proves
    // that a button was found.
    bool Enabled(const std::string& path) {
        platform::GameObject* widget = At(path);
        const auto* button = widget ? widget->GetComponent<platform::UIButton>() : nullptr;
        return !button || button->isEnabled;
    }
    // Same reading as Shown, but through At, for windows the driver cannot reach.
    std::vector<std::string> ShownIn(const std::string& path) {
        std::vector<std::string> names;
        platform::GameObject* obj = At(path);
        if (!obj) return names;
        for (int32_t i = 0; i < obj->transform().childCount(); ++i) {
            platform::GameObject& cell = obj->transform().GetChild(i).gameObject();
            if (cell.activeSelf()) names.push_back(cell.name);
        }
        return names;
    }
    // Holds the roots for the whole test, so the raw pointers that At returns stay valid.
    std::vector<std::shared_ptr<platform::GameObject>> roots;
};

// This is why the fixture has Make: opening these two through the driver has no window to work on.
TEST_F(UnlistedWindowsTest, TheWindowTableMakesNeitherWindow) {
    EXPECT_EQ(WindowAt(eUI_CreateGift), nullptr);
    EXPECT_EQ(WindowAt(eUI_SideBarReward), nullptr);
}

TEST_F(UnlistedWindowsTest, TheNewRoleGiftCreatesThenClaimsWithRoomForEachItem) {
    CommonXML& xml = CommonXML::Instance();
    // Counter 20 tells whether the role gift was created; 21 belongs to its reward. Both ids must
    // be above 0, or the buttons do nothing.
    xml.m_nCreateGiftVar = 20;
    xml.m_nCreateGiftRewardVar = 21;
    xml.m_dicCreateGiftItem.Add(1001, 5);
    xml.m_dicCreateGiftItem.Add(1002, 1);
    xml.m_dicCreateGiftItem.Add(777, 1);  // no item row: no slot, still counted for room
    auto gift = Make<CreateGiftLogic>("CreateGift");
    Counter(20, -2);
    gift->SetVisible(true);
    EXPECT_EQ(ShownIn("CreateGift/Table_GiftShow").size(), 2u);
    EXPECT_FALSE(Enabled("CreateGift/Button_GiftReward")) << "-2 is open: nothing to claim yet";
    // Called directly because the button is disabled; the method makes its own check and answers
    // with a tip.
    gift->ReqStartGiftReward();
    EXPECT_EQ(MessageTipsLogic::LastTips(), "create first");
    ASSERT_TRUE(Click("CreateGift/Button_CreateGift"));
    EXPECT_EQ(Sent<Msg_C_S_ReqCreateGift>().size(), 1u);
    EXPECT_FALSE(Enabled("CreateGift/Button_CreateGift"));

    Counter(20, -1);
    // Showing the window again redraws the buttons from the changed counter.
    gift->SetVisible(true);
    EXPECT_FALSE(Active("CreateGift/Button_CreateGift")) << "-1 is done";
    EXPECT_TRUE(Enabled("CreateGift/Button_GiftReward"));
    CommonXML::Instance().m_nBagMaxCount = 2;  // two free places for three items
    MessageTipsLogic::Clear();
    ASSERT_TRUE(Click("CreateGift/Button_GiftReward"));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"bag full", "no room"}));
    EXPECT_TRUE(Sent<Msg_C_S_ReqRewardCreateGift>().empty());
    // Room is counted by entry, not by piece: the three entries hold 5 + 1 + 1 = 7 pieces, yet
    // three places are enough and two were not.
    CommonXML::Instance().m_nBagMaxCount = 3;
    ASSERT_TRUE(Click("CreateGift/Button_GiftReward"));
    EXPECT_EQ(Sent<Msg_C_S_ReqRewardCreateGift>().size(), 1u);

    for (const auto& [nResult, tip] :
         std::vector<std::pair<int32_t, std::string>>{{1, "already claimed"}, {2, "create first"}, {3, ""}}) {
        MessageTipsLogic::Clear();
        LogicCommonNet::IsLock(true);
        Answer<Msg_S_C_Ack_RewardCreateGift>([nResult = nResult](auto& m) { m.m_nResult = nResult; });
        EXPECT_EQ(MessageTipsLogic::LastTips(), tip) << nResult;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // The create reply has its own message and its own texts: result 2 means "cannot create" here,
    // but "create first" in the claim reply above.
    LogicCommonNet::IsLock(true);
    Answer<Msg_S_C_Ack_CreateGiftResult>([](auto& m) { m.m_nResult = 2; });
    EXPECT_EQ(MessageTipsLogic::LastTips(), "cannot create");
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(UnlistedWindowsTest, ANewRoleGiftWithoutItemsOrSettingsAsksNoRoom) {
    CommonXML& xml = CommonXML::Instance();
    auto gift = Make<CreateGiftLogic>("CreateGift");
    gift->SetVisible(true);
    ASSERT_TRUE(Click("CreateGift/Button_CreateGift"));
    gift->ReqStartGiftReward();
    EXPECT_EQ(SentCount(), 0u) << "counter ids below 1: the buttons do nothing";
    // The window was made and shown before these ids were set and still follows them, so it reads
    // the settings at the time of the request.
    xml.m_nCreateGiftVar = 20;
    xml.m_nCreateGiftRewardVar = 21;
    // A value of 1 lets the claim pass just as -1 does in the test before; it is -2 that holds it
    // back.
    Counter(20, 1);
    FillBag();
    gift->ReqStartGiftReward();
    EXPECT_EQ(Sent<Msg_C_S_ReqRewardCreateGift>().size(), 1u) << "no items: no bag test";
    EXPECT_TRUE(ShownIn("CreateGift/Table_GiftShow").empty());
}

TEST_F(UnlistedWindowsTest, TheSideBarButtonsFollowTheSwitchTheEntryAndTheDailyCounter) {
    CommonXML::Instance().m_dicSideBarRewardItem.Add(1001, 3);
    CommonXML::Instance().m_dicSideBarRewardItem.Add(1002, 0);
    auto side = Make<SideBarRewardLogic>("SideBarReward");
    LogicCommon::IsOpenSideBarReward(false);
    side->SetVisible(true);
    EXPECT_FALSE(Active("SideBarReward/Button_Reward"));
    EXPECT_FALSE(Active("SideBarReward/Button_SideBar"));
    EXPECT_FALSE(Active("SideBarReward/Sprite_FinishBg"));
    EXPECT_EQ(ShownIn("SideBarReward/Grid_Reward"), (std::vector<std::string>{"1001"}))
        << "a count of 0 hides its cell";
    // Task counter 39 records the claim of the day. The switch is still off, so the mark shows
    // without either button.
    GameTaskCountMgr::GetInstance().SetTask_Server(39, 1);
    side->RefreshBtn();
    EXPECT_TRUE(Active("SideBarReward/Sprite_FinishBg")) << "the claimed mark follows the counter";

    GameTaskCountMgr::GetInstance().SetTask_Server(39, 0);
    LogicCommon::IsOpenSideBarReward(true);
    side->RefreshBtn();
    EXPECT_TRUE(Active("SideBarReward/Button_SideBar"));
    // Going in through the side bar swaps the two buttons: the entry button hides and the claim
    // button takes its place.
    ASSERT_TRUE(Click("SideBarReward/Button_SideBar"));
    EXPECT_FALSE(Active("SideBarReward/Button_SideBar"));
    EXPECT_TRUE(Active("SideBarReward/Button_Reward"));
    ASSERT_TRUE(Click("SideBarReward/Button_Reward"));
    // One message in all means that the click on the entry button sent nothing.
    EXPECT_EQ(SentCount(), 1u) << "the claim request";
    for (const auto& [nResult, tip] : std::vector<std::pair<int32_t, std::string>>{{8, "no days"}, {4, "no room"}}) {
        LogicCommonNet::IsLock(true);
        Answer<Msg_S_C_Ack_SideBarReward>([nResult = nResult](auto& m) { m.nResult = nResult; });
        EXPECT_EQ(MessageTipsLogic::LastTips(), tip);
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // Both flags live in LogicCommon, outside the window and the fixture, so they are put back for
    // the tests that run after this one.
    LogicCommon::IsOpenSideBarReward(false);
    LogicCommon::Instance().SetEnterBySideBar(false);
}

}  // namespace
}  // namespace tolvane::test
