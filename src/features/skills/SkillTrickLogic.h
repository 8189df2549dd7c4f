#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "features/skills/SkillsView.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharSkill;
class CSkillTrick;

// The skill tricks window (66): one skill of the hero windows' unit with its
// trick slots and the owned tricks that fit it (a trick fits when its trick
// type equals the skill's child type). From it a trick goes into an empty
// slot, a slot's trick is forgotten or replaced; the requests go through
// HeroNet under the common lock.
class SkillTrickLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SkillTrick;
    SkillTrickLogic() : Logic(kWindowID) {}

    // Adds the view, wires the controls and binds the refresh-pass row.
    void InitLogic(const std::string& rootName) override;
    const SkillTrickUI* GetUI() const { return m_SkillTrickUI.get(); }

    // Opens the window on slot nIndex of the skill (a table id or a custom
    // skill's only-id).
    void ChangeTrick(int64_t lSkillID, int32_t nIndex);
    // Selects slot 0-9 and redraws with reset; nothing without the unit or
    // its skill.
    void ClickTrick(int32_t nIndex);
    // Redraws; bReset also drops the chosen trick and scrolls the list back.
    void Refresh(bool bReset);
    // After a trick answer: the selected slot's record is read again and the
    // list rebuilt, which drops the choice.
    void MsgUpdateData();
    // The slot widget of slot 0-9, or none.
    std::shared_ptr<platform::GameObject> GetTrickIconObj(int32_t nIndex) const;

    // A list cell's click: chooses its trick, or drops the choice when it is
    // the chosen one.
    void LearnTrickOnClick(platform::GameObject& cell);
    // The put-in, forget and replace buttons.
    void TryEquipTrick();
    void TryDeleteTrick();
    void TryChangeTrick();
    void DeleteTrick(bool bPress);

    int64_t m_lSelSkillID = 0;
    int32_t m_nSelIndex = 0;
    int32_t m_nNewTrickID = 0;
    // Owned tricks that fit the skill: trick id -> count, in list order.
    DictionaryView<int32_t, int32_t> m_dicCanLearnTrick;
    // The record of the selected slot, read from the unit by skill and slot
    // on each use; none without the unit or the skill.
    CSkillTrick* SelTrick() const;

private:
    void UpdateCanLearnTrick();
    void ClearTrick();
    void AskDeleteTrick(int32_t nTextID);
    CCharSkill* SelSkill() const;

    std::unique_ptr<SkillTrickUI> m_SkillTrickUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_lstTrickObj;
};

}  // namespace tolvane
