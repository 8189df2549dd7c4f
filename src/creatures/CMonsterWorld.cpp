// What a monster does around its model and in the world: its name colour,
// the loaded model's layers and battle stance, the time of its path, the
// encounter it starts when the main role comes near, hiding and showing.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/DoneBattleLogic.h"
#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/UnManagedHelper.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CMonster.h"
#include "creatures/ObjectState.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "scene/EffectEntity.h"
#include "scene/SceneManager.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CMapPointTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {

// UpdateNameColor casts the kNameColor values straight to ColorConfigure, so both sets must agree.
// A change to one of them alone stops the build here instead of showing a wrong colour.
static_assert(CC_NotMeet_Color == CMonster::kNameColorNotMeet);
static_assert(CC_CHATCHN_HYPER_QUALITY_1 == CMonster::kNameColorFarBelow);
static_assert(CC_TEXT_MONSTER_COLOR == CMonster::kNameColorMonster);

namespace {

// Half-unit path tiles of a world coordinate.
int32_t TileOf(float fCoord) { return static_cast<int32_t>(fCoord * 2.0f); }

// The game states in which monsters of the world can be met.
bool IsEncounterState(eGameState eState) {
    return eState == eGameState::eGame || eState == eGameState::eProbe || eState == eGameState::eTreasureHouse ||
           eState == eGameState::ePetProbe;
}

}  // namespace

// ---- Name ---------------------------------------------------------------------------

int32_t CMonster::NameColorByLevelGap(int32_t nLevelGap) {
    if (nLevelGap > 10) return kNameColorNotMeet;
    if (-nLevelGap >= 11) return kNameColorFarBelow;
    return kNameColorMonster;
}

void CMonster::UpdateNameColor() {
    if (!m_MonsterInfo) return;
    int32_t nColor = kNameColorMonster;
    if (!IsRed() && !CartData::IsCartFight() && !TournData::IsTournFight()) {
        const auto mainHero = GameHeroMgr::GetInstance().GetMainHero();
        // Without a main hero the level counts as 0, so the gap is the monster's full level.
        const int32_t nHeroLevel = mainHero ? mainHero->GetLevel() : 0;
        nColor = NameColorByLevelGap(m_MonsterInfo->m_nNeedlv - nHeroLevel);
    }
    // The colour reaches the plate only if there is one, so this has to run after the plate has
    // been made.
    SetNameColor(CColor_Configure::Instance().getColorString(static_cast<ColorConfigure>(nColor)));
}

void CMonster::SetNameColor(const std::string& strColor) {
    if (m_NameModule) m_NameModule->SetNameColor(strColor);
}

// ---- Model ----------------------------------------------------------------------------

void CMonster::OnEntityLoaded() {
    DynamicEntity* body = m_ent.get();
    if (body && m_MonsterInfo) body->SetScale(m_MonsterInfo->m_fBodyScaleRate);
    CBiology::OnEntityLoaded();
    BindFootShadow();
    if (CMainRole* const role = GameMain::MainRole(); role && role->IsOpenSpeWeapon()) UpdateSpeWeaponEffect();
    CreateHeadPlates();
    // The pointer is read again after the base call and the steps above, so the lines below work
    // on the body held now.
    body = m_ent.get();
    if (body) body->SetLayer(kMonsterLayer);
    ChangeNameState();
    PutOnEquipment();
    SetUpNavigation();
    // Only a creature with a place in a fight is sent to its stand state here.
    if (m_nPosition > 0) PushCommand(StateID_Stand);
    UpdateNameColor();
    RegisterFighter();
    // A rival fighter is picked apart from the monsters of the world.
    if (body && m_nPosition > 0 && !IsRed()) body->SetLayer(kRivalFighterLayer);
}

// ---- Path -------------------------------------------------------------------------------

float CMonster::SyncTotalTime(float fTimePerTile, const PathNode** pEnd) {
    const PathNode* pLast = nullptr;
    float fTotal = CBiology::SyncTotalTime(fTimePerTile, &pLast);
    // Without a last node there is nothing to correct, and the caller's pEnd is left untouched.
    if (!pLast) return fTotal;
    if (pEnd) *pEnd = pLast;
    // The search records where the walk really ends; from there to the
    // middle of its tile is one more step.
    const bool bSameX = TileOf(pLast->position.x) == pLast->x;
    // The node's y counts tiles along the world's z. An end at x 3.7 and z 2.2 lies on tile 7, 4:
    // against node 7, 5 one axis differs and one tile's time is added, against node 8, 5 both
    // differ and the diagonal factor applies.
    const bool bSameZ = TileOf(pLast->position.z) == pLast->y;
    if (bSameX && bSameZ) return fTotal;
    fTotal += (bSameX || bSameZ) ? fTimePerTile : fTimePerTile * kDiagonalStepFactor;
    return fTotal;
}

// ---- Encounters ---------------------------------------------------------------------------

