#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/skills/SkillsView.h"
#include "messages/CustomSkillRecords.h"
#include "ui/Logic.h"

namespace tolvane {

// The custom-skill window (49): presents a newly created custom skill and
// takes the name of one that still awaits it. A naming pending while the
// window is hidden brings it back on the next frame.
class CustomSkillLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_CustomSkill;
    // How long the creation effect runs before a new skill is presented.
    static constexpr float kCustomEffTotalTime = 3.0f;
    CustomSkillLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void UpdateUI(float fTime, float fDTime) override;
    const CustomSkillUI* GetUI() const { return m_CustomSkillUI.get(); }

    // Opens the naming of one custom skill.
    void ShowSkillReName(int64_t lOnlyID);
    // A created custom skill: stored at once, presented once the creation
    // effect has run.
    void AckCustomSkill(const S_CustomSkill& record);
    void ShowCustom();
    // The server took the name.
    void AckReName(int64_t lOnlyID, const std::string& strName);
    void ShowTipsSkill(bool bShow);
    // The name's checks with their tips, then the rename request.
    void Button_YesOnButtonClick();

    int64_t m_lShowGetOnlyID = -1;
    bool m_bIsShowReName = false;
    bool m_bNeedShowCustom = false;
    float m_fCustomEffTime = 0;

private:
    void RefreshGetSkill();

    std::unique_ptr<CustomSkillUI> m_CustomSkillUI;
    std::optional<S_CustomSkill> m_pCustomData;
};

}  // namespace tolvane
