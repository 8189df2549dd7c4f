/*
 * Shows a model by resource id, with an optional weapon, under a window's widget. The constructor
 * stores the inputs, requests the model and resets the angles; OnCopyLoaded later hangs the model
 * up and puts the weapon on. Setting m_bInitRes there is what lets CheckLayer start working.
 */
#include "creatures/CPhotoCommon.h"

#include "creatures/CPhotoModel.h"
#include "creatures/ObjectState.h"
#include "messages/enumPartId.h"
#include "platform/Quaternion.h"

namespace tolvane {

CPhotoCommon::CPhotoCommon(int32_t nMonsterID, const std::shared_ptr<platform::GameObject>& obj, uint64_t uId,
                           int32_t nResID, int32_t nWeaponResID, bool bIsNeedCallBack, bool bSitState, float fScale,
                           bool bFightState)
    : CMonster(tEntity_Class_Monster, uId, false) {
    if (!obj) return;
    m_nWeaponResID = nWeaponResID;
    m_nMonsterID = nMonsterID;
    m_nMonsterResID = nResID;
    parterObj = obj;
    m_fPhotoScale = fScale;
    m_bSitState = bSitState;
    m_classId = tEntity_Class_Monster;
    m_bIsNeedCallBack = bIsNeedCallBack;
    m_bFightState = bFightState;
    // Read before ClearModelAngles, which uses it as the starting tilt.
    m_fDefaultAngleX = photo::DefaultAngleX(obj);
    InitConfigureAndChangeModel();
    ClearModelAngles();
}

bool CPhotoCommon::InitConfigureAndChangeModel() {
    if (m_copyEnt || m_nMonsterResID < 1) return true;
    m_dicEquip.Clear();
    // The weapon id is stored even when it is 0; OnCopyLoaded skips entries below 1.
    m_dicEquip.Set(eWeaponItemPart, m_nWeaponResID);
    m_copyEnt = photo::RequestModel(m_nWeaponResID > 0 ? eComponentEntity : eBoneEntity, m_nMonsterResID, m_pLoadGuard,
                                    [this] { OnCopyLoaded(); });
    PushCommand(StateID_Stand);
    if (const auto partner = parterObj.lock()) partner->SetActive(false);
    return true;
}

void CPhotoCommon::OnCopyLoaded() {
    DynamicEntity* copy = m_copyEnt.get();
    const auto partner = parterObj.lock();
    if (!copy || !partner) return;
    // The factor comes to 90, so a photo scale of 0.5 gives 45.
    photo::HangUnder(*copy, *partner, partner->layer, {0.0f, 180.0f, 0.0f}, m_fPhotoScale * 360.0f * 0.25f);
    for (const auto& entry : m_dicEquip) {
        if (entry.Value < 1) continue;
        ChangeEquip(entry.Key, entry.Value, -1, copy);
        m_bInitRes = true;
    }
}

void CPhotoCommon::ChangeEulerAngles(float fDeltaX, float /*fDeltaY*/) {
    if (m_bSitState) return;
    photo::TurnBy(m_vecCurEulerAngles, fDeltaX, parterObj.lock());
}

void CPhotoCommon::ClearModelAngles() {
    if (m_bSitState) return;
    m_vecCurEulerAngles = {m_fDefaultAngleX, 0.0f, 0.0f};
    // A zero turn sends the reset angles through the same path as a drag.
    ChangeEulerAngles(0.0f, 0.0f);
    // While the model is still loading there is no object to turn; OnCopyLoaded then hangs it with
    // the same 180 degrees.
    if (DynamicEntity* copy = m_copyEnt.get())
        if (const auto& object = copy->GetObject())
            object->transform().rotation = platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
}

void CPhotoCommon::CheckLayer() {
    // A model without a weapon never sets this flag, so it keeps the layer it was hung with.
    if (!m_bInitRes) return;
    DynamicEntity* copy = m_copyEnt.get();
    const auto partner = parterObj.lock();
    if (!copy || !copy->GetObject() || !partner || !partner->activeInHierarchy()) return;
    if (copy->GetObject()->layer != partner->layer) copy->SetLayer(partner->layer);
}

void CPhotoCommon::DestoryPhotoObject(int32_t /*nStage*/) { m_copyEnt.Delete(); }

}  // namespace tolvane
