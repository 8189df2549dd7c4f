/*
 * Gives other code short, null-tolerant access to the main role's bag.
 */
#include "player/MainBag.h"

#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CPack.h"

namespace tolvane {

CPack* MainBag() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetBag() : nullptr;
}

int32_t MainBagCount(int32_t nItemID) {
    const CPack* bag = MainBag();
    // The range is checked before the cast to 16 bits; otherwise 65537 would be counted as item 1.
    return bag && nItemID > 0 && nItemID <= UINT16_MAX ? bag->GetItemCount(static_cast<uint16_t>(nItemID)) : 0;
}

}  // namespace tolvane
