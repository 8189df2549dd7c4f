#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgJason.h"
#include "net/NetworkUtility.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

// The server codes the client must be able to receive: those the router
// routes or takes and drops, and those of the binary messages (1632 is a
// client message in the server range). The login hub's 1132 has no message
// class: the server never sends it.
std::set<int32_t> ReceivedCodes() {
    std::set<int32_t> codes;
    for (const auto& route : JasonMsgProcess::Routes())
        for (const int32_t code : route.codes)
            if (code != 1132) codes.insert(code);
    for (int32_t code = 1002; code <= 2720; ++code) {
        if (JasonMsgProcess::IsIgnoredCode(code)) codes.insert(code);
        if (!NetworkHelper::IsJasonMsg(code) && code != 1632) codes.insert(code);
    }
    return codes;
}

class AllCodes : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkUtility::Reset();
        NetworkMsg::Clear();
        RegisterAllMessages();
        NetworkHelper::RegisterProcessMsg();
    }
    void TearDown() override {
        NetworkUtility::Reset();
        NetworkMsg::Clear();
    }
};

TEST_F(AllCodes, EveryCodeTheRouterKnowsHasAClassThatIsReceived) {
    std::vector<int32_t> missing;
    for (const int32_t code : ReceivedCodes()) {
        const NetworkMsg::Entry* entry = NetworkMsg::Find(code);
        if (!entry || !entry->create || !NetworkUtility::ProcessMsgMap().ContainsKey(code)) missing.push_back(code);
    }
    EXPECT_EQ(missing, std::vector<int32_t>{});
}

TEST_F(AllCodes, TheReceiveSideRegistersEveryServerCodeOfTheCatalogueAndThePingAndReceipt) {
    const auto& registered = NetworkUtility::ProcessMsgMap();
    // Every server class the factory makes, and the two client codes; the
    // codes themselves are checked against the code table (CodeTableTest).
    std::set<int32_t> expected = {4, 6};
    for (const auto& entry : NetworkMsg::Entries())
        if (entry.Value.direction == NetworkMsg::Direction::ServerToClient) expected.insert(entry.Key);
    std::set<int32_t> got;
    for (const auto& entry : registered) got.insert(entry.Key);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(registered.ContainsKey(4));
    EXPECT_TRUE(registered.ContainsKey(6));
    EXPECT_FALSE(registered.ContainsKey(1632)) << "a client message";
    for (const auto& entry : registered)
        EXPECT_TRUE(entry.Key == 4 || entry.Key == 6 || (entry.Key >= 1002 && entry.Key <= 2720)) << entry.Key;
}

TEST_F(AllCodes, EveryRegisteredCodeMakesAClassOfItsOwnCode) {
    test::CapturedLog log;
    for (const auto& registered : NetworkUtility::ProcessMsgMap()) {
        const int32_t code = registered.Key;
        SCOPED_TRACE(code);
        std::unique_ptr<MsgBase> made = NetworkMsg::GetMsgByType(code);
        ASSERT_TRUE(made) << "registered for receiving but the factory makes nothing";
        made->Init(0);
        // 1270 is received as the fly-map answer, whose own code is 1222.
        EXPECT_EQ(made->m_sMsgHead.m_stMsgType, code == 1270 ? 1222 : code);
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace tolvane
