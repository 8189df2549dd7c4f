/*
 * Builds an NPC from its table row and then runs it frame by frame. InitConfigureAndChangeModel
 * fetches the row and asks for the body; scaling, the row's own name and the talk by range do
 * nothing while m_pNpc is null. OnEntityLoaded finishes the setup once the body is there: scale,
 * name plate, layer and quest marker. Update then moves the marker and runs the range checks,
 * which act once and stay quiet until the main role has left the radius. m_bNeedHide is shared by
 * SetHide and the marker code, so a marker made while the NPC is hidden starts hidden too.
 */
#include "creatures/CNpc.h"

#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CreatureModel.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/CameraViews.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "scene/AnimationAction.h"
#include "scene/SceneManager.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CNpcTable.h"
#include "tables/CStringTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/CenterEffectUI.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIEffectCtrl.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"

namespace tolvane {

namespace {

using platform::Vector3;

// Scene types 1, 3 and 4 keep every NPC as the scene placed it.
constexpr uint32_t kFixedSceneTypes = 0x1A;
// The quest marker stands this far in front of the NPC, scaled by its body.
constexpr float kMarkerForward = 1.8f;
// Added to the marker's z without scaling, on top of the scaled forward distance; the marker's
// height comes from the bounds' centre instead.
constexpr float kMarkerLift = 1.5f;
// The name plate waits out of sight until the display placement moves it.
constexpr float kParkedPlate = 3000.0f;

// Tests the scene type as a bit of the mask: type 3 gives 0x1A >> 3 = 3, whose lowest bit is set,
// while type 2 gives 6, whose lowest bit is clear. The check for types below 32 must come first,
// since shifting a 32-bit value by 32 or more is undefined. An unknown scene counts as not fixed.
bool InFixedScene() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const auto scene = scenes.GetMapData(scenes.GetCurSceneID());
    return scene && scene->uType < 32 && ((kFixedSceneTypes >> scene->uType) & 1u) != 0;
}

// The static empty string gives the returned reference something lasting to point to when the
// string table is not loaded.
const std::string& Text(eString_EnumType eType) {
    static const std::string kNone;
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(eType) : kNone;
}

// The effect of a marker state's quest family.
uint32_t MarkerEffect(eNPCTipsType eState) {
    // The families are tested from the highest down, because each test has only a lower bound:
    // state 8 stops here, state 5 at the next line, and state 2 falls through to the ordinary
    // effect. A new family has to keep this order.
    if (eState >= eNpcTips_SlideQuestNotDone) return ShowId::SlideTaskAccept_Effect;
    if (eState >= eNpcTips_SectsQuestNotDone) return ShowId::SectsTaskAccept_Effect;
    return ShowId::TaskAccept_Effect;
}

}  // namespace

// Outside these states CheckTransport returns before touching its flags, so m_bMessage and
// m_bFirstEnter keep their values across a change of state.
bool CNpc::InTravelState() {
    const eGameState eState = GameMain::GetInstance().GetGameState();
    return eState == eGameState::eProbe || eState == eGameState::eTreasureHouse || eState == eGameState::ePetProbe;
}

// Only x and z are passed on, so a height difference does not count. Without a main role the
// answer is false, which the callers treat as the role having left the range.
bool CNpc::RoleWithin(float fRadius) const {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    const Vector3 vRole = role->GetPos();
    return IsInValidRadius(vRole.x, vRole.z, fRadius);
}

// ---- Model and display ----------------------------------------------------------------

