// Entering a fight map: which fight map the current map leads to, then the
// change to it.

#include "battle/FightVerifyMgr.h"
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/TournData.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

void GameMain::EnterFightMap(int32_t nFightMapID, int32_t nParam) {
    // Any value but zero counts, negative ones too.
    const bool bPaTa = nParam != 0;
    GameData::GetInstance().ChangeFogOfWar(false, false);
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // A row found here also proves that the table exists, which is why maps is used below without
    // another test.
    const CWorldMapCfgPair* current = maps ? maps->GetWorldMapCfgPair(hub.m_nCurMapID) : nullptr;
    // The fight record is new for every fight, also when no map is known.
    if (!current) {
        FightVerifyMgr::GetInstance().ClearData(false);
        return;
    }
    // The requested map is the fallback for every case below that picks nothing.
    int32_t nFight = nFightMapID;
    // A current map with no fight map of its own draws one at random from the table's list. With
    // an empty list the requested id stays.
    if (current->m_nFightMapID < 1) {
        const std::vector<int32_t> lstFight = maps->GetFightMap();
        if (!lstFight.empty())
            nFight = lstFight[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(lstFight.size())))];
    } else {
        // A tourn fight keeps the requested id. Otherwise a map outside the main city uses its own
        // fight map, and the main city tries nParam, then the arena, then its own map if no id was
        // requested. With an own map of 40, a call with (0, 0) outside the arena gives 40, and (7,
        // 0) gives 7.
        if (!TournData::IsTournFight()) {
            const CommonXML& xml = CommonXML::Instance();
            if (!current->IsMainCity()) nFight = current->m_nFightMapID;
            else if (bPaTa) nFight = xml.m_nPaTaFightMapID;
            else if (ArenaLogic::IsArenaFight()) nFight = xml.m_nArenaFightMapID;
            else if (nFightMapID == 0) nFight = current->m_nFightMapID;
        }
        // Comes last, so a fate map overrides the choices above, a tourn fight's included.
        if (current->IsFateMap()) nFight = hub.GetFateEnterFightMapID(current);
    }
    // Read before the next line overwrites it, because ChangeLand needs both the old and the new
    // map id.
    const int32_t nOld = hub.m_nCurMapID;
    hub.m_nCurMapID = nFight;
    const CWorldMapCfgPair* fight = maps->GetWorldMapCfgPair(nFight);
    if (!fight) {
        DebugCustom::LogError("not find fightmap:" + IntToString(nFight));
        FightVerifyMgr::GetInstance().ClearData(false);
        return;
    }
    FightVerifyMgr::GetInstance().ClearData(false);
    // Units that died in the last replayed fight stand up again for this one.
    ServerFightMgrEx::Instance().CheckDieHero();
    ChangeLand(static_cast<uint32_t>(fight->m_nSceneID), fight->m_fBronPointX, fight->m_fBronPointY, 0.0f, 0, false,
               true, false, nFight, nOld, 0.0f);
    // The row's Y is a ground coordinate, so it goes into z, and the height is 0.
    LogicCommonNet::Instance().ReqChangeMainRolePos(
        "GameMain-EnterFightMap-ChangeLand", platform::Vector3{fight->m_fBronPointX, 0.0f, fight->m_fBronPointY});
    PreLoadCut(static_cast<uint32_t>(fight->m_nSceneID));
}

}  // namespace tolvane
