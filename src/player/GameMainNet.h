#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The main role's network hub: applies the server's pushes that change the
// role's values, items and position outside any window, and sends the
// role's position (the move report 122, the last position 120) and the
// water request (219). Every handler acts on the game driver's main role.
class GameMainNet : public StaticInstance<GameMainNet> {
public:
    // Dispatches by the header's code; false only for none.
    bool ProcessMsg(MsgBase* msg);
    // Installs ProcessMsg with the message router.
    static void InstallMsgHandlers();

    void AckMoneyChange(MsgBase& msg);
    void AckAddItem(MsgBase& msg);
    void AckRemoveItem(MsgBase& msg);
    void AckUpdateItem(MsgBase& msg);
    void AckValueChange(MsgBase& msg);
    void AckServerMovePos(MsgBase& msg);
    void AckMoveBaseRate(MsgBase& msg);
    void AckGetWater(MsgBase* msg);
    void AckUpdateItemCount(MsgBase& msg);

    // The position sync while walking (bMove) or on stopping.
    void ReqSynCharPos(bool bMove);
    void SendReqMovePos(bool bMove, const std::string& strMoveInfo);
    void ReqSynCharLastPos();
    void ReqGetWater(int32_t nCount);
};

extern template class StaticInstance<GameMainNet>;

}  // namespace tolvane
