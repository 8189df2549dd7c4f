#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

struct CCanLearnSkill;
class CCharItem;
class CCharSkill;

// A cell of the learn window's list: the icon and quality frame of a
// candidate skill, a material book, a learnt skill or a trick, the selection
// frame and up to twelve stars. Its parts are direct children found once by
// name; a missing part is skipped. It keeps the id it stands for.
class LearnSkillItemCtrl : public platform::Component {
public:
    // Adds the cell to obj (or gives the one it has) and binds its parts.
    static LearnSkillItemCtrl& Attach(platform::GameObject& obj);

    // A candidate: grey when it cannot be learnt yet; without one the cell
    // hides.
    void InitData(const CCanLearnSkill* pCanLearnSkill, int64_t lSelectID, bool bCanLearn);
    // A material book of the bag; without one nothing changes.
    void InitData(const CCharItem* pSkill, int64_t lSelectID);
    // A learnt skill with its stars.
    void InitData(const CCharSkill* pSkill, int64_t lSelectID);
    // A trick, without stars.
    void InitTrickData(int32_t nTrickID, int32_t nSelectID);
    // Star k (1-12) shows exactly when nStar is at least k.
    void SetSkillStar(int32_t nStar);
    int64_t GetSkillID() const { return m_nSkillID; }

private:
    void Bind();
    void SetSelected(bool bSelected);

    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Item_SelectBg;
    std::array<std::weak_ptr<platform::GameObject>, 12> m_Sprite_Star;
    int64_t m_nSkillID = 0;
};

}  // namespace tolvane
