#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/hero/HeroCommonUI.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;
struct CHeroPair;
class ShopItemInfoCtrl;

// The hero preview card (window 27): a hero unit the player does not own
// yet, with its portrait, values, three skills and expert skill, and for a
// shop offer its price and a buy button that runs the shop cell's own
// purchase. The card sends nothing itself; its record never enters the
// roster.
class HeroCommonLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroCommon;
    HeroCommonLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Switches the scene light with the card.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }
    void CheckPos() {}

    // Previews the hero of the table id on a fresh record; a table id
    // without a hero row logs and opens nothing.
    void ShowHeroInfo(int32_t nHeroID, bool bBuy, ShopItemInfoCtrl* pShopItem);
    // Previews a prepared record.
    void ShowHeroInfo(const std::shared_ptr<CHero>& pHero, bool bRecruit, bool bBuy, ShopItemInfoCtrl* pShopItem);
    // Renders the previewed record.
    void RefreshEx(bool bReset);
    // Renders the table row of the previewed table id alone.
    void Refresh(bool bReset);

    void Button_ByHeroOnButtonClick();
    void Button_CloseOnButtonClick() { SetVisible(false); }
    void Button_RecruitOnButtonClick() {}
    // A skill cell: the item detail of the id its name carries.
    void SkillItemOnButtonClick(platform::GameObject& obj);

    TolvaneUtil::HeroCommonUI* GetHeroCommonUI() const { return m_HeroCommonUI.get(); }

private:
    void InitData();
    void RefreshHeroInfo(CHero& hero);
    void RefreshF2(CHero& hero, const CHeroPair* pRangeRow);
    void RefreshXiuWei(int32_t nHeroID);
    void RefreshBtnShow(bool bBuy, int32_t nHeroID, bool bRecruit, int32_t nQuality);
    bool RefreshHeroFrom(bool bBuy, bool bRecruit);
    void RefreshByInfo();
    void RefreshRecruitInfo(int32_t nQuality);
    void SetSkillCell(int32_t nIndex, int64_t lSkillID, bool bHideEmpty);
    std::shared_ptr<platform::GameObject> GetSkillObj(int32_t nIndex) const;

    std::unique_ptr<TolvaneUtil::HeroCommonUI> m_HeroCommonUI;
};

}  // namespace tolvane
