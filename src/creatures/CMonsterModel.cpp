// How a monster's model is dressed once it has loaded: the name plate and
// its state object, the foot shadow on the root bone, the special weapon's
// effect, the equipment models and the navigation agent.

#include <memory>
#include <string>

#include "core/DebugCustom.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CMonster.h"
#include "messages/enumPartId.h"
#include "platform/SceneComponents.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "scene/EffectEntity.h"
#include "scene/SceneManager.h"
#include "tables/CEquipTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CStatusTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The head-up display's root waits out of sight until the per-frame
// placement moves it over the creature.
constexpr float kParkedPlate = 3000.0f;
const platform::Vector3 kNameOffset{0.0f, 10.0f, 0.0f};
const platform::Vector3 kStateOffset{0.0f, -5.0f, 0.0f};

// A missing table or row counts as no fight map, so ChangeNameState then leaves the HP display
// alone.
bool OnFightMap() {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
    return row && row->IsFightMap();
}

// Asks by scene id, where OnFightMap asks by map id. An unknown scene counts as not 2D.
bool On2DMap() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const auto scene = scenes.GetMapData(scenes.GetCurSceneID());
    return scene && SceneInfo::Is2DMap(*scene);
}

}  // namespace

// ---- Name plate -----------------------------------------------------------------------

void CMonster::_InitNameModule() {
    // A boss gets no plate here, which is why the other methods test m_NameModule before they use
    // it.
    if (IsBoss()) return;
    SetName(m_Name);
    // A plate made earlier is kept, so calling this again does not create a second one.
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) {
        DebugCustom::Log("_InitNameModule Error!!!");
        return;
    }
    m_NameModule->SetMainPlayerStatePicBg(IsRed(), !IsRed());
    ChangeNameState();
    m_NameModule->ClearStateEffect();
}

// The argument is not used: the name comes from the monster's table row, and without a row m_Name
// stays as it is.
void CMonster::SetName(const std::string& /*strName*/) {
    if (m_MonsterInfo) m_Name = m_MonsterInfo->m_strName;
}

// An unchanged count returns at once and spares the plate a refresh. OnDead passes 0, and
// MapPointCallBack hands the stored count on with the map point.
void CMonster::TotalCount(int32_t nCount) {
    if (nCount == m_nTotalCount) return;
    m_nTotalCount = nCount;
    ChangeNameState();
    ChangeCreatureName(m_Name);
}

// Brings the plate to its resting look: name shown, live display and status hidden. The first
// calls run without a plate too; only the status part needs one.
void CMonster::ChangeNameState() {
    if (OnFightMap()) UpdateHp();
    ShowLive(false);
    ShowName(true);
    if (!m_NameModule) return;
    m_NameModule->HideStatus(true);
    m_NameModule->ShowStatusEff(false);
}

void CMonster::ShowName(bool bShow) { ShowDisplayName(bShow); }

void CMonster::UpdateStatusIcon(const std::vector<int32_t>& /*lstStatus*/, int32_t nStatusID) {
    if (!m_NameModule) return;
    // The old icon goes before the new id is looked at, so an id below 1 simply clears it. The
    // same happens when the row is missing or names no icon.
    if (m_NameModule->IsShowStatus()) m_NameModule->HideStatus(true);
    if (nStatusID < 1) return;
    const CStatusTable* table = CStatusTable::Instance();
    const CStatusPair* row = table ? table->GetStatusPair(nStatusID) : nullptr;
    if (row && !row->m_strIconName.empty()) m_NameModule->SetStatusEffPic(row->m_strIconName);
}

void CMonster::ShowLive(bool bShow) { ShowDisplayLive(bShow); }

void CMonster::ShowHeadTopInfo(bool bShow) { ShowDisplayHeadTopInfo(bShow); }

void CMonster::CreateHeadPlates() {
    if (!m_NameModule) return;
    m_NameModule->CreateCreatureName(m_Name, GetTextColorString(), kNameOffset);
    m_NameModule->GetStateObject(m_Name, kStateOffset);
    // All three axes are set, so the plate does not flash at a wrong place before its first
    // placement.
    if (m_NameModule->m_RootObj)
        m_NameModule->m_RootObj->transform().position = {kParkedPlate, kParkedPlate, kParkedPlate};
}

// ---- Body -----------------------------------------------------------------------------

void CMonster::BindFootShadow() {
    DynamicEntity* body = m_ent.get();
    EffectEntity* shadow = m_footshadowEnt.get();
    // The root node can be asked for only once the body is initialised, so OnEntityLoaded calls
    // this after the base has finished its part.
    if (!body || !body->IsInited() || !shadow) return;
    shadow->Bind(body->GetBind("Root_node"), body);
}

// Goes from hero to weapon to equipment row, and a gap anywhere in that chain ends in 0, which
// means no effect. An id below 1 belongs to a creature that stands for no hero.
int32_t CMonster::SpeWeaponEffectOf(int64_t lHeroOnlyID) {
    if (lHeroOnlyID < 1) return 0;
    const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
    const CCharItem* weapon = hero ? hero->GetEquip(eWeaponItemPart) : nullptr;
    const CEquipTable* equips = weapon ? CEquipTable::Instance() : nullptr;
    const CEquipPair* row = equips ? equips->GetEquipPair(weapon->GetItemID()) : nullptr;
    if (!row || !row->m_bIsSpeWeapon || row->m_nEquipEffect <= 0) return 0;
    return row->m_nEquipEffect;
}

void CMonster::UpdateSpeWeaponEffect() {
    const int32_t nEffect = SpeWeaponEffectOf(m_lHeroMonsterID);
    if (nEffect <= 0) return;
    // The effect is bound to this creature, and its id is kept in m_uEffectOnlyID. A second call
    // overwrites that id, so the earlier effect could no longer be reached through it.
    m_uEffectOnlyID = GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(nEffect), shared_from_this(),
                                                                    0.0f, 1.0f, 1.0f);
}

// Equipment may be listed before the model exists; this pass puts the whole list on the body once
// it has loaded.
void CMonster::PutOnEquipment() {
    DynamicEntity* body = m_ent.get();
    for (const auto& entry : m_dicEquip) ChangeEquip(static_cast<int32_t>(entry.Key), entry.Value, -1, body);
}

void CMonster::SetUpNavigation() {
    DynamicEntity* body = m_ent.get();
    const auto& object = body ? body->GetObject() : nullptr;
    // Without a loaded object there are no components to set, on a 2D map or elsewhere.
    if (!object) return;
    if (auto* agent = object->GetComponent<platform::NavMeshAgent>()) {
        agent->enabled = InBattle;
        // Out of battle the agent is switched off and its radius is 0 as well, so it takes up no
        // room.
        agent->radius = InBattle ? kBattleNavRadius : 0.0f;
    }
    if (On2DMap())
        if (auto* controller = object->GetComponent<platform::CharacterController>()) controller->enabled = false;
}

}  // namespace tolvane
