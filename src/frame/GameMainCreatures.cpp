// The game main driver as the front door of the creature registries:
// creation by creature class, the main role, placement by block, lookups and
// the show and hide switches.

#include "character/LogicCommonNet.h"
#include "core/CTolvaneCommon.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "creatures/CMonster.h"
#include "creatures/CPlayer.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "tables/CMonsterTable.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/GamePlayerMgr.h"
#include "world/GamePointMgr.h"

namespace tolvane {

namespace {

constexpr const char* kCreateFailed = "创建角色失败";
// The main role's id: player class, not an entity, number 1.
constexpr int32_t kMainRoleNumber = 1;

}  // namespace

// ---- creation -------------------------------------------------------------------

std::shared_ptr<CBiology> GameMain::CreateBiology(tEntity_Class type, uint64_t uID, bool bMainRole, uint32_t uDBID) {
    // Stays null when no branch fits the class, so the check after the branches reports every
    // failure in one place. Class None gets its own message first and then the common one.
    std::shared_ptr<CBiology> creature;
    if (type == tEntity_Class_Player) {
        creature = CreatePlayer(type, uID, bMainRole, uDBID);
    } else if (type == tEntity_Class_Monster) {
        // The monster class doubles as the child type here, because this path has no table id to
        // take a child type from. The overload that takes a monster id looks the child type up
        // instead.
        creature = CreateMonster(tEntity_Class_Monster, tEntity_Class_Monster, uID, false);
    } else if (type >= tEntity_Class_Soul && type <= tEntity_Class_BlockItem) {
        // This range test relies on the order of the enum: every class from Soul to BlockItem is
        // made by the monster registry. A class added between the two is created the same way
        // without any change here.
        creature = CreateMonster(type, type, uID, false);
    } else if (type == tEntity_Class_None) {
        DebugCustom::LogError("没有对应的实体对象,创建失败");
    }
    if (!creature) DebugCustom::LogError(kCreateFailed);
    return creature;
}

// The main role goes through CreateMaster with its id alone, so type and uDBID count only for the
// other players.
std::shared_ptr<CPlayer> GameMain::CreatePlayer(tEntity_Class type, uint64_t uID, bool bMainRole, uint32_t uDBID) {
    GamePlayerMgr& players = GamePlayerMgr::GetInstance();
    if (bMainRole) return players.CreateMaster(uID);
    return players.Create(type, uID, uDBID);
}

// Hero monsters are kept by the monster registry too. The call adds the hero's table id, its own
// 64-bit id and the parent object.
std::shared_ptr<CMonster> GameMain::CreateHeroMonster(uint64_t uID, int32_t nHeroID, int64_t lHeroOnlyID,
                                                      const std::shared_ptr<platform::GameObject>& pParent) {
    return GameMonsterMgr::GetInstance().Create(tEntity_Class_HeroMonster, tEntity_Class_HeroMonster, uID, false,
                                                nHeroID, lHeroOnlyID, pParent);
}

// Makes the main role without putting it into a scene. The first role made stays in
// m_GameMainPlayer: a later call still creates and returns a creature but does not replace it. The
// cast leaves the member null if the creature is not a CMainRole.
std::shared_ptr<CBiology> GameMain::CreateLocalPlayer_NotEnter() {
    const uint64_t uID = GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Player, false, kMainRoleNumber);
    std::shared_ptr<CBiology> creature = CreateBiology(tEntity_Class_Player, uID, true, 0);
    if (m_GameMainPlayer) return creature;
    m_GameMainPlayer = std::dynamic_pointer_cast<CMainRole>(creature);
    return creature;
}

void GameMain::CreateLocalPlayer() {
    // Makes repeated calls harmless: with a main role present nothing is created.
    if (!m_GameMainPlayer) CreateLocalPlayer_NotEnter();
}

std::shared_ptr<CBiology> GameMain::CreateBiologyAndEnterScene(tEntity_Class type, uint64_t uID, int32_t iPosX,
                                                               int32_t iPosY, float fDir, bool bMainRole) {
    (void)iPosX;
    (void)iPosY;
    (void)fDir;
    return CreateBiology(type, uID, bMainRole, 0);
}

uint64_t GameMain::NextMonsterID() {
    // The counter grows first, so the first monster after ClearID is number 1;
    // it grows also when the creation that follows fails.
    return GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Monster, false, 0);
}

