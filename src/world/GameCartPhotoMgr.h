/*
 * Declares the list of cart portraits: CreatePhoto appends, RemovePhoto erases, UpdateAfter steps
 * what is listed and Photos shows the list without copying it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "creatures/CPhotoCart.h"
#include "platform/GameObject.h"

namespace tolvane {

// Keeps the cart portraits of the windows alive between their creation and
// their removal.
class GameCartPhotoMgr : public Singleton, public StaticInstance<GameCartPhotoMgr> {
public:
    GameCartPhotoMgr() : Singleton(true) {}

    std::shared_ptr<CPhotoCart> CreatePhoto(int32_t nCartID, const std::shared_ptr<platform::GameObject>& pModel,
                                            const std::shared_ptr<platform::GameObject>& pEffect, uint64_t uId,
                                            float fScale);
    void RemovePhoto(const std::shared_ptr<CPhotoCart>& pPhoto);
    void UpdateAfter(float fTime, float fElsp);
    // The reference follows the live list, so a loop over it must not create or remove portraits.
    const std::vector<std::shared_ptr<CPhotoCart>>& Photos() const { return m_lstCartPhoto; }

private:
    std::vector<std::shared_ptr<CPhotoCart>> m_lstCartPhoto;
};

// Keeps other files from instantiating the template; the one instantiation is in the .cpp.
extern template class StaticInstance<GameCartPhotoMgr>;

}  // namespace tolvane
