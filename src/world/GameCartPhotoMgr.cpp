/*
 * Makes cart portraits, holds each by shared pointer in a list until RemovePhoto takes it out, and
 * steps the listed ones from UpdateAfter.
 */
#include "world/GameCartPhotoMgr.h"

#include <algorithm>

namespace tolvane {

std::shared_ptr<CPhotoCart> GameCartPhotoMgr::CreatePhoto(int32_t nCartID,
                                                          const std::shared_ptr<platform::GameObject>& pModel,
                                                          const std::shared_ptr<platform::GameObject>& pEffect,
                                                          uint64_t uId, float fScale) {
    auto photo = std::make_shared<CPhotoCart>(nCartID, pModel, pEffect, uId, fScale);
    m_lstCartPhoto.push_back(photo);
    return photo;
}

void GameCartPhotoMgr::RemovePhoto(const std::shared_ptr<CPhotoCart>& pPhoto) {
    if (!pPhoto) return;
    // The portrait's object goes before the list is searched, so this happens even for a portrait
    // that is not listed.
    pPhoto->DestoryPhotoObject(eRTBG_RoleProperty);
    const auto found = std::find(m_lstCartPhoto.begin(), m_lstCartPhoto.end(), pPhoto);
    if (found != m_lstCartPhoto.end()) m_lstCartPhoto.erase(found);
}

void GameCartPhotoMgr::UpdateAfter(float fTime, float fElsp) {
    // The walk is over a copy: a portrait that creates or removes another while being processed
    // would otherwise invalidate the iterators.
    const std::vector<std::shared_ptr<CPhotoCart>> photos = m_lstCartPhoto;
    for (const auto& photo : photos)
        if (photo) photo->MakeSureStateProcessInOneFrame(fTime, fElsp);
}

template class StaticInstance<GameCartPhotoMgr>;

}  // namespace tolvane
