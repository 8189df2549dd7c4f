#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/hero/HeroDetailUI.h"
#include "features/hero/HeroTipsLogic.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;
class FateItemCtrl;

// The hero detail window (11): one unit of the roster at a time in six
// tabs (base properties and equipment, skills, meridians, genius, hero
// state, fate), with the tab bar and its gates, paging to the neighbours
// in the list's order, and the once-a-second ticks that end acupoint
// charging and skill breakthroughs for the whole roster, shown or not. The
// unit and the tab live in HeroData so that the other hero windows see
// them; the window keeps only its view and per-tab cell state.
class HeroDetailLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroDetail;
    // The equipment parts in slot order of the part numbers.
    static constexpr int32_t kMaxPart = 6;

    HeroDetailLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Switches the scene light with the window; every opening starts on
    // the base tab.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    // ---- the frame ----
    void InitData();
    void ClearData();
    void ClearGenius();
    // Switches the tab; false only without the shared state.
    bool SetCurShowType(int32_t eShowType);
    void SetCurShowPage(int32_t nIndex, bool bReset);
    // Opens the window on the unit: it becomes the selected one of the hero
    // windows, with bNew marking a unit just obtained (shown with the base
    // tab only). False when the unit is not in the roster.
    bool ShowHeroInfo(int64_t lOnlyID, bool bNew, bool bReset, bool bFirstReward);
    void Refresh(bool bReset);
    void RefreshBtnShow();
    void RefreshComon(CHero& hero);
    void CheckAlert() { RefreshBtnShow(); }
    // The acupoint charging and breakthrough timers of every unit.
    void UpdateEarnings();
    void UpdateTuPoTime();
    // The request lock changed; every control stays usable.
    void RefeshBtn(int32_t eOpeType, bool bLock) {
        (void)eOpeType;
        (void)bLock;
    }
    // Nothing advances the custom-skill effect's clock, so it reads as still
    // playing.
    bool IsShowCustomEff() const { return m_fCustomEffTime < m_fCustomEffTotalTime; }
    void Button_CloseOnButtonClick();
    // Without a control (from code) the hero-state tab keeps the window open.
    void Button_CloseAllOnButtonClick(platform::GameObject* obj);
    void Button_ShowLastOnButtonClick() { ShowNeighbour(true); }
    void Button_ShowNextOnButtonClick() { ShowNeighbour(false); }
    void Button_BasePropertyOnButtonClick();
    void Button_SkillOnButtonClick();
    void Button_JingMaiOnButtonClick();
    void Button_GeniusOnButtonClick();
    void Button_HeroStateOnButtonClick();
    void Button_FateOnButtonClick();
    void Button_FetterOnCheckBoxChecked();

    // ---- the base-property tab ----
    void RefreshBaseProperty(CHero& hero) {
        RefreshHeroInfo(hero);
        RefreshEquip(&hero);
    }
    void RefreshHeroInfo(CHero& hero);
    void RefreshEquip(CHero* hero);
    void RefreshSingleEquip(CHero& hero, platform::GameObject* slot, int32_t nPart);
    void SetCanEquip(platform::GameObject* slot, bool bCanEquip, bool bShowPart, bool bHasEquip);
    bool IsCanEquip(int32_t nPart, int32_t nLevel) const;
    void ClickHeroEquipShow(int32_t nPart);
    void ShowTips(bool bShow, eTipsType eType, platform::GameObject* obj);
    void Button_AddZhiZhiOnButtonClick();
    void Button_AddWuXingOnButtonClick();
    void Button_ShowBaseAttrOnButtonClick();
    void Button_HeroUpgradeOnButtonClick();
    void Button_QuickLvUpOnButtonClick();
    const std::array<bool, kMaxPart>& CanEquip() const { return m_lstCanEquip; }

    // ---- the skill tab's controls ----
    // Selects the skill in the slot (eSelSkillType 0-4) as the kind; a closed
    // outer slot or an empty slot is refused with a tip.
    void ClickSkillIcon(int32_t nSlot, int32_t eType);
    void Button_SkillHelpOnButtonClick();
    void Button_MySkillOnButtonClick();
    void Button_SkillLevelUpOnButtonClick();
    // Starts the breakthrough of the selected skill at a tenth level below
    // its maximum; one breakthrough runs per unit.
    void Button_TuPoOnButtonClick();

    // ---- the hero-state tab ----
    void RefreshStateProInfo(const CHero* pHero);
    void RefreshStateOther(const CHero* pHero);
    // Opens the material picker for slot k (0-2) of the current state row.
    void ClickSelectStateMaterial(int32_t nIndex);
    // The picker's choice for slot 0-2.
    void SetMaterialHero(int32_t nIndex, int64_t lOnlyID);
    // The three chosen only-ids in slot order, zeros included.
    std::vector<int64_t> GetStateMaterialLst() const {
        return {m_vStateHeroMaterial.begin(), m_vStateHeroMaterial.end()};
    }
    // The checks before a state level-up, the warning before valuable
    // materials are consumed, then the request.
    void ReqTryLvUpState();
    void ReqLvUpStateCallBack(bool bPressYes);

    // ---- deleting and locking ----
    void TryDeleteHero();
    void DeleteHeroCallBack(bool bYes);
    // A unit the server deleted (bUpgradeHero: consumed by a star-up): its
    // custom skills are forgotten, it leaves the roster and the list, the
    // selection when it was the selected one, and the window closes.
    void DeleteHero(CHero& hero, bool bIsLocal, bool bUpgradeHero);
    void TryLockHero();
    void RefreshHeroLock();

    HeroDetailUI* GetHeroDetailUI() const { return m_HeroDetailUI.get(); }

    // ---- the effects the skill, meridian and genius tabs draw: queued by
    // the callers until those tabs take them ----
    void PlaySkillLvUpEffect(int64_t lSkillID) { m_lstSkillLvUpEffect.push_back(lSkillID); }
    std::vector<int64_t> m_lstSkillLvUpEffect;
    void PlayJingMaiEff(bool bPlay) {
        if (bPlay) ++m_nJingMaiEffects;
    }
    int32_t m_nJingMaiEffects = 0;
    void OnChangePage(bool bLeft) { m_lstPageTurns.push_back(bLeft); }
    std::vector<bool> m_lstPageTurns;
    void PlayXueWeiEff(bool bPlay, int32_t nXueWeiID) {
        if (bPlay) m_lstXueWeiEffect.push_back(nXueWeiID);
    }
    std::vector<int32_t> m_lstXueWeiEffect;
    void PlayGeniusSkillEffect(const CHero& hero, const std::vector<std::pair<int32_t, int32_t>>& lstSlots) {
        (void)hero;
        m_lstGeniusEffect = lstSlots;
    }
    std::vector<std::pair<int32_t, int32_t>> m_lstGeniusEffect;
    // The fetter reset shows nothing of its own.
    void PlayResetFetterEffect(const CHero& hero, const std::vector<std::pair<int32_t, int32_t>>& lstSlots) {
        (void)hero;
        (void)lstSlots;
    }
    void MsgUpdateData() {}

    // ---- per-tab state ----
    std::string m_strAddEquipName = "Sprite_AddEquip";
    std::string m_strItemPart = "Item_Part";
    std::array<int64_t, 3> m_vStateHeroMaterial{};
    int32_t m_nSelIndex = 0;
    bool m_bNeedShowCustom = false;
    float m_fCustomEffTime = 0.0f;
    float m_fCustomEffTotalTime = 3.0f;

private:
    void WireControls();
    void WireStateControls();
    void ShowNeighbour(bool bLast);
    // Selects the open tab again after a refused tab click.
    void KeepCurShowType();
    std::shared_ptr<platform::GameObject> Widget(const std::string& name) const;

    std::unique_ptr<HeroDetailUI> m_HeroDetailUI;
    std::array<bool, kMaxPart> m_lstCanEquip{};
};

}  // namespace tolvane
