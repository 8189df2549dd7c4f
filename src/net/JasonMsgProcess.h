#pragma once

#include <concepts>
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
#include "net/MsgBase.h"

namespace tolvane {

// Assembly state of a payload that arrives in numbered chunks.
class CClientData {
public:
    int64_t nMaxLength = 0;  // total announced by chunk 0
    int64_t nCurLength = 0;  // bytes assembled so far
    int32_t m_nIndex = -1;   // index of the last accepted chunk
    std::vector<uint8_t> byServerData;
};

// The field codec between typed values and the decimal texts that JSON
// messages carry, and the router that hands received messages to the
// features.
//
// Writing: bool as "1"/"0"; integers in plain decimal; float in the general
// format (7 significant digits, "1E+07"); text unchanged, a missing text stays
// missing (JSON null).
//
// Reading never fails: the value is first reset to 0 (false, ""), then an
// empty or missing text leaves it there; integers take blanks around the
// digits and one sign, anything else or a value outside the type's range
// leaves 0; bool reads the text as a byte 0..255 and is true when it is not
// 0 ("1", "7" true; "0", "true", "-1", "256" false); float takes sign,
// point, thousands separators and exponent.
class JasonMsgProcess : public StaticInstance<JasonMsgProcess> {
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

    static JasonMsgProcess& Instance() { return GetInstance(); }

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
    CClientData m_pNetServerListData;
    bool m_bLoadNetServerList = false;

    // --- the field codec --------------------------------------------------
    static std::string WriteJasonParse(bool value);
    static std::string WriteJasonParse(uint8_t value);
    static std::string WriteJasonParse(int16_t value);
    static std::string WriteJasonParse(uint16_t value);
    static std::string WriteJasonParse(int32_t value);
    static std::string WriteJasonParse(uint32_t value);
    static std::string WriteJasonParse(int64_t value);
    static std::string WriteJasonParse(uint64_t value);
    static std::string WriteJasonParse(float value);
    static std::string WriteJasonParse(std::string_view value);
    static std::string WriteJasonParse(const std::string& value);
    // Without this a string literal would pick the bool overload.
    static std::string WriteJasonParse(const char* value);
    template <std::same_as<std::optional<std::string>> Text>
    static std::optional<std::string> WriteJasonParse(const Text& value) {
        return value;
    }
    // Any other pointer would silently become a bool.
    template <class T>
    static std::string WriteJasonParse(const T* value) = delete;

    static void ReadJasonParse(std::string_view text, bool& value);
    static void ReadJasonParse(std::string_view text, uint8_t& value);
    static void ReadJasonParse(std::string_view text, int16_t& value);
    static void ReadJasonParse(std::string_view text, uint16_t& value);
    static void ReadJasonParse(std::string_view text, int32_t& value);
    static void ReadJasonParse(std::string_view text, uint32_t& value);
    static void ReadJasonParse(std::string_view text, int64_t& value);
    static void ReadJasonParse(std::string_view text, uint64_t& value);
    static void ReadJasonParse(std::string_view text, float& value);
    static void ReadJasonParse(std::string_view text, std::string& value);
    // A wire property that may be missing: missing reads as the empty text.
    template <std::same_as<std::optional<std::string>> Text, class T>
    static void ReadJasonParse(const Text& text, T& value) {
        ReadJasonParse(text ? std::string_view(*text) : std::string_view(), value);
    }

private:
    std::unordered_map<std::string_view, Handler> m_handlers;  // by route name
};

}  // namespace tolvane
