#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "messages/ItemRecords.h"

namespace tolvane {

class MsgBase;

// The request hub of the bag and the warehouse: moving an item between the
// two, locking and unlocking an item, buying warehouse places, and their
// three answers. Moves and lock changes go one at a time under the common
// request lock; the purchase goes without it, yet its answer frees the lock
// like the others.
class StoreNet : public StaticInstance<StoreNet> {
public:
    static StoreNet& Instance() { return GetInstance(); }

    void ReqMoveItemToBag(int64_t lItemOnlyID, ePackType eSrcPackType, ePackType eDesPackType);
    void ReqLockItem(int64_t lItemOnlyID, bool bLock);
    void ReqAddSpoilBagCount();

    // The answers 1037, 1263 and 1569; other codes are ignored. False only
    // for no message.
    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();

    void AckMoveItemToBag(MsgBase& msg);
    void AckLockItem(MsgBase& msg);
    void AckAddSpoilBagCount(MsgBase& msg);
};

extern template class StaticInstance<StoreNet>;

}  // namespace tolvane
