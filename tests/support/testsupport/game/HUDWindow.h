#pragma once

#include <memory>
#include <string>

#include "creatures/BiologyHUDLogic.h"
#include "creatures/UISceneCreatureStateCtrl.h"
#include "frame/GameModules.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "testsupport/CapturedLog.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// An atlas entry of that size.
inline void AddAtlasSprite(platform::UIAtlas& atlas, const std::string& name, int32_t width, int32_t height = 20) {
    platform::UISpriteData sprite;
    sprite.name = name;
    sprite.width = width;
    sprite.height = height;
    atlas.spriteList.push_back(sprite);
}

// The head-up window (41) as the launch leaves it, without the other
// windows' roots: the client's declared template under a UI root in the
// scene, and the window table that binds it and completes the template.
// Returns the template.
inline std::shared_ptr<platform::GameObject> InstallHUDWindow() {
    RegisterGameWindows();
    auto ui = platform::GameObject::Create("ui_game_main(Clone)");
    auto hudTemplate = UILayouts::Build("BiologyHUD");
    hudTemplate->transform().SetParent(&ui->transform());
    platform::SceneObjects::Add(ui);
    // The other windows have no roots here; their complaints are not news.
    {
        const CapturedLog quiet;
        GameLogicManager::GetInstance().m_pAllUIDefines = std::make_shared<AllUIDefines>();
    }
    return hudTemplate;
}

// The atlas the template's pictures draw from.
inline platform::UIAtlas& HUDAtlas(const platform::GameObject& hudTemplate) {
    return *hudTemplate.GetComponentsInChildren<platform::UISprite>(true).front()->atlas;
}

// The display's HP bar and state panel as shown.
inline platform::UISlider& HpBar(const BiologyHUDLogic& hud) {
    return *WidgetOf<platform::UISlider>(hud.m_BiologyUI.StateCtrl()->m_SliderHp);
}
inline platform::GameObject& StatePanel(const BiologyHUDLogic& hud) {
    return *hud.m_BiologyUI.StateCtrl()->m_transPanel.lock();
}

}  // namespace tolvane::test
