#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattleUI.h"
#include "platform/ComponentRef.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class BattleHeroCtrl;
class Btn_buffCtrl;
class CHero;
struct CFightMonsterInfo;

// The battle head-up display (window 38): the main hero unit's panel, five
// cells of the fighting hero units, the main role's timed buffs, the fight's
// count-down and speed step, the give-up button, and for fights replayed from
// an attack queue the current attacker with its skills and the next three
// attackers. It also announces the attacks of the own hero units.
// Before the window table exists there is no display, and fighters tell it
// nothing.
class MainBattleLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_MainBattle;
    MainBattleLogic();

    void InitLogic(const std::string& rootName) override;
    // Showing rebuilds the hero panel, the buff row, the give-up button,
    // the hero cells and the attacker panel.
    void SetVisible(bool bShow) override;
    // In the fight state the speed and count-down labels follow the fight;
    // in any other the announcement goes away.
    void UpdateUI(float fTime, float fDTime) override;

    void UpdateFightSpeed();
    void UpdateLimitTime();
    void Refresh();
    void RefreshMainHero();
    void RefreshBuffer(bool bCanShow);
    void ClearAll();
    void RegisterBufferBtnOnClick(Btn_buffCtrl* pCtrl, platform::GameObject* pObj);
    void SetGiveUpBtnEnable(bool bEnable);
    // The give-up button exists and is disabled as a button.
    bool IsGiveUp() const;
    // The answer of the give-up confirmation.
    void ReqEnter(bool bPressYes);
    void SetFightOver();
    // The current fight is over, or there is none.
    static bool IsFightOver();
    // The hero unit the display last announced; 0 without the window.
    static int64_t SelectedHeroID();

    // An own hero unit (or, in a fight where the player is attacked, any
    // attacker) uses a skill or a trick: the name and the strike text flash.
    void HeroUseSkill(int64_t lHeroOnlyID, int32_t nTrick, const std::string& strName);
    void RefeashFightHeroInfo(bool bShow, uint32_t uTrick, const std::string& strName);
    void ShowBattleAnim(uint64_t uAttackerID, int32_t nSkillIndex);
    void HideBattleAnim() { SetFightShowInfo(false); }
    void ResetBattleAnim(uint64_t uOnlyID);
    std::shared_ptr<platform::GameObject> GetBattleHeroByOnlyID(uint64_t uOnlyID) const;
    std::shared_ptr<platform::GameObject> GetBattleHeroByIndex(int32_t nIndex) const;
    void UpdateHeroState(uint64_t uOnlyID);
    void RefreshSilder(const std::vector<std::shared_ptr<CHero>>& lst);
    void RefeashSpeedShow();

    void UpdateFightInfo(bool bShowAnim);
    void SetFightShowInfo(bool bShow);
    void UpdateCurAttackInfo(const CFightMonsterInfo* pInfo, bool bShowAnim);
    void UpdateNextAttackInfo();
    void UpdateNextAttackInfoByIndex(int32_t nIndex);
    std::shared_ptr<platform::GameObject> GetHeroIcon(int32_t nIndex) const;
    std::shared_ptr<platform::GameObject> GetMonsterIcon(int32_t nIndex) const;
    std::shared_ptr<platform::GameObject> GetSkillIcon(int32_t nIndex) const;
    void ShowDieAnim(uint64_t uId);
    void PlayDieCallBack(platform::GameObject& obj);

    void Button_SpeedOnButtonClick(platform::GameObject& obj);
    void Button_GiveUpOnButtonClick(platform::GameObject& obj);
    void Btn_buffLiLianOnButtonClick(platform::GameObject& obj);
    void CheckTweenCallBack() {}
    void CheckPos() {}

    MainBattleUI* CurUI() const { return m_MainBattleUI.Get(); }
    int64_t OnlyID() const { return m_nOnlyID; }
    const std::map<int32_t, std::weak_ptr<platform::GameObject>>& Buffers() const { return m_mapBuffer; }
    const std::vector<uint64_t>& NextAttack() const { return m_lstNextAttack; }

    // The hero unit whose attack was announced last; other code reads it to
    // find the acting hero unit.
    int64_t m_nOnlyID = 0;

private:
    void InitData();
    BattleHeroCtrl* CellCtrl(int32_t nIndex) const;
    std::shared_ptr<platform::GameObject> Widget(size_t eWidget) const;

    platform::ComponentRef<MainBattleUI> m_MainBattleUI;
    // Each hero cell's slider object (by its instance id) to the unit shown.
    struct SliderEntry {
        std::weak_ptr<platform::GameObject> slider;
        uint64_t uOnlyID = 0;
    };
    std::vector<SliderEntry> m_dicslider;
    std::map<int32_t, std::weak_ptr<platform::GameObject>> m_mapBuffer;
    std::vector<uint64_t> m_lstNextAttack;
};

}  // namespace tolvane
