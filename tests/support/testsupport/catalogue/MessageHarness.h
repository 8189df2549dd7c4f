#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "messages/WireCodec.h"
#include "net/MsgBase.h"
#include "net/MsgJason.h"

// The one receive harness of the message catalogue's tests: a frame goes the
// whole road of a received message (the transport's handler registry filled
// from the factory, the class's decode, its ProcessMsg, the router's table)
// to a recording handler installed under every route name; and the tables of
// requests and factory codes that go with it.
namespace tolvane::test {

// Where a received message ends up besides a route's handler.
inline constexpr std::string_view kDropped = "(dropped)";      // taken and dropped, no log line
inline constexpr std::string_view kUnhandled = "(unhandled)";  // logged as unhandled

class MessageHarness {
public:
    // One call of a route's handler.
    struct Hit {
        std::string handler;  // the route's name, "NpcAskNet.ProcessMsg"
        int32_t code = 0;     // the header code the handler saw
        bool operator==(const Hit&) const = default;
        friend void PrintTo(const Hit& hit, std::ostream* os) { *os << hit.handler << " " << hit.code; }
    };

    // What became of one received frame.
    struct Arrival {
        std::shared_ptr<MsgJason> message;  // as it reached the router; null when it never did or is not shared
        bool routed = false;                // the message reached the router
        std::vector<Hit> hits;              // the handlers it reached
        std::vector<std::string> log;       // every log line of the receive
        // The handler's name, "" for none.
        std::string Handler() const { return hits.empty() ? std::string() : hits.front().handler; }
    };

    // The process reset, the whole catalogue registered, the receive path
    // installed and a recording handler on every route; the game state and
    // the main role answer from `state` and `hasMainRole`.
    MessageHarness();
    ~MessageHarness();
    MessageHarness(const MessageHarness&) = delete;
    MessageHarness& operator=(const MessageHarness&) = delete;

    // One frame of the code with the body through the whole receive path
    // ("" sends the header alone).
    Arrival Receive(int32_t code, std::string_view body);
    // The same with a binary body.
    Arrival ReceiveBinary(int32_t code, std::span<const uint8_t> body);

    // The one message of class T that reached a handler for this frame (a
    // copy, taken while it was routed), or null when none or another class
    // did. Starts `hits` afresh.
    template <class T>
    std::shared_ptr<T> ReceiveAs(int32_t code, std::string_view body) {
        hits.clear();
        std::shared_ptr<T> copy;
        inspect = [&copy](MsgBase& m) {
            if (auto* typed = dynamic_cast<T*>(&m)) copy = std::make_shared<T>(*typed);
        };
        const Arrival a = Receive(code, body);
        inspect = nullptr;
        if (a.hits.size() != 1) return nullptr;
        return copy;
    }
    template <class T>
    std::shared_ptr<T> ReceiveAs(std::string_view body) {
        return ReceiveAs<T>(T::kCode, body);
    }

    // The frame reaches no handler and logs exactly one line that starts with
    // `logLine` (none at all when `logLine` is empty).
    void ExpectDropped(int32_t code, std::string_view body, std::string_view logLine);
    // A body that breaks a rule of its class: logged as a decode error of
    // that key, routed nowhere.
    void ExpectRefused(int32_t code, std::string_view body, std::string_view errorKey);

    // One received fixture: its code, its body, where it ends (a route's
    // handler name, kDropped or kUnhandled) and what its typed fields hold.
    struct DecodeCase {
        int32_t code = 0;
        std::string body;
        std::string route;
        std::function<void(MsgJason&)> check;
    };
    template <class T, class Check>
    static DecodeCase Decodes(int32_t code, std::string body, std::string_view route, Check check) {
        return DecodeCase{code, std::move(body), std::string(route), [check](MsgJason& m) {
                              auto* typed = dynamic_cast<T*>(&m);
                              ASSERT_NE(typed, nullptr) << "the factory made another class";
                              EXPECT_FALSE(typed->DecodeFailed());
                              check(*typed);
                          }};
    }
    template <class T, class Check>
    static DecodeCase Decodes(std::string body, std::string_view route, Check check) {
        return Decodes<T>(T::kCode, std::move(body), route, std::move(check));
    }
    // Checks the class of every message that reaches a handler (for
    // `inspect`); a message of another class is a test failure.
    template <class T, class Check>
    static std::function<void(MsgBase&)> Expect(Check check) {
        return [check](MsgBase& m) {
            auto* typed = dynamic_cast<T*>(&m);
            if (!typed) {
                ADD_FAILURE() << "code " << m.m_sMsgHead.m_stMsgType << " was made as another class";
                return;
            }
            check(*typed);
        };
    }
    // Receives every case: it reaches the router once with its code as its
    // class, ends where its route says (a handler: that handler alone and no
    // log line; kDropped: nothing and no log line; kUnhandled: nothing and
    // the router's "未处理的消息" line), and holds the expected fields.
    void ReceiveAll(const std::vector<DecodeCase>& cases);

