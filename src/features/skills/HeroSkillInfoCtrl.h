#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CCharSkill;
class CHero;
class CSkillTrick;

// A skill cell of the skill windows: icon, quality frame, kind badge, name,
// level, the selected and the equipped marks, and the level-up and select
// buttons. The same cell shows a trick slot of a skill and an owned trick of
// the tricks lists. Its parts are direct children found once by name; a
// missing part is skipped. The cell keeps the id it stands for.
class HeroSkillInfoCtrl : public platform::Component {
public:
    // Adds the cell to obj (or gives the one it has) and binds its parts.
    static HeroSkillInfoCtrl& Attach(platform::GameObject& obj);

    // A learnt skill (a table skill by its row, a custom skill by its
    // definition and the row it is shown as). lSelSkillID is the skill the
    // equipped mark stands for; the selected mark follows the hero windows'
    // current skill.
    void InitSkillData(const CCharSkill* pSkill, int64_t lSelSkillID, const CHero* pHero);
    // The marks of a list cell: the window's own selection and whether the
    // unit has the skill equipped.
    void SetMarks(bool bSelected, bool bEquipped);
    // A trick slot: the trick of the record (an empty slot without one or
    // with trick id 0), its level, marked when selected.
    void UpdateTrickData(const CSkillTrick* pTrick, bool bSelected);
    // A trick at a level (not a slot record), marked when selected.
    void UpdateTrickData(int32_t nTrickID, int32_t nLevel, bool bSelected);
    // A material slot: the chosen trick with count 1, else an empty frame of
    // the required quality.
    void InitTrickNeed(int32_t nChosenID, int32_t nQuality);
    // An owned trick of a list: its icon, the count in the level label,
    // marked when it is the chosen one.
    void InitTrickData(int32_t nTrickID, int32_t nChosenID, int32_t nCount);

    // The level-up and select buttons, or none.
    std::shared_ptr<platform::GameObject> GetLevelUpBtnObj() const { return m_Button_LevelUp.lock(); }
    std::shared_ptr<platform::GameObject> GetSelectBtnObj() const { return m_Button_Select.lock(); }
    // The alternate click: the cell's skill becomes the hero windows'
    // current one and every shown window redraws.
    void SkillInfoOnClick(platform::GameObject& obj);

    int64_t m_ustSkillID = 0;

private:
    void Bind();
    void DrawIcon(const std::string& strIcon, int32_t nQuality, bool bCircle);

    std::weak_ptr<platform::GameObject> m_Sprite_Bg;
    std::weak_ptr<platform::GameObject> m_Sprite_SkillIcon;
    std::weak_ptr<platform::GameObject> m_Sprite_Quality;
    std::weak_ptr<platform::GameObject> m_Sprite_SkillType;
    std::weak_ptr<platform::GameObject> m_Sprite_Select;
    std::weak_ptr<platform::GameObject> m_Sprite_UseBg;
    std::weak_ptr<platform::GameObject> m_Label_SkillLevel;
    std::weak_ptr<platform::GameObject> m_Label_SkillName;
    std::weak_ptr<platform::GameObject> m_Button_LevelUp;
    std::weak_ptr<platform::GameObject> m_Button_Select;
};

}  // namespace tolvane
