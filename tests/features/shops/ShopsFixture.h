/*
 * Builds the shared ground for the shop and market tests: tables, texts, the two windows, the
 * message queue and a main role. A test sets balances, quest counters and shelf rows through the
 * helpers, then drives the windows or hands a filled answer straight to the router. What comes out
 * is read back from the recorded tips, the message boxes and the send queue. The helpers work on
 * process-wide singletons, so setup and teardown order matters and state has to be cleared between
 * cases.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/MarketLogic.h"
#include "features/shops/ShopLogic.h"
#include "features/shops/ShopsModule.h"
#include "frame/GameMain.h"
#include "messages/ShopMessages.h"
#include "messages/ShopRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgrInstance.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CShopTable.h"
#include "tables/CStringTable.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/ServerHero.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

// Goods rows are written with designated initializers naming only the
// fields a case sets; the others keep their defaults on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tolvane::test {

// The texts the shop and market windows show, by string id.
inline constexpr const char* kShortSilver = "need silver {0}:";
// The loaded string and a test's expectation share this constant, so changing the wording here
// keeps both in step. It is loaded as string 10, the silver text as 11.
inline constexpr const char* kShortMoney = "need gold {0}:";
// Unlike the two texts above it has no {0}, so no amount is filled into it.
inline constexpr const char* kShortPrestige = "need prestige:";

// One goods row of a shelf table.
struct GoodsRow {
    // The id also feeds the generated name, description and icon: id 7 becomes "Goods7", "About 7"
    // and "icon7".
    int32_t nID = 0;
    std::string strType = "WuPin";
    // Item 1001 is the Herb row loaded in SetUp, so a row that leaves this alone still points at
    // an item that exists.
    int32_t nSubject = 1001;
    int32_t nPrice = 25;
    int32_t nQuality = 2;
    int32_t nHide = 0;
    // Names the quest counter that records purchases; nCanBuyCount is the limit it is held
    // against. With quest 5 and a limit of 1, ShopCounter(5, 1) makes the goods bought out.
    int32_t nQuestID = 0;
    int32_t nCanBuyCount = 0;
    int32_t nVersion = 0;
    std::string strObtain;
    // Empty means LoadGoods makes up a name from the id.
    std::string strName = "";
};

// Every table loads once a test (a second load of the same table is
// ignored), so each fixture loads what its tests share once.
//
// The window table with the shop (2) and the market (44) made by the shops
// module, the message queue the hubs send into, the router with the hubs'
// handlers, the texts and colours the windows show and a main role.
class ShopsTest : public UiTest, public WorldQueries {
protected:
    // The windows are looked up after the module is installed and the UI has started, since the
    // module is what makes them. A derived fixture must call this first: role, shop and market are
    // null until it has run.
    void SetUp() override {
        UiTest::SetUp();
        RegisterWorldTables();
        StartMessageQueue();
        InstallShopsModule();
        StartUI();
        role = HoldMainRole();
        // Each test compares against these texts, so an id a case relies on must be listed here.
        // Placeholders are numbered, not positional: in "buy {1} for {0}?" the second argument is
        // printed first.
        LoadStrings({{10, kShortMoney},
                     {11, kShortSilver},
                     {73, "roster full"},
                     {74, "Note"},
                     {140, "bag full"},
                     {200, "market empty"},
                     {226, "good goods: refresh?"},
                     {272, "got {0} x{1}"},
                     {299, "data error"},
                     {302, "take over that save?"},
                     {309, "no such goods"},
                     {317, "no money or silver"},
                     {711, "buy {1} for {0}?"},
                     {108, "card accepted"},
                     {109, "bad account"},
                     {110, "bad card"},
                     {112, "card used"},
                     {277, "reward: {0}"},
                     {1379, "not started"},
                     {1380, "ended"},
                     {103, "error {0}"},
                     {104, "error three {0}"},
                     {105, "error two"},
                     {106, "restored"},
                     {135, "bought {0}:{1}"},
                     {153, "too fast"},
                     {292, "(not active)"},
                     {320, "already got"},
                     {741, "error six {0}/{1}"},
                     {742, "error five {0}/{1}"},
                     {743, "error four {0}/{1}"},
                     {744, "error seven {0}/{1}"},
                     {750, "no days"},
                     {751, "{0} days left"},
                     {991, "Bought"},
                     {1055, "waiting"},
                     {1057, "limit reached"},
                     {1342, "CNY {0}"},
                     {1061, "cart: buy {1} for {0}?"},
                     {1066, "bad shelf"},
                     {1067, "hidden or bought out"},
                     {1121, "Cart shop"},
                     {1122, "Secret shop"},
                     {1124, "tournament: buy {1} for {0}?"},
                     {1152, "d "},
                     {1210, kShortPrestige},
                     {1213, "Prestige shop"},
                     {66, "no room"},
                     {693, "not open"},
                     {732, "bag full for the gift"},
                     {733, "gift timed out"},
                     {753, "for ever"},
                     {920, "not bought"},
                     {921, "runs {0}"},
                     {1145, "create first"},
                     {1146, "already claimed"},
                     {1147, "cannot create"},
                     {1348, "{0} silver"},
                     {1349, "bought already"},
                     {1350, "free"},
                     {1363, "all done"}});
        // Herb and Ore differ in name and in shop show count (3 and 1), so a label or count taken
        // from the wrong item shows up in a test. Rows 1 and 2 are the currencies.
        Registered<CItemTable>(
            TableText(49)
                .Row({{0, "1"}, {1, "Gold"}, {4, "HuoBi"}})
                .Row({{0, "2"}, {1, "Diamond"}, {4, "HuoBi"}})
                .Row({{0, "1001"}, {1, "Herb"}, {4, "Material"}, {17, "10"}, {CItemTable::eIte_ShopShowCount, "3"}})
                .Row({{0, "1002"}, {1, "Ore"}, {4, "Material"}, {17, "12"}, {CItemTable::eIte_ShopShowCount, "1"}}));
        // Ids 19, 20 and 21 get three different colours, so a label coloured through the wrong id
        // can be told apart.
        const std::string colours = R"(<root><configure id="19" color="0,0,0,255"/>)"
                                    R"(<configure id="20" color="0,255,0,255"/>)"
                                    R"(<configure id="21" color="255,0,0,255"/></root>)";
        CColor_Configure::Instance().LoadXML(&colours);
        shop = Window<ShopLogic>();
        market = Window<MarketLogic>();
        // A fatal failure here makes gtest skip the test body, so the cases can use both pointers
        // without checking them. TearDown still runs.
        ASSERT_TRUE(shop && market);
        // The tip list is static and outlives a fixture. Clearing it last also drops tips raised
        // by the setup itself, so a case can compare the whole list.
        MessageTipsLogic::Clear();
    }
    void TearDown() override {
        // Both the global and the fixture's own reference to the role are dropped before the base
        // class takes the world down, so neither keeps the role alive past it.
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        UiTest::TearDown();
    }

    // Table picks the shelf table to fill; the same row shape serves them all. Pass all goods of a
    // shelf in one call, because a second load of the same table within a test is ignored.
    template <class Table>
    static void LoadGoods(const std::vector<GoodsRow>& rows) {
        // Cells are addressed by the eShelf_ column indices and written as text, so the rows go
        // through the table's own parser just as loaded data would.
        TableText text(16);
        for (const GoodsRow& row : rows)
            text.Row({{eShelf_ID, std::to_string(row.nID)},
                      {eShelf_Name, row.strName.empty() ? "Goods" + std::to_string(row.nID) : row.strName},
                      {eShelf_Desc, "About " + std::to_string(row.nID)},
                      {eShelf_Type, row.strType},
                      {eShelf_SubjectMatterID, std::to_string(row.nSubject)},
                      {eShelf_Quality, std::to_string(row.nQuality)},
                      {eShelf_Price, std::to_string(row.nPrice)},
                      {eShelf_IconFile, "icon" + std::to_string(row.nID)},
                      {eShelf_ObtainItemInfo, row.strObtain},
                      {eShelf_Hide, std::to_string(row.nHide)},
                      {eShelf_QuestID, std::to_string(row.nQuestID)},
                      {eShelf_CanBuyCount, std::to_string(row.nCanBuyCount)},
                      {eShelf_VersionByServerContorl, std::to_string(row.nVersion)}});
        Registered<Table>(text);
    }

    // These three write the balance straight onto the client's role, with no server message
    // involved. They need the role that SetUp creates.
    void Silver(int64_t lValue) { role->SetCharAttr(eCharAttr_Sliver, lValue); }
    void Gold(int64_t lValue) { role->SetCharAttr(eCharAttr_Money, lValue); }
    void Prestige(int64_t lValue) { role->SetCharAttr(eCharAttr_Prestige, lValue); }
    // Sets the counter the way a server update would. It does not redraw anything by itself, so an
    // open shop shows the change at its next refresh.
    static void ShopCounter(int32_t nQuestID, int32_t nValue) {
        GameQuestMgr::GetInstance().SetShop_Server(nQuestID, nValue);
    }
    // The roster holds this many units.
    static void Roster(int32_t nUnits) {
        // Only tops up, never removes: with one unit present, Roster(3) adds records 5001 and
        // 5002, and Roster(1) then adds nothing. The index doubles as the id offset, which keeps
        // the added ids distinct.
        for (int32_t i = GameHeroMgr::GetInstance().GetHeroCount(); i < nUnits; ++i)
            test::AddServerHero(test::HeroRecord(5000 + i));
    }

    // The answer as the server sends it, handed to the router.
    template <class T, class Fill>
    static bool Answer(Fill fill) {
        // The message object is filled directly, so neither the socket nor the parsing of the body
        // text takes part. ShopsServerTest covers that path.
        auto msg = std::make_shared<T>();
        msg->Init(0);
        fill(*msg);
        // Passes on the router's verdict, so a test can also check whether a handler took the
        // message.
        return JasonMsgProcess::GetInstance().ProcessJasonMsg(*msg);
    }
    // Drops requests that are still queued, so that a later check sees just what was sent after
    // this call.
    static void ClearSent() { MsgMgrInstance::GetInstance().m_lstMsg.clear(); }

    // Returns a copy, so a list taken earlier does not change when further tips appear.
    std::vector<std::string> Tips() const { return MessageTipsLogic::Tips(); }
    // An empty string means no box was recorded; the check is needed because back() on an empty
    // list is undefined.
    std::string LastBoxText() const {
        const auto& boxes = MessageBoxLogic::Boxes();
        return boxes.empty() ? std::string() : boxes.back().strText;
    }
    size_t BoxCount() const { return MessageBoxLogic::Boxes().size(); }
    // Answers the box on screen.
    bool AnswerBox(bool bYes) { return driver.Click(bYes ? "MessageBox/Button_Yes" : "MessageBox/Button_No"); }

    std::shared_ptr<CMainRole> role;
    // Both windows are borrowed from the window table and must not be deleted here.
    ShopLogic* shop = nullptr;
    MarketLogic* market = nullptr;
};

}  // namespace tolvane::test
