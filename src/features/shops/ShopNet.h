#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The shop window's request hub: the purchase requests and their answers.
// An answer carries only the goods id and a result; the money, bag, roster
// and purchase counters change through the server's other messages, so a
// success only redraws.
class ShopNet : public StaticInstance<ShopNet> {
public:
    static ShopNet& Instance() { return GetInstance(); }
    static void InstallMsgHandlers();

    // The purchase the shop window sends (316): goods id, count and shelf.
    // Nothing while the common request lock is held; otherwise the lock is
    // taken until the answer.
    void ReqTryByShopItemEx(int32_t nShopID, int32_t nBuyCount, int32_t nType);
    // The same without a shelf (30), answered by 1030.
    void ReqTryByShopItem(int32_t nShopID, int32_t nBuyCount);

    // False for no message; true for every code, the two answers handled.
    bool ProcessMsg(MsgBase* msg);

private:
    void AckTryByShopItem(MsgBase& msg);
    void AckTryByShopItemEx(MsgBase& msg);
};

extern template class StaticInstance<ShopNet>;

}  // namespace tolvane
