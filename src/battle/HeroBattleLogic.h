#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/HeroBattleUI.h"
#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;
class HeroPosExCtrl;
class HeroHeadInfoCtrl;
class BattleItemInfoCtrl;

// The line-up window (14): which hero units fight at which of the five
// positions, the two battle restore items, and the start of the fight that
// another window has prepared. It changes nothing itself: every change is a
// request (HeroBattleNet) and the window mirrors the answers. The roster is
// the truth; the window keeps only ids of its units.
class HeroBattleLogic : public Logic {
public:
    using HeroPtr = std::shared_ptr<CHero>;
    using ObjPtr = std::shared_ptr<platform::GameObject>;

    static constexpr int32_t kPositions = 5;

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroBattle;

    HeroBattleLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    // Nothing per frame.
    void UpdateUI(float fTime, float fDTime) override {
        (void)fTime;
        (void)fDTime;
    }

    void InitData();
    // Forgets the picked unit and the selected position; slots from the
    // roster.
    void Clear();
    void Refresh(bool bSort, bool bReset);
    void SynHeroPos();
    void UpdateHeroData(bool bSort);
    void ResetShowHeroInfo(std::vector<HeroPtr>& lst, bool bMainCity);
    void ClearAllHero();
    void UpdateHeroPos();
    void UpdateHeroPosEx() { UpdateHeroPos(); }

    // ---- picking and positions ----
    void ClickHeroState(int64_t lOnlyID, bool bRefeash);
    bool CanAddFight(int64_t lOnlyID);
    void ClickHeroHeadInfo(int64_t lOnlyID);
    void SetHeroSelete(int64_t lOnlyID, bool bSel);
    // Positions outside 1 to 5 are ignored.
    void ClickHeroPos(int32_t nPos);
    void MoveHeroPos(int32_t nSrcPos, int32_t nTargetPos);
    void OnDropItem(platform::GameObject* pDrag, platform::GameObject* pTarget);
    void Button_RemoveOnButtonClick(platform::GameObject& obj);
    void ShowRemoveOpe(const CHero* pHero);
    void SetCurSelHeroPos(HeroPosExCtrl* pCtrl);
    void HideSelHeroPos();
    ObjPtr GetHeroPosObjByIndex(int32_t k) const;
    // A successful line-up answer.
    void AckSetHeroFight(int64_t lFightOnlyID, int64_t lCancleOnlyID, int32_t nIndex, bool bNewAdd);

    // ---- restore items ----
    void Battle_Item1OnButtonClick(platform::GameObject& obj);
    void Battle_Item2OnButtonClick(platform::GameObject& obj);
    void SetRestoreIndex(int32_t nIndex);
    void ShowRestoreItem(bool bShow);
    void RefreshCanUseInBattleList(bool bReset);
    void BattleItemInfoOnButtonClick(platform::GameObject& obj);
    void RefreshRestoreItemInfo();
    void Button_RestoreOKOnButtonClick(platform::GameObject& obj);
    void ReqStartSetRestoreItem();
    void Button_RestoreCancleOnButtonClick(platform::GameObject& obj);
    void RemoveBattleItem();
    void Button_CloseRestoreOnButtonClick(platform::GameObject& obj);
    void MovePackItemToBattleItem(platform::GameObject* pDrag, int32_t nIndex);
    void RefreshBattleItemInfo();
    void RefreshRestoreInfo(bool bIgnored) {
        (void)bIgnored;
        RefreshBattleItemInfo();
    }

    // ---- closing and starting ----
    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void Button_OKOnButtonClick(platform::GameObject& obj);
    void Button_BattleOnButtonClick(platform::GameObject& obj);
    bool CanBattle();
    void TryBattle();

    // ---- for the guide ----
    ObjPtr GetCanFightHero(int32_t nHeroID);
    // Positions 1, 2, 3 and 5 in that order: 4 is never offered.
    ObjPtr GetEmptyHeroPos();
    ObjPtr GetFirstHeroHead() const;
    ObjPtr GetButtonBattleObject() const;
    HeroBattleUI* GetUI() const { return m_HeroBattleUI.get(); }

    void RegisterHeroHeadBtnOnClick(HeroHeadInfoCtrl& cell, platform::GameObject& obj);
    void RegisterHeroPos(HeroPosExCtrl& cell, platform::GameObject& obj);
    void RegisterHeroPosEx(HeroPosExCtrl* cell, platform::GameObject* obj);
    void RegisterPackItemInfo(platform::GameObject& obj);
    // 1 to 9; nothing for other numbers.
    ObjPtr GetHeroPosNewBtn(int32_t k) const;
    ObjPtr GetHeroPosBtn(int32_t k) const;
    bool IsHaveDiffHero() const { return false; }
    void ApplyHeroPos() {}
    void CheckPos() {}
    void RefreshState() {}

    // The slot's unit (position k + 1), looked up in the roster; none for an
    // empty slot or one whose unit left the roster.
    HeroPtr GetBattleHero(int32_t k) const;
    HeroPtr GetMoveHero() const;

    std::unique_ptr<HeroBattleUI> m_HeroBattleUI;
    std::vector<HeroPtr> m_lstAllHeroList;
    // The list cells by the only id of their unit, in the list's order.
    DictionaryView<int64_t, ObjPtr> m_mapShowHero;
    // The five position cells by position.
    DictionaryView<int64_t, ObjPtr> m_mapHeroPosObj;
    // Only ids of the units at positions 1 to 5; 0 for an empty slot.
    std::array<int64_t, kPositions> m_vBattleHero{};
    // Only id of the picked unit; 0 for none.
    int64_t m_pMoveHero = 0;
    std::vector<ObjPtr> m_lstUseItemInBattle;
    std::weak_ptr<platform::GameObject> m_pCurSelHeroPosCtrl;
    int32_t m_nIndex = 0;
    std::weak_ptr<platform::GameObject> m_pBattleRestoreItemCtrl;

private:
    HeroPosExCtrl* CurSelHeroPos() const;
    BattleItemInfoCtrl* ChosenItem() const;
    HeroHeadInfoCtrl* ListCell(int64_t lOnlyID) const;
    void RefreshShowBtn(bool bReset);
    void WireButton(const ObjPtr& obj, void (HeroBattleLogic::*handler)(platform::GameObject&), bool bClosePress);
};

}  // namespace tolvane
