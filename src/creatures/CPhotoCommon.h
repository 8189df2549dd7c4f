#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CBiology.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"

namespace tolvane {

// A monster's portrait in a window. So far what its creation sets and the
// teardown of its display object.
class CPhotoCommon : public CBiology {
public:
    CPhotoCommon(int32_t nMonsterID, const std::shared_ptr<platform::GameObject>& pModel, uint64_t uId,
                 int32_t nModelResID, int32_t nWeaponResID, bool bCallBack, bool bSitState, float fScale,
                 bool bFightState)
        : CBiology(uId),
          m_nMonsterID(nMonsterID),
          m_pModelObj(pModel),
          m_nModelResID(nModelResID),
          m_nWeaponResID(nWeaponResID),
          m_bCallBack(bCallBack),
          m_bSitState(bSitState),
          m_fScale(fScale),
          m_bFightState(bFightState) {
        m_classId = tEntity_Class_Monster;
        m_childId = tEntity_Class_Monster;
    }

    bool IsNative() const override { return true; }
    void DestoryPhotoObject(int32_t /*nStage*/) override { m_copyEnt.Delete(); }

    int32_t m_nMonsterID = 0;
    std::weak_ptr<platform::GameObject> m_pModelObj;
    int32_t m_nModelResID = 0;
    int32_t m_nWeaponResID = 0;
    bool m_bCallBack = false;
    bool m_bSitState = false;
    float m_fScale = 1.0f;
    bool m_bFightState = false;
};

}  // namespace tolvane
