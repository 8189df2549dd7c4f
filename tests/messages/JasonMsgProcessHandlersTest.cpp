/*
 * Feeds frames through the receive path, or messages straight to their handlers, and checks what
 * arrives at the hooks for payments, the confirm box and the server list. The fixture sets up a
 * fresh process state, registers the message classes, installs the handlers and then starts the
 * network. Receive puts a frame into the shared receive buffer and has it processed at once. The
 * server list is collected across several frames in H::ServerList(), so the order of the chunks
 * within a test matters. The game state comes from a field of the fixture, which the last test
 * changes to hold an answer back.
 */
#include "messages/JasonMsgProcessHandlers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MessagesHooks.h"
#include "messages/MsgAckAliOrder.h"
#include "messages/Msg_P_C_HWOrder.h"
#include "messages/Msg_P_C_Order.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"
#include "messages/Msg_S_C_Ack_ServerList.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "messages/ShopMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using H = JasonMsgProcessHandlers;

// The answer 1084 as a feature would declare it: handed to the router.
class AckReturnMainCity : public MsgJason {
public:
    using MsgJason::Init;
    // This override alone would hide the other Init overloads of the base class; the using
    // declaration above keeps them callable.
    void Init(int32_t length) override { InitMsgHeader(1084, length); }
    // The message does no work of its own. The result is the router's, which looks for a handler
    // such as the one the last test installs.
    bool ProcessMsg() override { return JasonMsgProcess::GetInstance().ProcessJasonMsg(*this); }
};

class HandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        // Captures the fixture and reads the field on each call, so a test can change the state at
        // any time after SetUp.
        NetworkHooks::Get().GetGameState = [this] { return state; };
        NetworkMsg::Add<AckReturnMainCity>(1084, "AckReturnMainCity", &NetworkUtility::DoProcessMsg<AckReturnMainCity>);
        RegisterShopMessages();
        RegisterMainRoleMessages();
        RegisterBinaryMessages();
        H::Install();
        NetworkHelper::InitNetWork();
    }
    void TearDown() override { test::ResetProcessState(); }

    // Only the pointer is passed on, so the frame's own header has to tell how long it is. The
    // frame must fit into the receive buffer.
    void Receive(const std::vector<uint8_t>& frame) {
        std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
        NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    }

    // Builds a server list frame, code 2678: index at byte 0, length at 4, total at 8, and the
    // data from 12. The length is the real data size unless claimed is given; Chunk(1, "e", 6, 2)
    // says two bytes but carries one.
    static std::vector<uint8_t> Chunk(int32_t index, std::string_view data, uint32_t total, int64_t claimed = -1) {
        std::vector<uint8_t> body(12);
        const uint32_t length = claimed < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(claimed);
        std::memcpy(body.data(), &index, 4);
        std::memcpy(body.data() + 4, &length, 4);
        std::memcpy(body.data() + 8, &total, 4);
        body.insert(body.end(), data.begin(), data.end());
        return test::MakeFrame(2678, body);
    }

    // Starts in the running game, where answers are handled as soon as they are received.
    eGameState state = eGameState::eGame;
};

