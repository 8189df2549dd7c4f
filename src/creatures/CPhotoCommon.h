#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CMonster.h"
#include "creatures/CPhotoModel.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// A model given by resource id, with an optional weapon, shown in a window
// (the training stake widgets, the arena role widget).
class CPhotoCommon : public CMonster {
public:
    // Without a widget object nothing is set and no model is asked for.
    CPhotoCommon(int32_t nMonsterID, const std::shared_ptr<platform::GameObject>& obj, uint64_t uId, int32_t nResID,
                 int32_t nWeaponResID, bool bIsNeedCallBack, bool bSitState, float fScale, bool bFightState);

    void Destroy() override { CBiology::Destroy(); }
    bool IsNative() const override { return true; }
    // A model with a weapon is asked for as a component entity (the weapon
    // is put on when it loads), one without as a bone entity. True, nothing
    // new, when a model is there or the resource id is below 1.
    bool InitConfigureAndChangeModel() override;
    void DestoryPhotoObject(int32_t nStage) override;
    void OnCopyLoaded();
    // Alive exactly as long as the model: the load callback checks it.
    std::shared_ptr<void> m_pLoadGuard = photo::MakeGuard();
    // Ignored while seated.
    void ChangeEulerAngles(float fDeltaX, float fDeltaY);
    void ClearModelAngles();
    // Once the weapon is on, the model follows the widget object's layer
    // (the arena role widget moves it between layers every frame).
    void CheckLayer();

    int32_t MonsterResID() const { return m_nMonsterResID; }
    int32_t WeaponResID() const { return m_nWeaponResID; }
    bool IsNeedCallBack() const { return m_bIsNeedCallBack; }

    int32_t m_nMonsterResID = 0;
    std::weak_ptr<platform::GameObject> parterObj;
    platform::Vector3 m_vecCurEulerAngles{};
    bool m_bIsNeedCallBack = false;
    float m_fPhotoScale = 1.0f;
    float m_fDefaultAngleX = 0.0f;
    bool m_bSitState = false;
    int32_t m_nWeaponResID = 0;
    bool m_bInitRes = false;
    bool m_bFightState = false;
};

}  // namespace tolvane
