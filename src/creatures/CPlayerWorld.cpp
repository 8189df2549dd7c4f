// A player-like creature's model choice, its default fight data, its HP
// (which cannot fall to 0 in the world), its direct command queue, the
// damage results it is shown and hiding.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "attributes/CFightingLV2.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CPlayer.h"

#include "creatures/BiologyHUDLogic.h"
#include "creatures/CreatureRecords.h"
#include "creatures/GameHUDMgr.h"
#include "creatures/ObjectState.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "platform/MeshComponents.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "scene/EntityManager.h"
#include "scene/SceneManager.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "world/GameLogicManager.h"
#include "world/GamePlayerMgr.h"

namespace tolvane {

// Static, so the draw in InitConfigureAndChangeModel is shared by the players instead of being
// made for each; while this is set, no further model is drawn.
bool CPlayer::bChangedResIDForComCore = false;
int32_t CPlayer::iRoleResIDForComCore = 0;

// ---- Model ------------------------------------------------------------------------------

int32_t CPlayer::GetRoleModelResID() const {
    const CommonXML& xml = CommonXML::Instance();
    int32_t nResID = xml.m_nResID_Role;
    if (IsMainRole()) {
        if (const CMainRole* role = GameMain::MainRole()) {
            // The hero object comes before the bare hero id, which serves while there is no
            // object. Ids count from 1, so with no hero and an id of 0 the general role model
            // stays.
            if (const auto& hero = role->GetMainHero()) {
                nResID = xml.GetRoleResID(hero->ID());
            } else if (const int32_t nHeroID = role->GetMainHeroID(); nHeroID >= 1) {
                nResID = xml.GetRoleResID(nHeroID);
            }
        }
        return nResID;
    }
    // Only figures other than the main role get here: three reserved ids have models of their own,
    // and the rest share the general role model.
    switch (GetUId()) {
        case kRedFlagID: return xml.m_nResID_RedFlag;
        case kBlueFlagID: return xml.m_nResID_BuleFlag;
        case kAvatarID: return xml.m_nResID_Avater;
        default: return nResID;
    }
}

bool CPlayer::InitConfigureAndChangeModel() {
    int32_t nResID = GetRoleModelResID();
    if (!LogicCommon::NotExploreMap && !bChangedResIDForComCore && CommonDefine::ComCore()) {
        const CMonsterTable* monsters = CMonsterTable::Instance();
        // The flag is set only when a row was really drawn. Without a table or a row the usual
        // model is used, and the next call tries again.
        if (const CMonsterPair* drawn = monsters ? monsters->RandomGetMonsterPair() : nullptr) {
            iRoleResIDForComCore = drawn->m_nResID;
            bChangedResIDForComCore = true;
            nResID = iRoleResIDForComCore;
        }
    }
    // An existing body is only switched on again; the model id chosen above matters just for a new
    // one.
    if (DynamicEntity* body = m_ent.get()) {
        body->SetActive(true);
    } else {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_eResType = eRT_Bone;
        info->m_bStatic = false;
        info->m_nResID = static_cast<uint32_t>(nResID);
        // Loading may finish after the creature is gone. The weak reference keeps the callback
        // from prolonging its life and from touching a destroyed object.
        std::weak_ptr<CBiology> weak = weak_from_this();
        const uint32_t uHandle = EntityManager::CreateEntity(
            IsMainRole() ? eComponentEntity : eBoneEntity,
            [weak](Entity&, const std::any&) {
                if (const auto self = weak.lock()) self->OnEntityLoaded();
            },
            info);
        // The handle is kept only if it resolves to a dynamic entity; otherwise m_ent stays empty
        // and a later call can create the body again.
        if (EntityRef<DynamicEntity>(uHandle)) m_ent = uHandle;
    }
    if (DynamicEntity* body = m_ent.get())
        body->SetUserString(CreatureUserString::LogicModelID, UIntToString(GetUId()));
    _InitNameModule();

    // Defaults are made only when there is no fight data, so a repeated call does not reset the HP
    // of a figure that already has some. The default HP is entered twice: as a base value in the
    // LV2 data and as the current HP in the character attributes.
    if (!m_formulardata) {
        m_formulardata = std::make_shared<CFormularData>();
        if (!m_formulardata->LV2()) {
            auto lv2 = std::make_unique<CFightingLV2>("", -1, nullptr);
            lv2->UpdateSingleData(eFightingLV2_HP, DataWeight::SingleUnion::FromInt(static_cast<int32_t>(kDefaultHP)),
                                  DataWeight::DataFlag_Base, true);
            m_formulardata->LV2(std::move(lv2));
        }
        if (!m_formulardata->CharAttr()) {
            auto attr = std::make_unique<CCharAttr>();
            attr->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(GetUId()));
            attr->SetCharAttr(eCharAttr_HP, kDefaultHP);
            m_formulardata->CharAttr(std::move(attr));
        }
    }
    // Pushed once the fight data exists, because PushCommand starts the state at once when there
    // is no current one.
    PushCommand(StateID_Stand);
    GamePlayerMgr::GetInstance().SetPlayerMeshRender(std::static_pointer_cast<CPlayer>(shared_from_this()), true);
    return true;
}

