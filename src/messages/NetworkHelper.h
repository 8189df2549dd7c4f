#pragma once

#include <cstdint>
#include <set>

#include "net/MsgMgr.h"

namespace tolvane {

// The game's side of the transport's callbacks: which codes the current game
// state accepts, which codes travel as binary, the resend acknowledgement
// and the filling of the handler registry.
class NetworkHelper {
public:
    // The last answer of CanDoProcessMsg.
    static inline bool s_bTempCanUse = false;
    // When the last ping was queued, on the steady clock (the message manager
    // writes it; a ping answer is measured against it).
    static inline int64_t& s_lPingTime = MsgMgr::s_lPingTime;

    // May a message of this code be processed in the current game state. A
    // ping answer (code 4) is never decoded: asking about it sets the resend
    // cache's interval from the ping's round trip.
    static bool CanDoProcessMsg(int32_t code);
    // False for the codes with a fixed binary body, true (JSON) for the rest.
    static bool IsJasonMsg(int32_t code);
    // A negative resend index acknowledges a cached request.
    static void CheckCacheMsg(int16_t index);
    // Registers the receive handler of every factory entry that has one, and
    // what the auxiliary channel may deliver.
    static void RegisterProcessMsg();

    // What channel 1 may deliver. The auxiliary server only takes the
    // client's step reports; nothing it sends is meant for the game, so the
    // list is empty and channel 1 cannot inject control or account messages.
    static const std::set<int32_t>& AuxiliaryChannelCodes();

    // Installs the five callbacks into the transport, in the start-up's
    // order, and starts the plug-in (NetworkUtility::InitSocket); nothing in
    // the offline local version.
    static void InitNetWork();
};

}  // namespace tolvane
