/*
 * Hands out hero portraits, holds a share of each in one vector and drives them through two
 * passes, Update and UpdateAfter. Both passes and CleanAllPhoto walk a copy of the vector, so a
 * portrait's code may add or remove portraits while the walk runs. Entries are found again by
 * pointer before they are erased, and a portrait outlives its removal as long as its caller still
 * shares it.
 */
#include "world/GameHeroPhotoMgr.h"

#include <algorithm>

namespace tolvane {

std::shared_ptr<CPhotoPlayer> GameHeroPhotoMgr::CreatePhoto(int32_t nHeroID,
                                                            const std::shared_ptr<platform::GameObject>& pModel,
                                                            const std::shared_ptr<platform::GameObject>& pEffect,
                                                            int64_t lHeroOnlyID, bool bSitState, bool bChangeLayer,
                                                            bool bFightState) {
    auto photo =
        std::make_shared<CPhotoPlayer>(nHeroID, pModel, pEffect, lHeroOnlyID, bSitState, bChangeLayer, bFightState);
    m_lstHeroPhoto.push_back(photo);
    return photo;
}

void GameHeroPhotoMgr::RemovePhoto(const std::shared_ptr<CPhotoPlayer>& pPhoto) {
    if (!pPhoto) return;
    pPhoto->DestoryPhotoObject(eRTBG_RoleProperty);
    const auto found = std::find(m_lstHeroPhoto.begin(), m_lstHeroPhoto.end(), pPhoto);
    // pPhoto may refer to the very element erased here, since Photos() exposes the vector, so
    // nothing may read it afterwards.
    if (found != m_lstHeroPhoto.end()) m_lstHeroPhoto.erase(found);
}

void GameHeroPhotoMgr::Update(float fTime, float fElsp) {
    // A portrait's update may open or close a window that removes portraits:
    // the walk is over a copy, which also keeps each visited one alive.
    const std::vector<std::shared_ptr<CPhotoPlayer>> photos = m_lstHeroPhoto;
    for (const auto& photo : photos)
        if (photo) photo->Update(fTime, fElsp);
}

void GameHeroPhotoMgr::UpdateAfter(float fTime, float fElsp) {
    const std::vector<std::shared_ptr<CPhotoPlayer>> photos = m_lstHeroPhoto;
    for (const auto& photo : photos)
        if (photo) photo->MakeSureStateProcessInOneFrame(fTime, fElsp);
}

void GameHeroPhotoMgr::CleanAllPhoto() {
    if (m_lstHeroPhoto.empty()) return;
    const std::vector<std::shared_ptr<CPhotoPlayer>> photos = m_lstHeroPhoto;
    for (const auto& photo : photos) {
        if (!photo) continue;
        photo->Destroy();
        // The search is repeated for each portrait because Destroy may already have changed the
        // list, which would spoil a kept iterator or index.
        const auto found = std::find(m_lstHeroPhoto.begin(), m_lstHeroPhoto.end(), photo);
        if (found != m_lstHeroPhoto.end()) m_lstHeroPhoto.erase(found);
    }
}

template class StaticInstance<GameHeroPhotoMgr>;

}  // namespace tolvane