void CPlayer::_InitNameModule() {
    // A player figure's name is its own (the main role's is the account's):
    // the display does not rename it.
    if (IsBoss()) return;
    // An existing display is reused, so repeated initialisation sets it up again without creating
    // a second one.
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    // A missing display is not fatal: it is logged and the figure goes on without one, since
    // InitConfigureAndChangeModel does not look at the outcome.
    if (!m_NameModule) {
        DebugCustom::Log("_InitNameModule Error!!!");
        ShowHeadTopInfo(false);
        return;
    }
    m_NameModule->SetMainPlayerStatePicBg(IsMainRole(), IsMonster());
    m_NameModule->ShowState(false);
    ShowHeadTopInfo(false);
}

void CPlayer::OnEntityLoaded() {
    CBiology::OnEntityLoaded();
    DynamicEntity* body = m_ent.get();
    if (!body) return;
    // Done here and not at creation because the light is attached to the loaded game object;
    // AddComCoreLight gives up while the body has none.
    AddComCoreLight();
    // The avatar figure stands in for the player on fight maps, unseen.
    if (GetUId() == kAvatarID && GameLogicManager::GetInstance().MapShowType() == eMapShowType::eMapType_Fight) {
        if (const auto& object = body->GetObject()) {
            // The argument true includes inactive children, so a mesh switched on later is hidden
            // as well. Only the renderers are disabled; the body itself stays active.
            for (platform::SkinnedMeshRenderer* mesh :
                 object->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
                mesh->enabled = false;
        }
    }
}

// A move speed of 5 gives 0.5 / 5 = 0.1 per tile.
float CPlayer::CalcTimePerTile() { return 0.5f / CommonXML::Instance().m_fRoleMoveSpeed; }

// ---- HP -------------------------------------------------------------------------------------

bool CPlayer::InUndyingState() {
    // In these game states HP is held at 1 or more: SetHp applies the floor when writing, and
    // IsDied restores it when reading.
    const eGameState eState = GameMain::GetInstance().GetGameState();
    return eState == eGameState::eGame || eState == eGameState::eProbe || eState == eGameState::eTreasureHouse ||
           eState == eGameState::ePetProbe;
}

int32_t CPlayer::GetHp() {
    // Missing fight data also gives 0, while IsDied answers false in that case, so a 0 from here
    // alone does not mean death.
    return m_formulardata ? static_cast<int32_t>(m_formulardata->GetCharAttr(eCharAttr_HP)) : 0;
}

int32_t CPlayer::GetMaxHp() {
    return m_formulardata ? static_cast<int32_t>(m_formulardata->GetCharAttr(eCharAttr_HPMax)) : 0;
}

void CPlayer::SetMaxHp(int32_t nMaxHp) {
    // The current HP is not adjusted here; a lower maximum is applied to it by the next SetHp.
    if (m_formulardata) m_formulardata->SetCharAttr(eCharAttr_HPMax, nMaxHp);
}

void CPlayer::SetHp(int32_t nHp) {
    if (!m_formulardata) return;
    // With a maximum of 500, 620 becomes 500. A value of -30 becomes 1 in an undying state and
    // stays -30 elsewhere. The floor is applied after the cap, so even a maximum of 0 leaves 1 in
    // an undying state.
    int64_t lHp = std::min<int64_t>(m_formulardata->GetCharAttr(eCharAttr_HPMax), nHp);
    if (InUndyingState() && lHp <= 1) lHp = 1;
    m_formulardata->SetCharAttr(eCharAttr_HP, lHp);
    UpdateHp();
}

bool CPlayer::IsDied() const {
    // Without fight data there is no HP to lose (the main role keeps its
    // own elsewhere).
    if (!m_formulardata || m_formulardata->GetCharAttr(eCharAttr_HP) >= 1) return false;
    // This query can write although it is const: HP below 1 is put back to 1 in an undying state.
    // It bypasses SetHp, so UpdateHp is not called.
    if (InUndyingState()) {
        m_formulardata->SetCharAttr(eCharAttr_HP, 1);
        return false;
    }
    return true;
}

// ---- Commands --------------------------------------------------------------------------------

void CPlayer::PushCommand(StateID eState) {
    // While state processing is off, commands are dropped, not queued.
    if (!m_bProcessState) return;
    if (GlobleConfig::m_bLogState && IsMainRole())
        DebugCustom::Log(FormatComposite(
            "{0}主角创建命令{1} Time={2} Frame={3}",
            {EntityClassName(m_classId), ObjectState::StateName(eState),
             platform::Time::GetInstance().realtimeSinceStartup, platform::Time::GetInstance().frameCount}));
    // A current state is not replaced here: the new one goes into its single m_command slot, and a
    // second push before that slot is used overwrites the first. Locking the weak reference gives
    // null, where shared_from_this would throw, if no shared owner exists.
    std::shared_ptr<ObjectState> state = ObjectState::CreateState(weak_from_this().lock(), eState);
    if (m_curState) {
        m_curState->m_command = std::move(state);
    } else {
        m_curState = std::move(state);
        // The local copy keeps the state alive while InitCommand runs, even if that call changes
        // m_curState, and the test skips a state that could not be created.
        if (const std::shared_ptr<ObjectState> first = m_curState) first->InitCommand();
    }
}

// ---- Damage results ---------------------------------------------------------------------------

bool CPlayer::AddDamageResult(const CAttTargetDamResult& element) {
    // Time and attacker form the key, so a second result of the same attacker at the same time is
    // refused: the first stays and the caller gets false.
    return m_mapSeeDam.emplace(std::make_pair(element.fTime, element.result.stAttackerWho), element).second;
}

void CPlayer::OnSeeDamage(float /*fTime*/, bool bCheckTime, bool /*bDirectFast*/) {
    // bCheckTime is only a switch. The times of the results are not compared, so everything
    // waiting is handled in one call.
    if (!bCheckTime || m_mapSeeDam.empty()) return;
    // The loop below erases from the map, so it walks this copy to keep its iteration valid.
    for (const auto& [key, result] : m_mapSeeDam) m_lstKill.push_back(result);
    for (const CAttTargetDamResult& entry : m_lstKill) {
        const CAttTargetResult& r = entry.result;
        const FightNumberType t = GameHUDMgr::GetFightNumberType(r);
        // A broken object shows no number and ignores a miss. Other creatures take nTagHp whatever
        // the number type. The value is set outright, not subtracted, and still passes through the
        // limits of SetHp.
        if (IsBrokenObject()) {
            if (t != FNT_Miss) SetHp(r.nTagHp);
        } else {
            // An attacker that no longer exists is treated like one that is not a pet, and null is
            // passed on as the attacker.
            const auto attacker = GameMain::FindBiology(r.stAttackerWho);
            if (attacker && attacker->IsPet()) {
                if (t == FNT_Crit) {
                    GameHUDMgr::ShowFightNumber(*this, attacker.get(), FNT_CritPetAttackMonster, r.stTagNum,
                                                CC_PIAOZI_MONSTER, 0);
                } else if (t == FNT_Restore) {
                    // The sign is turned for display: a stTagNum of -40 is shown as 40.
                    GameHUDMgr::ShowFightNumber(*this, attacker.get(), FNT_Restore, -r.stTagNum, CC_PIAOZI_ADDHP, 0);
                } else {
                    GameHUDMgr::ShowFightNumber(*this, attacker.get(), FNT_PetAttackMonsterNormal, r.stTagNum,
                                                CC_PIAOZI_MONSTER, 0);
                }
            } else {
                GameHUDMgr::ShowFightNumber(*this, attacker.get(), t == FNT_Crit ? FNT_Crit : FNT_NormalAttack,
                                            r.stTagNum, CC_PIAOZI_MONSTER, 0);
            }
            SetHp(r.nTagHp);
        }
        m_mapSeeDam.erase(std::make_pair(entry.fTime, r.stAttackerWho));
    }
    m_lstKill.clear();
}

// ---- Hiding ------------------------------------------------------------------------------------

void CPlayer::SetHide(bool bNeedHide, bool bNative) {
    // Besides saving work, this keeps a second hide from overwriting m_tempState with whatever
    // state the figure has while hidden.
    if (bNeedHide == m_bNeedHide) return;
    const SceneManager& scenes = SceneManager::GetInstance();
    if (const auto scene = scenes.GetMapData(scenes.GetCurSceneID())) {
        // These scene types refuse showing as well as hiding, and m_bNeedHide keeps its value.
        if (scene->uType == 1 || scene->uType == 3 || scene->uType == 4) return;
    }
    if (IsNative() && !bNative) return;
    m_bNeedHide = bNeedHide;
    SetActive(!bNeedHide && !m_bActive);
    if (bNeedHide) {
        // Remembered so that showing can push the same state again. StateID_Null records that
        // there was none, and then nothing is pushed.
        m_tempState = m_curState ? m_curState->m_StateID() : StateID_Null;
    } else if (m_tempState != StateID_Null) {
        PushCommand(m_tempState);
    }
}

}  // namespace tolvane
