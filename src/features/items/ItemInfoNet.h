#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The request hub of the item operations: sale, use, intensify, destruction,
// use on a hero unit and the bulk sale, and the answers the router hands it
// (1034 to 1036, 1190, 1194 and 1516; 1191 comes here too and is ignored).
// Every request but the bulk sale goes under the common request lock; every
// answer but a pill's (1194, left to the lock's time-out) frees it.
//
// A confirmed sale, destruction or bulk sale changes the player's bag and
// money here, whatever window is shown: the bag window, when shown, only
// hides the sold item's cell.
class ItemInfoNet : public StaticInstance<ItemInfoNet> {
public:
    static ItemInfoNet& Instance() { return GetInstance(); }

    void ReqSellItem(int64_t lOnlyID, int32_t nSellCnt);
    void ReqUseItem(int64_t lOnlyID);
    void ReqIntrensifyItem(int64_t lOnlyHeroID, int64_t lOnlyItemID);
    void ReqDestroyItem(int64_t lOnlyID);
    void ReqUseItemEx(int64_t lItemOnlyID, int64_t lHeroOnlyID, bool bUseAll);
    void ReqQuickSellItem(const std::vector<int32_t>& lstQuility, int32_t nItemType);

    // False only for no message; codes without an answer here are ignored.
    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();

    void AckItemSell(MsgBase& msg);
    void AckUseItem(MsgBase& msg);
    void AckIntrensifyItem(MsgBase& msg);
    void AckItemDestroy(MsgBase& msg);
    void AckUseDanYao(MsgBase& msg);
    void AckQuickSellItem(MsgBase& msg);

private:
    // Takes the request lock; false (nothing to send) while it is held.
    static bool TakeLock();
    // A sold or destroyed item leaves the bag and its cell; the item window
    // lets go of it and closes.
    static void RemoveSoldItem(int64_t lOnlyID);
};

extern template class StaticInstance<ItemInfoNet>;

}  // namespace tolvane
