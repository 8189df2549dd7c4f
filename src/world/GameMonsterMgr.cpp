/*
 * Keeps the current map's monsters in a registry together with side tables for transporters, map
 * points and fighters, all keyed by id. Creation goes through the registry, and the update pass
 * removes a destroyed monster from the transport and fighter tables, while map points hold weak
 * references that are checked on reading. Refreshing a point is a round trip: UpdateMatRefTime
 * asks the server for the points that are due, and AckUpdateMonster spawns the answered point and
 * stores its element. CleanUp empties the registry and the side tables together.
 */
#include "world/GameMonsterMgr.h"

#include <vector>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "character/TableCommon.h"
#include "core/GlobleConfig.h"
#include "core/UnManagedHelper.h"
#include "creatures/CHeroMonster.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "tables/CMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"
#include "world/SceneItemPoint.h"

namespace tolvane {

namespace {

MasterDataInfo* MasterOf(CMainRole* role) { return role ? role->GetCharInfo().m_masterinfo : nullptr; }

}  // namespace

// ---- The registry -------------------------------------------------------------------

std::shared_ptr<CMonster> GameMonsterMgr::Create(tEntity_Class eTypeID, tEntity_Class eChildType, uint64_t uId,
                                                 bool bInBattle, int32_t nHeroID, int64_t lHeroOnlyID,
                                                 const std::shared_ptr<platform::GameObject>& pParent) {
    // The type id is the creature's class (a break item, a trap, a soul...),
    // the child type its kind within the class.
    const auto plain = [&](tEntity_Class eChild, bool bBattle) {
        auto monster = std::make_shared<CMonster>(eChild, uId, bBattle);
        // The constructor is given the child type only, so the class asked for is written
        // afterwards.
        monster->m_classId = eTypeID;
        return monster;
    };
    // The registry calls this builder only for an id it does not hold yet, so a repeated call
    // neither builds a monster nor touches the transport table.
    return m_registry.Create(uId, [&]() -> std::shared_ptr<CMonster> {
        switch (eChildType) {
            // The battle flag reaches this child type alone; the default branch passes false, and
            // a hero monster receives neither the flag nor the type id.
            case tEntity_Class_Monster: return plain(tEntity_Class_Monster, bInBattle);
            case tEntity_Class_HeroMonster: return std::make_shared<CHeroMonster>(nHeroID, lHeroOnlyID, uId, pParent);
            case tEntity_Class_Mast: m_dicTransport.Set(uId, nullptr); return nullptr;
            default: return plain(eChildType, false);
        }
    });
}

void GameMonsterMgr::Update(float fTime, float fElsp) {
    // Taken before the pass, because the pass itself can destroy monsters and change the count.
    const bool bAny = m_registry.Count() > 0;
    if (bAny) {
        if (CMainRole* const role = GameMain::MainRole()) m_registry.UpdateHUDVisible(role->GetPos(), fRadiaus);
    }
    m_registry.Update(
        fTime, fElsp,
        [this](CMonster& monster) {
            if (m_bUpdateMonsterName) monster.UpdateNameColor();
        },
        [this](CMonster& monster) {
            // Runs for a monster being destroyed. The map point table needs no entry here, as its
            // weak reference is tested when it is read.
            m_dicTransport.Remove(monster.GetUId());
            // A destroyed monster fights no more: the fighter table lets it go.
            m_dicCreature.erase(monster.GetUId());
        });
    // A recolour request made while the registry is empty stays pending until a pass that starts
    // with at least one monster.
    if (bAny) m_bUpdateMonsterName = false;
}

void GameMonsterMgr::CleanUp(bool /*bNative*/) {
    // The tables are emptied along with the registry because the fighter table holds shared
    // references that would keep destroyed monsters alive. With both counters at 0,
    // CanLuaCreateMonster answers false until a death is counted. The hide flag and the ready time
    // are kept.
    m_registry.CleanUp();
    m_dicTransport.Clear();
    m_dicCreature.clear();
    m_dicMapPointInfo.Clear();
    m_nCreateRef = 0;
    m_nDeadRef = 0;
}

// ---- Whole-registry operations ---------------------------------------------------------

void GameMonsterMgr::SetHide(bool bHide) {
    // The flag is what IsHide reports; the loop changes only the monsters registered at this
    // moment.
    sbHide = bHide;
    m_registry.ForEach([bHide](CMonster& monster) {
        monster.SetHide(bHide, false);
        monster.ShowLive(!bHide);
    });
}

// The filter for the nearest search: a monster must be active, not due to be hidden, have at least
// 1 hit point, be neither killed nor dying, and pass CanBalance.
bool GameMonsterMgr::CountsForFight(CMonster& monster) {
    return monster.IsActive() && !monster.m_bNeedHide && monster.GetHp() >= 1 && !monster.beKilled && !monster.m_bDie &&
           monster.CanBalance();
}

std::shared_ptr<CMonster> GameMonsterMgr::GetNearestBiology(const std::shared_ptr<CBiology>& pCreature,
                                                            float fBound) const {
    if (!pCreature) return nullptr;
    const platform::Vector3 pos = pCreature->GetPos();
    // Only x and z are used, so a difference in height does not count.
    return GetNearestBiology(pos.x, pos.z, fBound);
}

std::shared_ptr<CMonster> GameMonsterMgr::GetNearestBiology(float fx, float fz, float fBound) const {
    return m_registry.GetNearest(fx, fz, fBound, &GameMonsterMgr::CountsForFight);
}

void GameMonsterMgr::SetAllMonsterHideName(bool bHide) {
    if (m_registry.Count() == 0) return;
    m_registry.ForEach([bHide](CMonster& monster) { monster.ShowHeadTopInfo(!bHide); });
}

// ---- Map points ----------------------------------------------------------------------------

bool GameMonsterMgr::AddMapPointMonster(const std::shared_ptr<CMonster>& pMonster, int32_t nPointID) {
    // The key is tested, not the monster behind it, so a point whose monster is gone still refuses
    // a new one.
    if (m_dicMapPointInfo.ContainsKey(nPointID)) return false;
    m_dicMapPointInfo.Set(nPointID, pMonster);
    return true;
}

std::shared_ptr<CMonster> GameMonsterMgr::FindMapPointMonster(int32_t nPointID) const {
    const std::weak_ptr<CMonster>* held = m_dicMapPointInfo.Find(nPointID);
    auto monster = held ? held->lock() : nullptr;
    // Someone else may still hold a destroyed monster: only a registered one
    // stands on the point.
    return monster && Get(monster->GetUId()) == monster ? monster : nullptr;
}

void GameMonsterMgr::UpdateMatRefTime() {
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->m_bIsRefStationModel) return;
    const int32_t nMapID = GameLogicManager::GetInstance().m_nCurMapID;
    if (nMapID < 1) return;
    const MasterDataInfo* master = MasterOf(role);
    if (!master || master->GetMatRefTime().Count() == 0) return;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!map) return;

    const int64_t lNow = CServerTime::Instance().GetNowTime(false);
    const CMapPointTable* points = CMapPointTable::Instance();
    const DictionaryView<int64_t, int64_t>& refresh = master->GetMatRefTime();
    // The keys are copied first and each one is looked up again, so the loop below does not depend
    // on an iterator into the table.
    std::vector<int64_t> keys;
    keys.reserve(static_cast<std::size_t>(refresh.Count()));
    for (const auto& pair : refresh) keys.push_back(pair.Key);
    std::vector<int64_t> due;
    for (int64_t lPointID : keys) {
        const int64_t* lDueTime = refresh.Find(lPointID);
        // The due moment itself counts: with a due time of 1000, a clock of 999 skips the point
        // and 1000 takes it.
        if (!lDueTime || lNow < *lDueTime) continue;
        const CMapPointPair* row = points ? points->GetMapPointPair(static_cast<int32_t>(lPointID)) : nullptr;
        // Points of other scenes stay in the refresh table and are looked at again once the player
        // is on a map with their scene.
        if (row && row->m_nSceneID == map->m_nSceneID) due.push_back(lPointID);
    }
    if (!due.empty()) LogicCommonNet::Instance().ReqUpdateMonster(due);
}

