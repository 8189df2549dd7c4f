/*
 * Sends shop, market, fund and gift-code requests to a scripted loopback server and checks both
 * the exact body text on the wire and what the answer does to the client. A case scripts answers
 * with OnRequest, triggers a request through a window or a hub, and pumps client frames until the
 * lock is released or the expected text appears. Only then does it read the frames the server
 * received. Nothing moves between pumps, so a state checked right after a click is the state
 * before any answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "character/LogicCommonNet.h"
#include "features/shops/ExchangeLogic.h"
#include "features/shops/ShopNet.h"
#include "features/shops/VPRcNet.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "player/CPack.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

// The shop and market requests over a real socket to the loopback game
// server, whose answers come back through the receive path and the router.
class ShopsServerTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        // The network layer asks the game for its state through these hooks. The state is fixed at
        // eGame, while the role check is evaluated anew at each call.
        NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
        NetworkHooks::Get().HasMainRole = [] { return GameMain::MainRole() != nullptr; };
        // Both address pairs name the same loopback port. The last argument is the connection
        // index, the same 0 that IsConnected and RecvMessage use.
        NetworkUtility::ConnectServer("127.0.0.1", server.Port(), "127.0.0.1", server.Port(), 0);
        // Connecting takes time, so wait for it here; otherwise a case could try to send before
        // the link is up.
        ASSERT_TRUE(PollUntil([] { return NetworkUtility::IsConnected(0); }));
        // One goods row with a limit of 1 on quest counter 5, so a single purchase is enough to
        // buy it out. A case cannot load other rows into CShopTable, as the table is already
        // loaded.
        LoadGoods<CShopTable>({{.nID = 1, .nSubject = 1001, .nPrice = 25, .nQuestID = 5, .nCanBuyCount = 1}});
        Silver(1000);
    }
    // The client's frame: send what waits, take what arrived, route it.
    void Pump() {
        // The order follows a request through one frame: queued messages leave first, arrived
        // bytes are taken in, the router handles them, and the windows draw last so they can show
        // the result. An answer may still need several pumps, as the server replies over a real
        // socket.
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
        NetworkUtility::RecvMessage(0);
        for (int i = 0; i < 4; ++i) JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
        driver.Frame();
    }
    // Pumps before it tests the condition, so at least one frame runs even when the condition
    // already holds.
    bool PumpUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            Pump();
            return done();
        });
    }
    // Returns copies in the order the server lists them and consumes nothing, so the same code can
    // be asked for repeatedly.
    std::vector<WireFrame> Received(int16_t code) const {
        std::vector<WireFrame> frames;
        for (auto& f : server.Frames())
            if (f.code == code) frames.push_back(f);
        return frames;
    }
    // Answers the request code with a frame of the answer code.
    void OnRequest(int32_t nRequest, int32_t nAnswer, std::string body) {
        // Answers add up: the responder reads the whole list at each request, so a later call
        // leaves earlier scripts in force. Two entries for one request code produce two frames, in
        // the order they were added.
        answers.push_back({nRequest, nAnswer, std::move(body)});
        server.SetResponder([this](const WireFrame& frame) {
            std::vector<std::vector<uint8_t>> out;
            for (const auto& a : answers)
                if (a.nRequest == frame.code) out.push_back(MakeTextFrame(static_cast<int16_t>(a.nAnswer), a.body));
            // A request with no script gets an empty list and therefore no answer, so its answer
            // must be scripted before the request is pumped out.
            return out;
        });
    }

    struct ScriptedAnswer {
        int32_t nRequest;
        int32_t nAnswer;
        std::string body;
    };
    std::vector<ScriptedAnswer> answers;
    // Declared after the answers so that it is destroyed before them: its responder reads that
    // list through the fixture.
    LoopbackGameServer server;
};

TEST_F(ShopsServerTest, AShelfPurchaseTravelsAsDecimalTextAndItsAnswerReleasesTheLockAndRedraws) {
    OnRequest(316, 2333, R"({"1SD":"1","2RT":"0","3SE":"1"})");
    ASSERT_TRUE(driver.Open(eUI_Shop));
    // The first click opens the buy panel for the goods, the second sends the request and takes
    // the lock at once, before a byte has left.
    ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/1/Button_ShopBuy"));
    ASSERT_TRUE(driver.Click("Shop/BuyItemInfo/Button_ShopBuy"));
    ASSERT_TRUE(LogicCommonNet::IsLock());
    // The counter reaches the limit in the server's own update.
    ShopCounter(5, 1);
    // The counter had to be set before this pump, because the redraw set off by the answer reads
    // it to decide whether the goods are bought out.
    ASSERT_TRUE(PumpUntil([] { return !LogicCommonNet::IsLock(); }));
    const auto sent = Received(316);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].BodyText(), R"({"1SD":"1","2BT":"1","3SE":"1"})");
    EXPECT_FALSE(driver.IsActive("Shop/Panel_Buy")) << "the bought-out goods close the buy panel";
    // The panel closes with the answer, but the shelf row is dropped by a refresh that needs one
    // more frame.
    Pump();
    EXPECT_FALSE(driver.IsActive("Shop/Grid_ShopInfo/1")) << "the refresh drops them from the shelf";
}

TEST_F(ShopsServerTest, ThePlainPurchaseAndItsAnswerTravelToo) {
    OnRequest(30, 1030, R"({"1SD":"1","2RT":"16"})");
    // Calls the hub directly, past the buy panel. The count 3 is what appears as 2BT in the body,
    // and a refused purchase frees the lock just as a successful one does.
    ShopNet::Instance().ReqTryByShopItem(1, 3);
    ASSERT_TRUE(PumpUntil([] { return !LogicCommonNet::IsLock(); }));
    const auto sent = Received(30);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].BodyText(), R"({"1SD":"1","2BT":"3"})");
    // Result 16 in the answer is shown as string 140.
    EXPECT_EQ(MessageTipsLogic::LastTips(), "bag full");
}

TEST_F(ShopsServerTest, AMarketPurchaseAndARefreshTravelWithTheirAnswers) {
    role->SetIsOpenDuBoNPC(true);
    Registered<CRefreshConsumeTable>(
        TableText(CRefreshConsumeTable::eRef_QiFuSliver + 1).Row({{CRefreshConsumeTable::eRef_id, "0"}}));
    S_CharItem record;
    record.ustItemID = 1001;
    record.ustItemCount = 2;
    record.nPrice = 10;
    // Larger than 32 bits can hold (4294967295 at most), so an id cut short anywhere between the
    // bag, the request text and the answer would fail the checks below.
    record.nOnlyInt = 9000000000;
    auto item = std::make_shared<CCharItem>();
    item->SetServerData(record);
    role->GetMarketBag()->InitBag(item);
    OnRequest(54, 1088, R"({"1OT":"9000000000","2RT":"0"})");
    OnRequest(29, 1029,
              R"({"1RT":"0","2IM":[{"1ID":"1002","2IT":"1","6PE":"5","7OT":"61"},)"
              R"({"1ID":"1001","2IT":"1","6PE":"6","7OT":"62"}]})");
    ASSERT_TRUE(driver.Open(eUI_Market));
    ASSERT_TRUE(driver.Click("Market/Grid_MarketInfo/MarketItemInfo_0/Button_ShopBuy"));
    ASSERT_TRUE(PumpUntil([] { return !LogicCommonNet::IsLock(); }));
    ASSERT_EQ(Received(54).size(), 1u);
    EXPECT_EQ(Received(54)[0].BodyText(), R"({"1OT":"9000000000"})");
    // The bought item is found in the role's own bag under the id it had in the market.
    EXPECT_NE(role->GetBag()->GetItemByOnlyeID(9000000000), nullptr);

    ASSERT_TRUE(driver.Click("Market/Button_Refresh"));
    ASSERT_TRUE(PumpUntil([] { return !LogicCommonNet::IsLock(); }));
    ASSERT_EQ(Received(29).size(), 1u);
    EXPECT_EQ(Received(29)[0].BodyText(), R"({"1MY":"0"})");
    std::vector<int64_t> ids;
    for (const auto& held : role->GetMarketBag()->GetPackItems()) ids.push_back(held->nOnlyInt());
    // The refresh replaces the market's contents instead of adding to them, and keeps the order of
    // the answer.
    EXPECT_EQ(ids, (std::vector<int64_t>{61, 62}));
    // The bag is already new; this frame lets the window redraw from it. Id 1002 then reads "Ore"
    // in the first cell, and the second shows its price 6.
    Pump();
    EXPECT_EQ(driver.LabelText("Market/Grid_MarketInfo/MarketItemInfo_0/Label_ItemName"), "Ore");
    EXPECT_EQ(driver.LabelText("Market/Grid_MarketInfo/MarketItemInfo_1/Label_Price"), "6");
}

TEST_F(ShopsServerTest, FundAndFirstChargeClaimsTravelAndTheirAnswersTipAndReleaseTheLock) {
    OnRequest(217, 1332, R"({"1RT":"8","2ID":"5"})");
    OnRequest(57, 1093, R"({"1RT":"5"})");
    VPRcNet::Instance().ReqDoneFund(5);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the fund claim takes no lock";
    // With no lock to wait for, the arrival of the request and the tip themselves mark the end of
    // the exchange.
    ASSERT_TRUE(PumpUntil([this] { return !Received(217).empty() && MessageTipsLogic::LastTips() == "already got"; }));
    EXPECT_EQ(Received(217)[0].BodyText(), R"({"1AD":"5"})");

    VPRcNet::Instance().ReqFirstChReward();
    EXPECT_TRUE(LogicCommonNet::IsLock());
    ASSERT_TRUE(PumpUntil([] { return !LogicCommonNet::IsLock(); }));
    EXPECT_EQ(Received(57).size(), 1u);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "roster full");
}

TEST_F(ShopsServerTest, GiftCodesTravelAsTypedAndTheirAnswersComeBackAsBoxes) {
    // The role id goes out with the card request, where it appears as 2OD.
    role->SetOnlyID(77);
    OnRequest(9, 1278, R"({"1RT":"2","2TT":""})");
    OnRequest(8, 1005, R"({"1PE":"4"})");
    ExchangeLogic* exchange = Window<ExchangeLogic>();
    exchange->ShowCDKey();
    // This text goes out as request 9, while the longer one typed below goes out as request 8,
    // each with its own body and answer.
    ASSERT_TRUE(driver.Type("Exchange/Label_InputExchange", "SPRING 2024"));
    ASSERT_TRUE(driver.Click("Exchange/Button_OK"));
    ASSERT_TRUE(PumpUntil([this] { return driver.LabelText("MessageBox/Label_MessageInfo") == "bad card"; }));
    EXPECT_EQ(Received(9)[0].BodyText(), R"({"1RO":"SPRING 2024"})");

    Window<MessageBoxLogic>()->ClearEnable();
    exchange->ShowCDKey();
    // Typing appends, and reopening the window leaves the old text in the field, so the request
    // carries both parts joined.
    ASSERT_TRUE(driver.Type("Exchange/Label_InputExchange", " and a card code"));
    ASSERT_TRUE(driver.Click("Exchange/Button_OK"));
    ASSERT_TRUE(PumpUntil([this] { return driver.LabelText("MessageBox/Label_MessageInfo") == "card used"; }));
    EXPECT_EQ(Received(8)[0].BodyText(), R"({"1ID":"SPRING 2024 and a card code","2OD":"77","3OD":"0"})");
}

}  // namespace
}  // namespace tolvane::test
