#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CMonster.h"
#include "creatures/CPhotoModel.h"
#include "creatures/PhotoStageIndex.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// A monster of the monster table shown in a window (the line-up's enemy
// slots, the tower, the monster position widgets).
class CPhotoMonster : public CMonster {
public:
    // Without a widget object nothing is set and no model is asked for.
    CPhotoMonster(int32_t nMonsterID, const std::shared_ptr<platform::GameObject>& obj, uint64_t uId,
                  bool bIsNeedCallBack, float fScale);

    void Destroy() override { CBiology::Destroy(); }
    bool IsNative() const override { return true; }
    // Keeps the monster row and asks for its model; false without a row or
    // model id, true without a new request when a model is there.
    bool InitConfigureAndChangeModel() override;
    void DestoryPhotoObject(int32_t nStage) override;
    void OnCopyLoaded();
    // Alive exactly as long as the model: the load callback checks it.
    std::shared_ptr<void> m_pLoadGuard = photo::MakeGuard();
    void ChangeEulerAngles(float fDeltaX, float fDeltaY);
    void ClearModelAngles();

    int32_t MonsterResID() const { return m_nMonsterResID; }

    int32_t m_nMonsterResID = 0;
    std::weak_ptr<platform::GameObject> parterObj;
    platform::Vector3 m_vecCurEulerAngles{};
    std::shared_ptr<CMonsterPair> m_pMonsterPair;
    bool m_bIsNeedCallBack = false;
    // Kept for the windows; the size comes from the row's body scale.
    float m_fPhotoScale = 1.0f;
    float m_fDefaultAngleX = 0.0f;
};

}  // namespace tolvane
