#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;
class MSG_S_C_AckSetRestoreItemInBattle;
class Msg_S_C_AckSetHeroFightAndPos;
class Msg_S_C_AckHeroDie;
class Msg_S_C_AckEnterEctypeMap;

// The line-up's request hub: placing hero units (41), the two battle restore
// items (40) and entering an instance map (115). Every request waits for the
// common request lock and takes it; its answer releases it. The answers
// (1043, 1049, 1085, 1223) are handled in HeroBattleNetReceive.cpp.
class HeroBattleNet : public StaticInstance<HeroBattleNet> {
public:
    // The router hands 1043, 1049, 1085 and 1223 to ProcessMsg.
    static void InstallMsgHandlers();

    // Item id 0 empties the slot.
    void ReqSetRestoreItemInBattle(int32_t nItemID, int32_t nIndex);
    // Places the unit at position nIndex (or moves it there when it already
    // fights); with bCancle takes it off the line-up.
    void ReqSetHeroFightAndPosIndex(int64_t lOnlyID, int32_t nIndex, bool bCancle);
    // Enters the instance map through the NPC operation nID.
    void ReqEnterEctypeMap(int32_t nID, int32_t nMapID);

    // False only without a message; a code without a case is accepted.
    bool ProcessMsg(MsgBase* msg);
    void AckSetRestoreItemInBattle(const MSG_S_C_AckSetRestoreItemInBattle& msg);
    void AckSetHeroFight(const Msg_S_C_AckSetHeroFightAndPos& msg);
    void AckHeroDie(const Msg_S_C_AckHeroDie& msg);
    void AckEnterEctypeMap(const Msg_S_C_AckEnterEctypeMap& msg);
};

extern template class StaticInstance<HeroBattleNet>;

}  // namespace tolvane
