/*
 * Runs an item lying in the world from its model request to its removal.
 * InitConfigureAndChangeModel picks the model by box kind, AutoExecuteAI pushes the born or stand
 * command, and Update advances the timers, the target marker and the automatic pick. A pick sets
 * m_bSend, which blocks further picks until CheckInValid clears it. Once m_bCache is set, Update
 * stops before the marker and pick steps and counts towards beKilled.
 */
#include "creatures/CItem.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/CreatureModel.h"
#include "creatures/GameHUDMgr.h"
#include "creatures/ObjectState.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/Animation.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// Items and their markers are drawn on the creature layer.
constexpr int32_t kItemLayer = 9;
constexpr float kTargetMarkerScale = 0.5f;
// The first range check after an automatic pick of a boss drop point.
constexpr float kBossDropFirstPickRadius = 1.0f;

}  // namespace

ePickItemResult CItem::IsCanPick() const {
    if (!m_bSingleOwner) return PIR_Success;
    const CMainRole* role = GameMain::MainRole();
    return role ? IsCanPick(role->GetDBid()) : PIR_Fail;
}

void CItem::CheckInValid() {
    if (!m_bSend) return;
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    auto fRadius = static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis);
    // m_bFirstPick is used up here, so the small radius applies to one check. With an automatic
    // distance of 5 and the role 3 away, that check already clears m_bSend, while later ones wait
    // until the role is beyond 5.
    if (GameLogicManager::GetInstance().IsBossDropPoint(m_uId) && m_bFirstPick) {
        m_bFirstPick = false;
        fRadius = kBossDropFirstPickRadius;
    }
    const platform::Vector3 vPos = GetPos();
    if (!role->IsInValidRadius(vPos.x, vPos.z, fRadius)) m_bSend = false;
}

void CItem::Destroy() {
    BiologyHUDLogic::Remove(m_NameModule);
    m_ent.Delete();
    m_tempEnt.Delete();
    m_showTargetEnt.Delete();
    if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) hud->DeleteHUDEffect(m_uId);
}

bool CItem::InitConfigureAndChangeModel() {
    if (DynamicEntity* body = m_ent.get()) {
        body->SetActive(true);
    } else {
        int32_t nResID = 0;
        const CommonXML& common = CommonXML::Instance();
        // The box flag is tested first: the boss and dig flags have no effect on an item that is
        // not a box, and the boss flag wins over the dig flag.
        if (!m_bBox) {
            const CItemTable* items = CItemTable::Instance();
            const CItemPair* row = items ? items->GetItemPair(m_uItemBaseID) : nullptr;
            if (!row) {
                DebugCustom::LogError("Can not found item base info ID:" + UIntToString(m_uItemBaseID));
                return false;
            }
            nResID = row->m_nResID;
        } else if (m_bBossDropBox) {
            nResID = common.m_nSceneBossBoxResID;
        } else if (m_bTreasureDigBox) {
            nResID = common.GetTreasureDigBoxModelID(m_uItemBaseID);
        } else {
            nResID = common.m_nSceneBoxResID;
        }
        // Zero from any of the sources means no model, so configuration fails before a body is
        // requested.
        if (nResID == 0) {
            DebugCustom::LogError("错误的资源ID,itemID=" + UIntToString(m_uItemBaseID));
            return false;
        }
        m_ent =
            CreateCreatureBody(shared_from_this(), eDynamicEntity, eRT_Bone, static_cast<uint32_t>(nResID), kItemLayer);
        // Keeps _InitNameModule from creating a name display until something sets the flag again.
        m_bCanShowName = false;
        RequestMaterial(m_ent.get(), ST_TOONY);
    }
    MarkCreatureModel(*this);
    return CBiology::InitConfigureAndChangeModel();
}

void CItem::_InitNameModule() {
    if (!m_bCanShowName) return;
    SetName(m_Name);
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    m_NameModule->ShowState(false);
}

void CItem::SetHide(bool bNeedHide, bool /*bNative*/) {
    if (bNeedHide == m_bNeedHide) return;
    m_bNeedHide = bNeedHide;
    // Shows only an item that was switched off; hiding is the hide flag's.
    SetActive(!bNeedHide && !m_bActive);
}

void CItem::AutoExecuteAI(StateID /*eFromId*/, float /*fTime*/, float /*fDTime*/) {
    // The flag stays set until the model is ready, so the item stands until then and the born
    // command is pushed once.
    if (m_bFristEnterScene && m_ent.IsInited()) {
        m_bFristEnterScene = false;
        // The born clip is the state's to play, not the model's own.
        if (const auto& object = m_ent->GetObject())
            if (auto* animation = object->GetComponent<platform::Animation>())
                if (animation->playAutomatically) animation->playAutomatically = false;
        PushCommand(StateID_Born);
        return;
    }
    PushCommand(StateID_Stand);
    ObjectState::ProcessStateDirectly(this);
}

void CItem::Update(float fTime, float fElsp) {
    SetUpdateTime(fTime, fElsp);
    if (m_protect_time > 0.0f) m_protect_time -= fElsp;

    if (m_isDisAppear) {
        // The timer stops growing once past fDisAppearTime; the same step then sets m_bCache and
        // falls into the cache block below.
        if (m_disAppearPassTime <= fDisAppearTime) m_disAppearPassTime += fElsp;
        if (m_disAppearPassTime > fDisAppearTime) m_bCache = true;
    }
    if (m_bCache) {
        if (m_isDisAppear) {
            SetActive(false);
            m_isDisAppear = false;
        }
        if (m_fCachePassTime <= fCacheTime) m_fCachePassTime += fElsp;
        if (m_fCachePassTime > fCacheTime) beKilled = true;
        return;
    }

    if (m_bCanShowName) UpdatePlayerUIInfo();
    if (m_bProcessState) ProcessState(fTime, fElsp);
    if (m_tempEnt && m_ent.IsInited()) m_tempEnt.Delete();

    CMainRole* const role = GameMain::MainRole();
    const bool bTargeted = role && role->GetTarget().get() == this;
    if (bTargeted && !m_showTargetEnt) {
        m_showTargetEnt = CreateCreatureEffect(ShowId::Mouse_Show_Target_Effect, kItemLayer);
        if (EffectEntity* marker = m_showTargetEnt.get()) {
            // The marker is placed once, when the item becomes the target, and is not moved
            // afterwards.
            const platform::Vector3 vPos = GetPos();
            marker->SetScale(kTargetMarkerScale, kTargetMarkerScale, kTargetMarkerScale);
            marker->SetPos(vPos.x, vPos.y, vPos.z);
        }
    } else if (!bTargeted && m_showTargetEnt) {
        m_showTargetEnt.Delete();
    }

    // This return comes after the marker step so that losing the main role still removes a marker.
    if (!role) return;
    const bool bRoleAlive = !role->IsDied();
    // Picks are tried only when none is pending and the protection has run out. The other branch
    // also takes protected items, for which CheckInValid returns at once while m_bSend is false.
    if (!m_bSend && m_protect_time <= 0.0f) {
        if (bRoleAlive && GameDropItemMgr::GetInstance().CheckPickItem(m_uId)) m_bSend = true;
    } else if (bRoleAlive) {
        CheckInValid();
    }
}

void CItem::OnMsgEnterMySight() {
    if (m_bNeedHide) SetHide(false, true);
    CBiology::OnMsgEnterMySight();
}

void CItem::OnMsgExitMySight() {
    GameItemMgr::GetInstance().RemoveItem(std::static_pointer_cast<CItem>(shared_from_this()));
}

}  // namespace tolvane
