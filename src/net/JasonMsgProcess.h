#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "net/JasonFieldCodec.h"
#include "net/MsgBase.h"

namespace tolvane {

// The router that hands received messages to the features. The field codec
// of JSON message fields (WriteJasonParse / ReadJasonParse) is
// JasonFieldCodec's; the router carries it under its own name too.
class JasonMsgProcess : public StaticInstance<JasonMsgProcess>, public JasonFieldCodec {
public:
    // --- the router -------------------------------------------------------
    //
    // Server message classes hand themselves to ProcessJasonMsg, which passes
    // each to the handler installed for its code. The routing table names the
    // handlers (the feature acknowledgement handlers and the router's own);
    // each feature installs its handler by that name when it registers. Four
    // codes wait while a map loads and are released one per frame once a
    // playing state begins.
    using Handler = std::function<bool(MsgBase&)>;

    enum class RouteKind {
        Normal,
        ResultFalse,    // the handler runs; the router's result is false
        NeedsMainRole,  // only while the main role exists, else false
    };
    struct Route {
        const char* handler;
        RouteKind kind;
        std::vector<int32_t> codes;
    };

    // Every route of the table, in the table's order.
    static const std::vector<Route>& Routes();
    // The route of a code; null for an ignored or unrouted code.
    static const Route* FindRoute(int32_t code);
    // Codes that are accepted and dropped: result false, no log line.
    static bool IsIgnoredCode(int32_t code);
    static bool IsHeldCode(int32_t code);

    // Installs the handler of a route by its name ("HeroNet.ProcessMsg");
    // false for a name the table does not have.
    bool InstallHandler(std::string_view handlerName, Handler handler);
    // A handler is installed under the route's name.
    bool HasHandler(std::string_view handlerName) const;
    void RemoveAllHandlers();

    // The entry of every server message: false when held, ignored or not
    // handled, else the handler's result. A routed code whose feature has not
    // installed its handler is unhandled.
    bool ProcessJasonMsg(MsgBase& msg);
    // The per-frame step: releases one held message in a playing state.
    void Update(float fTime, float fDTime);
    // Holds the message while a map loads and its code is a held code.
    bool CheckWaitMsg(MsgBase& msg);

    std::deque<std::shared_ptr<MsgBase>> m_lstWaitMsg;

private:
    std::unordered_map<std::string_view, Handler> m_handlers;  // by route name
};

extern template class StaticInstance<JasonMsgProcess>;

}  // namespace tolvane
