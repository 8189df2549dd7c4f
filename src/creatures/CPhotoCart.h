#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CMonster.h"
#include "creatures/CPhotoModel.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// A cart of the cart table shown in a window, hanging under the widget
// object the window hands over. It never turns.
class CPhotoCart : public CMonster {
public:
    // Without a widget object nothing is set and no model is asked for.
    // pEffect is not kept.
    CPhotoCart(int32_t nCartID, const std::shared_ptr<platform::GameObject>& obj,
               const std::shared_ptr<platform::GameObject>& pEffect, uint64_t uId, float fScale);

    void Destroy() override { CBiology::Destroy(); }
    bool IsNative() const override { return true; }
    // Asks for the cart row's model (true, nothing new, when one is there or
    // the cart id is below 1); false without a row or model id.
    bool InitConfigureAndChangeModel() override;
    void DestoryPhotoObject(int32_t nStage) override;
    void OnCopyLoaded();
    // Alive exactly as long as the model: the load callback checks it.
    std::shared_ptr<void> m_pLoadGuard = photo::MakeGuard();
    void ChangeEulerAngles(float /*fDeltaX*/, float /*fDeltaY*/) {}
    void ClearModelAngles() {}

    int32_t MonsterResID() const { return m_nMonsterResID; }
    float PhotoScale() const { return m_fPhotoScale; }

    int32_t m_nMonsterResID = 0;
    // The window's widget object; the window owns it.
    std::weak_ptr<platform::GameObject> parterObj;
    platform::Vector3 m_vecCurEulerAngles{};
    float m_fPhotoScale = 1.0f;

    static constexpr float kCartRotationY = 90.0f;
};

}  // namespace tolvane
