#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/skills/SkillsView.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharSkill;
class CHero;

// A speed-up item cell: the item with the count the bag holds, its name,
// the time it takes off and the selection mark.
class TuPoSpeedItemCtrl : public platform::Component {
public:
    static TuPoSpeedItemCtrl& Attach(platform::GameObject& obj);

    // The frame shows the row's first quality, as every item cell does, so
    // it keeps its colour from one redraw to the next.
    void UpdateInfo(int32_t nItemID, int32_t nTime, bool bSel);
    void SetSelect(bool bSel);
    int32_t GetItemID() const { return m_nItemID; }
    int32_t GetTime() const { return m_nTime; }

private:
    void Bind();

    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Sprite_Sel;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Item_name;
    int32_t m_nItemID = 0;
    int32_t m_nTime = 0;
};

// The breakthrough speed-up window (64): one running skill breakthrough of
// a hero unit, the speed-up items of the settings with the bag's counts, and
// the request that spends one. The unit is kept by only-id and the skill by
// id and both are resolved on use, so a unit deleted or a skill forgotten
// meanwhile resolves to none.
class HeroTuPoSpeedLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroTuPoSpeed;
    HeroTuPoSpeedLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    const HeroTuPoSpeedUI* GetUI() const { return m_HeroTuPoSpeedUI.get(); }

    // Opens (or redraws) the window for the unit's breakthrough of the
    // skill; hides it when that skill is not under breakthrough.
    void ShowTuPoSpeed(const CHero* pSelHero, const CCharSkill* pSelSkillItem, bool bReset);
    void Refresh();
    // The remaining time from the detail window's tick; hidden once the
    // skill is no longer under breakthrough.
    void RefreshTuPoTime(const std::string& strFinishTime);
    // The use button: five checks with their tips, then the request.
    void TryUseTuPoSpeed();
    // A successful speed-up of that unit's skill.
    void AckHeroTuPoInfo(int64_t lHeroOnlyID, int64_t nSkillID);
    // The breakthrough of that skill is over: the window forgets it and
    // hides.
    void CloseTuPoSpeed(int64_t nSkillID);
    void TuPoItemOnButtonClick(platform::GameObject* obj);

    // The shown unit and skill, resolved now; none once gone.
    std::shared_ptr<CHero> SelHero() const;
    CCharSkill* SelSkill() const;
    int64_t m_lHeroOnlyID = 0;
    int64_t m_nSkillID = 0;

private:
    void RefreshItemList();
    void RefreshTuPoDecTime(int32_t nTime);
    TuPoSpeedItemCtrl* SelCtrl() const;

    std::unique_ptr<HeroTuPoSpeedUI> m_HeroTuPoSpeedUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstTuPoObj;
    std::weak_ptr<platform::GameObject> m_pCurSelCtrl;
};

}  // namespace tolvane
