/*
 * Answers the transport's questions about message codes from fixed code tables and the current
 * game state. InitNetWork puts these answers into the shared hooks and then starts the socket
 * layer. RegisterProcessMsg copies the handlers out of the message factory, so the classes have to
 * be in the factory before it runs. The last answer about a code stays in s_bTempCanUse until the
 * next question or a process reset.
 */
#include "messages/NetworkHelper.h"

#include <algorithm>
#include <array>

#include "core/GlobleConfig.h"
#include "messages/NetworkMsg.h"
#include "net/CacheMsg.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// IsJasonMsg reports a code as JSON unless it stands here, so a class with a binary layout needs
// its code in this list, as 2678 has for Msg_S_C_Ack_ServerList.
constexpr std::array kBinaryCodes = {4,    75,   122,  155,  202,  207,  223,  303,  1002, 1032, 1033, 1046,
                                     1122, 1207, 1208, 1213, 1233, 1234, 1315, 1541, 1545, 1632, 2120, 2327,
                                     2330, 2331, 2642, 2666, 2674, 2677, 2678, 2710, 2715, 2720};

// 2642, 2666 and 2720 are not in the login list, so they are refused once the state moves on to
// eLogin.
constexpr std::array kFirstDataCodes = {2642, 2666, 2674, 2677, 2678, 2710, 2715, 2720};

constexpr std::array kLoginCodes = {1002, 1003, 1011, 1014, 1052, 1057, 1058, 1076, 1084, 1089, 1229, 1235,
                                    1272, 1300, 1343, 1349, 2120, 2311, 2674, 2677, 2678, 2705, 2710, 2715};

constexpr std::array kCreateExtraCodes = {1080, 1183};

template <std::size_t N>
bool In(const std::array<int, N>& codes, int32_t code) {
    // A linear search, so the tables need no sorting.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// For example, 1080 is refused in eLogin, accepted in eCreate through the extra list, and accepted
// in any state that falls to the default.
bool Accepted(eGameState state, int32_t code) {
    switch (state) {
        case eGameState::eLoadGameFirstData: return In(kFirstDataCodes, code);
        case eGameState::eLogin: return In(kLoginCodes, code);
        case eGameState::eSelect: return false;
        case eGameState::eCreate: return In(kLoginCodes, code) || In(kCreateExtraCodes, code);
        default: return true;
    }
}

}  // namespace

bool NetworkHelper::CanDoProcessMsg(int32_t code) {
    // Cleared first so that the early return for a ping answer also leaves false behind.
    s_bTempCanUse = false;
    if (code == 4) {
        MsgMgr::GetInstance().OnPingAnswer();
        CacheMsg::GetInstance().InitDelayTime(s_lPingTime);
        return false;
    }
    s_bTempCanUse = Accepted(NetworkHooks::GameState(), code);
    return s_bTempCanUse;
}

bool NetworkHelper::IsJasonMsg(int32_t code) { return !In(kBinaryCodes, code); }

void NetworkHelper::CheckCacheMsg(int16_t index) {
    // Zero and positive indexes are ignored; a negative one is passed on with its sign, so -5
    // arrives as -5.
    if (index < 0) CacheMsg::GetInstance().CheckPopCacheMsg(index);
}

void NetworkHelper::RegisterProcessMsg() {
    for (const auto& entry : NetworkMsg::Entries()) {
        // Entries without a handler are classes the client only makes, so they get no receive
        // registration.
        if (entry.Value.process) NetworkUtility::AddProcessMsg(entry.Key, entry.Value.process);
    }
    NetworkUtility::SetChannelAllowList(1, AuxiliaryChannelCodes());
}

const std::set<int32_t>& NetworkHelper::AuxiliaryChannelCodes() {
    static const std::set<int32_t> codes;
    return codes;
}

void NetworkHelper::InitNetWork() {
    if (GlobleConfig::m_bLocalVersion) return;  // the offline version has no network
    // A hook already installed keeps what it was given first.
    auto& hooks = NetworkHooks::Get();
    if (!hooks.CanDoProcessMsg) hooks.CanDoProcessMsg = &NetworkHelper::CanDoProcessMsg;
    if (!hooks.RegisterProcessMsg) hooks.RegisterProcessMsg = &NetworkHelper::RegisterProcessMsg;
    if (!hooks.GetMsgByType) hooks.GetMsgByType = &NetworkMsg::GetMsgByType;
    if (!hooks.IsJsonMsg) hooks.IsJsonMsg = &NetworkHelper::IsJasonMsg;
    if (!hooks.CheckCacheMsg) hooks.CheckCacheMsg = &NetworkHelper::CheckCacheMsg;
    // Comes last so that the callbacks are already in place when the socket layer starts.
    NetworkUtility::InitSocket();
}

namespace {
const bool kResetNetworkHelper = platform::RegisterProcessReset([] { NetworkHelper::s_bTempCanUse = false; });
}  // namespace

}  // namespace tolvane