TEST_F(HandlersTest, PaymentAnswersReachThePaymentFlowThroughTheWholeReceivePath) {
    struct Receipt {
        int64_t order, real;
        int32_t item;
        bool success, restore;
    };
    std::vector<Receipt> receipts;
    // Installed after SetUp, since the reset there comes first. The lambda refers to locals of
    // this test and must not be called after it ends.
    MessagesHooks::Get().UpdateReceiptInfo = [&](int64_t o, int64_t r, int32_t i, bool s, bool restore) {
        receipts.push_back({o, r, i, s, restore});
    };
    std::vector<std::string> hw;
    MessagesHooks::Get().UpdateReceiptInfoHW = [&](const std::string& id, int32_t item, bool s, bool restore) {
        // The last two digits are success and restore. For the frame below they are 0 and 1: "4BY"
        // is "0" there and restore comes out true, while the 1010 frame has "6BY" as "1" and
        // restore comes out false.
        hw.push_back(id + "/" + std::to_string(item) + "/" + (s ? "1" : "0") + (restore ? "1" : "0"));
    };
    std::vector<std::string> orders;
    MessagesHooks::Get().RecvOrder = [&](const std::string& info, int32_t payType, const std::string& id) {
        orders.push_back(info + "/" + std::to_string(payType) + "/" + id);
    };
    Receive(test::MakeTextFrame(1010, R"({"1OD":"9000000001","2SE":"1","3RT":"77","4ID":"12","5IT":"1","6BY":"1"})"));
    Receive(test::MakeTextFrame(1429, R"({"1OD":"GPA.1","2SE":"0","3ID":"5","4BY":"0","5TN":"tok"})"));
    // The hook's arguments don't follow the order of the keys: the info comes from "3OO", the pay
    // type from "1PE" and the id from "2OD".
    Receive(test::MakeTextFrame(1008, R"({"1PE":"3","2OD":"A7","3OO":"https://pay"})"));
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].order, 9000000001);
    EXPECT_EQ(receipts[0].real, 77);
    EXPECT_EQ(receipts[0].item, 12);
    EXPECT_TRUE(receipts[0].success);
    EXPECT_FALSE(receipts[0].restore);  // a purchase, not a restored one
    EXPECT_EQ(hw, std::vector<std::string>{"GPA.1/5/01"});
    EXPECT_EQ(orders, std::vector<std::string>{"https://pay/3/A7"});
}

TEST_F(HandlersTest, WithoutThePaymentServiceTheAnswersHaveNoEffectButSucceed) {
    Msg_P_C_Order order;
    MsgAckAliOrder ali;
    Msg_P_C_HWOrder hwOrder;
    // No payment hook is set in this test. A handler given its own message class still returns
    // true, so a missing service doesn't count as a failed message.
    EXPECT_TRUE(H::OnMsgOrder(order));
    EXPECT_TRUE(H::OnMsgAliOrder(ali));
    EXPECT_TRUE(H::OnMsgHWOrder(hwOrder));
    // The handler checks the actual class of the message and returns false for a different one.
    EXPECT_FALSE(H::OnMsgOrder(ali));  // another class
    EXPECT_EQ(ali.m_nPayType, -1);
}

TEST_F(HandlersTest, TheSaveTransferAnswerShowsItsText) {
    std::vector<std::string> shown;
    MessagesHooks::Get().ShowConfirmBox = [&](const std::string& title, const std::string& text) {
        shown.push_back(title + ":" + text);
    };
    // Three results lead to only two boxes, yet each call returns true: a result without a text is
    // still handled.
    for (const int32_t result : {0, 1, 2}) {
        Msg_S_C_Ack_ChangeSave ack;
        ack.nResult = result;
        EXPECT_TRUE(H::OnMsgAckChangeSave(ack));
    }
    // The texts are compared byte for byte, so this source has to keep its encoding.
    EXPECT_EQ(shown, (std::vector<std::string>{"转档:转换成功,请重启游戏", "转档:MD5错误"}));
}

