#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/SkillsView.h"
#include "ui/Logic.h"

namespace tolvane {

// The cauldron window's view ("UI/LevelUpSkillQuality").
class LevelUpSkillQualityUI : public WindowWidgets {
public:
    static constexpr const char* kWindow = "LevelUpSkillQuality";
    explicit LevelUpSkillQualityUI(platform::GameObject& root) : WindowWidgets(root, kWindow) {}
    static UIWindowLayout Layout();
};

// The cauldron (47): the player feeds the set number of skill items, or of
// tricks, of one quality below the top quality into it, pays the quality's
// cost and asks the server for one new item. The page, the slots and the
// last result live in LevelUpSkillQualityData; this window draws the bag
// list, the cost line and the result cell, runs the checks before the
// request and fills the slots automatically.
class LevelUpSkillQualityLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_LevelUpSkillQuality;
    static constexpr int32_t kSlots = 5;
    LevelUpSkillQualityLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Showing empties the slots, shows every quality and redraws from the
    // start of the list.
    void SetVisible(bool bVisable) override;
    // The start button follows the request lock while shown.
    void UpdateUI(float fTime, float fDTime) override;
    const LevelUpSkillQualityUI* GetUI() const { return m_LevelUpSkillQualityUI.get(); }

    void SetCurSelType(int32_t eType);
    void Refresh(bool bReset);
    void ShowItemSuccEffect(bool bSkillQuality);

    void PutIn(int64_t lID);
    void TakeOut(int32_t nIndex);
    void ToggleQuality(int32_t nIndex);
    void TryAutoPutIn();
    void TryAutoPutIn_Trick();
    void StartSkillQualityLvUp();
    void StartTrickQualityLvUp();

    // True hides quality i + 1 from the list and the automatic put-in.
    std::array<bool, kSlots> m_bCloseQuality{};

private:
    // One bag entry of the list: its id (bag only-id or trick id), quality,
    // held count and skill child type (trick type on the trick page).
    struct Entry {
        int64_t lID = 0;
        int32_t nItemID = 0;
        int32_t nQuality = 0;
        int32_t nCount = 0;
        int32_t nChildType = -1;
    };
    bool IsShownQuality(int32_t nQuality) const;
    // The eligible entries in the list's order, hidden qualities removed;
    // bAll ignores the slots (the automatic put-in).
    std::vector<Entry> Candidates(bool bTrick, bool bAll) const;
    std::vector<Entry> GetAutoPutInMal(bool bTrick) const;
    void AutoPutIn(bool bTrick);
    void RefreshSlots(bool bTrick);
    void RefreshMoney(bool bTrick);
    void RefreshBagMaterial(bool bTrick, bool bReset);
    void RefreshResult();
    void Start(bool bTrick);
    void EnableStart();
    std::shared_ptr<platform::GameObject> Widget(const std::string& name) const;

    std::unique_ptr<LevelUpSkillQualityUI> m_LevelUpSkillQualityUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstBagMaterilObj;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstSelMatObj;
};

}  // namespace tolvane
