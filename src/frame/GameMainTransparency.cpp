// The see-through pass: scene objects inside a small sphere around the main
// camera are drawn transparent while the camera stays near them. Materials
// change only for entities that enter or leave the set, so a frame where
// nothing moves changes no material.

#include <algorithm>
#include <memory>
#include <vector>

#include "core/GlobleConfig.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "scene/Entity.h"
#include "scene/EntityDefines.h"
#include "scene/GameObjectHelper.h"

namespace tolvane {

namespace {

// Static scenery (layer 8) and the see-through layer 13.
constexpr int32_t kTransparentMask = (1 << 8) | (1 << 13);
constexpr float kTransparentRadius = 3.1415927f;

bool Holds(const std::vector<std::weak_ptr<Entity>>& list, const Entity* entity) {
    return std::any_of(list.begin(), list.end(), [entity](const std::weak_ptr<Entity>& held) {
        const auto alive = held.lock();
        return alive && alive.get() == entity;
    });
}

}  // namespace

bool GameMain::ProcessTransparentObjs() {
    if (!GlobleConfig::s_bTransparentEnabled || !m_GameMainPlayer) return false;
    m_lstCurFrameTransObjs.clear();
    if (const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera()) {
        for (const auto& collider :
             platform::Physics::OverlapSphere(camera->position, kTransparentRadius, kTransparentMask)) {
            const auto object = collider->gameObject.lock();
            const GameObjectHelper* link = object ? object->GetComponent<GameObjectHelper>() : nullptr;
            if (auto entity = link ? link->GetHelpObject() : nullptr) m_lstCurFrameTransObjs.push_back(entity);
        }
    }
    // Leaving the sphere gives the diffuse material back in the same frame;
    // an entity gone meanwhile has nothing to give back.
    std::vector<std::weak_ptr<Entity>> kept;
    for (const auto& held : m_lstTransparencyEntity) {
        const auto entity = held.lock();
        if (!entity) continue;
        if (Holds(m_lstCurFrameTransObjs, entity.get())) {
            kept.push_back(entity);
            continue;
        }
        entity->RestoreMaterial(ST_DIFFUSE);
    }
    m_lstTransparencyEntity = std::move(kept);
    for (const auto& held : m_lstCurFrameTransObjs) {
        const auto entity = held.lock();
        if (!entity || Holds(m_lstTransparencyEntity, entity.get())) continue;
        entity->ApplyMaterial(ST_TRANSPARENT);
        m_lstTransparencyEntity.push_back(entity);
    }
    return true;
}

}  // namespace tolvane
