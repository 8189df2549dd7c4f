// The game main driver's creation of map-point creatures and their placing.

#include "character/LogicCommonNet.h"
#include "core/GlobleConfig.h"
#include "core/UnManagedHelper.h"
#include "creatures/CItem.h"
#include "creatures/CMonster.h"
#include "creatures/CNpc.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/CMonsterTable.h"
#include "world/GameDropItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"

namespace tolvane {

void GameMain::ClearID() { GlobleConfig::m_nMonsterOnlyIDStart = 0; }

// Hands the request to the monster manager; the caller supplies the id, and a null result means
// that no monster was made.
std::shared_ptr<CMonster> GameMain::CreateMonster(int32_t nType, int32_t nChildType, uint64_t uID, bool bInBattle) {
    return GameMonsterMgr::GetInstance().Create(static_cast<tEntity_Class>(nType),
                                                static_cast<tEntity_Class>(nChildType), uID, bInBattle);
}

// Creates a monster from its table row and places it, returning its new id or 0. The table is
// asked before NextMonsterID, so an unknown nMonsterID takes no id. A nonzero result says that the
// monster was created; whether EnterScene could place it is not reported.
uint64_t GameMain::CreateMonster(int32_t nMonsterID, float fX, float fY, float fAngle, int32_t nChildType,
                                 bool bShowName, int32_t nIndex) {
    const CMonsterTable* table = CMonsterTable::Instance();
    if (!table || !table->GetMonsterPair(nMonsterID)) return 0;
    const uint64_t uID = NextMonsterID();
    const std::shared_ptr<CMonster> monster = CreateMonster(tEntity_Class_Monster, nChildType, uID, false);
    if (!monster) return 0;
    // Both fields are set before EnterScene, which configures the model, so they are already there
    // when that happens.
    monster->m_nMonsterID = nMonsterID;
    monster->m_nPointIndex = nIndex;
    // fAngle goes in as fRotateUpAngel while dir stays 0. Height and fPosY are both 0, so the
    // monster is put at height 0.
    EnterScene(monster.get(), fX, fY, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
    monster->ShowName(bShowName);
    return uID;
}

// Like CreateMonster, but nNpcID is not checked against a table here and the id comes from
// CreateOnlyID. A result of 0 means that the manager made no NPC.
uint64_t GameMain::CreateNpc(int32_t nNpcID, float fX, float fY, float fAngle, bool bTransport, bool bShowName,
                             int32_t nIndex, bool bNpcQuYu, int32_t nHideMapEnter) {
    const auto uID = static_cast<uint64_t>(UnManagedHelper::CreateOnlyID());
    GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    const std::shared_ptr<CNpc> npc = npcs.Create(uID, bNpcQuYu, 0);
    if (!npc) return 0;
    npc->m_nNpcID = nNpcID;
    npc->m_nPointIndex = nIndex;
    npc->m_bIsTransport = bTransport;
    npc->m_nHideMapEnterID = nHideMapEnter;
    EnterScene(npc.get(), fX, fY, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
    // The NPC is filed under its map point even when EnterScene returned false.
    npcs.AddMapPointNpc(npc, nIndex);
    npc->m_bNeedShowNpcName = nHideMapEnter > 0;
    npc->ShowName(bShowName);
    return uID;
}

// Goes through the drop-item manager, which gets position, owner and protection time at once.
// nType has no effect, and the base id and count are narrowed to 16 bits.
std::shared_ptr<CItem> GameMain::CreateItem(int32_t nType, uint64_t uID, uint32_t uItemBaseID, uint32_t uItemCnt,
                                            uint64_t owner, bool bSingleOwner, float fProtectTime, float fx, float fy,
                                            int32_t nQuality, int32_t nIntensifyLv) {
    (void)nType;
    return GameDropItemMgr::GetInstance().AddDropItem(uID, static_cast<uint16_t>(uItemBaseID),
                                                      static_cast<uint16_t>(uItemCnt), fx, fy, owner, bSingleOwner,
                                                      fProtectTime, nQuality, nIntensifyLv);
}

uint64_t GameMain::CreateItem(int32_t nItemID, int32_t nCount, float fX, float fY, float fAngle, int32_t nIndex,
                              bool bBox, float fProtectTime, bool bBossDropBox, bool bTreasureBox) {
    const auto uID = static_cast<uint64_t>(UnManagedHelper::CreateOnlyID());
    // Items made for a map point have owner 0, no single owner, and 1 for both quality and
    // intensify level.
    const std::shared_ptr<CItem> item = CreateItem(tEntity_Class_Item, uID, static_cast<uint32_t>(nItemID),
                                                   static_cast<uint32_t>(nCount), 0, false, fProtectTime, fX, fY, 1, 1);
    if (!item) return 0;
    item->m_nPointIndex = nIndex;
    item->m_bBox = bBox;
    item->m_bBossDropBox = bBossDropBox;
    item->m_bTreasureDigBox = bTreasureBox;
    EnterScene(item.get(), fX, fY, 0.0f, 0.0f, fAngle, 0.0f, 0.0f);
    return uID;
}

bool GameMain::EnterScene(CBiology* pBiology, float fx, float fy, float dir, float fHeight, float fRotateUpAngel,
                          float fVerifyHeight, float fPosY) {
    // The creature's model is set up before it is placed; one that cannot be
    // configured is not placed at all.
    if (!pBiology || !pBiology->InitConfigureAndChangeModel()) return false;
    // An fPosY of 0 means "not given" and lets fHeight decide: fHeight 1.5 with fPosY 0 gives 1.5,
    // with fPosY 3 it gives 3.
    pBiology->SetPos(fx, fy, fPosY != 0.0f ? fPosY : fHeight);
    pBiology->SetDirection(platform::Vector3{static_cast<float>(RotateInWorld), dir, 0.0f}, fRotateUpAngel,
                           fVerifyHeight);
    // This has to follow SetPos: the position saved and the one sent to the server are read back
    // from the role.
    if (pBiology->IsMainRole()) {
        if (auto* role = dynamic_cast<CMainRole*>(pBiology)) role->SavePos();
        LogicCommonNet::Instance().ReqChangeMainRolePos("GameMain-EnterScene-1", pBiology->GetPos());
    }
    if (pBiology->IsNpc())
        if (auto* npc = dynamic_cast<CNpc*>(pBiology)) npc->UpdateFirstEnter();
    // Any creature that gets this far clears the player's trigger monster, not just monsters.
    if (m_GameMainPlayer) m_GameMainPlayer->SetTrigMonsterID(0);
    pBiology->EnterScene();
    return true;
}

}  // namespace tolvane
