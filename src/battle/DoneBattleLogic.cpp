#include "battle/DoneBattleLogic.h"

namespace tolvane {

namespace {
constexpr int32_t kNoItem = 65535;
}  // namespace

void DoneBattleLogic::AddDropItemTips(int32_t nItemID, int32_t nCount) {
    if (nItemID == kNoItem || nCount <= 0) return;
    if (int32_t* held = m_dicDropItem.Find(nItemID)) {
        *held = static_cast<int32_t>(static_cast<uint32_t>(*held) + static_cast<uint32_t>(nCount));
        return;
    }
    m_dicDropItem.Add(nItemID, nCount);
}

}  // namespace tolvane
