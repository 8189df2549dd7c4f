#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CBiology.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"

namespace tolvane {

// A cart's portrait in a window. So far what its creation sets and the
// teardown of its display object.
class CPhotoCart : public CBiology {
public:
    CPhotoCart(int32_t nCartID, const std::shared_ptr<platform::GameObject>& pModel,
               const std::shared_ptr<platform::GameObject>& pEffect, uint64_t uId, float fScale)
        : CBiology(uId), m_nCartID(nCartID), m_pModelObj(pModel), m_pEffectObj(pEffect), m_fScale(fScale) {
        m_classId = tEntity_Class_Truck;
        m_childId = tEntity_Class_Truck;
    }

    bool IsNative() const override { return true; }
    void DestoryPhotoObject(int32_t /*nStage*/) override { m_copyEnt.Delete(); }

    int32_t m_nCartID = 0;
    std::weak_ptr<platform::GameObject> m_pModelObj;
    std::weak_ptr<platform::GameObject> m_pEffectObj;
    float m_fScale = 1.0f;
};

}  // namespace tolvane
