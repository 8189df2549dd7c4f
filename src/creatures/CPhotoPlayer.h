#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "creatures/CPlayer.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"

namespace tolvane {

// A hero unit's portrait: an animated model shown in a window, on the scene
// object the window hands over. So far what its creation sets and the
// teardown of its display object; the model set-up grows here.
class CPhotoPlayer : public CPlayer {
public:
    CPhotoPlayer(int32_t nHeroID, const std::shared_ptr<platform::GameObject>& pModel,
                 const std::shared_ptr<platform::GameObject>& pEffect, int64_t lHeroOnlyID, bool bSitState,
                 bool bChangeLayer, bool bFightState)
        : CPlayer(tEntity_Class_HeroPhoto, 0),
          m_nHeroID(nHeroID),
          m_pModelObj(pModel),
          m_pEffectObj(pEffect),
          m_lHeroOnlyID(lHeroOnlyID),
          m_bSitState(bSitState),
          m_bChangeLayer(bChangeLayer),
          m_bFightState(bFightState) {}

    bool IsNative() const override { return true; }
    // The display copy is the portrait's picture; deleting it twice deletes
    // nothing the second time.
    void DestoryPhotoObject(int32_t /*nStage*/) override { m_copyEnt.Delete(); }

    int32_t m_nHeroID = 0;
    // The window's objects; the window owns them.
    std::weak_ptr<platform::GameObject> m_pModelObj;
    std::weak_ptr<platform::GameObject> m_pEffectObj;
    int64_t m_lHeroOnlyID = 0;
    bool m_bSitState = false;
    bool m_bChangeLayer = false;
    bool m_bFightState = false;
    // ---- turning by a swipe ----
    // Unless seated, the yaw drops by dx modulo 360 (the remainder keeps the
    // sign of the dividend); dy is not used.
    void ChangeEulerAngles(float dx, float dy) {
        (void)dy;
        if (m_bSitState) return;
        m_fPhotoYaw = std::fmod(m_fPhotoYaw - dx, 360.0f);
    }
    float m_fPhotoYaw = 0.0f;
};

}  // namespace tolvane
