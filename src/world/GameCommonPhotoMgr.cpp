/*
 * Makes monster portraits and keeps each listed, by shared pointer, from CreatePhoto to
 * RemovePhoto; UpdateAfter runs the state processing of those listed.
 */
#include "world/GameCommonPhotoMgr.h"

#include <algorithm>

namespace tolvane {

std::shared_ptr<CPhotoCommon> GameCommonPhotoMgr::CreatePhoto(int32_t nMonsterID,
                                                              const std::shared_ptr<platform::GameObject>& pModel,
                                                              uint64_t uId, int32_t nModelResID, int32_t nWeaponResID,
                                                              bool bSitState, float fScale, bool bFightState) {
    // The false in the sixth place is fixed here, so callers of this method cannot choose it.
    auto photo = std::make_shared<CPhotoCommon>(nMonsterID, pModel, uId, nModelResID, nWeaponResID, false, bSitState,
                                                fScale, bFightState);
    m_lstPhoto.push_back(photo);
    return photo;
}

void GameCommonPhotoMgr::RemovePhoto(const std::shared_ptr<CPhotoCommon>& pPhoto) {
    if (!pPhoto) return;
    pPhoto->DestoryPhotoObject(eRTBG_RoleProperty);
    const auto found = std::find(m_lstPhoto.begin(), m_lstPhoto.end(), pPhoto);
    // A portrait that is not listed, such as one removed before, leaves the list as it is.
    if (found != m_lstPhoto.end()) m_lstPhoto.erase(found);
}

void GameCommonPhotoMgr::UpdateAfter(float fTime, float fElsp) {
    // The copied pointers also keep a portrait alive until the loop ends, even if it is removed
    // during its own processing.
    const std::vector<std::shared_ptr<CPhotoCommon>> photos = m_lstPhoto;
    for (const auto& photo : photos)
        if (photo) photo->MakeSureStateProcessInOneFrame(fTime, fElsp);
}

template class StaticInstance<GameCommonPhotoMgr>;

}  // namespace tolvane