TEST_F(HandlersTest, TheServerListIsJoinedFromItsChunksAndLoadedOnce) {
    std::vector<std::string> loaded;
    MessagesHooks::Get().LoadServerListXML = [&](const std::string& xml) { loaded.push_back(xml); };
    const std::string xml = "<list><s id=\"1\"/></list>";  // 24 bytes
    // The chunks carry 10, 10 and 4 bytes. The list is handed over only when all 24 announced
    // bytes are there, so nothing is loaded before the last one.
    Receive(Chunk(0, xml.substr(0, 10), 24));
    Receive(Chunk(1, xml.substr(10, 10), 24));
    Receive(Chunk(1, xml.substr(10, 10), 24));  // repeated: ignored
    EXPECT_TRUE(loaded.empty());
    Receive(Chunk(2, xml.substr(20), 24));
    EXPECT_EQ(loaded, std::vector<std::string>{xml});
    EXPECT_TRUE(H::ServerList().m_bLoadNetServerList);
    // On its own this chunk would be a complete list of five bytes. The loaded flag makes it count
    // for nothing.
    Receive(Chunk(0, "other", 5));  // after loading nothing changes
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(HandlersTest, AServerListThatStartsOverAtChunkZeroCompletes) {
    std::vector<std::string> loaded;
    MessagesHooks::Get().LoadServerListXML = [&](const std::string& xml) { loaded.push_back(xml); };
    Receive(Chunk(0, "abcd", 8));
    Receive(Chunk(1, "xx", 8));
    // Six of eight bytes are held by now. Index 0 discards them and starts again, so the result
    // has nothing of "abcd" or "xx" in it.
    Receive(Chunk(0, "ABCD", 8));  // the transfer starts again
    Receive(Chunk(1, "EFGH", 8));
    EXPECT_EQ(loaded, std::vector<std::string>{"ABCDEFGH"});
}

TEST_F(HandlersTest, ChunksThatDoNotFitAreIgnored) {
    std::vector<std::string> loaded;
    MessagesHooks::Get().LoadServerListXML = [&](const std::string& xml) { loaded.push_back(xml); };
    test::CapturedLog log;
    // The total is checked before any storage is set up, so the has_value check below finds no
    // buffer.
    Receive(Chunk(0, "", 0xFFFFFFF0u));  // an announced total far beyond any list
    EXPECT_TRUE(log.Contains("outside 1 to 16777216"));
    EXPECT_FALSE(H::ServerList().m_pNetServerListData.byServerData.has_value());
    // With a total of 0 the list would be complete at once without a single byte, so 1 is the
    // smallest total accepted.
    Receive(Chunk(0, "", 0));  // an empty list would stand in for the file's
    EXPECT_FALSE(H::ServerList().m_pNetServerListData.byServerData.has_value());
    EXPECT_FALSE(H::ServerList().m_bLoadNetServerList);
    Receive(Chunk(0, "abcd", 6));
    // Four of six bytes are held, and three more would make seven. This chunk and the next two are
    // refused without changing the progress, so the correct chunk 1 still completes the list
    // afterwards.
    Receive(Chunk(1, "efg", 6));   // would overflow
    Receive(Chunk(1, "e", 6, 2));  // claims more bytes than it carries
    Receive(Chunk(3, "ef", 6));    // out of order
    EXPECT_TRUE(loaded.empty());
    Receive(Chunk(1, "ef", 6));
    EXPECT_EQ(loaded, std::vector<std::string>{"abcdef"});
}

TEST_F(HandlersTest, AnAnswerHeldWhileLoadingIsRoutedOneFrameAfterTheGameBegins) {
    std::vector<int32_t> routed;
    JasonMsgProcess::GetInstance().InstallHandler("MainProbeLogic.OnMsgAckReturnMainCity", [&](MsgBase& m) {
        routed.push_back(m.m_sMsgHead.m_stMsgType);
        return true;
    });
    // Has to be set before the frame arrives, since in the eGame state it would be routed right
    // away.
    state = eGameState::eLoading;
    Receive(test::MakeTextFrame(1084, "{}"));
    EXPECT_TRUE(routed.empty());
    // An update during loading must not release the answer.
    JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    EXPECT_TRUE(routed.empty());
    state = eGameState::eGame;
    // Changing the state routes nothing by itself; the next Update delivers the held answer, and
    // does so once.
    JasonMsgProcess::GetInstance().Update(0.0f, 0.0f);
    EXPECT_EQ(routed, std::vector<int32_t>{1084});
}

}  // namespace
}  // namespace tolvane
