/*
 * Keeps the preview card's shared state and manages its portrait. The shop cell and the portrait
 * are held weakly and resolved on each use, so callers must expect null. The hero id has to be set
 * before ShowHeroPhotoModel, which reads it to choose the model.
 */
#include "features/hero/HeroCommonData.h"

#include "creatures/CPhotoPlayer.h"
#include "features/shops/ShopItemInfoCtrl.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/CHeroTable.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane {

ShopItemInfoCtrl* HeroCommonData::CurShopItemCtrl() const {
    const auto obj = m_pShopItemCtrl.lock();
    return obj ? obj->GetComponent<ShopItemInfoCtrl>() : nullptr;
}

void HeroCommonData::CurShopItemCtrl(ShopItemInfoCtrl* pCell) {
    m_pShopItemCtrl.reset();
    // The cell's game object is stored, not the component, and the component is looked up again on
    // reading. Passing null just clears the reference.
    if (pCell && pCell->hasGameObject()) m_pShopItemCtrl = pCell->gameObject().weak_from_this();
}

void HeroCommonData::RemovePhoto() {
    if (const auto photo = m_pHeroPhoto.lock(); photo && GameHeroPhotoMgr::HasInstance())
        GameHeroPhotoMgr::GetInstance().RemovePhoto(photo);
    // The reset is needed even after the manager has removed the photo: ShowHeroPhotoModel still
    // holds a strong pointer at that moment, so the weak one would go on resolving to the old
    // portrait.
    m_pHeroPhoto.reset();
}

void HeroCommonData::ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& parent,
                                        const std::shared_ptr<platform::GameObject>& effect) {
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(m_nHeroID) : nullptr;
    if (const auto photo = HeroPhoto()) {
        // With no table row there is no resource to compare, and the present portrait stays. Two
        // hero ids sharing one m_nResID also share the portrait, which only takes over the new id.
        if (row && row->m_nResID != photo->m_nResID) RemovePhoto();
        if (const auto kept = HeroPhoto()) {
            kept->m_nHeroID = m_nHeroID;
            return;
        }
    }
    // Parent and effect matter only on this path; a kept portrait ignores them.
    const auto photo = GameHeroPhotoMgr::GetInstance().CreatePhoto(m_nHeroID, parent, effect, 0, false, true, false);
    m_pHeroPhoto = photo;
    if (photo) photo->m_nHeroID = m_nHeroID;
}

void HeroCommonData::ResetPhotoModelAngle() {
    if (const auto photo = HeroPhoto()) photo->ClearModelAngles();
}

void HeroCommonData::UpdateHeroEffect() {
    const auto photo = HeroPhoto();
    CMainRole* role = GameMain::MainRole();
    if (photo && role && role->IsOpenSpeWeapon()) photo->UpdateSpeWeaponEffect();
}

void HeroCommonData::DeleteSpeWeaponEffect() {
    if (const auto photo = HeroPhoto()) photo->DeleteSpeWeaponEffect();
}

// The header declares this instantiation extern, so one source file has to provide it or the
// program won't link.
template class StaticInstance<HeroCommonData>;

}  // namespace tolvane
