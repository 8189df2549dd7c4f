#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"

namespace tolvane {

class CHero;
class CPhotoPlayer;
class ShopItemInfoCtrl;
namespace platform {
class GameObject;
}

// The state of the hero preview card: the previewed table id and its
// free-standing record (never part of the roster), how the card was opened
// (a purchase, recruiting) and the shop cell it came from, held by its
// object so that a cell gone with its window resolves to none, and the
// card's portrait.
class HeroCommonData : public StaticInstance<HeroCommonData> {
public:
    int32_t CurHeroID() const { return m_nHeroID; }
    void CurHeroID(int32_t nID) { m_nHeroID = nID; }
    bool IsByHero() const { return m_bIsByHero; }
    void IsByHero(bool b) { m_bIsByHero = b; }
    bool IsHeroRecruit() const { return m_bIsHeroRecruit; }
    void IsHeroRecruit(bool b) { m_bIsHeroRecruit = b; }
    int32_t CurSelIndex() const { return m_nCurSelIndex; }
    void CurSelIndex(int32_t n) { m_nCurSelIndex = n; }
    const std::shared_ptr<CHero>& CurSelHero() const { return m_pSelHero; }
    void CurSelHero(std::shared_ptr<CHero> pHero) { m_pSelHero = std::move(pHero); }
    // The shop cell the card was opened from, while it exists.
    ShopItemInfoCtrl* CurShopItemCtrl() const;
    void CurShopItemCtrl(ShopItemInfoCtrl* pCell);

    // The portrait of CurHeroID under the parent: kept while the model
    // resource stays the same, made anew otherwise.
    void ShowHeroPhotoModel(const std::shared_ptr<platform::GameObject>& parent,
                            const std::shared_ptr<platform::GameObject>& effect);
    void ResetPhotoModelAngle();
    // Renews the special-weapon effect while the main role's switch is on.
    void UpdateHeroEffect();
    void DeleteSpeWeaponEffect();
    std::shared_ptr<CPhotoPlayer> HeroPhoto() const { return m_pHeroPhoto.lock(); }

private:
    void RemovePhoto();

    int32_t m_nHeroID = 0;
    bool m_bIsByHero = false;
    bool m_bIsHeroRecruit = false;
    int32_t m_nCurSelIndex = 0;
    std::shared_ptr<CHero> m_pSelHero;
    std::weak_ptr<platform::GameObject> m_pShopItemCtrl;
    std::weak_ptr<CPhotoPlayer> m_pHeroPhoto;
};

extern template class StaticInstance<HeroCommonData>;

}  // namespace tolvane
