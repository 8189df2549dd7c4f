#include "world/WorldModule.h"

#include <memory>
#include <string>

#include "character/LogicCommon.h"
#include "frame/GameMain.h"
#include "platform/Physics.h"
#include "resources/ResourceHooks.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"

namespace tolvane {

namespace {

// The creature of the registry whose body object is the object or one of
// its parents.
template <class Table>
std::shared_ptr<CBiology> OwnerIn(const Table& table, const platform::GameObject& object) {
    for (const auto& entry : table) {
        const auto& creature = entry.Value;
        const DynamicEntity* body = creature ? creature->GetEntity() : nullptr;
        const platform::GameObject* model = body ? body->GetObject().get() : nullptr;
        if (!model) continue;
        for (const platform::GameObject* obj = &object; obj;) {
            if (obj == model) return creature;
            const platform::Transform* parent = obj->transform().parent();
            obj = parent ? &parent->gameObject() : nullptr;
        }
    }
    return nullptr;
}

// A pick collider stands for the NPC (collection points and boxes among
// them) or the lying item whose body it belongs to.
std::shared_ptr<CBiology> CreatureOfCollider(const platform::Collider& collider) {
    const std::shared_ptr<platform::GameObject> object = collider.gameObject.lock();
    if (!object) return nullptr;
    if (GameNpcMgr::HasInstance())
        if (auto npc = OwnerIn(GameNpcMgr::GetInstance().NpcMgr(), *object)) return npc;
    if (GameItemMgr::HasInstance())
        if (auto item = OwnerIn(GameItemMgr::GetInstance().ItemMgr(), *object)) return item;
    return nullptr;
}

}  // namespace

void InstallWorldModule() {
    GameLogicManager::InstallMsgHandlers();
    GameMain::GetInstance().m_PickCreatureOfCollider = &CreatureOfCollider;
    // The background downloads fetch while the player is in the world on a
    // local network, scene by scene of the world map.
    ResourceHooks& resources = ResourceHooks::Get();
    resources.IsGameReady = [] {
        return GameLogicManager::HasInstance() && GameLogicManager::GetInstance().IsInited() &&
               GameMain::MainRole() != nullptr;
    };
    resources.InWifi = [] { return LogicCommon::InWifi(); };
    resources.SceneNameOfMap = [](int32_t mapId) {
        const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
        const CWorldMapCfgPair* row = table ? table->GetWorldMapCfgPair(mapId) : nullptr;
        return row ? row->m_strSceneName : std::string();
    };
}

}  // namespace tolvane
