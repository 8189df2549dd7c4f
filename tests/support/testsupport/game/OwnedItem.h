#pragma once

#include <cstdint>
#include <memory>

#include "player/CCharItem.h"

namespace tolvane::test {

// An owned item instance: id, count, quality and only id, as the server's
// item records make one.
inline std::shared_ptr<CCharItem> OwnedItem(int32_t nItemID, int32_t nCount, int32_t nQuality, int64_t lOnlyID) {
    auto item = std::make_shared<CCharItem>();
    item->SetItemID(nItemID);
    item->SetItemCount(nCount);
    item->SetQuality(nQuality);
    item->nOnlyInt(lOnlyID);
    return item;
}

}  // namespace tolvane::test
