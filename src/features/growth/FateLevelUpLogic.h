#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/growth/FateLevelUpUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CFate;

// The fate level-up window (84): feeds fates of the fate bag to the fate in
// the chosen slot of the hero unit selected in the hero windows, with the
// experience and levels the marked fates would bring. The marked fates live
// in HeroData by only-id; a marked fate that left the bag adds nothing to
// the preview but is still sent.
class FateLevelUpLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateLevelUp;
    FateLevelUpLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisible) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset);
    void SetSelAll(bool bSelAll);
    void Button_CloseOnButtonClick();
    void Icon_FateItemOnButtonClick(platform::GameObject& obj);
    void SelectAllBatFate(bool bSelect);
    void TryFateLevelUp();
    // The feed experience of the marked fates still in the bag.
    int64_t GetWaitAddFateExp() const;
    void RefreshSelInfo();
    void RefreshFateList(bool bReset);
    void RefreshSelFateList(bool bSelect);
    void InitViewClip();

private:
    void InitData();
    std::shared_ptr<platform::GameObject> Widget(std::string_view name) const;
    // The fed fate: the selected unit's fate in the chosen slot.
    static const CFate* FedFate();

    std::unique_ptr<FateLevelUpUI> m_FateLevelUpUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstFateObj;
    bool m_bInit = false;
    float lastY = 0.0f;
    int32_t m_cellHeight = 0;
};

}  // namespace tolvane
