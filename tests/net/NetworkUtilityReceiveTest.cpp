/*
 * Feeds frames to NetworkUtility and checks which message objects result. ProcessMsg applies the
 * channel's allow list, passes on the acknowledgement index and runs the handler registered for
 * the code. DoProcessMsg then has the factory hook make the object, reads the body as JSON or
 * binary and calls the object's own ProcessMsg. The test classes leave their results in statics,
 * because the objects do not outlive the call. Most tests copy a frame straight into a receive
 * buffer; the last two go through the real plug-in and a loopback server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Errors.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TestRecords.h"

namespace tolvane {
namespace {

using test::MakeFrame;
using test::MakeTextFrame;

// What one processed message left behind. JSON messages put the header's resend index into
// `resend`; BinaryMsg puts its own second field there.
struct Seen {
    int32_t code;
    int32_t value;
    int16_t resend;
};
// Shared by all handlers and not locked, so it belongs to the thread that processes messages.
// SetUp empties it.
std::vector<Seen>& Processed() {
    static std::vector<Seen> seen;
    return seen;
}

// A JSON server message: "1TM" read into nValue.
class EchoMsg : public MsgJason {
public:
    std::optional<std::string> strJ1;
    // Stays -1 when InitJson has not run, which is how tests recognise a message handled without a
    // body.
    int32_t nValue = -1;

    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(1003, length); }
    // Keeps the raw text; the conversion to a number is left to InitJson. Keys that are not known
    // here are passed over.
    void ReadMember(std::string_view key, const platform::JsonValue& value) override {
        if (key == "1TM") strJ1 = test::ReadText(value);
    }
    void InitJson() override { JasonMsgProcess::ReadJasonParse(strJ1, nValue); }
    bool ProcessMsg() override {
        Processed().push_back({m_sMsgHead.m_stMsgType, nValue, m_sMsgHead.uMsgServerSrc});
        return true;
    }
};

// Fails while its typed fields are filled, or while it is processed.
class FaultyMsg : public EchoMsg {
public:
    void Init(int32_t length) override { InitMsgHeader(1005, length); }
    void InitJson() override {
        // The base conversion comes first because the received number selects the failure: 1
        // throws here, 2 throws in ProcessMsg, other values pass.
        EchoMsg::InitJson();
        if (nValue == 1) throw ArgumentError("record conversion failed");
    }
    bool ProcessMsg() override {
        if (nValue == 2) throw std::runtime_error("processing failed");
        return EchoMsg::ProcessMsg();
    }
};

// A binary server message: one int32 and one int16.
class BinaryMsg : public MsgBase {
public:
    int32_t nValue = -1;
    int16_t sExtra = -1;

    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(1234, length); }
    // Takes six bytes after the header. Where the body ends early the missing field reads as 0,
    // not as the constructor's -1, and the return value reports it.
    bool Init(NativeCursor& p) override {
        if (!MsgBase::Init(p)) return false;
        nValue = IntptrToObject::GetInt(p);
        sExtra = IntptrToObject::GetShort(p);
        return p.ok;
    }
    bool ProcessMsg() override {
        Processed().push_back({m_sMsgHead.m_stMsgType, nValue, sExtra});
        return true;
    }
};

// An EchoMsg whose processing another thread can see.
class SeenElsewhereMsg : public EchoMsg {
public:
    static std::atomic<bool>& Done() {
        static std::atomic<bool> done{false};
        return done;
    }
    void Init(int32_t length) override { InitMsgHeader(1006, length); }
    bool ProcessMsg() override {
        EchoMsg::ProcessMsg();
        // Set after the message has been recorded, so a thread that sees true knows the processing
        // is complete.
        Done().store(true);
        return true;
    }
};

// Keeps the text of "1TM" as it was received.
class TextMsg : public EchoMsg {
public:
    static std::optional<std::string>& Received() {
        static std::optional<std::string> text;
        return text;
    }
    void Init(int32_t length) override { InitMsgHeader(1007, length); }
    // Left empty so that texts such as "ok" are not put through the number conversion.
    void InitJson() override {}
    bool ProcessMsg() override {
        Received() = strJ1;
        return true;
    }
};

// An EchoMsg whose handler tells an unread body from a read one.
class TakesUnreadBodyMsg : public EchoMsg {
public:
    void Init(int32_t length) override { InitMsgHeader(1008, length); }
    bool TakesUnreadBodyAsNone() const override { return true; }
};

// Made for 1270 but stamps 1222.
class StampsAnotherCode : public MsgJason {
public:
    using MsgJason::Init;
    // Leads to an object whose header disagrees with the code it was requested for.
    void Init(int32_t length) override { InitMsgHeader(1222, length); }
};

// Lays out the six bytes BinaryMsg reads, the int32 at offset 0 and the int16 at 4, in the host's
// byte order.
std::vector<uint8_t> Body(int32_t value, int16_t extra) {
    std::vector<uint8_t> b(6);
    std::memcpy(b.data(), &value, 4);
    std::memcpy(b.data() + 4, &extra, 2);
    return b;
}

class ReceiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        Processed().clear();
        NetworkHooks::Get().GetMsgByType = [](int32_t code) -> std::unique_ptr<MsgBase> {
            switch (code) {
                case 1003: return std::make_unique<EchoMsg>();
                case 1005: return std::make_unique<FaultyMsg>();
                case 1006: return std::make_unique<SeenElsewhereMsg>();
                case 1007: return std::make_unique<TextMsg>();
                case 1008: return std::make_unique<TakesUnreadBodyMsg>();
                case 1234: return std::make_unique<BinaryMsg>();
                case 1270: return std::make_unique<StampsAnotherCode>();
                default: return nullptr;
            }
        };
        // Decides how a body is read: 1234 goes field by field, every other code is treated as
        // JSON text.
        NetworkHooks::Get().IsJsonMsg = [](int32_t code) { return code != 1234; };
        NetworkHooks::Get().CheckCacheMsg = [this](int16_t index) { acks.push_back(index); };
        // The usual set of three handlers. Tests that need 1006, 1007 or 1008 add their own; a
        // code can be known to the factory and still have no handler.
        NetworkUtility::AddProcessMsg(1003, &NetworkUtility::DoProcessMsg<EchoMsg>);
        NetworkUtility::AddProcessMsg(1005, &NetworkUtility::DoProcessMsg<FaultyMsg>);
        NetworkUtility::AddProcessMsg(1234, &NetworkUtility::DoProcessMsg<BinaryMsg>);
    }
    void TearDown() override { test::ResetProcessState(); }

    bool Process(const std::vector<uint8_t>& frame, int32_t channel = 0) {
        uint8_t* buffer = channel == 0 ? NetworkBuffer::RecvBuffer() : NetworkBuffer::RecvBufferBack();
        // The frame must fit the receive buffer, as nothing checks it here. Bytes of earlier,
        // longer frames remain behind it, so the header's length has to mark the end.
        std::memcpy(buffer, frame.data(), frame.size());
        return NetworkUtility::ProcessMsg(buffer, channel);
    }

    std::vector<int16_t> acks;
};

TEST_F(ReceiveTest, AJsonMessageIsReadIntoItsClassWithTheReceivedHeader) {
    test::CapturedLog log;
    EXPECT_TRUE(Process(MakeTextFrame(1003, R"({"1TM":"42","9XX":"ignored"})", 7)));
    ASSERT_EQ(Processed().size(), 1u);
    EXPECT_EQ(Processed()[0].code, 1003);
    EXPECT_EQ(Processed()[0].value, 42);
    EXPECT_EQ(Processed()[0].resend, 7);  // the header came along
    EXPECT_EQ(acks, std::vector<int16_t>{7});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ReceiveTest, AReceivedTextReadsAsItsBytesDecodeWhereverTheBodyEnds) {
    NetworkUtility::AddProcessMsg(1007, &NetworkUtility::DoProcessMsg<TextMsg>);
    // A body up to the frame's last byte: nothing of the buffer lies past it.
    const std::string prefix = R"({"1TM":")";
    // Fills the frame to its last byte: 65535 minus 17 for the header, 8 for the prefix and 2 for
    // the closing quote and brace leaves 65508 characters.
    const std::string whole(NetworkBuffer::BufferLength - MsgHeader::Size - prefix.size() - 2, 'w');
    // In the malformed case the lone 0xFF and the two-byte start of a longer character each become
    // one U+FFFD. Its literals are split before the "b" because a hex escape would take that
    // letter as another digit.
    const struct {
        const char* name;
        std::string body;
        std::string text;
    } cases[] = {
        {"plain", R"({"1TM":"ok"})", "ok"},
        {"Chinese", R"({"1TM":"中文"})", "中文"},
        // a byte that starts nothing, then a character cut short
        {"malformed bytes", std::string("{\"1TM\":\"a\xFF\xE4\xB8") + "b\"}",
         std::string("a\xEF\xBF\xBD\xEF\xBF\xBD") + "b"},
        {"NULs after the text", std::string(R"({"1TM":"ok"})") + std::string(3, '\0'), "ok"},
        {"the whole frame", prefix + whole + R"("})", whole},
    };
    for (const auto& c : cases) {
        // Cleared per case, so that a frame that is not processed cannot pass on the text of the
        // case before it.
        TextMsg::Received().reset();
        test::CapturedLog log;
        EXPECT_TRUE(Process(MakeTextFrame(1007, c.body))) << c.name;
        EXPECT_EQ(TextMsg::Received(), c.text) << c.name;
        EXPECT_TRUE(log.Lines().empty()) << c.name;
    }
}

TEST_F(ReceiveTest, AHeaderOnlyJsonMessageIsAnEmptyObjectWithoutALogLine) {
    test::CapturedLog log;
    EXPECT_TRUE(Process(MakeTextFrame(1003, "")));
    ASSERT_EQ(Processed().size(), 1u);
    EXPECT_EQ(Processed()[0].value, -1);  // no InitJson: the typed field keeps its default
    EXPECT_TRUE(log.Lines().empty());
}

// A body that came but is not JSON is no empty answer: acting on the
// constructor's values would take them for the server's. Only a class whose
// handler tells the two apart is given it as a body-less object; any other
// is dropped, and the dropped answer is there for whoever waits on it.
TEST_F(ReceiveTest, ABodyThatIsNotJsonIsLoggedAndDroppedUnlessItsClassTakesItAsNone) {
    NetworkUtility::AddProcessMsg(1008, &NetworkUtility::DoProcessMsg<TakesUnreadBodyMsg>);
    {
        test::CapturedLog log;
        Process(MakeTextFrame(1003, "plain words"));
        EXPECT_TRUE(Processed().empty());
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Msg No Json,Type = 1003"});
        // The code of the dropped message is remembered, so a caller waiting for that answer can
        // learn that it came but could not be read.
        EXPECT_EQ(NetworkUtility::UnreadableAnswer(), 1003);
    }
    {
        test::CapturedLog log;
        Process(MakeTextFrame(1008, "plain words"));
        ASSERT_EQ(Processed().size(), 1u);
        EXPECT_EQ(Processed()[0].code, 1008);
        EXPECT_EQ(Processed()[0].value, -1);  // no InitJson: the typed field keeps its default
        EXPECT_EQ(log.Texts(), std::vector<std::string>{"Msg No Json,Type = 1008"});
        EXPECT_EQ(NetworkUtility::UnreadableAnswer(), 1003) << "the one taken is not noted";
    }
}

TEST_F(ReceiveTest, DecodingErrorsDropOnlyTheirMessageAndNeverLogTheBody) {
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
        const char* expected;  // a fragment of the one error line
    };
    // The three cases fail at different stages: a trailing comma breaks the parser, "1" throws in
    // InitJson and "2" throws in ProcessMsg. The "secret" values in the bodies must not reach the
    // log.
    const std::vector<Case> cases = {
        {"JSON syntax", MakeTextFrame(1003, R"({"1TM":"secret-42",})"), "EchoMsg "},
        {"record conversion", MakeTextFrame(1005, R"({"1TM":"1","2PW":"secret-pw"})"), "record conversion failed"},
        {"ProcessMsg", MakeTextFrame(1005, R"({"1TM":"2","2PW":"secret-pw"})"), "processing failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Processed().clear();
        test::CapturedLog log;
        // The exception must be caught on the way. If it came through here, it would end the test
        // and, in a running client, the handling of the messages behind it.
        Process(c.frame);
        EXPECT_TRUE(Processed().empty());
        ASSERT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
        const std::string line = log.Texts(platform::LogLevel::Error)[0];
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        // A prefix that matches both codes used, 1003 and 1005.
        EXPECT_NE(line.find("Type = 10"), std::string::npos) << line;
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        // The next message goes through.
        EXPECT_TRUE(Process(MakeTextFrame(1003, R"({"1TM":"5"})")));
        ASSERT_EQ(Processed().size(), 1u);
        EXPECT_EQ(Processed()[0].value, 5);
    }
}

TEST_F(ReceiveTest, ARefusedCodeIsDroppedSilentlyAndAPingEndsAfterTheQuestion) {
    std::vector<int32_t> asked;
    NetworkHooks::Get().CanDoProcessMsg = [&](int32_t code) {
        asked.push_back(code);
        return code == 1003 || code == 4;
    };
    // With a handler registered for 4, the missing result shows that a ping stops before the
    // handler lookup matters, not that it had no handler.
    NetworkUtility::AddProcessMsg(4, &NetworkUtility::DoProcessMsg<BinaryMsg>);
    test::CapturedLog log;
    // A refused message still returns true, unlike a code without a handler, and leaves no log
    // line.
    EXPECT_TRUE(Process(MakeFrame(1234, Body(9, 1))));            // refused
    EXPECT_TRUE(Process(MakeFrame(4, Body(9, 1))));               // asked about, then done
    EXPECT_TRUE(Process(MakeTextFrame(1003, R"({"1TM":"3"})")));  // accepted
    EXPECT_EQ(asked, (std::vector<int32_t>{1234, 4, 1003}));
    ASSERT_EQ(Processed().size(), 1u);
    EXPECT_EQ(Processed()[0].code, 1003);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ReceiveTest, ABinaryMessageIsReadFieldByField) {
    EXPECT_TRUE(Process(MakeFrame(1234, Body(-77, 12))));
    ASSERT_EQ(Processed().size(), 1u);
    EXPECT_EQ(Processed()[0].value, -77);
    EXPECT_EQ(Processed()[0].resend, 12);

    // A short body is logged and processed as far as it was read.
    Processed().clear();
    test::CapturedLog log;
    auto body = Body(5, 12);
    // Cuts off the int16. Unlike an unreadable JSON body, a short binary one does not stop the
    // message: it is logged and handled with 5 and 0.
    body.resize(4);
    EXPECT_TRUE(Process(MakeFrame(1234, body)));
    ASSERT_EQ(Processed().size(), 1u);
    EXPECT_EQ(Processed()[0].value, 5);
    EXPECT_EQ(Processed()[0].resend, 0);
    EXPECT_TRUE(log.Contains("BinaryMsg"));
}

TEST_F(ReceiveTest, AnUnregisteredCodeWarnsButItsAcknowledgementIsTaken) {
    test::CapturedLog log;
    // The acknowledgement is taken before the handler lookup, so a request can be confirmed by a
    // message this client has no handler for.
    EXPECT_FALSE(Process(MakeTextFrame(1999, "{}", -100)));
    EXPECT_EQ(acks, std::vector<int16_t>{-100});
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              std::vector<std::string>{"1999 Not Find The Msg DoProcessMsg Funs!"});
}

TEST_F(ReceiveTest, AChannelWithAnAllowListDeliversNothingElse) {
    // The list concerns channel 1 only and is checked ahead of everything else, which is why the
    // index -150 is not passed on.
    NetworkUtility::SetChannelAllowList(1, {1234});
    test::CapturedLog log;
    EXPECT_FALSE(Process(MakeTextFrame(1003, R"({"1TM":"1"})", -150), 1));
    EXPECT_TRUE(acks.empty());  // not even its acknowledgement counts
    EXPECT_TRUE(Processed().empty());
    EXPECT_TRUE(log.Contains("1003 Not Expected On Channel 1"));
    EXPECT_TRUE(Process(MakeFrame(1234, Body(1, 2)), 1));
    EXPECT_TRUE(Process(MakeTextFrame(1003, R"({"1TM":"1"})"), 0));  // channel 0 is unaffected
    // One message from channel 1 and one from channel 0.
    EXPECT_EQ(Processed().size(), 2u);
}

TEST_F(ReceiveTest, CreateMsgStampsTheCodeAndNamesMismatches) {
    test::CapturedLog log;
    auto echo = NetworkUtility::CreateMsg<EchoMsg>(1003);
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->m_sMsgHead.m_stMsgType, 1003);
    EXPECT_EQ(echo->m_sMsgHead.m_stID, -1);
    EXPECT_TRUE(log.Lines().empty());

    // The mismatch is reported but the object is still returned, with the code it stamped itself
    // and not the one asked for.
    auto fly = NetworkUtility::CreateMsg<StampsAnotherCode>(1270);
    ASSERT_NE(fly, nullptr);
    EXPECT_EQ(fly->m_sMsgHead.m_stMsgType, 1222);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Msg type errlr ,cur type = 1270 ,msg = StampsAnotherCode"});

    log.Clear();
    // Code 1003 makes an EchoMsg, which is no BinaryMsg, so the result is null. For 1777 the
    // factory makes nothing, and two lines appear: one for the failed creation and one from
    // PrepareMsgObj.
    EXPECT_EQ(NetworkUtility::CreateMsg<BinaryMsg>(1003), nullptr);  // the factory makes another class
    EXPECT_EQ(NetworkUtility::PrepareMsgObj<EchoMsg>(1777), nullptr);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"BinaryMsg找不到消息", "Msg not find ,cur type = 1777 ,msg = EchoMsg",
                                        "EchoMsg: not find msg"}));
}

TEST_F(ReceiveTest, HandlersKeepTheFirstOneGiven) {
    // A second registration for a code has no effect. With FaultyMsg in place nothing would be
    // recorded for this frame, and the count stays at the three handlers from SetUp.
    NetworkUtility::AddProcessMsg(1003, &NetworkUtility::DoProcessMsg<FaultyMsg>);
    Process(MakeTextFrame(1003, R"({"1TM":"1"})", 3));
    EXPECT_EQ(acks, std::vector<int16_t>{3});
    ASSERT_EQ(Processed().size(), 1u);  // EchoMsg, not the faulty class
    EXPECT_EQ(NetworkUtility::ProcessMsgMap().Count(), 3);
}

TEST_F(ReceiveTest, RecvMessageProcessesEveryWaitingMessageInArrivalOrder) {
    test::LoopbackGameServer server;
    platform::VrelNetPlugin::SocketInit();
    ASSERT_EQ(platform::VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    // ConnectEx returning 0 does not yet mean connected, so the state is polled before anything
    // relies on it.
    ASSERT_TRUE(test::PollUntil([] { return platform::VrelNetPlugin::IsConnected(0) != 0; }));
    EXPECT_FALSE(NetworkUtility::RecvMessage(0));  // nothing waits
    EXPECT_FALSE(NetworkUtility::RecvMessage(2));

    std::vector<uint8_t> all;
    for (const auto& f : {MakeTextFrame(1003, R"({"1TM":"1"})"), MakeTextFrame(1003, R"({"1TM":"9",})"),
                          MakeFrame(1234, Body(2, 0)), MakeTextFrame(1003, R"({"1TM":"3"})")})
        all.insert(all.end(), f.begin(), f.end());
    // All four frames go out in one send, so their boundaries have to be found from the length
    // fields. The stream may also split them anywhere, which is why the receive is repeated until
    // three are processed.
    server.Send(all);
    test::CapturedLog log;
    ASSERT_TRUE(test::PollUntil([] {
        NetworkUtility::RecvMessage(0);
        return Processed().size() >= 3;
    }));
    ASSERT_EQ(Processed().size(), 3u);
    // The second frame has a trailing comma and is dropped, and those behind it still arrive in
    // order.
    EXPECT_EQ(Processed()[0].value, 1);
    EXPECT_EQ(Processed()[1].value, 2);
    EXPECT_EQ(Processed()[2].value, 3);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);  // the broken one
}

// A paced frame loop waits for its next frame in RecvUntil: what the server
// sends meanwhile is processed during the wait, in arrival order, and the
// wait still lasts until the next frame's time.
TEST_F(ReceiveTest, MessagesThatArriveWhileTheLoopWaitsForTheNextFrameAreProcessedDuringTheWait) {
    test::LoopbackGameServer server;
    platform::VrelNetPlugin::SocketInit();
    ASSERT_EQ(platform::VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    ASSERT_TRUE(test::PollUntil([] { return platform::VrelNetPlugin::IsConnected(0) != 0; }));
    ASSERT_TRUE(server.WaitForConnections(1));
    NetworkUtility::AddProcessMsg(1006, &NetworkUtility::DoProcessMsg<SeenElsewhereMsg>);
    // The flag is static and may be left over from an earlier run, so it is cleared before the
    // thread starts that waits on it.
    SeenElsewhereMsg::Done().store(false);
    // The second message leaves only once the first has been processed.
    std::thread later([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Send(MakeTextFrame(1006, R"({"1TM":"1"})"));
        // If the first message is not processed within 2 s the second is not sent, and the test
        // fails on the count below. Both delays together stay under the 3 s wait.
        if (test::PollUntil([] { return SeenElsewhereMsg::Done().load(); }, std::chrono::seconds(2)))
            server.Send(MakeFrame(1234, Body(2, 0)));
    });
    const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    NetworkUtility::RecvUntil(0, due);
    // The thread uses `server` by reference and has to end before it does. An ASSERT between the
    // thread's start and this line could return early and destroy a running thread, which
    // terminates the program.
    later.join();
    // Messages handled during the wait must not cut it short.
    EXPECT_GE(std::chrono::steady_clock::now(), due);
    ASSERT_EQ(Processed().size(), 2u);
    EXPECT_EQ(Processed()[0].value, 1);
    EXPECT_EQ(Processed()[1].value, 2);

    // Without a connection the wait is a plain sleep until the frame's time.
    platform::VrelNetPlugin::Close(0);
    server.Send(MakeTextFrame(1003, R"({"1TM":"3"})"));
    const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    NetworkUtility::RecvUntil(0, next);
    EXPECT_GE(std::chrono::steady_clock::now(), next);
    // Still the two from before: what is sent after closing is not processed.
    EXPECT_EQ(Processed().size(), 2u);
}

}  // namespace
}  // namespace tolvane