bool CNpc::InitConfigureAndChangeModel() {
    const CNpcTable* npcs = CNpcTable::Instance();
    m_pNpc = npcs ? npcs->GetNpcPair(m_nNpcID) : nullptr;
    if (!m_pNpc) {
        DebugCustom::LogError("error npcid---" + IntToString(m_nNpcID));
        return false;
    }
    m_nNpcType = CNpcTable::GetNPCType(m_pNpc->m_strNPCType);
    const CommonXML& common = CommonXML::Instance();
    int32_t nResID = m_pNpc->m_nResID;
    // A row without a model falls back to the common empty model; only when that is missing too
    // does the setup fail.
    if (nResID < 1) {
        nResID = common.m_nEmptyResID;
        if (nResID < 1) {
            DebugCustom::LogError("配置的默认模型资源信息错误");
            return false;
        }
    }
    // The fate type's model replaces whichever id was chosen above, and only for transport points
    // with a positive fate type.
    if (m_bIsTransport && m_nFateTranType > 0) nResID = common.GetFateTranType(m_nFateTranType);
    // An existing body is kept and merely switched on again, so a second call does not request
    // another model, even if the id worked out above differs.
    if (!m_ent) {
        m_ent = CreateCreatureBody(shared_from_this(), eBoneEntity, eRT_Bone, static_cast<uint32_t>(nResID), 0);
    } else if (!m_ent->IsActive()) {
        m_ent->SetActive(true);
    }
    if (!m_ent) {
        DebugCustom::LogWarning("cnpc m_ent null");
        return false;
    }
    m_bShowName = IsShowName();
    MarkCreatureModel(*this);
    return CBiology::InitConfigureAndChangeModel();
}

void CNpc::_InitNameModule() {
    // On the first call there is no plate yet, so this only fills m_Name; OnEntityLoaded puts that
    // text on the plate later. With a plate already present the new name reaches it at once.
    SetName();
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) return;
    m_NameModule->ShowState(false);
    m_NameModule->IsShowName(false);
    m_NameModule->HideStatus(true);
}

void CNpc::SetHp(int32_t nHp) {
    // SetMaxHp is empty in this class and GetHp returns 0, so the number passed in is not kept
    // here; what remains is the refresh by UpdateHp.
    SetMaxHp(nHp);
    UpdateHp();
}

void CNpc::SetName() {
    // An entrance takes its name from the world map row, and a missing row leaves the old name
    // standing rather than falling back to the NPC's own name.
    if (m_nHideMapEnterID < 1) {
        if (m_pNpc) SetName(m_pNpc->m_strName);
        return;
    }
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    if (const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(m_nHideMapEnterID) : nullptr)
        SetName(row->m_strMapName);
}

void CNpc::SetName(const std::string& strName) {
    m_Name = strName;
    if (m_NameModule) m_NameModule->ChangeCreatureName(m_Name, GetTextColorString());
}

int32_t CNpc::GetTextColor() { return CC_NAME_NORMAL_PET; }

std::string CNpc::GetTextColorString() {
    const int32_t nColor = GetTextColor();
    // A colour number at or past the end of the configured colours goes to the base class instead
    // of being looked up.
    if (nColor < Color_Configure_MAX)
        return CColor_Configure::Instance().getColorString(static_cast<ColorConfigure>(nColor));
    return CBiology::GetTextColorString();
}

bool CNpc::IsShowName() const { return m_pNpc && (m_pNpc->m_bShowName || m_nHideMapEnterID > 0); }

void CNpc::ShowName(bool bShow) {
    // Stored before the plate is checked, so the wish is recorded even while no plate exists.
    m_bShowHUD = bShow;
    if (!m_NameModule) return;
    // A plain transport point keeps its plate's name as it is when shown.
    if (bShow && m_bIsTransport && m_nHideMapEnterID < 1) return;
    m_NameModule->IsShowName(bShow);
}

void CNpc::OnEntityLoaded() {
    DynamicEntity* body = m_ent.get();
    if (body && m_pNpc) {
        const float fScale = m_pNpc->m_fBodyScaleRate;
        body->SetScale(fScale, fScale, fScale);
    }
    CBiology::OnEntityLoaded();
    // Plain transport points get no name text; a transport point that is a hidden-map entrance
    // does.
    if (m_NameModule && (!m_bIsTransport || m_nHideMapEnterID > 0)) {
        // The plate is made here, not only renamed: a display that came back
        // from the pool holds the last creature's plate, or none.
        m_NameModule->CreateCreatureName(m_Name, GetTextColorString(), {0.0f, 1.0f, 0.0f});
        if (m_NameModule->m_RootObj)
            m_NameModule->m_RootObj->transform().position = {kParkedPlate, kParkedPlate, kParkedPlate};
    }
    if (m_bNeedHide) SetHide(true, true);
    if (!body) return;
    // Set after the base class has handled the load, so this layer is the one that stands when the
    // marker is brought up to date below.
    body->SetLayer(m_bNpcQuYu ? kAreaLayer : kNpcLayer);
    if (const auto& object = body->GetObject())
        if (auto* agent = object->GetComponent<platform::NavMeshAgent>()) agent->enabled = InBattle;
    // Does nothing when the marker state is unchanged, so a reloaded body keeps the marker it
    // already has.
    UpdateTaskState();
}

