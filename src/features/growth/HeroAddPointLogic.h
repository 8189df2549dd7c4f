#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "attributes/CFightingLV1.h"
#include "features/growth/HeroAddPointUI.h"
#include "features/hero/HeroTipsLogic.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The attribute point window (70): the selected hero unit's unspent points
// allotted to its five base attributes, one step per click or, while a plus
// or minus button is held, one step per 0.1 s of frame time; the points
// stay pending in the hero window state until the confirm, and the reset
// takes back the confirmed ones. The hero unit is looked up on each use.
class HeroAddPointLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroAddPoint;
    HeroAddPointLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing redraws; hiding keeps the pending points and the repeat.
    void SetVisible(bool bVisable) override;
    // The hold repeat and the queued point effects, while shown.
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh();
    // Shows (or hides) the explanation of a value beside the pressed button.
    void ShowTips(bool bShow, eTipsType eType, platform::GameObject* obj);
    void RefreshAddPoint(CHero* pHero);
    // Whether the attribute can take no further pending point.
    bool IsMaxF1(enumFightingLV1 eType, bool bShowMessage);
    bool CanAdd(enumFightingLV1 eType);
    void AddPointByType(enumFightingLV1 eFightLV1);
    void SubPointByType(enumFightingLV1 eFightLV1);

    // The plus and minus buttons of an attribute.
    void AddOnButtonClick(enumFightingLV1 eType);
    void AddOnButtonHold(enumFightingLV1 eType, bool bHold);
    void SubOnButtonClick(enumFightingLV1 eType);
    void SubOnButtonHold(enumFightingLV1 eType, bool bHold);
    void ClickHoldAddPoint() { AddPointByType(m_eCurAttrType); }
    void ClickHoldSubPoint() { SubPointByType(m_eCurAttrType); }

    // ---- confirm and reset ----
    bool IsHaveAddPoint() const;
    void AddPoint();
    void ResetAllPoint();
    void ReturnResetAllPointCallBack(bool bPressYes);
    // The server took the distribution: each confirmed attribute (3 to 7)
    // rises on the hero unit it names, whose unspent points become
    // nCurPoint; the pending points are cleared and the effects queued.
    void AckAddHeroPoint(int64_t lHeroOnlyID, const std::array<int32_t, 8>& vBaseAttr, int32_t nCurPoint);
    void ResetAddPoint();
    void StartPlayAddPointEff();
    void ClearAddPointEff();
    void ClearData() { ClearAddPointEff(); }

    float m_fHoldTime = 0.0f;
    float m_fHoldTotalTime = 0.1f;
    float m_fAddPointEffTime = 0.0f;
    float m_fAddPointEffTotalTime = 0.3f;
    std::deque<enumFightingLV1> m_lstAddPointEff;
    enumFightingLV1 m_eCurAttrType = eFightingLV1_None;

private:
    void InitData();
    void RefreshAddPointBtnShow();
    void RefreshAddPointF1(CHero* pHero);
    void RefreshAddPointF2(CHero* pHero);
    void RefreshXiuWei(CHero* pHero);
    void ShowCapTip(enumFightingLV1 eType) const;
    void StopRepeat(enumFightingLV1 eType);
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;

    std::unique_ptr<HeroAddPointUI> m_HeroAddPointUI;
};

}  // namespace tolvane
