// The logic hub's creature unique ids, the fixed creatures of the current
// place, the task monsters quests leave on a map and the experience
// multipliers of a fight.

#include <cmath>
#include <string>

#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/LogicCommonNet.h"
#include "character/MasterDataInfo.h"
#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "creatures/CMonster.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "platform/UIObjectLookup.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CommonXML.h"
#include "tables/CMapPointTable.h"
#include "tables/CSceneMapPointTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {

namespace {

// The sum as the server numbers ids: 32-bit wrapping, then widened with its
// sign (so a negative sum reads as a 64-bit two's complement id).
uint64_t WrapID(int32_t lhs, int32_t rhs) {
    // The addition is done on unsigned values because signed overflow is undefined in C++. For
    // example 2147483647 + 1 wraps to -2147483648, which widens to 0xFFFFFFFF80000000 and not to
    // 0x80000000.
    return static_cast<uint64_t>(
        static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(lhs) + static_cast<uint32_t>(rhs))));
}

// Steps the counter in place and returns the new value, so a counter at 40 becomes 41 and 41 comes
// back. A caller that needs the value before the step has to read it first, as the trap ids do.
int32_t NextCounter(int32_t& counter) {
    counter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    return counter;
}

// The multiplier rule shared by experience and training experience: the
// quest count while the timed multiplier runs (or the type is not 0), else
// 1; a type-1 multiplier needs a return map.
int32_t Multiplier(int32_t nQuestID, int32_t nTimeType, int32_t nType, int64_t lLastFlyMapID, bool& bShowMutExp,
                   bool bKeep) {
    const CMainRole* role = GameMain::MainRole();
    int32_t m = 1;
    // Without a main role the timer counts as not running, and only a type other than 0 can then
    // lift the result above 1.
    const bool bRunning = role && role->GetTime(nTimeType) > CServerTime::Instance().GetNowTime();
    if (bRunning || nType != 0) m = GameQuestMgr::GetInstance().GetQuestCount(nQuestID, eQT_quest);
    if (m < 1) m = 1;
    // With a quest count of 3 and type 1, a return map of 0 gives 1 and leaves the flag alone,
    // while a return map of 7 gives 3 and raises the flag.
    if (m >= 2) {
        if (nType == 1 && lLastFlyMapID <= 0) {
            m = 1;
        } else {
            // The flag is raised here but never lowered, so the caller must set it to false
            // beforehand. When bKeep is false the flag still reports the multiplier, although the
            // value returned drops back to 1.
            bShowMutExp = true;
            if (!bKeep) m = 1;
        }
    }
    return m;
}

}  // namespace

// ---- unique ids ----------------------------------------------------------------------

uint64_t GameLogicManager::CreateOnlyID(tEntity_Class eClassType, bool bIsEntity, int32_t nID) {
    // Most classes add a fixed offset to nID, which keeps their ids apart as long as nID stays
    // small: player 7 becomes 1007, or 2007 as an entity. Monsters, traps and trucks ignore nID
    // and draw from a counter, so two calls for them give different ids. A class not listed yields
    // 0.
    switch (eClassType) {
        case tEntity_Class_Player: return WrapID(nID, bIsEntity ? 2000 : 1000);
        case tEntity_Class_Monster: {
            const int32_t nNext = NextCounter(GlobleConfig::m_nMonsterOnlyIDStart);
            // On map 12, with the counter stepping from 40 to 41, the id is 12 * 100 + 41 = 1241.
            // The product is taken unsigned so that a large map id wraps like the sum does.
            return WrapID(static_cast<int32_t>(static_cast<uint32_t>(m_nCurMapID) * 100u), nNext);
        }
        case tEntity_Class_Trap:
        case tEntity_Class_Truck: {
            // Traps and trucks share one counter and use its value before the step. From 5, a trap
            // gets 160006 and a truck made next gets 110007.
            const int32_t nCounter = GlobleConfig::m_nTrapOnlyIDStart;
            NextCounter(GlobleConfig::m_nTrapOnlyIDStart);
            return WrapID(eClassType == tEntity_Class_Trap ? 160001 : 110001, nCounter);
        }
        case tEntity_Class_Collect: return WrapID(nID, 150000);
        case tEntity_Class_Hunt: return WrapID(nID, 170000);
        case tEntity_Class_TaskMonster: return WrapID(nID, 180000);
        case tEntity_Class_Grow: return WrapID(nID, 100000);
        case tEntity_Class_HeroMonster: return WrapID(nID, 0);
        default: return 0;
    }
}

