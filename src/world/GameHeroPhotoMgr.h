#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "creatures/CPhotoPlayer.h"
#include "platform/GameObject.h"

namespace tolvane {

// Keeps the hero portraits of the windows alive between their creation and
// their removal; the window keeps the portrait it was handed, so there is no
// id table. The game main driver runs its update last among the registries
// while a main role exists.
class GameHeroPhotoMgr : public Singleton, public StaticInstance<GameHeroPhotoMgr> {
public:
    GameHeroPhotoMgr() : Singleton(true) {}

    // Makes and lists a portrait (the same hero twice gives two).
    std::shared_ptr<CPhotoPlayer> CreatePhoto(int32_t nHeroID, const std::shared_ptr<platform::GameObject>& pModel,
                                              const std::shared_ptr<platform::GameObject>& pEffect, int64_t lHeroOnlyID,
                                              bool bSitState, bool bChangeLayer, bool bFightState);
    // The portrait's window picture is destroyed, listed or not, and it
    // leaves the list.
    void RemovePhoto(const std::shared_ptr<CPhotoPlayer>& pPhoto);
    void Update(float fTime, float fElsp);
    void UpdateAfter(float fTime, float fElsp);
    // Destroys every portrait and unlists it.
    void CleanAllPhoto();
    const std::vector<std::shared_ptr<CPhotoPlayer>>& Photos() const { return m_lstHeroPhoto; }

private:
    std::vector<std::shared_ptr<CPhotoPlayer>> m_lstHeroPhoto;
};

extern template class StaticInstance<GameHeroPhotoMgr>;

}  // namespace tolvane
