/*
 * Gives a roster hero a bone model on a training stake and keeps it standing or training there.
 * InitConfigureAndChangeModel requests the model, and its load callback runs OnEntityLoaded, which
 * derives m_bIsStrain from the stake record. That flag drives both the stake effect through
 * UpdateWoodEff and the looped action that Update picks on each step.
 */
#include <memory>
#include <string>

#include "character/CWSInfo.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CHeroMonster.h"
#include "creatures/CreatureRecords.h"
#include "platform/Animator.h"
#include "platform/Quaternion.h"
#include "player/GameHeroMgr.h"
#include "scene/BoneEntity.h"
#include "scene/EntityManager.h"
#include "tables/CHeroTable.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane {

bool CHeroMonster::InitConfigureAndChangeModel() {
    const CHeroTable* table = CHeroTable::Instance();
    const CHeroPair* row = table ? table->GetHeroPair(m_nHeroID) : nullptr;
    if (!row || row->m_nResID <= 0) return false;
    m_nHeroResID = row->m_nResID;
    if (DynamicEntity* body = m_ent.get()) {
        if (!body->IsActive()) body->SetActive(true);
    } else {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_eResType = eRT_Bone;
        info->m_nResID = static_cast<uint32_t>(m_nHeroResID);
        info->m_bStatic = false;
        // The callback holds only a weak reference, so a creature released before its model loads
        // is skipped instead of being kept alive.
        std::weak_ptr<CBiology> weak = weak_from_this();
        const uint32_t uHandle = EntityManager::CreateEntity(
            eBoneEntity,
            [weak](Entity&, const std::any&) {
                if (const auto self = weak.lock()) self->OnEntityLoaded();
            },
            info);
        // The handle is kept only when it resolves to a bone entity; otherwise m_ent stays empty
        // and the check below reports failure.
        EntityRef<BoneEntity> bone(uHandle);
        if (bone) m_ent = uHandle;
    }
    DynamicEntity* body = m_ent.get();
    if (!body) {
        DebugCustom::LogWarning("CHeroMonster m_ent null");
        return false;
    }
    body->SetUserString(CreatureUserString::LogicModelID, UIntToString(GetUId()));
    return true;
}

void CHeroMonster::OnEntityLoaded() {
    // Without its stake object the unit keeps the flag it had; a missing record or an id below 1
    // clears it.
    if (m_pParent.expired()) return;
    bool bStrain = false;
    if (m_lHeroOnlyID >= 1) {
        const CWSInfo* stake = GameHeroMgr::GetInstance().GetWSDataByHeroOnlyID(m_lHeroOnlyID);
        bStrain = stake && stake->GetIdleLeftTime() > 0;
    }
    m_bIsStrain = bStrain;
    UpdateWoodEff();
}

void CHeroMonster::IsStrain(bool bStrain) {
    m_bIsStrain = bStrain;
    UpdateWoodEff();
}

void CHeroMonster::UpdateWoodEff() {
    const auto parent = m_pParent.lock();
    if (!parent) return;
    if (WoodEffCtrl* eff = parent->GetComponent<WoodEffCtrl>()) eff->SetShowEff(m_bIsStrain);
}

void CHeroMonster::Update(float /*fTime*/, float /*fElsp*/) {
    DynamicEntity* body = m_ent.get();
    if (!body) return;
    if (const auto& object = body->GetObject()) {
        platform::Transform& place = object->transform();
        // Turn, height and scale are set again on every step, which overrides other changes to
        // them; x and z are left alone.
        place.rotation = platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
        if (place.position.y != kStakeHeight) place.position.y = kStakeHeight;
        place.localScale = {1.0f, 1.0f, 1.0f};
    }
    AnimLoop(body->GetAnimator(), m_bIsStrain ? "train" : "stand");
}

void CHeroMonster::AnimLoop(platform::Animator* pAnimator, const std::string& animName) {
    if (!pAnimator) return;
    // For "train" this compares with "Base Layer.train"; the integer is written only while the
    // state differs.
    if (pAnimator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer." + animName)) return;
    pAnimator->SetInteger(platform::StringToHash("iState"), GlobleConfig::GetActionParam(animName));
}

}  // namespace tolvane
