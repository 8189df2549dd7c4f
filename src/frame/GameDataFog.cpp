// The fog of war as the map display kind switches it.

#include "attributes/DataWeight.h"
#include "environment/FogOfWar3D.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "player/CMainRole.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

// Without the camera object or its FogOfWar3D component the call ends at once, and the HUD refresh
// at the end is skipped too.
void GameData::ChangeFogOfWar(bool bShow, bool bFightToExplore) {
    const auto owner = platform::SceneObjects::Find("GameMainCamera");
    FogOfWar3D* fog = owner ? owner->GetComponent<FogOfWar3D>() : nullptr;
    if (!fog) return;
    fog->enabled = bShow;
    fog->Change(bShow, bFightToExplore);
    // The brush follows the role's view attribute, which passes through SingleUnion to become a
    // float; before a role exists the brush keeps its size.
    if (CMainRole* const role = GameMain::MainRole())
        fog->ChangeBrushSizeByView(DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal());
    GameMonsterMgr::GetInstance().SetHUDVisible();
}

// Sets the flag on the same camera component; without it the value is dropped, not kept for later.
void GameData::ChangeFristEnterWorldIsExporeMap(bool bExplore) {
    const auto owner = platform::SceneObjects::Find("GameMainCamera");
    if (FogOfWar3D* fog = owner ? owner->GetComponent<FogOfWar3D>() : nullptr)
        fog->SetFristEnterWorldIsExporeMap(bExplore);
}

}  // namespace tolvane
