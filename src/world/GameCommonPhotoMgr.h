#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "creatures/CPhotoCommon.h"
#include "platform/GameObject.h"

namespace tolvane {

// Keeps the monster portraits of the windows alive between their creation
// and their removal.
class GameCommonPhotoMgr : public Singleton, public StaticInstance<GameCommonPhotoMgr> {
public:
    GameCommonPhotoMgr() : Singleton(true) {}

    // Makes and lists a portrait; no call-back is asked for here.
    std::shared_ptr<CPhotoCommon> CreatePhoto(int32_t nMonsterID, const std::shared_ptr<platform::GameObject>& pModel,
                                              uint64_t uId, int32_t nModelResID, int32_t nWeaponResID, bool bSitState,
                                              float fScale, bool bFightState);
    void RemovePhoto(const std::shared_ptr<CPhotoCommon>& pPhoto);
    void UpdateAfter(float fTime, float fElsp);
    const std::vector<std::shared_ptr<CPhotoCommon>>& Photos() const { return m_lstPhoto; }

private:
    std::vector<std::shared_ptr<CPhotoCommon>> m_lstPhoto;
};

extern template class StaticInstance<GameCommonPhotoMgr>;

}  // namespace tolvane
