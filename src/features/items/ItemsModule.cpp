#include "features/items/ItemsModule.h"

#include <memory>

#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/StoreLogic.h"
#include "ui/AllUIDefines.h"

namespace tolvane {

void RegisterItemsWindows() {
    AllUIDefines::SetLogicMaker(ItemInfoTipsLogic::kWindowID, [] { return std::make_shared<ItemInfoTipsLogic>(); });
    AllUIDefines::SetLogicMaker(StoreLogic::kWindowID, [] { return std::make_shared<StoreLogic>(); });
}

void InstallItemsModule() { RegisterItemsWindows(); }

}  // namespace tolvane