void CNpc::CreateSelEff() {
    const DynamicEntity* body = m_ent.get();
    const std::shared_ptr<platform::GameObject> object = body ? body->GetObject() : nullptr;
    if (!object) return;
    auto* effect = object->GetComponent<UIEffectCtrl>();
    // The component is added once per body object and then reused, because ClearSelEff only
    // disables it.
    if (!effect) {
        effect = &object->AddComponent<UIEffectCtrl>();
        effect->tex = object;
        effect->strResName = CenterEffectUI::GetNpcSelEffName();
    }
    // Releasing before enabling makes a repeated selection start over instead of leaving the
    // running effect as it is.
    effect->ReleaseEffect();
    effect->SetEnabled(true);
}

void CNpc::ClearSelEff() {
    const DynamicEntity* body = m_ent.get();
    const platform::GameObject* object = body ? body->GetObject().get() : nullptr;
    if (auto* effect = object ? object->GetComponent<UIEffectCtrl>() : nullptr) effect->SetEnabled(false);
}

platform::Bounds CNpc::GetNpcBounds() const {
    const DynamicEntity* body = m_ent.get();
    const platform::GameObject* object = body ? body->GetObject().get() : nullptr;
    if (!object) return {};
    // The box is built by hand from the controller: twice the radius in width and depth,
    // everything multiplied by the object's local scale. Radius 0.5, height 2 and scale 2 give a
    // size of 2 x 4 x 2. The object's rotation is not applied.
    if (const auto* controller = object->GetComponent<platform::CharacterController>()) {
        const platform::Transform& t = object->transform();
        const Vector3 size{controller->radius * 2.0f, controller->height, controller->radius * 2.0f};
        return {t.position + Vector3::Scale(controller->center, t.localScale), Vector3::Scale(size, t.localScale)};
    }
    if (const auto* capsule = object->GetComponent<platform::CapsuleColliderComponent>()) return capsule->bounds();
    if (object->GetComponent<platform::BoxColliderComponent>()) return GetBounds();
    return {};
}

// ---- Quest marker -------------------------------------------------------------------------

void CNpc::UpdateTaskState() {
    const auto eState = static_cast<eNPCTipsType>(GameQuestMgr::GetInstance().GetQuestOpeType(m_nNpcID));
    // Markers are replaced only on a change of state. The old one is deleted first, and a change
    // within one family, such as 1 to 2, still makes a new effect.
    if (eState == m_taskstate) return;
    m_taskEnt.Delete();
    m_taskstate = eState;
    if (eState == eNpcTips_None) return;
    // The callback holds the NPC weakly, so a pending effect does not keep it alive, and a load
    // that ends after the NPC is gone is simply ignored.
    std::weak_ptr<CBiology> weak = weak_from_this();
    m_taskEnt = CreateCreatureEffect(MarkerEffect(eState), kAreaLayer, [weak](Entity& entity, const std::any& user) {
        if (auto self = std::static_pointer_cast<CNpc>(weak.lock())) self->OnEffloadObjectLoaded(entity, user);
    });
    if (EffectEntity* marker = m_taskEnt.get()) {
        marker->SetLayer(kMarkerLayer);
        if (m_bNeedHide) marker->SetActive(false);
    }
}

void CNpc::OnEffloadObjectLoaded(Entity& entity, const std::any& /*userObject*/) {
    if (const auto& object = entity.GetObject())
        for (platform::ParticleSystem* particles : object->GetComponentsInChildren<platform::ParticleSystem>(true))
            particles->startSize *= 2.0f;
}

// ---- Frame ------------------------------------------------------------------------------

