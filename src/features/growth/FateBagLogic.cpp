#include "features/growth/FateBagLogic.h"

#include "character/BagRecords.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "ui/UIUpdate.h"

namespace tolvane {

void FateBagLogic::AddHeroFate(CHero& hero, int32_t nIndex, int64_t lFateOnlyID) {
    CMainRole* role = GameMain::MainRole();
    CFatePack* bag = role ? role->GetFateBag() : nullptr;
    const auto fate = bag ? bag->GetFateByOnlyID(lFateOnlyID) : nullptr;
    if (fate) hero.AddFate(nIndex, fate.get(), true);
    SetVisible(false);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

void FateBagLogic::RemoveHeroFate(CHero& hero, int32_t nIndex) {
    hero.UnFate(nIndex, true);
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

}  // namespace tolvane
