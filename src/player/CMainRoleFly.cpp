// Where the role stands: jumps within the current map, the current block,
// the cart NPC's city, the map-point placing flag and the main hero's id.

#include <string>

#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/NumberText.h"
#include "platform/SceneComponents.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "scene/EntityManager.h"
#include "scene/SceneManager.h"
#include "tables/CMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void CMainRole::FlyToMap(float x, float y, float z) {
    platform::NavMeshAgent* agent = GetNav();
    if (!agent) return;
    // The jump ends any walk under way; the agent is off while the role is
    // put down so that it does not pull the role back along its path.
    m_bColliderStopMove = true;
    agent->enabled = false;
    SetPos(platform::Vector3{x, y, z});
    ChangeMapIDAndPos(GameLogicManager::GetInstance().CurMapID(), x, y, z);
    agent->enabled = true;
    LogicCommonNet::Instance().ReqChangeMainRolePos("MainRole-FlyToMap", GetPos());
}

std::string CMainRole::GetCurBlockName() const {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    return scene ? scene->GetCurBlockName() : std::string();
}

void CMainRole::CreateAreaBiology(const CMapPointPair* pPair) {
    if (!pPair) return;
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    Entity* block = scene ? EntityManager::GetEntity(scene->GetCurSceneModel(), true) : nullptr;
    const std::shared_ptr<platform::GameObject> model = block ? block->GetObject() : nullptr;
    if (!model) return;
    platform::Transform* holder = model->transform().Find("AreaCollider");
    if (holder && holder->Find("AreaCollider_" + IntToString(pPair->m_nNpcID))) return;
    if (!holder) {
        const auto made = platform::GameObject::Create("AreaCollider");
        made->transform().SetParent(&model->transform());
        holder = &made->transform();
    }
    CreateAreaCollider(&holder->gameObject(), pPair);
}

bool CMainRole::IsNeedReResetPos(int32_t nMapID) const {
    if (m_bNeedReResetPointPos && m_nNeedReResetMapID == nMapID) return true;
    // A role at the very origin was never placed on this map.
    const platform::Vector3 pos = GetPos();
    return LogicCommon::CheckFloatZero(pos.x) && LogicCommon::CheckFloatZero(pos.z);
}

bool CMainRole::IsCanShowCartNpc() const {
    if (!IsOpenCart()) return false;
    const int32_t nMapID = GameLogicManager::GetInstance().CurMapID();
    if (nMapID <= 0) return false;
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
    return row && row->IsMainCity() && row->m_nMapId == 1;
}

int32_t CMainRole::GetMainHeroID() const {
    if (m_pMainHero) return 0;
    const HeroDataInfo* heroes = GetCharInfo().m_heroinfo;
    if (!heroes) return 0;
    for (const auto& hero : heroes->m_lstHero)
        if (hero && hero->IsMainHero()) return hero->ID();
    return 0;
}

}  // namespace tolvane