void CNpc::Update(float fTime, float fElsp) {
    CBiology::Update(fTime, fElsp);

    // The body must be loaded, because its object is read for the scale. At scale 1 the marker
    // stands 1.8 + 1.5 = 3.3 along z from the NPC, at scale 2 it stands 5.1; the direction is the
    // world's z, whichever way the NPC faces.
    if (EffectEntity* marker = m_taskEnt.get(); marker && m_ent.IsInited()) {
        const Vector3 vPos = GetPos();
        const float fScaleZ = m_ent->GetObject()->transform().localScale.z;
        marker->SetPos(vPos.x, GetNpcBounds().center.y, vPos.z + fScaleZ * kMarkerForward + kMarkerLift);
        // The layer is compared again each frame, since the marker's object may arrive on another
        // layer after UpdateTaskState set it.
        if (marker->IsInited() && marker->GetObject() && marker->GetObject()->layer != kMarkerLayer)
            marker->SetLayer(kMarkerLayer);
    }

    // Runs after the base update, so it corrects whatever height that left: y = 10 is raised to
    // 12, y = 14 stays.
    if (m_pNpc && (m_nNpcType == CNpcTable::eNPCType_PaTa || m_nNpcType == CNpcTable::eNPCType_SoloArena)) {
        const Vector3 vPos = GetPos();
        if (vPos.y < kKeeperLeastHeight) SetPos(Vector3{vPos.x, kKeeperLeastHeight, vPos.z});
    }

    CheckTransport();
    if (!m_bIsTransport) CheckDialogItemShow();
}

void CNpc::CheckNpc() {
    if (!m_bIsTransport) CheckDialogItemShow();
}

void CNpc::CheckDialogItemShow() {
    // An NPC bound to a building is left out of the talk by range altogether.
    if (!m_pNpc || m_pNpc->m_nBindBuildID > 0) return;
    auto fRadius = static_cast<float>(CommonXML::Instance().m_nDialogRadius);
    // A larger arena keeper can be addressed from farther away: a radius of 3 at body scale 2
    // becomes 6. A scale of zero or less leaves the radius as configured, as it would otherwise
    // shrink to nothing.
    if (m_nNpcType == CNpcTable::eNPCType_SoloArena && m_pNpc->m_fBodyScaleRate > 0.0f)
        fRadius *= m_pNpc->m_fBodyScaleRate;
    if (!RoleWithin(fRadius)) {
        m_bCheckMessage = false;
        return;
    }
    if (m_bCheckMessage) return;
    // Set before the talk is tried and whatever comes of it, so a role that stays in range does
    // not trigger it every frame.
    m_bCheckMessage = true;
    GameNpcMgr::GetInstance().TryTalkWithNpc(shared_from_this());
}

// ---- Transport points ----------------------------------------------------------------------

void CNpc::UpdateFirstEnter() {
    // Has to run before the next CheckTransport, which would otherwise ask at once. It only sets
    // the flag; CheckTransport clears it when the role steps out of range.
    if (m_bIsTransport && InTravelState() && RoleWithin(kTransportRadius)) m_bFirstEnter = true;
}