void GameMonsterMgr::AckUpdateMonster(int64_t lMapPointID) {
    if (lMapPointID < 1) return;
    const int32_t nMapID = GameLogicManager::GetInstance().m_nCurMapID;
    if (nMapID < 1) return;
    MasterDataInfo* master = MasterOf(GameMain::MainRole());
    if (!master) return;
    // The entry goes before the spawn, so UpdateMatRefTime stops asking for this point even if
    // nothing can be created on it.
    master->RemoveMatRefTime(lMapPointID);
    std::shared_ptr<SceneItemPoint> point;
    TableCommon::Instance().CreateBiology(static_cast<int32_t>(lMapPointID), nMapID, 0, point, true, false);
    std::vector<std::shared_ptr<SceneItemPoint>> points;
    if (point) points.push_back(point);
    // Sent with an empty list and a count of 0 when the spawn made no element.
    LogicCommonNet::Instance().ReqSaveMapElement(points, static_cast<int32_t>(points.size()), true);
}

// ---- Fight readiness and scripted spawning -------------------------------------------------

void GameMonsterMgr::SetReadyFight(bool bClear) { m_lReadyFightTime = bClear ? 0 : UnManagedHelper::HQ_TimeGetTime(); }

// This value and the monster camp live in GlobleConfig and GameMain, not in the manager, so
// CleanUp leaves them unchanged.
int32_t GameMonsterMgr::FBMonserAddPro() { return GlobleConfig::m_nFBMonserAddPro; }

void GameMonsterMgr::FBMonserAddPro(int32_t nValue) { GlobleConfig::m_nFBMonserAddPro = nValue; }

void GameMonsterMgr::SetMonsterCamp(int32_t nID) { GameMain::GetInstance().m_nFBMonsterID = nID; }

int32_t GameMonsterMgr::GetMonsterCamp() const { return GameMain::GetInstance().m_nFBMonsterID; }

// Pairs with the extern template declaration in the header: other units do not instantiate the
// class themselves and link against this definition.
template class StaticInstance<GameMonsterMgr>;

}  // namespace tolvane
