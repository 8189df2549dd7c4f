/*
 * Drives frames through the real receive path and records where they end. The constructor installs
 * hooks and handlers that write into the harness and, while a frame is being received, into the
 * Arrival that a static pointer names. ReceiveFrame sets that pointer, runs the transport on the
 * frame and clears it again, so processing has to finish within the call. The Expect and Check
 * functions build on this or query the message factory directly.
 */
#include "testsupport/catalogue/MessageHarness.h"

#include <cstring>
#include <typeinfo>

#include "core/NumberText.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/NetworkHelper.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::test {

namespace {

// The route of a kept arrival: from the router hook, while the frame is
// received.
struct Current {
    MessageHarness::Arrival* arrival = nullptr;
};

// The pointer is null outside ReceiveFrame, so a message routed by other means still reaches
// `hits` and `inspect` but is added to no Arrival.
Current& Now() {
    static Current now;
    return now;
}

}  // namespace

// The reset comes first, so registration and hooks start from a known state. The lambdas capture
// `this`: they read `state` and `hasMainRole` at the time of each query, so a test may change them
// between frames, and the harness must outlive their use.
MessageHarness::MessageHarness() {
    ResetProcessState();
    NetworkHooks::Get().GetGameState = [this] { return state; };
    NetworkHooks::Get().HasMainRole = [this] { return hasMainRole; };
    RegisterAllMessages();
    NetworkHelper::InitNetWork();
    for (const JasonMsgProcess::Route& route : JasonMsgProcess::Routes()) {
        const std::string name = route.handler;
        JasonMsgProcess::GetInstance().InstallHandler(name, [this, name](MsgBase& m) {
            const Hit hit{name, m.m_sMsgHead.m_stMsgType};
            hits.push_back(hit);
            if (Now().arrival) Now().arrival->hits.push_back(hit);
            // A header-only message lives only while it is routed: look at it now.
            if (inspect) inspect(m);
            return true;
        });
    }
    MessagesHooks::Get().RouteServerMsg = [this](MsgBase& m) {
        if (Current& now = Now(); now.arrival) {
            now.arrival->routed = true;
            // Locking the weak pointer shares ownership, so the message can be examined after the
            // receive has ended; it yields null for a message that no shared_ptr owns.
            if (auto* json = dynamic_cast<MsgJason*>(&m)) now.arrival->message = json->weak_from_this().lock();
        }
        // Runs ahead of the router, so a check set here also sees messages that the router then
        // drops or reports as unhandled.
        if (onRouted) onRouted(m);
        return JasonMsgProcess::GetInstance().ProcessJasonMsg(m);
    };
}

MessageHarness::~MessageHarness() { ResetProcessState(); }

namespace {

// The log capture is created before the frame is processed and read before it goes out of scope,
// so `log` holds the lines of this frame.
MessageHarness::Arrival ReceiveFrame(const std::vector<uint8_t>& frame) {
    MessageHarness::Arrival arrival;
    CapturedLog log;
    Now().arrival = &arrival;
    std::memcpy(NetworkBuffer::RecvBuffer(), frame.data(), frame.size());
    NetworkUtility::ProcessMsg(NetworkBuffer::RecvBuffer());
    Now().arrival = nullptr;
    arrival.log = log.Texts();
    return arrival;
}

}  // namespace

// The code is narrowed to 16 bits for the header, so it must fit an int16_t.
MessageHarness::Arrival MessageHarness::Receive(int32_t code, std::string_view body) {
    return ReceiveFrame(MakeTextFrame(static_cast<int16_t>(code), body));
}

MessageHarness::Arrival MessageHarness::ReceiveBinary(int32_t code, std::span<const uint8_t> body) {
    return ReceiveFrame(MakeFrame(static_cast<int16_t>(code), body));
}

void MessageHarness::ExpectDropped(int32_t code, std::string_view body, std::string_view logLine) {
    SCOPED_TRACE("code " + IntToString(code) + " body " + std::string(body));
    const Arrival a = Receive(code, body);
    EXPECT_TRUE(a.hits.empty()) << "reached " << a.Handler();
    if (logLine.empty()) {
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty log.
        EXPECT_TRUE(a.log.empty()) << a.log.front();
        return;
    }
    // A fatal check, because the next line indexes the first entry; rfind with position 0 then
    // tests for a prefix.
    ASSERT_EQ(a.log.size(), 1u);
    EXPECT_EQ(a.log[0].rfind(logLine, 0), 0u) << a.log[0];
}

void MessageHarness::ExpectRefused(int32_t code, std::string_view body, std::string_view errorKey) {
    // Code 326 with key "1HD" gives the prefix "Msg Decode Error,Type = 326,Key = 1HD,". The
    // closing comma keeps a longer key that begins the same way from matching.
    ExpectDropped(code, body, "Msg Decode Error,Type = " + IntToString(code) + ",Key = " + std::string(errorKey) + ",");
}

