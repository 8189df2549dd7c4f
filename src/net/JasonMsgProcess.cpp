/*
 * Passes each received message to the function installed for its numeric code. A fixed table ties
 * handler names to codes; a map built from it turns a code into its table row, and the row's name
 * then finds the function in m_handlers. ProcessJasonMsg first lets CheckWaitMsg set certain
 * messages aside during loading, and Update later sends them through ProcessJasonMsg again.
 * Handlers must be installed before their messages arrive, since an unhandled message is logged
 * and dropped.
 */
#include "net/JasonMsgProcess.h"

#include <algorithm>
#include <unordered_map>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "net/MsgJason.h"
#include "net/NetworkHooks.h"

namespace tolvane {

namespace {

// Codes as single values and inclusive ranges.
struct Span {
    int32_t from;
    int32_t to;
    // Left implicit so that a bare number in a brace list becomes a span of one code.
    Span(int32_t single) : from(single), to(single) {}
    Span(int32_t a, int32_t b) : from(a), to(b) {}
};

// Expands spans in the order given: {1017, {1021, 1027}, 1039} gives 1 + 7 + 1 = 9 codes. The
// braces matter: {1028, 1106} is two codes, but {{1028, 1106}} would be a range of 79. A span
// whose end is below its start adds nothing.
std::vector<int32_t> Codes(std::initializer_list<Span> spans) {
    std::vector<int32_t> out;
    for (const Span& s : spans)
        for (int32_t c = s.from; c <= s.to; ++c) out.push_back(c);
    return out;
}

using Kind = JasonMsgProcess::RouteKind;

// The names are string literals and so last as long as the program, which m_handlers relies on
// because its keys are views of them.
std::vector<JasonMsgProcess::Route> MakeRoutes() {
    return {
        {"LoginNet.ProcessMsg", Kind::Normal,
         Codes({1002, 1052, 1057, 1058, 1110, 1132, 1229, 1264, 1265, 1272, 1300, 1349, 1408, 2120})},
        {"CServerTime.OnAckServerTime", Kind::Normal, Codes({1003})},
        {"ExchangeLogic.OnMsgAckCDCode", Kind::Normal, Codes({1004})},
        {"ExchangeLogic.OnMsgAckCDCodeError", Kind::Normal, Codes({1005})},
        {"OnMsgAliOrder", Kind::Normal, Codes({1008})},
        {"OnMsgOrder", Kind::Normal, Codes({1010})},
        {"LogicCommonNet.GameError", Kind::ResultFalse, Codes({1011})},
        {"CMainRole.OnMsgAckControl_Model", Kind::NeedsMainRole, Codes({1013})},
        {"CMainRole.OnMsgAckControl_ModelEx", Kind::NeedsMainRole, Codes({1014})},
        {"DeleteSkillNet.ProcessMsg", Kind::Normal, Codes({1015})},
        {"HeroWuXingNet.ProcessMsg", Kind::Normal, Codes({1016})},
        {"HeroNet.ProcessMsg", Kind::Normal,
         Codes({1017,
                {1021, 1027},
                1039,
                1046,
                {1187, 1189},
                {1195, 1200},
                1228,
                1236,
                1336,
                {1517, 1523},
                1558,
                1568,
                {1571, 1575},
                2315,
                2319})},
        {"HeroEquipNet.ProcessMsg", Kind::Normal, Codes({1018, 1019})},
        {"HeroQuickLvUpNet.ProcessMsg", Kind::Normal, Codes({1020})},
        {"LearnSkillNet.ProcessMsg", Kind::Normal, Codes({1028, 1106})},
        {"MarketNet.ProcessMsg", Kind::Normal, Codes({1029, 1088})},
        {"ShopNet.ProcessMsg", Kind::Normal, Codes({1030, 2333})},
        {"TaskPoolNet.ProcessMsg", Kind::Normal, Codes({1031, 1086, {1206, 1215}, 1226, 1227, 1561, 1562, 1570})},
        {"WineHouseNet.ProcessMsg", Kind::Normal, Codes({1032, 1033, 1221})},
        {"ItemInfoNet.ProcessMsg", Kind::Normal, Codes({{1034, 1036}, 1190, 1191, 1194, 1516})},
        {"StoreNet.ProcessMsg", Kind::Normal, Codes({1037, 1263, 1569})},
        {"AchievementNet.ProcessMsg", Kind::Normal, Codes({1038, 1554})},
        {"HeroBattleNet.ProcessMsg", Kind::Normal, Codes({1043, 1049, 1085, 1223})},
        {"GameMainNet.ProcessMsg", Kind::Normal, Codes({1044, 1047, 1048, 1097, 1186, 1234, 1235, 1334, 1358})},
        {"LogicCommonNet.ProcessMsg", Kind::Normal,
         Codes({1045, {1076, 1080}, 1082, 1089, 1152, 1184, 1185,         1192, {1218, 1220}, 1250, 1251, 1254, 1255,
                1257, 1259,         1260, 1301, 1302, 1501, {1555, 1557}, 1564, 1566,         2301, 2321, 2341, 2353})},
        {"DoneBattleNet.ProcessMsg", Kind::Normal,
         Codes({1050, 1224, 1225, 1233, 1252, 1253, 1303, 1304, {1393, 1395}, 2338})},
        {"GameLogicManager.OnMsgAckBossBox", Kind::Normal, Codes({1081})},
        {"MainProbeLogic.OnMsgAckReturnMainCity", Kind::Normal, Codes({1084})},
        {"MainBattleNet.ProcessMsg", Kind::Normal, Codes({1087})},
        {"VPRcNet.ProcessMsg", Kind::Normal, Codes({{1091, 1093}, 1332})},
        {"CustomSkillNet.ProcessMsg", Kind::Normal, Codes({{1122, 1124}, 1126})},
        {"PaTaNet.ProcessMsg", Kind::Normal, Codes({1127, 1128, 1565})},
        {"OnMsgAckChangeSave", Kind::Normal, Codes({1141})},
        {"ArenaNet.ProcessMsg", Kind::Normal, Codes({{1153, 1157}})},
        {"MainProbeLogic.OnMsgAckAdsBuff", Kind::Normal, Codes({1175})},
        {"CreateNet.ProcessMsg", Kind::Normal, Codes({1183})},
        {"EquipNet.ProcessMsg", Kind::Normal, Codes({{1201, 1203}, 1261, 1262, 1283})},
        {"WorldMapNet.ProcessMsg", Kind::Normal, Codes({1216, 1217, 1331, 1576, 2334})},
        {"NpcAskNet.ProcessMsg", Kind::Normal, Codes({1222, 1270, 1325, 1333})},
        {"ExchangeLogic.OnMsgAckActiveRewardInfo", Kind::Normal, Codes({1278})},
        {"SystemSettingLogic.ProcessMsg", Kind::Normal, Codes({{1343, 1345}, 2311, 2705, 2706, 2711, 2714})},
        {"VerifyBoxNet.ProcessMsg", Kind::Normal, Codes({1403, 1404, 1406, 1411})},
        {"OnMsgHWOrder", Kind::Normal, Codes({1429})},
        {"GymNet.ProcessMsg", Kind::Normal, Codes({1553})},
        {"GiftNet.ProcessMsg", Kind::Normal, Codes({1559, 1560})},
        {"SigninNet.ProcessMsg", Kind::Normal, Codes({1563})},
        {"QiFuNet.ProcessMsg", Kind::Normal, Codes({1567})},
        {"CreateGiftNet.ProcessMsg", Kind::Normal, Codes({2339, 2340})},
        {"OnMsgNetServerList", Kind::Normal, Codes({2678})},
    };
}

const std::vector<int32_t>& IgnoredCodes() {
    // Expands to twelve codes. ProcessJasonMsg tests them before it looks for a route, so a code
    // listed here is dropped even if a row of the table also names it.
    static const std::vector<int32_t> codes = Codes({{1040, 1042}, 1096, 1105, 1204, 1205, {1313, 1317}});
    return codes;
}

// The map points into the vector that Routes() owns. That holds because the vector is const and is
// not rebuilt once made.
const std::unordered_map<int32_t, const JasonMsgProcess::Route*>& RouteByCode() {
    static const auto table = [] {
        std::unordered_map<int32_t, const JasonMsgProcess::Route*> byCode;
        // emplace keeps an existing entry, so if a code stood in two rows the earlier row would
        // get it.
        for (const auto& route : JasonMsgProcess::Routes())
            for (const int32_t code : route.codes) byCode.emplace(code, &route);
        return byCode;
    }();
    return table;
}

bool IsPlaying(eGameState state) { return IsWorldState(state); }

}  // namespace

const std::vector<JasonMsgProcess::Route>& JasonMsgProcess::Routes() {
    static const std::vector<Route> routes = MakeRoutes();
    return routes;
}

// Code 1025, for example, falls in the span 1021 to 1027 and gives the HeroNet.ProcessMsg row. The
// pointer belongs to the table and must not be deleted.
const JasonMsgProcess::Route* JasonMsgProcess::FindRoute(int32_t code) {
    const auto& table = RouteByCode();
    const auto found = table.find(code);
    return found == table.end() ? nullptr : found->second;
}

bool JasonMsgProcess::IsIgnoredCode(int32_t code) {
    const auto& codes = IgnoredCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Code 1093 shares a route with 1091 and 1092 but is not held, so during loading it can reach that
// handler ahead of them.
bool JasonMsgProcess::IsHeldCode(int32_t code) { return code == 1004 || code == 1084 || code == 1091 || code == 1092; }

// Installing under the same name again replaces the earlier handler. An empty function is accepted
// with true, yet HasHandler and ProcessJasonMsg treat it as not installed.
bool JasonMsgProcess::InstallHandler(std::string_view handlerName, Handler handler) {
    for (const Route& route : Routes()) {
        if (handlerName == route.handler) {
            // The key is the table's own name, not handlerName: the map stores only a view, and
            // the caller's text may be gone after the call.
            m_handlers[route.handler] = std::move(handler);
            return true;
        }
    }
    return false;
}

bool JasonMsgProcess::HasHandler(std::string_view handlerName) const {
    const auto found = m_handlers.find(handlerName);
    return found != m_handlers.end() && found->second;
}

// Held messages stay in m_lstWaitMsg. If one is released before its handler is installed again, it
// is logged as unhandled and lost.
void JasonMsgProcess::RemoveAllHandlers() { m_handlers.clear(); }

bool JasonMsgProcess::CheckWaitMsg(MsgBase& msg) {
    if (NetworkHooks::GameState() != eGameState::eLoading || !IsHeldCode(msg.m_sMsgHead.m_stMsgType)) return false;
    // Received messages are shared objects; keep this one alive until its turn.
    auto* json = dynamic_cast<MsgJason*>(&msg);
    // lock() gives null when no shared_ptr owns the message, and the cast gives null when it is
    // not a MsgJason. Either way there is nothing that could keep the message alive.
    std::shared_ptr<MsgJason> kept = json ? json->weak_from_this().lock() : nullptr;
    if (!kept) {
        DebugCustom::LogError("held message is not shared, routed now,Type = " +
                              IntToString(msg.m_sMsgHead.m_stMsgType));
        // False lets ProcessJasonMsg carry on and route the message at once, even though the game
        // is still loading.
        return false;
    }
    // Added at the back and taken from the front, so held messages keep their order of arrival.
    m_lstWaitMsg.push_back(std::move(kept));
    return true;
}

// The order of the tests matters: holding comes first, then the ignored codes, then the route. A
// false result does not tell the caller which of them ended the message, or whether a handler ran
// and returned false.
bool JasonMsgProcess::ProcessJasonMsg(MsgBase& msg) {
    if (CheckWaitMsg(msg)) return false;
    const int32_t code = msg.m_sMsgHead.m_stMsgType;
    if (IsIgnoredCode(code)) return false;
    const Route* route = FindRoute(code);
    // An unrouted code takes the end iterator, so the null route is not dereferenced here; the
    // next test checks route first for the same reason.
    const auto handler = route ? m_handlers.find(route->handler) : m_handlers.end();
    if (!route || handler == m_handlers.end() || !handler->second) {
        DebugCustom::LogError("未处理的消息：" + IntToString(code));
        return false;
    }
    switch (route->kind) {
        case RouteKind::ResultFalse: handler->second(msg); return false;
        // Without a main role the handler is not called, and the message is dropped with no log
        // line.
        case RouteKind::NeedsMainRole: return NetworkHooks::MainRoleExists() && handler->second(msg);
        case RouteKind::Normal: break;
    }
    return handler->second(msg);
}

// Three held messages need three calls in a playing state. A message arriving in between is routed
// straight away, ahead of those still waiting.
void JasonMsgProcess::Update(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (!IsPlaying(NetworkHooks::GameState()) || m_lstWaitMsg.empty()) return;
    // Copies the pointer rather than taking a reference, since pop_front destroys the list's own
    // and the message must outlive its handler.
    const std::shared_ptr<MsgBase> first = m_lstWaitMsg.front();
    // Removed before routing, so a handler that changes the list does not meet this message in it.
    m_lstWaitMsg.pop_front();
    ProcessJasonMsg(*first);
}

// The one instantiation that the header's extern template declaration refers to; other units that
// include the header link against it.
template class StaticInstance<JasonMsgProcess>;

}  // namespace tolvane
