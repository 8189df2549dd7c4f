/*
 * Shows a cart model under a window's widget: the constructor stores the inputs,
 * InitConfigureAndChangeModel requests the row's model, and OnCopyLoaded hangs it up.
 */
#include "creatures/CPhotoCart.h"

#include "creatures/CPhotoModel.h"
#include "creatures/ObjectState.h"
#include "tables/CCartTables.h"

namespace tolvane {

CPhotoCart::CPhotoCart(int32_t nCartID, const std::shared_ptr<platform::GameObject>& obj,
                       const std::shared_ptr<platform::GameObject>& /*pEffect*/, uint64_t uId, float fScale)
    : CMonster(tEntity_Class_Truck, uId, false) {
    if (!obj) return;
    m_nMonsterID = nCartID;
    parterObj = obj;
    m_fPhotoScale = fScale;
    m_classId = tEntity_Class_Truck;
    // Must come last, as it reads the cart id and widget set above. Called from a constructor, it
    // runs this class's version even if a subclass overrides it.
    InitConfigureAndChangeModel();
}

bool CPhotoCart::InitConfigureAndChangeModel() {
    if (m_copyEnt || m_nMonsterID < 1) return true;
    const CCartTable* carts = CCartTable::Instance();
    const CCartPair* row = carts ? carts->GetCartPair(m_nMonsterID) : nullptr;
    if (!row || row->m_nCartModelID < 1) return false;
    m_nMonsterResID = row->m_nCartModelID;
    // The callback uses a bare this, which is why the load guard goes along with the request.
    m_copyEnt = photo::RequestModel(eBoneEntity, m_nMonsterResID, m_pLoadGuard, [this] { OnCopyLoaded(); });
    PushCommand(StateID_Stand);
    if (const auto partner = parterObj.lock()) partner->SetActive(false);
    return true;
}

void CPhotoCart::OnCopyLoaded() {
    DynamicEntity* copy = m_copyEnt.get();
    const auto partner = parterObj.lock();
    if (!copy || !partner) return;
    // The factor comes to 30, so a photo scale of 0.5 gives 15.
    photo::HangUnder(*copy, *partner, partner->layer, {0.0f, kCartRotationY, 0.0f}, m_fPhotoScale * 360.0f / 12.0f);
}

void CPhotoCart::DestoryPhotoObject(int32_t /*nStage*/) { m_copyEnt.Delete(); }

}  // namespace tolvane
