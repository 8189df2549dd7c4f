#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/growth/HeroWuXingUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CHero;

// The panel the cultivation window shows.
enum eHeroWuXingShowType : int32_t {
    eHShow_ZiZhi = 0,
    eHShow_WuXing = 1,
    eHShow_max = 2,
};

// The cultivation window (36): one step of comprehension or of aptitude of
// the hero unit selected in the hero windows, paid with a material, with
// the progress toward the next quality or talent count. The hero unit is
// looked up on each draw.
class HeroWuXingLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroWuXing;
    HeroWuXingLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing redraws and plays the opening animation.
    void SetVisible(bool bVisible) override;
    void UpdateUI(float, float) override {}

    void ShowWuXing(eHeroWuXingShowType eShowType);
    void Refresh();
    void PlayAnim(bool bForward);
    void Button_CloseZiZhiOnButtonClick(platform::GameObject&);
    void OpeHeroWuXing();
    void OpeHeroZiZhi();

    eHeroWuXingShowType m_eShowType = eHShow_ZiZhi;

private:
    void InitData();
    void RefreshWuXing(CHero& hero);
    void RefreshZiZhi(CHero& hero);
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;

    std::unique_ptr<HeroWuXingUI> m_HeroWuXingUI;
};

}  // namespace tolvane