// Spawns a monster from its table id and puts it into the scene. This works only in a single-role
// FB or in the local version; otherwise the caller gets null.
std::shared_ptr<CMonster> GameMain::CreateMonster(uint32_t nMonsterID, float fX, float fY, float fAngle) {
    if (!GameLogicManager::GetInstance().InSingleRoleFB() && !GlobleConfig::m_bLocalVersion) return nullptr;
    const CMonsterTable* table = CMonsterTable::Instance();
    const auto nID = static_cast<int32_t>(nMonsterID);
    // The table is checked before NextMonsterID, so an unknown monster id does not use up a number
    // of the counter.
    if (!table || !table->GetMonsterPair(nID)) return nullptr;
    const int32_t nChildType = CTolvaneCommon::GetChildType(nID);
    const uint64_t uID = NextMonsterID();
    std::shared_ptr<CMonster> monster = CreateMonster(tEntity_Class_Monster, nChildType, uID, false);
    if (!monster) return nullptr;
    // Set before EnterScene, so the monster already carries its table id while it enters.
    monster->m_nMonsterID = nID;
    EnterScene(monster.get(), fX, fY, fAngle, 0.0f, 0.0f, 0.0f, 0.0f);
    return monster;
}

// ---- placement ------------------------------------------------------------------

bool GameMain::EnterScene(CBiology* pBiology, int32_t x, int32_t y, float dir) {
    // The model comes first: if it cannot be set up, the creature is neither moved nor entered,
    // and false tells the caller so.
    if (!pBiology || !pBiology->InitConfigureAndChangeModel()) return false;
    // x and y are block numbers, not world units. The y of the converted point is the second
    // ground coordinate; the height passed to SetPos is 0.
    const platform::Vector2 point = SceneManager::BlockToWorldSpace(x, y);
    pBiology->SetPos(point.x, point.y, 0.0f);
    pBiology->SetDirection(platform::Vector3{0.0f, dir, 0.0f}, 0.0f, 0.0f);
    pBiology->EnterScene();
    // Only the main role's position is reported, and only after the entry, so the report carries
    // the place where it now stands.
    if (pBiology->IsMainRole())
        LogicCommonNet::Instance().ReqChangeMainRolePos("GameMain-EnterScene", pBiology->GetPos());
    return true;
}

void GameMain::EnterScene_Before(CBiology* pBiology) {
    if (pBiology) EnterScene(pBiology, 32, 32, 0.0f);
}

// The result is true for null as well, so it does not tell whether anything left the scene.
bool GameMain::LeaveScene(CBiology* pBiology) {
    if (pBiology) pBiology->LeaveScene();
    return true;
}

// Only remembers the id; no monster is touched here.
void GameMain::SetMonsterCamp(int32_t nMonsterID) { m_nFBMonsterID = nMonsterID; }

// ---- lookups --------------------------------------------------------------------

std::shared_ptr<CBiology> GameMain::FindBiologyByName(const std::string& strName) {
    // The registries are asked in a fixed order: players, monsters, NPCs, items. If a player and
    // an item share a name, the player is returned.
    if (strName.empty()) return nullptr;
    if (auto player = GamePlayerMgr::GetInstance().Get(std::string_view(strName))) return player;
    if (auto monster = GameMonsterMgr::GetInstance().Get(std::string_view(strName))) return monster;
    if (auto npc = GameNpcMgr::GetInstance().Get(std::string_view(strName))) return npc;
    return GameItemMgr::GetInstance().Get(std::string_view(strName));
}

// Map point ids are looked up among the items only.
std::shared_ptr<CBiology> GameMain::FindBiologyByMapPointID(int32_t nMapPointID) {
    return GameItemMgr::GetInstance().GetByPointIndex(nMapPointID);
}

// Looks among the monsters only. The main role is handed on as it is, so it can still be null here
// before CreateLocalPlayer.
std::shared_ptr<CBiology> GameMain::FindNearestBiology() {
    return GameMonsterMgr::GetInstance().GetNearestBiology(m_GameMainPlayer, kNearestBiologyRange);
}

// ---- show and hide --------------------------------------------------------------

void GameMain::ShieldPlayer(bool bHide) { GamePlayerMgr::GetInstance().SetHide(bHide, true); }

// Each call flips the switch. Starting from false, the first call hides players and leaves
// monsters alone; the second shows the players again and also the monsters. The false passed as
// second argument is what differs from ShieldPlayer.
void GameMain::ShieldNonNativePlayer() {
    m_bHideClient = !m_bHideClient;
    GamePlayerMgr::GetInstance().SetHide(m_bHideClient, false);
    if (!m_bHideClient) GameMonsterMgr::GetInstance().SetHide(false);
}

}  // namespace tolvane
