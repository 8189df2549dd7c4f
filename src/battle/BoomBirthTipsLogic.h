#pragma once

#include <memory>
#include <string>

#include "battle/BoomBirthTipsUI.h"
#include "ui/Logic.h"

namespace tolvane {

// The monster-burst alert (window 29). When a burst begins on a field map the
// main role raises its burst flag; the next frame opens this window, which
// plays the start sprite's tween and, when the tween ends, closes and starts
// the fight against the map's burst encounter.
class BoomBirthTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_BoomBirthTips;
    BoomBirthTipsLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void InitData();
    void UpdateUI(float fTime, float fDTime) override;
    void SetVisible(bool bVisable) override;
    // Restarts the tween with DoneBoom at its end; false without the tween.
    bool SetTweenInfo(bool bStart);
    void DoneBoom();

    BoomBirthTipsUI* GetUI() const { return m_BoomBirthTipsUI.get(); }

private:
    std::unique_ptr<BoomBirthTipsUI> m_BoomBirthTipsUI;
};

}  // namespace tolvane
