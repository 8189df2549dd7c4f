/*
 * Registers the mouse, key and pointer managers by name, then polls mouse and keys each frame once
 * loading is done. Both registries get the same time values, and mouse callbacks finish before any
 * key is tested.
 */
#include "environment/InputMgr.h"

#include "core/CVrelGlobalCfg.h"
#include "core/GlobleConfig.h"
#include "core/SingletonManager.h"
#include "environment/HotKeyManager.h"
#include "environment/MouseStateManager.h"
#include "world/GamePointMgr.h"

namespace tolvane {

bool InputMgr::Init() {
    SingletonManager& registry = SingletonManager::GetInstance();
    registry.AddSingleton("MouseMgr", &MouseStateManager::GetInstance());
    registry.AddSingleton("KeyMgr", &HotKeyManager::GetInstance());
    registry.AddSingleton("GamePointMgr", &GamePointMgr::GetInstance());
    return true;
}

bool InputMgr::Update(float fTime, float fElsp) {
    if (GlobleConfig::m_bInitCsvOk && GlobleConfig::m_bInitResOk && !CVrelGlobalCfg::bHeadoffInput) {
        MouseStateManager::GetInstance().SingletonBeforeUpdate(fTime, fElsp);
        HotKeyManager::GetInstance().SingletonBeforeUpdate(fTime, fElsp);
    }
    // A skipped frame also returns true, so the result does not tell whether input was polled.
    return true;
}

}  // namespace tolvane
