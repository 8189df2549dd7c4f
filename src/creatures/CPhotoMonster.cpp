/*
 * Shows one monster of the table in a window. The constructor looks up the row and requests the
 * model, and the load callback hangs that model under the widget at the row's size. The widget is
 * hidden from the request until the load. Drags turn the widget, while the model keeps its own
 * half turn beneath it. The widget is held weakly, so it is locked before each use.
 */
#include "creatures/CPhotoMonster.h"

#include "creatures/CPhotoModel.h"
#include "creatures/ObjectState.h"
#include "platform/Quaternion.h"
#include "tables/CMonsterTable.h"

namespace tolvane {

CPhotoMonster::CPhotoMonster(int32_t nMonsterID, const std::shared_ptr<platform::GameObject>& obj, uint64_t uId,
                             bool bIsNeedCallBack, float fScale)
    : CMonster(tEntity_Class_Monster, uId, false) {
    if (!obj) return;
    m_nMonsterID = nMonsterID;
    parterObj = obj;
    m_classId = tEntity_Class_Monster;
    m_bIsNeedCallBack = bIsNeedCallBack;
    m_fPhotoScale = fScale;
    // Must be read before ClearModelAngles, which writes this angle back to the widget and would
    // otherwise set its tilt to 0.
    m_fDefaultAngleX = photo::DefaultAngleX(obj);
    InitConfigureAndChangeModel();
    ClearModelAngles();
}

bool CPhotoMonster::InitConfigureAndChangeModel() {
    const CMonsterTable* monsters = CMonsterTable::Instance();
    const CMonsterPair* row = monsters ? monsters->GetMonsterPair(m_nMonsterID) : nullptr;
    m_pMonsterPair = row ? std::shared_ptr<CMonsterPair>(row->ToCopy()) : nullptr;
    if (!m_pMonsterPair || m_pMonsterPair->m_nResID <= 0) return false;
    m_nMonsterResID = m_pMonsterPair->m_nResID;
    // A repeated call has renewed the row copy by now but keeps the model already there.
    if (m_copyEnt) return true;
    m_copyEnt = photo::RequestModel(eBoneEntity, m_nMonsterResID, m_pLoadGuard, [this] { OnCopyLoaded(); });
    PushCommand(StateID_Stand);
    if (const auto partner = parterObj.lock()) partner->SetActive(false);
    return true;
}

void CPhotoMonster::OnCopyLoaded() {
    DynamicEntity* copy = m_copyEnt.get();
    const auto partner = parterObj.lock();
    if (!copy || !partner) return;
    const float fBody = m_pMonsterPair ? m_pMonsterPair->m_fBodyScaleRate : copy->GetScale().x;
    // The fixed factor comes to 90, so a body scale of 1.2 gives a model scale of 108.
    photo::HangUnder(*copy, *partner, partner->layer, {0.0f, 180.0f, 0.0f}, fBody * 360.0f * 0.25f);
}

void CPhotoMonster::ChangeEulerAngles(float fDeltaX, float /*fDeltaY*/) {
    photo::TurnBy(m_vecCurEulerAngles, fDeltaX, parterObj.lock());
}

void CPhotoMonster::ClearModelAngles() {
    m_vecCurEulerAngles = {m_fDefaultAngleX, 0.0f, 0.0f};
    ChangeEulerAngles(0.0f, 0.0f);
    if (DynamicEntity* copy = m_copyEnt.get())
        if (const auto& object = copy->GetObject())
            object->transform().rotation = platform::Quaternion::Euler(0.0f, 180.0f, 0.0f);
}

void CPhotoMonster::DestoryPhotoObject(int32_t /*nStage*/) {
    m_copyEnt.Delete();
    m_pMonsterPair.reset();
}

}  // namespace tolvane
