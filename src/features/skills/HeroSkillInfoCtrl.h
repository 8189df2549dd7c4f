#pragma once

#include <cstdint>
#include <memory>

#include "features/hero/HeroCellWidgets.h"
#include "platform/GameObject.h"

namespace tolvane {

class CCharSkill;
class CHero;

// The second skill cell a view may carry beside the shared hero detail cell:
// icon, quality frame, kind badge, name, level, the selected and in-use
// marks, and the level-up and select buttons. No window fills its lists
// with it; a view that carries it wires its click to SkillInfoOnClick. Its
// parts are direct children found once by name; a missing part is skipped.
class HeroSkillInfoCtrl : public platform::Component {
public:
    // Adds the cell to obj (or gives the one it has) and binds its parts.
    static HeroSkillInfoCtrl& Attach(platform::GameObject& obj);

    // A learnt table skill; nSelSkillID is the skill the in-use mark stands
    // for, the selected mark follows the hero windows' current skill.
    void InitSkillData(const CCharSkill* pSkill, int32_t nSelSkillID, const CHero* pHero);

    // The level-up and select buttons, or none.
    std::shared_ptr<platform::GameObject> GetLevelUpBtnObj() const { return m_Button_LevelUp.lock(); }
    std::shared_ptr<platform::GameObject> GetSelectBtnObj() const { return m_Button_Select.lock(); }
    // The cell's skill becomes the hero windows' current one and every shown
    // window redraws.
    void SkillInfoOnClick(platform::GameObject& obj);

    int64_t m_ustSkillID = 0;

private:
    void Bind();

    hero_cells::Ref m_Sprite_Bg;
    hero_cells::Ref m_Sprite_SkillIcon;
    hero_cells::Ref m_Sprite_Quality;
    hero_cells::Ref m_Sprite_SkillType;
    hero_cells::Ref m_Sprite_Select;
    hero_cells::Ref m_Sprite_UseBg;
    hero_cells::Ref m_Label_SkillLevel;
    hero_cells::Ref m_Label_SkillName;
    hero_cells::Ref m_Button_LevelUp;
    hero_cells::Ref m_Button_Select;
};

}  // namespace tolvane
