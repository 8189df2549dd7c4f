#pragma once

#include <memory>
#include <string>

#include "creatures/BiologyHUDLogic.h"
#include "creatures/BiologyUI.h"
#include "creatures/UISceneCreatureNameCtrl.h"
#include "creatures/UISceneCreatureStateCtrl.h"
#include "frame/GameModules.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "testsupport/CapturedLog.h"
#include "ui/AllUIDefines.h"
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

// The head-up window as the game's UI carries it: the display template
// "BiologyHUD" under a UI root, and the window table that binds it (window
// 41). Returns the template.
inline std::shared_ptr<platform::GameObject> InstallHUDWindow(std::shared_ptr<platform::UIAtlas> atlas = nullptr) {
    if (!atlas) atlas = std::make_shared<platform::UIAtlas>("hud");
    auto root = platform::GameObject::Create("HUDRoot");
    auto hudTemplate = BiologyUI::CreateTemplate("BiologyHUD", std::move(atlas));
    hudTemplate->transform().SetParent(&root->transform());
    hudTemplate->transform().localScale = platform::Vector3{360.0f, 360.0f, 360.0f};
    platform::SceneObjects::Add(root);
    // The other windows have no roots here; their complaints are not news.
    const CapturedLog quiet;
    RegisterGameWindows();
    GameLogicManager::GetInstance().m_pAllUIDefines = std::make_shared<AllUIDefines>();
    return hudTemplate;
}

// The display's HP bar and state panel as shown.
inline platform::UISlider& HpBar(const BiologyHUDLogic& hud) {
    return *WidgetOf<platform::UISlider>(hud.m_BiologyUI.StateCtrl()->m_SliderHp);
}
inline platform::GameObject& StatePanel(const BiologyHUDLogic& hud) {
    return *hud.m_BiologyUI.StateCtrl()->m_transPanel.lock();
}

}  // namespace tolvane::test