// ---- place models ----------------------------------------------------------------------

void GameLogicManager::ClearOtherModel(bool bNative) {
    (void)bNative;
    GameNpcMgr::GetInstance().CleanUp(false);
    GameMonsterMgr::GetInstance().CleanUp(false);
}

void GameLogicManager::LoadOtherModel() {
    // Set before the early returns below, so the flag holds even when nothing is spawned.
    m_bEnterGame = true;
    const CWorldMapCfgPair* row = CurMapRow();
    // Without a map row the place is treated as a main city with map and scene 0.
    const eMapShowType eShow = row ? row->GetMapShowType() : eMapShowType::eMapType_MainCity;
    const int32_t nMapID = row ? row->m_nMapId : 0;
    int32_t nSceneID = row ? row->m_nSceneID : 0;
    if (row && row->IsFateMap() && row->m_nMapId != CommonXML::Instance().m_nFateCopyMapID)
        nSceneID = GetEnterMapSceneID(row);
    CMainRole* role = GameMain::MainRole();
    if (!role || !role->GetBaseInfo()) return;
    if (eShow != eMapShowType::eMapType_Explore && eShow != eMapShowType::eMapType_MainCity &&
        eShow != eMapShowType::eMapType_ExploreEx)
        return;
    const bool bMainCity = eShow == eMapShowType::eMapType_MainCity;
    const int32_t nStation = role->GetCurStationID();
    // The main city needs a station of at least 1; the explore types go on with whatever station
    // the role reports.
    if (bMainCity && nStation < 1) return;

    const CMapPointTable* points = CMapPointTable::Instance();
    if (points && !points->GetList().empty()) {
        std::vector<std::shared_ptr<SceneItemPoint>> collected;
        // In a main city the index moves on only after a successful creation, so results of
        // success, failure, success are called with 0, 1 and 1. Elsewhere each point gets -1.
        int32_t nIndex = bMainCity ? 0 : -1;
        for (const auto& point : points->GetList()) {
            if (point->m_nSceneID != nSceneID) continue;
            std::shared_ptr<SceneItemPoint> made;
            const bool bResult = TableCommon::Instance().CreateBiology(point->m_nID, nMapID, nIndex, made, true, false);
            if (bMainCity) nIndex += bResult ? 1 : 0;
            if (made) collected.push_back(made);
        }
        // Sent even when no element was collected, as long as the point table has entries.
        LogicCommonNet::Instance().ReqSaveMapElement(collected, static_cast<int32_t>(collected.size()), true);
    }
    // Runs whether or not the point table was loaded, since task monsters come from the player's
    // own data.
    CreateTaskMonster(nStation);

    if (row && row->m_nDifficultyLevel > 0) {
        const std::string strLevel = FormatComposite("Map{0}", {row->m_nDifficultyLevel});
        for (const auto& object : platform::FindGameObjectsWithTag("MapPoint")) {
            const std::string& name = object->name;
            // At difficulty 2 the text is Map2: an object tagged MapPoint whose name contains
            // Stronghold but not Map2 is switched off, and objects without Stronghold in their
            // name are left as they are.
            if (name.find("Stronghold") != std::string::npos && name.find(strLevel) == std::string::npos)
                object->SetActive(false);
        }
    }
}

// ---- task monsters ---------------------------------------------------------------------

