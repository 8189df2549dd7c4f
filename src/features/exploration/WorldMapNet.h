#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class Msg_S_C_AckFlyToMapEx;
class Msg_S_C_AckBindRelive;
class Msg_S_C_Ack_UnLock;
class Msg_S_C_Ack_FlyToFateCopy;
class Msg_S_C_Ack_FlyToPeachMap;

// The request hub of travel across the world map: station flights (110),
// the relive station (111), the peach-blossom map (317) and the fate
// dungeon (353); and the server's unlock record of a map (1331). It keeps
// nothing of its own. A travel request marks the main role as flying (its
// position is then neither sent nor taken) only when the request goes out;
// a refused travel clears the mark again, since no map-loaded report will
// follow to clear it. A granted peach-blossom or fate-dungeon entry moves
// nobody here: the server's fly-to-map message does.
class WorldMapNet : public StaticInstance<WorldMapNet> {
public:
    static WorldMapNet& Instance() { return GetInstance(); }
    // The router hands 1216, 1217, 1331, 1576 and 2334 to ProcessMsg.
    static void InstallMsgHandlers();

    // Waits for the common request lock and takes it.
    void ReqFlyStation(int32_t nSrcStationID, int32_t nDstStationID);
    void ReqBindRelive(int32_t nStationID, int32_t nID);
    // Neither tests nor takes the request lock.
    void ReqFlyToPeachMap(int32_t nMapID);
    void ReqFlyToFateCopy();

    // False only without a message; any other code is taken and ignored.
    bool ProcessMsg(MsgBase* msg);
    void OnMsgAckFlyStation(const Msg_S_C_AckFlyToMapEx& msg);
    void OnMsgAckBindRelive(const Msg_S_C_AckBindRelive& msg);
    void AckUnLock(const Msg_S_C_Ack_UnLock& msg);
    void AckFlyToFateCopy(const Msg_S_C_Ack_FlyToFateCopy& msg);
    void AckFlyToPeachMap(const Msg_S_C_Ack_FlyToPeachMap& msg);
};

extern template class StaticInstance<WorldMapNet>;

}  // namespace tolvane