void MessageHarness::ReceiveAll(const std::vector<DecodeCase>& cases) {
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE("code " + IntToString(c.code) + " body " + c.body);
        int32_t checked = 0;
        // The lambda refers to locals of this iteration, so it is removed right after the receive.
        // The fatal check inside it leaves only the lambda, and the remaining cases still run.
        onRouted = [&](MsgBase& m) {
            ++checked;
            EXPECT_EQ(m.m_sMsgHead.m_stMsgType, c.code);
            auto* json = dynamic_cast<MsgJason*>(&m);
            ASSERT_NE(json, nullptr) << "not a JSON message";
            c.check(*json);
        };
        const Arrival a = Receive(c.code, c.body);
        onRouted = nullptr;
        EXPECT_EQ(checked, 1) << "not decoded or not handed to the router";
        if (c.route == kDropped) {
            EXPECT_TRUE(a.hits.empty()) << "reached " << a.Handler();
            EXPECT_TRUE(a.log.empty()) << a.log.front();
        } else if (c.route == kUnhandled) {
            EXPECT_TRUE(a.hits.empty()) << "reached " << a.Handler();
            EXPECT_EQ(a.log, (std::vector<std::string>{"未处理的消息：" + IntToString(c.code)}));
        } else {
            // Comparing the whole vector also catches a second handler call, a wrong handler and a
            // wrong header code.
            EXPECT_EQ(a.hits, (std::vector<Hit>{{c.route, c.code}}));
            EXPECT_TRUE(a.log.empty()) << a.log.front();
        }
    }
}

// A code missing from the factory ends the whole run, leaving later cases unchecked, while a wrong
// name or handler lets the loop go on. Log lines are not examined here.
void MessageHarness::CheckRoutes(const std::vector<RouteCase>& cases, std::string_view body) {
    for (const RouteCase& c : cases) {
        SCOPED_TRACE("code " + IntToString(c.code));
        const NetworkMsg::Entry* entry = NetworkMsg::Find(c.code);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->className, c.className);
        auto made = NetworkMsg::GetMsgByType(c.code);
        ASSERT_TRUE(made);
        // The code is compared after Init, which is where a class writes its header.
        made->Init(0);
        EXPECT_EQ(made->m_sMsgHead.m_stMsgType, c.code) << "the class stamps its own code";
        const Arrival a = Receive(c.code, body);
        if (c.handler) {
            EXPECT_EQ(a.hits, (std::vector<Hit>{{c.handler, c.code}}));
        } else {
            EXPECT_TRUE(a.hits.empty()) << "reached " << a.Handler();
        }
    }
}

void ExpectFactory(const std::vector<FactoryCase>& cases, const std::function<bool(int32_t code)>& received) {
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE("code " + IntToString(c.code));
        const NetworkMsg::Entry* entry = NetworkMsg::Find(c.code);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->className, c.className);
        EXPECT_EQ(entry->process != nullptr, received(c.code)) << "the receive handler";
        const std::unique_ptr<MsgBase> made = NetworkMsg::GetMsgByType(c.code);
        ASSERT_TRUE(made);
        made->Init(0);
        // Zero in `stamps` means the class writes its own code; a case with code 10 and stamps 12
        // expects 12.
        EXPECT_EQ(made->m_sMsgHead.m_stMsgType, c.stamps ? c.stamps : c.code);
    }
}

void ExpectRequests(const std::vector<RequestCase>& cases) {
    // Registers the catalogue afresh, so the function needs no harness; the registry stays that
    // way for whatever runs next.
    NetworkMsg::Clear();
    RegisterAllMessages();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE("code " + IntToString(c.code));
        const std::unique_ptr<MsgJason> m = c.make();
        ASSERT_TRUE(m);
        EXPECT_EQ(m->m_sMsgHead.m_stMsgType, c.code);
        m->WriteMsg();
        EXPECT_EQ(m->m_szJason, c.json);
        // The size counts bytes, not characters: a body of "{}" must give 19.
        EXPECT_EQ(m->GetMsgLength(), 17 + static_cast<int32_t>(c.json.size()));
        EXPECT_TRUE(m->ProcessMsg()) << "a request does nothing when processed";
        const NetworkMsg::Entry* entry = NetworkMsg::Find(c.code);
        ASSERT_NE(entry, nullptr) << "the factory has no class for the code";
        const std::unique_ptr<MsgBase> made = NetworkMsg::GetMsgByType(c.code);
        ASSERT_TRUE(made);
        // typeid on a reference to a polymorphic object gives its actual class, so a class derived
        // from the expected one does not pass.
        const MsgBase& madeOne = *made;
        const MsgBase& written = *m;
        EXPECT_EQ(typeid(madeOne), typeid(written)) << "the factory makes another class for the code";
    }
}

}  // namespace tolvane::test