void CNpc::CheckTransport() {
    if (!m_bIsTransport || !m_ent || !InTravelState()) return;
    const std::shared_ptr<CMainRole> role = GameMain::m_GameMainPlayer;
    if (!role) return;
    if (!RoleWithin(kTransportRadius)) {
        m_bMessage = false;
        m_bFirstEnter = false;
        return;
    }
    if (m_bMessage || m_bFirstEnter) return;
    // Marked before anything is shown, so every way out below, the missing map row included,
    // counts as this stay's one reaction.
    m_bMessage = true;
    role->SetColliderStopMove(true);

    const GameLogicManager& hub = GameLogicManager::GetInstance();
    GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    std::string strText;
    MessageBoxLogic::MessageBoxBtnClickCallBack callback;
    eShowYesOrNoType eButtons = eTypeYesNo;
    if (role->IsOpenAdventure() && hub.m_nCurRandAdventureID > 0) {
        strText =
            Text(LogicCommon::Instance().m_bIsMainCityAdventure ? eEnumType_GotoMainCityMap : eEnumType_GotoLastMap);
        // The callbacks capture nothing and go through the NPC manager, so an answer given after
        // this point has been removed still works.
        callback = [](bool bPressOK) { GameNpcMgr::GetInstance().TransportQiYuCallBack(bPressOK); };
    } else {
        const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
        const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(hub.CurMapID()) : nullptr;
        if (!row) {
            // No row for this map: back to the main city without a question.
            GameMain::GetInstance().EnterMainCity(false, true);
            return;
        }
        const WarOfFogDataInfo* fog = role->GetCharInfo().m_waroffoginfo;
        const auto record = fog ? fog->GetMapInfoPair(row->m_nMapId) : nullptr;
        // No record counts as too little explored. With a need of 60, 59.5 gets a notice with a
        // confirm button and no callback, while 60 gets the travel question.
        if (!record || record->GetExplore() < static_cast<float>(row->m_nEntenNextMapExploreNeed)) {
            strText = FormatComposite(Text(eEnumType_ExploreSmall), {row->m_nEntenNextMapExploreNeed});
            eButtons = eTypeConfirm;
        } else {
            if (row->m_nNextMap < 1) {
                // Both branches write the point id before the answer is known, so an id left by an
                // earlier point does not carry over. A fate map stores the low 32 bits of this
                // NPC's id, other targets store 0.
                npcs.FateEnterPointID(0);
                strText = Text(eEnumType_ComeBackCity);
            } else {
                npcs.FateEnterPointID(row->IsFateMap() ? static_cast<int32_t>(static_cast<uint32_t>(m_uId)) : 0);
                strText = Text(eEnumType_GotoNextMap);
            }
            callback = [](bool bPressOK) { GameNpcMgr::GetInstance().TransportCallBack(bPressOK); };
        }
    }
    MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), strText, std::move(callback), eButtons, false, false, true, true);
}

// ---- Visibility ----------------------------------------------------------------------------

void CNpc::SetHide(bool bNeedHide, bool /*bNative*/) {
    // A repeated request ends here, and fixed scenes ignore hiding and showing alike, leaving
    // m_bNeedHide untouched.
    if (bNeedHide == m_bNeedHide || InFixedScene()) return;
    const int32_t nStart = platform::TickCounter::TickCount();
    m_bNeedHide = bNeedHide;
    const bool bActive = !bNeedHide && !m_bActive;
    if (EffectEntity* marker = m_taskEnt.get()) marker->SetActive(bActive);
    if (EffectEntity* shadow = m_footshadowEnt.get()) shadow->SetActive(bActive);
    SetActive(bActive);
    if (bNeedHide) {
        // The state is remembered while hidden and pushed again on showing; StateID_Null means
        // there is nothing to resume.
        m_tempState = GetCurStateID();
    } else if (m_tempState != StateID_Null) {
        PushCommand(m_tempState);
    }
    const int32_t nEnd = platform::TickCounter::TickCount();
    // Both readings must be positive and rising, which leaves out a tick count that turned
    // negative or wrapped in between.
    if (nStart > 0 && nEnd > 0 && nEnd > nStart && nEnd - nStart >= GlobleConfig::m_nDoneTime_FunsProcess)
        DebugCustom::Log("NPCHide--Time:" + IntToString(nEnd - nStart) + "ms");
}

void CNpc::OnMsgEnterMySight() {
    if (m_bNeedHide) SetHide(false, true);
    CBiology::OnMsgEnterMySight();
}

void CNpc::OnMsgExitMySight() {
    if (!m_bNeedHide) SetHide(true, true);
    // Runs even where SetHide refused, as in a fixed scene.
    LeaveScene();
}

// ---- Portrait copy ---------------------------------------------------------------------------

void CNpc::ShowPhotoObject() {
    if (!m_copyEnt || m_copyEntActionSync) return;
    AnimationAction stand;
    stand.m_strFull = std::string(GlobleConfig::s_strStand);
    stand.eType = EAT_full;
    stand.crosstime = 0.2f;
    stand.eevttime_percent = 1.0f;
    // The result is stored, so a copy that could not take the action yet is tried again at the
    // next call.
    m_copyEntActionSync = SyncCopyAction(stand);
}

void CNpc::DestoryPhotoObject(int32_t /*nStage*/) { m_copyEnt.Delete(); }

}  // namespace tolvane
