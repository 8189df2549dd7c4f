/*
 * Follows JSON messages through stamping the header, writing the body, decoding it into an object
 * and handing server messages to the router hook. Receive runs the receiving half in its fixed
 * order, and most expectations are read from the message it hands back. The router hook is
 * process-wide state: RecordingRouter occupies it for the length of one test, and the last test
 * needs it empty. A failed decode has to show in three places: the message's own error, the log
 * and the empty list of routed codes.
 */
#include "messages/WireMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WireFixtures.h"
#include "messages/MessagesHooks.h"
#include "net/JSON.h"
#include "net/NetworkBuffer.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

using test::AckTrap;
using test::AckTrapEx;
using test::CUpdateHeroHP;
using test::ReqHeroHP;

// Installs a router that records what reaches it, for one test.
struct RecordingRouter {
    std::vector<int32_t> codes;
    RecordingRouter() {
        // The hook captures this, so the object must stay where it was constructed until its
        // destructor clears the hook.
        MessagesHooks::Get().RouteServerMsg = [this](MsgBase& m) {
            codes.push_back(m.m_sMsgHead.m_stMsgType);
            return true;
        };
    }
    ~RecordingRouter() { MessagesHooks::Get().RouteServerMsg = nullptr; }
};

// What the receive side does with a JSON body: parse into the class, InitJson, ProcessMsg.
template <class T>
bool Receive(std::string_view body, std::unique_ptr<T>* out = nullptr) {
    auto msg = JSON::parse<T>(body);
    // Null leaves out untouched. A body whose members fail to convert still yields an object,
    // which is why tests can inspect msg after a false result.
    if (!msg) return false;
    msg->Init(0);
    msg->InitJson();
    const bool result = msg->ProcessMsg();
    if (out) *out = std::move(msg);
    return result;
}

TEST(WireMessage, InitStampsTheCodeAndWriteMsgTheBody) {
    ReqHeroHP m;
    m.Init(0);
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 47);
    EXPECT_EQ(m.m_sMsgHead.m_stID, -1);
    m.lstHP = {CUpdateHeroHP(5, 120), CUpdateHeroHP(6, 0)};
    m.WriteMsg();
    EXPECT_EQ(m.m_szJason, R"({"1HP":[{"1OD":"5","2HP":"120"},{"1OD":"6","2HP":"0"}]})");
    // The body above is 55 bytes, so with the 17 in front of it the length comes to 72.
    EXPECT_EQ(m.GetMsgLength(), 17 + static_cast<int32_t>(m.m_szJason.size()));
    EXPECT_TRUE(m.ProcessMsg());

    std::vector<uint8_t> buffer(NetworkBuffer::g_nMsgMax);
    NativeCursor w(buffer.data(), buffer.size());
    ASSERT_TRUE(m.Write(w));
    // The carrier only takes the body text off the wire; a second object of the concrete class
    // then converts it.
    MsgJason carrier;
    NativeCursor r(buffer.data(), buffer.size());
    ASSERT_TRUE(carrier.Init(r));
    ReqHeroHP back;
    ASSERT_TRUE(back.DecodeJson(carrier.m_szJason));
    ASSERT_EQ(back.lstHP.size(), 2u);
    EXPECT_EQ(back.lstHP[0].m_nHP, 120);
}

TEST(WireMessage, ServerMessageIsRoutedAfterADecode) {
    RecordingRouter router;
    std::unique_ptr<AckTrap> msg;
    EXPECT_TRUE(Receive<AckTrap>(R"({"1RT":"3","2IO":{"1OD":"8"},"7XX":"ignored"})", &msg));
    EXPECT_EQ(router.codes, (std::vector<int32_t>{1192}));
    EXPECT_FALSE(msg->DecodeFailed());
    EXPECT_EQ(msg->nResult, 3);
    EXPECT_EQ(msg->pInfo->m_lOnlyID, 8);
}

TEST(WireMessage, FailedDecodeIsLoggedAndNotRouted) {
    RecordingRouter router;
    test::CapturedLog log;
    std::unique_ptr<AckTrap> msg;
    EXPECT_FALSE(Receive<AckTrap>(R"({"1RT":"3"})", &msg));
    EXPECT_TRUE(router.codes.empty());
    ASSERT_TRUE(msg->DecodeFailed());
    EXPECT_EQ(msg->GetDecodeError()->key, "2IO");
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Msg Decode Error,Type = 1192,Key = 2IO,required member missing"}));

    // A failure inside a member stops the conversion there.
    log.Clear();
    // Here 2IO stands before 1RT, so the conversion stops before it reaches the 4.
    EXPECT_FALSE(Receive<AckTrap>(R"({"2IO":{"1OD":[]},"1RT":"4"})", &msg));
    EXPECT_EQ(msg->GetDecodeError()->key, "2IO.1OD");
    EXPECT_EQ(msg->nResult, 0) << "members after the failure are not converted";
    EXPECT_TRUE(log.Contains("Key = 2IO.1OD,not a text"));

    // The same object decodes again cleanly.
    EXPECT_TRUE(msg->DecodeJson(R"({"2IO":{}})"));
    EXPECT_FALSE(msg->DecodeFailed());
}

TEST(WireMessage, DerivedMessageCarriesItsBaseFirst) {
    RecordingRouter router;
    AckTrapEx m;
    m.Init(0);
    EXPECT_EQ(m.m_sMsgHead.m_stMsgType, 1193);
    m.nResult = 1;
    m.pInfo.emplace(2, 3);
    m.szNote = "n";
    m.WriteMsg();
    EXPECT_EQ(m.m_szJason, R"({"1RT":"1","2IO":{"1OD":"2","2HP":"3"},"1NE":"n"})");

    AckTrapEx back;
    ASSERT_TRUE(back.DecodeJson(m.m_szJason));
    EXPECT_EQ(back.szNote, "n");
    EXPECT_EQ(back.pInfo->m_nHP, 3);
    EXPECT_FALSE(back.DecodeJson(R"({"1NE":"x"})")) << "the base's required record";
}

TEST(WireMessage, BodyThatIsNotJsonFails) {
    test::CapturedLog log;
    AckTrap m;
    m.Init(0);
    DecodeError e;
    // The error goes to the caller's DecodeError and is also kept in the message, which makes
    // ProcessMsg return false below.
    EXPECT_FALSE(m.DecodeJson("not json", &e));
    EXPECT_FALSE(e.reason.empty());
    EXPECT_TRUE(m.DecodeFailed());
    EXPECT_FALSE(m.ProcessMsg());
}

TEST(WireMessage, WithoutARouterServerMessagesAreLoggedAsUnhandled) {
    // A router left over in the process-wide hook would take message 1192, and the expected line
    // would not be logged.
    test::ResetProcessState();
    test::CapturedLog log;
    AckTrap m;
    m.Init(0);
    ASSERT_TRUE(m.DecodeJson(R"({"2IO":{}})"));
    EXPECT_FALSE(m.ProcessMsg());
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"未处理的消息：1192"}));
}

}  // namespace
}  // namespace tolvane
