#include "features/hero/HeroData.h"

#include <optional>

#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "tables/CItemTable.h"

namespace tolvane {

bool HeroData::IsHaveOpeHero(bool bHeroGenius) const {
    const GameHeroMgr::HeroList* fighters = GameHeroMgr::GetInstance().FindHeroList(eHS_Fight);
    if (!fighters) return false;
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    const std::optional<CPack::ItemList> equip = bag ? bag->getItemListByType(eType_ZhuangBei) : std::nullopt;
    const CPack::ItemList* lstEquip = equip ? &*equip : nullptr;
    for (const auto& hero : *fighters)
        if (hero && hero->IsCanShowTips(lstEquip, bHeroGenius)) return true;
    return false;
}

}  // namespace tolvane
