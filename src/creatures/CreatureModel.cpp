/*
 * Builds the request for a creature's body or effect, passes it to EntityManager and returns a
 * handle in which 0 means no entity. Once a body exists, MarkCreatureModel can tag it with its
 * creature's id.
 */
#include "creatures/CreatureModel.h"

#include <utility>

#include "core/NumberText.h"
#include "creatures/CBiology.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityManager.h"

namespace tolvane {

namespace {

// EntityRef starts with handle 0, so the registry's kInvalidEntityHandle is turned into the same
// empty value.
uint32_t Made(uint32_t uHandle) { return uHandle == kInvalidEntityHandle ? 0 : uHandle; }

}  // namespace

uint32_t CreateCreatureBody(const std::shared_ptr<CBiology>& owner, eEntityType eType, ResType eResType,
                            uint32_t uResID, int32_t nLayer, std::any userObject) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = uResID;
    info->m_eResType = eResType;
    info->m_bStatic = false;
    info->ilayer = nLayer;
    info->m_UserObject = std::move(userObject);
    // A shared pointer captured here would keep the creature alive for as long as the registry
    // holds the callback.
    std::weak_ptr<CBiology> weak = owner;
    return Made(EntityManager::CreateEntity(
        eType,
        [weak](Entity&, const std::any&) {
            if (auto creature = weak.lock()) creature->OnEntityLoaded();
        },
        info));
}

uint32_t CreateCreatureEffect(uint32_t uResID, int32_t nLayer, EntityInitNotify notify) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = uResID;
    info->m_eResType = eRT_Effect;
    info->m_bStatic = false;
    info->ilayer = nLayer;
    return Made(EntityManager::CreateEntity(eEffectEntity, std::move(notify), info));
}

void MarkCreatureModel(const CBiology& owner) {
    if (DynamicEntity* body = owner.GetEntity())
        body->SetUserString(CreatureUserString::LogicModelID, UIntToString(owner.GetUId()));
}

}  // namespace tolvane
