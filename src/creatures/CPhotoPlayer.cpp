/*
 * Shows one hero in a window, either standing, fighting or seated. The constructor stores the
 * widget objects and requests the model; the load callback then places it, adds the weapon effect
 * and starts the first animation, which Update keeps looping. Drags turn the widget and not the
 * model, and a seated hero ignores them. Both window objects are held weakly, so a closed window
 * turns the calls that need them into no-ops.
 */
#include "creatures/CPhotoPlayer.h"

#include "creatures/CHeroMonster.h"
#include "creatures/CMonster.h"
#include "creatures/CPhotoModel.h"
#include "environment/SceneTriggers.h"
#include "frame/GameMain.h"
#include "platform/Animator.h"
#include "platform/Quaternion.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "world/GameEffectMgr.h"

namespace tolvane {

namespace {

// Also false while there is no main role.
bool SpeWeaponSwitchOn() {
    CMainRole* const role = GameMain::MainRole();
    return role && role->IsOpenSpeWeapon();
}

}  // namespace

CPhotoPlayer::CPhotoPlayer(int32_t nHeroID, const std::shared_ptr<platform::GameObject>& obj,
                           const std::shared_ptr<platform::GameObject>& EffObj, int64_t lHeroOnlyID, bool bSitState,
                           bool bChangeLayer, bool bFightState)
    : CPlayer(tEntity_Class_HeroPhoto, 0) {
    if (!obj) return;
    m_nHeroID = nHeroID;
    parterObj = obj;
    parterEffObj = EffObj;
    m_lHeroOnlyID = lHeroOnlyID;
    m_bSitState = bSitState;
    m_bChangeLayer = bChangeLayer;
    m_bAttackState = bFightState;
    m_classId = tEntity_Class_HeroPhoto;
    // A virtual call inside a constructor runs this class's own version, so a further override
    // would not be reached from here.
    InitConfigureAndChangeModel();
    ClearModelAngles();
}

bool CPhotoPlayer::InitConfigureAndChangeModel() {
    m_uEffectOnlyID = 0;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(m_nHeroID) : nullptr;
    // The row is copied, so the body scale can still be read when the model loads later, whatever
    // happens to the table.
    m_pHeroPair = row ? std::make_shared<const CHeroPair>(*row) : nullptr;
    if (!m_pHeroPair || m_pHeroPair->m_nResID <= 0) return false;
    m_nResID = m_pHeroPair->m_nResID;
    if (m_copyEnt) return true;
    const uint32_t uHandle = photo::RequestModel(eBoneEntity, m_nResID, m_pLoadGuard, [this] { OnCopyLoaded(); });
    m_copyEnt = uHandle;
    // Both members name the same entity, so the displayed copy is also the creature's body.
    m_ent = uHandle;
    if (const auto partner = parterObj.lock()) {
        // A building's trigger object stays on (its collider is the
        // building's); any other widget waits hidden for the model.
        if (partner->GetComponent<BuildColliderCtrl>()) {
            if (!partner->activeSelf()) partner->SetActive(true);
        } else {
            // HangUnder switches it on again when the model has loaded.
            partner->SetActive(false);
        }
    }
    return true;
}

void CPhotoPlayer::OnCopyLoaded() {
    DynamicEntity* copy = m_copyEnt.get();
    const auto partner = parterObj.lock();
    if (!copy || !partner) return;
    const int32_t nLayer = m_bChangeLayer ? partner->layer : kPhotoLayer;
    platform::Vector3 vEuler{10.0f, 180.0f, 0.0f};
    float fScale = 0.0f;
    if (m_bSitState) {
        // A seated hero takes its direction and size from the common settings, by its seat
        // position; the row's body scale plays no part.
        vEuler = CommonXML::Instance().GetModelDir(m_nWineHouseHeroPos);
        fScale = CommonXML::Instance().m_fPhotoScale;
    } else {
        const float fBody = m_pHeroPair ? m_pHeroPair->m_fBodyScaleRate : copy->GetScale().x;
        // The factor comes to 60, two thirds of the 90 used for monsters: a body scale of 1.2
        // gives 72.
        fScale = fBody * 360.0f * 0.25f * 2.0f / 3.0f;
    }
    photo::HangUnder(*copy, *partner, nLayer, vEuler, fScale);
    if (SpeWeaponSwitchOn()) UpdateSpeWeaponEffect();
    if (platform::Animator* animator = copy->GetAnimator()) {
        // The fight state wins when both flags are set.
        if (m_bAttackState) animator->Play("Base Layer.attack");
        else if (m_bSitState) animator->Play("Base Layer.sit");
        else animator->Play("Base Layer.stand");
    }
}

void CPhotoPlayer::Update(float /*fTime*/, float /*fElsp*/) {
    DynamicEntity* copy = m_copyEnt.get();
    if (!copy) return;
    CHeroMonster::AnimLoop(copy->GetAnimator(), m_bAttackState ? "train" : "stand");
}

void CPhotoPlayer::ChangeEulerAngles(float fDeltaX, float /*fDeltaY*/) {
    if (m_bSitState) return;
    photo::TurnBy(m_vecCurEulerAngles, fDeltaX, parterObj.lock());
}

void CPhotoPlayer::ClearModelAngles() {
    // The constructor calls this too, so for a seated hero the widget keeps the rotation the
    // window gave it.
    if (m_bSitState) return;
    m_vecCurEulerAngles = {0.0f, 0.0f, 0.0f};
    ChangeEulerAngles(0.0f, 0.0f);
    if (DynamicEntity* copy = m_copyEnt.get())
        if (const auto& object = copy->GetObject())
            object->transform().rotation = platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
}

void CPhotoPlayer::ChangeParentEulerAngles(platform::Vector3 vecAngles) {
    if (m_bSitState) return;
    // The stored drag angles stay as they were, so the next drag starts from them and not from the
    // angles set here.
    if (const auto partner = parterObj.lock()) partner->transform().rotation = platform::Quaternion::Euler(vecAngles);
}

void CPhotoPlayer::ChangeParentObj(const std::shared_ptr<platform::GameObject>& obj, int32_t /*nPos*/) {
    DynamicEntity* copy = m_copyEnt.get();
    if (!obj || !copy) return;
    // Changed only once a model is there; without one the hero stays tied to its former widget.
    parterObj = obj;
    obj->SetActive(true);
    const auto& object = copy->GetObject();
    if (!object) return;
    if (auto* controller = object->GetComponent<platform::CharacterController>()) controller->enabled = false;
    DynamicEntity::PutUnder(object->transform(), obj->transform());
    // The model takes the new widget's rotation here, in place of the fixed half turn given on
    // loading.
    object->transform().rotation = obj->transform().rotation;
}

void CPhotoPlayer::DeleteSpeWeaponEffect() {
    // An id of 0 means that no effect is shown, which makes repeated calls harmless.
    if (m_uEffectOnlyID == 0) return;
    OnEffectDestory(m_uEffectOnlyID);
    GameEffectMgr::GetInstance().DeleteEffect(m_uEffectOnlyID);
    m_uEffectOnlyID = 0;
}

void CPhotoPlayer::UpdateSpeWeaponEffect() {
    // The old effect goes before the checks, so every early return below leaves the hero without
    // one.
    DeleteSpeWeaponEffect();
    const auto effectObj = parterEffObj.lock();
    if (m_nHeroID <= 0 || m_lHeroOnlyID <= 0 || !effectObj) return;
    const int32_t nEffect = CMonster::SpeWeaponEffectOf(m_lHeroOnlyID);
    if (nEffect <= 0) return;
    const platform::Vector3 vAt = effectObj->transform().position;
    // shared_from_this needs a shared owner, so this method must not be reached from the
    // constructor.
    m_uEffectOnlyID = GameEffectMgr::GetInstance().CreatePhotoBindEffect(
        static_cast<uint32_t>(nEffect), shared_from_this(), vAt.x, vAt.y, vAt.z, 0.0f, 1.0f);
}

void CPhotoPlayer::PlayAnim() {
    DynamicEntity* copy = m_copyEnt.get();
    if (platform::Animator* animator = copy ? copy->GetAnimator() : nullptr) animator->Play("Base Layer.attack");
}

void CPhotoPlayer::DestoryPhotoObject(int32_t /*nStage*/) {
    if (SpeWeaponSwitchOn()) {
        // With no hero the update only takes the shown effect away.
        m_nHeroID = 0;
        UpdateSpeWeaponEffect();
    }
    m_copyEnt.Delete();
    m_pHeroPair.reset();
}

}  // namespace tolvane
