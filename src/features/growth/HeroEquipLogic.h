#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/growth/HeroEquipUI.h"
#include "messages/enumPartId.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;
class CHero;

// The hero equipment window (39): one hero unit and one of its six parts,
// the item worn there with the cost of its next intensify level, and the
// bag items that may be worn there, the worn item first. The hero unit and
// the items can leave the roster and the bag while the window is open, so it
// keeps their only ids and looks them up on each draw.
class HeroEquipLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroEquip;
    HeroEquipLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Hiding forgets the cell last clicked.
    void SetVisible(bool bVisable) override;
    void UpdateUI(float, float) override {}

    // Draws the window for a hero unit and part; no hero unit hides it.
    void RefeashEquipShow(CHero* pHero, int32_t eEquipType, bool bShowUI, bool bReset);
    // Redraws the hero unit and part shown; a hero unit gone from the roster
    // draws nothing.
    void Refeash();
    // The first active list cell; none without one.
    platform::GameObject* GetFirstEquip() const;
    void VersionByServerControl(int32_t) {}

    // The item info window's wear and take-off buttons.
    void Button_EquipOnButtonClick(platform::GameObject* obj);
    void Button_RemoveEquipOnButtonClick(platform::GameObject* obj);
    void Button_IntensifyOnButtonClick(platform::GameObject* obj);
    void ReqIntensifyEquip(const CCharItem* pItem);

    // A successful answer of the server.
    void AddHeroEquip(CHero* pHero, int32_t nPartId, int64_t lItemOnlyID);
    void RemoveHeroEquip(CHero* pHero, int32_t ePartId);

    void PlayEquipIntensifyAnim(bool bForward);
    void ShowIntensifyEff(bool bShow);

    // The hero unit shown, looked up in the roster; none when it left.
    CHero* CurSelHero() const;
    int32_t CurEquipType() const { return m_eCurEquipType; }

private:
    void InitData();
    void InitHeroEquipAnim();
    void RefeashCanEquipItem(const std::vector<std::shared_ptr<CCharItem>>& lstItem, const CCharItem* pWorn,
                             bool bReset);
    void RegisterHeroEqipItemBtnOnClick(platform::GameObject& obj);
    void HeroEquipItemOnBtnClick(platform::GameObject& obj);
    void DrawWornItem(CHero& hero, CCharItem& item);
    void DrawIntensifyCost(const CCharItem& item);
    void OrderCandidates(const CHero& hero, std::vector<std::shared_ptr<CCharItem>>& lstItem) const;
    // An item of the current hero unit or of the main bag, by only id.
    CCharItem* FindShownItem(int64_t lOnlyID) const;
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;

    std::unique_ptr<HeroEquipUI> m_HeroEquipUI;
    // The hero unit shown, by only id (0: none).
    int64_t m_lCurSelHeroOnlyID = 0;
    int32_t m_eCurEquipType = eMaxPart;
    // The list cells by list index; the grid owns them.
    std::vector<std::weak_ptr<platform::GameObject>> m_mapHeroEquipInfo;
    std::weak_ptr<platform::GameObject> m_pLastSelHeroEquip;
};

}  // namespace tolvane