    // One code of the factory: the class it makes and the handler a received
    // "{}" of it reaches (null: none).
    struct RouteCase {
        int32_t code = 0;
        const char* className = "";
        const char* handler = nullptr;
    };
    // The factory makes the named class for each code, the class stamps its
    // own code, and a received body ends at the case's handler.
    void CheckRoutes(const std::vector<RouteCase>& cases, std::string_view body = "{}");

    eGameState state = eGameState::eGame;
    bool hasMainRole = true;
    // Every handler call since the harness began (Receive keeps adding).
    std::vector<Hit> hits;
    // Sees every message that reaches a handler, while it is routed.
    std::function<void(MsgBase&)> inspect;
    // Sees every message as it enters the router, before the router decides.
    std::function<void(MsgBase&)> onRouted;
};

// One code of the factory and the class it makes; `stamps` is the code the
// class writes into its header when that is not the same one.
struct FactoryCase {
    int32_t code = 0;
    const char* className = "";
    int32_t stamps = 0;
};
// The factory as registered now has the named class under each code, the
// class stamps its code (or `stamps`), and the receive side has a handler for
// exactly the codes `received` names.
void ExpectFactory(const std::vector<FactoryCase>& cases, const std::function<bool(int32_t code)>& received);

// One request: how it is made with its fields set, and the exact body it
// writes.
struct RequestCase {
    int32_t code = 0;
    std::function<std::unique_ptr<MsgJason>()> make;
    std::string json;
};

// A new T, stamped, with `fill` applied.
template <class T, class Fill>
std::function<std::unique_ptr<MsgJason>()> Make(Fill fill) {
    return [fill] {
        auto m = std::make_unique<T>();
        m->Init(0);
        fill(*m);
        return std::unique_ptr<MsgJason>(std::move(m));
    };
}
template <class T>
std::function<std::unique_ptr<MsgJason>()> Bare() {
    return Make<T>([](T&) {});
}
// A case for T under its own code.
template <class T, class Fill>
RequestCase Writes(Fill fill, std::string json) {
    return RequestCase{T::kCode, Make<T>(std::move(fill)), std::move(json)};
}

// Each request carries its code, writes exactly its text (the header length
// counts it), does nothing when processed (true), and is what the factory
// makes for its code.
void ExpectRequests(const std::vector<RequestCase>& cases);

// A body decoded as the receive path decodes it (parse, then InitJson),
// without routing it. A body that breaks a rule still gives the message,
// with DecodeFailed() set.
template <class T>
std::shared_ptr<T> DecodeBody(std::string_view body) {
    auto msg = std::make_shared<T>();
    msg->Init(0);
    msg->DecodeJson(body);
    return msg;
}

// One body of class T decoded without routing, and what its typed fields
// must hold.
struct ParseCase {
    int32_t code = 0;
    std::function<void()> run;
};
template <class T, class Check>
ParseCase Parses(std::string body, Check check) {
    return ParseCase{T::kCode, [body = std::move(body), check = std::move(check)] {
                         SCOPED_TRACE("code " + std::to_string(T::kCode) + " body " + body);
                         const std::shared_ptr<T> m = DecodeBody<T>(body);
                         ASSERT_FALSE(m->DecodeFailed()) << m->GetDecodeError()->Text();
                         check(static_cast<const T&>(*m));
                     }};
}
inline void ExpectParses(const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) c.run();
}

}  // namespace tolvane::test