void CMonster::CheckMainRoleDistance() {
    // Update calls this first in every frame, so the cheap tests that rule out an encounter come
    // before any distance is measured.
    if (LogicCommon::m_bNotGame || DoneBattleLogic::WaitingServerResult()) return;
    if (!IsEncounterState(GameMain::GetInstance().GetGameState())) return;
    if (GameHeroMgr::GetInstance().IsAllDeath()) return;
    // Every monster asks every frame: the role is read through the field's
    // pointer, and a share is taken only where the encounter starts and the
    // calls that follow may reach beyond this monster.
    CMainRole* const role = GameMain::MainRole();
    if (!role) return;

    int32_t nRadius = CommonXML::Instance().m_nMonsterRadius;
    // A configured radius below 1 counts as not set.
    if (nRadius < 1) nRadius = kDefaultEncounterRadius;
    const platform::Vector3 vPos = GetPos();
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    if (role->IsInValidRadius(vPos.x, vPos.z, static_cast<float>(nRadius))) {
        // m_bCheckMessage lets one approach start one encounter. It is set below and cleared once
        // the role is outside the radius, so standing near the monster does not start it again
        // each frame.
        if (m_bCheckMessage) return;
        const std::shared_ptr<CMainRole> held = GameMain::m_GameMainPlayer;
        if (role->IsFlyMap()) {
            DebugCustom::Log("CheckMainRoleDistance-------FlyColliderCtrl");
            return;
        }
        m_bCheckMessage = true;
        role->SetColliderStopMove(true);
        // A fight already being made ready is not started a second time; the role has been stopped
        // by then.
        if (monsters.IsReadyFight()) return;
        GameLogicManager& logic = GameLogicManager::GetInstance();
        if (logic.CurMapID() > 0) {
            const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
            const CWorldMapCfgPair* mapRow = maps ? maps->GetWorldMapCfgPair(logic.CurMapID()) : nullptr;
            const CMapPointTable* points = CMapPointTable::Instance();
            const CMapPointPair* point = points ? points->GetMapPointPair(static_cast<int32_t>(GetUId())) : nullptr;
            if (mapRow && mapRow->IsExploreMapEx() && point && point->m_nTalkID > 0) {
                // The plot of the point is told first; its end starts the fight.
                std::weak_ptr<CBiology> weak = weak_from_this();
                if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>())
                    dialog->ShowMapPlot(point->m_nTalkID, [weak](const CTaskPair*, const CQuestPair*) {
                        if (const auto self = std::dynamic_pointer_cast<CMonster>(weak.lock()))
                            self->MapPointCallBack();
                    });
                return;
            }
            MapPointCallBack();
        }
    } else {
        m_bCheckMessage = false;
        // Every monster out of range comes through here, so only the one that set the id may clear
        // it. Otherwise a distant monster would wipe the encounter of a near one.
        if (role->TrigMonsterID() == GetUId()) role->SetTrigMonsterID(0);
    }
    // GetReadyFight gives a start time, and 0 or less means none. The flag is set back once
    // kReadyFightTimeoutMs has passed, so a fight that never begins does not block later
    // encounters.
    const int64_t lReady = monsters.GetReadyFight();
    if (lReady > 0 && UnManagedHelper::HQ_TimeGetTime() - lReady >= kReadyFightTimeoutMs) monsters.SetReadyFight(true);
}

// Starts the encounter, either at once or when the plot ends. The map point and the role's trigger
// id are stored before SetReadyFight is called, so they are in place by then. Without a table row
// the boss id is 0.
void CMonster::MapPointCallBack() {
    const int32_t nBossID = m_MonsterInfo ? m_MonsterInfo->m_nID : 0;
    const platform::Vector3 vPos = GetPos();
    GameLogicManager::GetInstance().SetMapPointID(static_cast<int32_t>(GetUId()), nBossID, m_nTotalCount, vPos.x,
                                                  vPos.z);
    if (CMainRole* const role = GameMain::MainRole()) role->SetTrigMonsterID(GetUId());
    GameMonsterMgr::GetInstance().SetReadyFight(false);
}

// ---- Hiding -------------------------------------------------------------------------------

void CMonster::SetHide(bool bNeedHide, bool /*bNative*/) {
    if (bNeedHide == m_bNeedHide) return;
    // A creature with no HP left cannot be shown again.
    if (!bNeedHide && GetHp() < 1) return;
    const SceneManager& scenes = SceneManager::GetInstance();
    if (const auto scene = scenes.GetMapData(scenes.GetCurSceneID())) {
        // In these scene types the request is dropped before m_bNeedHide changes, so the same
        // request can still take effect in a later scene.
        if (scene->uType == 1 || scene->uType == 3 || scene->uType == 4) return;
    }
    m_bNeedHide = bNeedHide;
    const bool bActive = !bNeedHide && !m_bActive;
    if (EffectEntity* shadow = m_footshadowEnt.get()) shadow->SetActive(bActive);
    SetActive(bActive);
    if (bNeedHide) {
        // The state is remembered on hiding and pushed again on showing. StateID_Null marks a
        // creature that had no state, and then nothing is pushed.
        m_tempState = m_curState ? m_curState->m_StateID() : StateID_Null;
    } else if (m_tempState != StateID_Null) {
        PushCommand(m_tempState);
    }
}

}  // namespace tolvane
