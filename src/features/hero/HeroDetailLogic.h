#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "features/hero/HeroDetailUI.h"
#include "features/hero/HeroTipsLogic.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharSkill;
class CHero;
class FateItemCtrl;
class HeroDetailSkillInfoCtrl;
class JingMaiCellCtrl;
struct CSkillProInfo;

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

    // ---- the skill tab ----
    // Selects the skill in the slot (eSelSkillType 0-4) as the kind; a closed
    // outer slot or an empty slot is refused with a tip.
    void ClickSkillIcon(int32_t nSlot, int32_t eType);
    void RefreshSkill(CHero& hero, bool bReset);
    // The five slot cells and the lock lines of the closed outer slots.
    void RefreshSkillInfo(CHero& hero);
    // Draws the custom-skill material slots of the skill tab from the hero
    // windows' slots; the learn window calls it once it filled one.
    void RefreshCustomSkill(CHero* pHero, bool bReset);
    static constexpr int32_t kCustomMatSlots = 3;
    // "CustomSkillMat1" .. "CustomSkillMat3", under the skill panel.
    static std::string CustomMatSlotName(int32_t nIndex);
    // The selected skill: name, level, speed, description, cost, level-up
    // and breakthrough controls and the attribute lines.
    void RefreshSelSkill(CHero& hero, bool bReset);
    void RefreshSelSkill_Custom(CHero& hero, bool bReset);
    void RefreshSkillList(CHero& hero, bool bReset) {
        (void)hero;
        (void)bReset;
    }
    void ClearSelSkillInfo();
    void RefreshSkillPro(const CCharSkill* pSkill, const CHero* pHero);
    void RefreshSkillPro_Normal(const CCharSkill& skill, const CHero& hero);
    void RefreshSkillPro_Custom(const CCharSkill& skill, const CHero& hero);
    // The tricks of the selected skill, as many cells as its row allows.
    void RefreshTrick(CHero& hero, bool bReset);
    void ClearTrick();
    void InitSkillLstObj();
    // Label_CurProperty1-4 for 0-3; TrickInfo1-10 for 0-9; none otherwise.
    std::shared_ptr<platform::GameObject> GetCurSkillProByIndex(int32_t n) const;
    std::shared_ptr<platform::GameObject> GetTrickIconObj(int32_t n) const;
    // Selects the trick slot; an empty slot opens the tricks window on it,
    // a trick at the top level is refused with a tip (the selection moves
    // all the same).
    void ClickSkillTrick(int32_t nIndex);
    void Button_SkillHelpOnButtonClick();
    void Button_MySkillOnButtonClick();
    void Button_LearnNewSkillOnButtonClick();
    void Button_SkillLevelUpOnButtonClick();
    // Starts the breakthrough of the selected skill at a tenth level below
    // its maximum; one breakthrough runs per unit.
    void Button_TuPoOnButtonClick();
    void Button_TuPoSpeedOnButtonClick();
    void Button_TrickLevelUpOnButtonClick();
    void Button_TrickChangeOnButtonClick();
    // The level-up effect on the slot showing the skill, when it is the
    // selected one.
    void PlaySkillLvUpEffect(int64_t lSkillID);
    void ShowSkillLvUpEff(bool bShow, const platform::Vector3& pos);
    // A trick answer: the selected trick is read again from the selected
    // slot.
    void MsgUpdateData();
    void HideTuPoSpeed();
    // The slot objects by which the level-up effect finds its cell.
    std::vector<std::weak_ptr<platform::GameObject>> m_lstSkillObj;

    // ---- the meridian tab ----
    void RefreshJingMai(CHero& hero, bool bReset);
    // The shown meridian and acupoint: names, properties, costs and the
    // charge, seclusion and finish controls.
    void RefreshCurJingMaiInfo(CHero& hero);
    void RefreshJingMaiList(CHero& hero, bool bReset);
    void RefreshXueWeiList(CHero& hero);
    void XueWeiBtnOnButtonClick(platform::GameObject& obj);
    // Charges the shown acupoint (moving past an open one first).
    void TrySetCurXueWei();
    // Starts the seclusion of the shown meridian.
    void TryCover();
    // Ends the running seclusion early for silver.
    void TryAddCurXueWei();
    void Button_AllJingMainOnButtonClick();
    void OnChangeJingMai();
    // A swipe on the hero picture redraws the meridian tab.
    void OnChangePage(bool bLeft);
    // The effect over every acupoint of the shown meridian.
    void PlayJingMaiEff(bool bShow);
    // The effect on one acupoint of the map.
    void PlayXueWeiEff(bool bShow, int32_t nXueWeiID);
    void RegisterXueWeiBtnOnButtonClick(platform::GameObject* obj);
    void RegisterJingMaiBtnOnClick(JingMaiCellCtrl& cell, platform::GameObject* obj);
    // Sprite_JingMaiEff1-9 for 0-8, none otherwise.
    std::shared_ptr<platform::GameObject> GetJingMaiEffBg(int32_t nIndex) const;

    // ---- the genius tab ----
    void InitGeniusObj();
    void RefreshGeniusLv(CHero& hero);
    // The tier, the selected genius's text and the reset cost.
    void RefreshGeniusOther(CHero& hero);
    // After a reset: an effect on every cell (by genius index) that got a
    // genius and is not locked.
    void PlayGeniusSkillEffect(const CHero& hero, const std::vector<std::pair<int32_t, int32_t>>& lstChanged);
    void RegisterGeniusBtnOnClick(HeroDetailSkillInfoCtrl& cell, platform::GameObject* obj);
    void RegisterGeniusLockBtnOnClick(HeroDetailSkillInfoCtrl& cell, platform::GameObject* obj);
    // The cell's behaviour, added with its clicks and its lock button's
    // click when the cell has none yet.
    HeroDetailSkillInfoCtrl& GeniusCell(platform::GameObject& obj);

    // ---- the fate tab ----
    void InitFateObj();
    // FateItem1-6 for 0-5, none otherwise.
    std::shared_ptr<platform::GameObject> GetFateObj(int32_t nIndex) const;
    void RefreshFate(CHero& hero);
    void RefreshFateList(CHero& hero);
    // The worn fates' attributes summed, one row each.
    void RefreshFateAttr(CHero& hero);
    void RefreshSelFate(CHero& hero);
    // A worn fate is selected; an empty open slot opens the fate bag for it.
    void Button_FateItemOnButtonClick(platform::GameObject& obj);
    void Button_ChangeFateOnButtonClick();
    void Button_FateBagOnButtonClick();
    void ShowFateBag(bool bNeedSelType, int32_t nSelIndex);
    void ShowFateLevelUp();
    void ShowFateHelp();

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

    // The fetter reset shows nothing of its own.
    void PlayResetFetterEffect(const CHero& hero, const std::vector<std::pair<int32_t, int32_t>>& lstSlots) {
        (void)hero;
        (void)lstSlots;
    }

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
    void WireSkillTab();
    void WireJingMaiTab();
    void DrawSkillProLines(const CCharSkill& skill, const CHero& hero, int64_t lID,
                           const std::vector<CSkillProInfo>& lstPro, int32_t nQuality, float fMod);
    void ShowNeighbour(bool bLast);
    // Selects the open tab again after a refused tab click.
    void KeepCurShowType();
    // The view's widgets, none before the view is made: by index, the nth
    // of a numbered run, and by name (for the wiring tables).
    using W = HeroDetailUI::eWidget;
    std::shared_ptr<platform::GameObject> Widget(W eWidget) const {
        return m_HeroDetailUI ? m_HeroDetailUI->Get(eWidget) : nullptr;
    }
    std::shared_ptr<platform::GameObject> Widget(W first, int32_t n, int32_t count) const {
        return m_HeroDetailUI ? m_HeroDetailUI->Get(first, n, count) : nullptr;
    }
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const {
        return m_HeroDetailUI ? m_HeroDetailUI->Get(name) : nullptr;
    }

    std::unique_ptr<HeroDetailUI> m_HeroDetailUI;
    std::array<std::weak_ptr<platform::GameObject>, kCustomMatSlots> m_vCustomMatSlot;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstJingMaiObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstGeniusObj;
    std::map<int32_t, std::shared_ptr<platform::GameObject>> m_lstGeniusEffObj;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstFateProObj;
    // The fate slot drawn as selected; a component of a slot widget.
    FateItemCtrl* m_pSelCtrl = nullptr;
    std::array<bool, kMaxPart> m_lstCanEquip{};
};

}  // namespace tolvane