void GameLogicManager::CreateTaskMonster(int32_t nCurStationID) {
    CMainRole* role = GameMain::MainRole();
    const MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (!master) return;
    const std::vector<std::shared_ptr<CTaskMonster>> monsters = master->GetTaskMonsterList(m_nCurMapID);
    if (monsters.empty()) return;
    const CSceneMapPointTable* pools = CSceneMapPointTable::Instance();
    GameMonsterMgr& registry = GameMonsterMgr::GetInstance();
    GameMain& driver = GameMain::GetInstance();
    std::vector<std::shared_ptr<SceneItemPoint>> collected;
    for (const auto& task : monsters) {
        if (!task || task->m_nStationID != nCurStationID) continue;
        const int32_t nDiff = task->GetMonsterDiff();
        if (nDiff <= 0) continue;
        const CSceneMapPointPair* pool = pools ? pools->GetSceneMapPointPair(nDiff) : nullptr;
        // The regular list must have entries even though a boss, where there is one, is preferred
        // below.
        if (!pool || pool->m_lstMonsterID.empty()) continue;
        const auto uID = static_cast<uint64_t>(task->m_lOnlyID);
        // A monster already registered is skipped, which lets this method run again on the same
        // map without spawning it twice.
        if (registry.Get(uID)) continue;
        if (!role->IsInDistance(task->m_fPosX, task->m_fPosY)) continue;

        int32_t nMonsterID = pool->m_lstBossID.empty() ? pool->m_lstMonsterID.front() : pool->m_lstBossID.front();
        int32_t nCount = 1;
        std::shared_ptr<SceneItemPoint> made;
        // The element's tile index is the low 32 bits of the task monster's unique id, so the two
        // stay linked.
        const auto nPointID = static_cast<int32_t>(task->m_lOnlyID);
        // Only a point for which HasMat answers no gets a new element record; for the others the
        // monster is spawned and nothing is sent.
        if (!TableCommon::Instance().HasMat(nPointID, nMonsterID, nCount)) {
            made = std::make_shared<SceneItemPoint>();
            made->m_iID = nMonsterID;
            made->m_nCnt = 1;
            made->m_iTileIndex = nPointID;
            made->m_type = eMatchType_Monster;
        }
        const std::shared_ptr<CMonster> monster =
            driver.CreateMonster(tEntity_Class_Monster, tEntity_Class_Monster, uID, false);
        // The record is collected only at the end of the loop body, so a failed creation also
        // drops its element and the server is not told of a monster that does not stand there.
        if (!monster) continue;
        monster->m_bOldMapPoint = true;
        monster->m_bCheckMessage = true;
        monster->m_nMonsterID = nMonsterID;
        driver.EnterScene(monster.get(), task->m_fPosX, task->m_fPosY, 0.0f, 0.0f, 180.0f, 0.0f, 0.0f);
        monster->ShowName(true);
        if (made) collected.push_back(made);
    }
    if (collected.empty()) return;
    LogicCommonNet::Instance().ReqSaveMapElement(collected, static_cast<int32_t>(collected.size()), true);
}

// ---- experience multipliers ------------------------------------------------------------

int32_t GameLogicManager::GetMutExp(bool& bShowMutExp, bool bConCfgMutExp) const {
    const CommonXML& common = CommonXML::Instance();
    const int32_t m =
        Multiplier(common.m_nMutExpID, eRT_MutExp, common.m_nMutExpType, m_nLastFlyMapID, bShowMutExp, bConCfgMutExp);
    const CMainRole* role = GameMain::MainRole();
    const float fBuff = role ? role->GetBufferExpMutChange() : 0.0f;
    // The buff is turned into a whole number by itself and then added, not multiplied: a
    // multiplier of 2 with a buff of 1 gives 3. It also counts when the multiplier fell back to 1,
    // and it does not touch bShowMutExp.
    return m + SaturatingFloatToInt32(fBuff);
}

int32_t GameLogicManager::GetMutLiLianExp(bool& bShowMutExp) const {
    const CommonXML& common = CommonXML::Instance();
    // Training experience passes true for bKeep, so its multiplier drops to 1 only under the
    // return map rule or when the count is below 2.
    const int32_t m = Multiplier(common.m_nMutLiLianQuestID, eRT_MutLiLianExp, common.m_nMutLiLianType, m_nLastFlyMapID,
                                 bShowMutExp, true);
    const CMainRole* role = GameMain::MainRole();
    const float fBuff = role ? role->GetBufferLiLianMutChange() : 0.0f;
    return m + SaturatingFloatToInt32(fBuff);
}

}  // namespace tolvane
