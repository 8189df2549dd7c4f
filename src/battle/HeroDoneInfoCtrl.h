#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CHero;

// One hero cell of the battle result window: head, quality frame, level,
// experience bar, gained experience and the level-up mark.
class HeroDoneInfoCtrl : public platform::CloneableComponent<HeroDoneInfoCtrl> {
public:
    // Binds the cell's direct children by name.
    void Awake();
    // Shows the hero unit with what it gained; none (or no hero row) empties
    // and hides the cell.
    void InitHeroData(const CHero* pHero, int32_t nAddExpValue, bool bLevelUpSucc);
    void ClearData(bool bResetID);

    std::weak_ptr<platform::GameObject> m_Sprite_HeroHeadQuality;
    std::weak_ptr<platform::GameObject> m_Sprite_HeroHead;
    std::weak_ptr<platform::GameObject> m_Sprite_HeroHeadBg;
    std::weak_ptr<platform::GameObject> m_Label_HeroLevel;
    std::weak_ptr<platform::GameObject> m_Label_HeroExp;
    std::weak_ptr<platform::GameObject> m_Slider_HeroExp;
    std::weak_ptr<platform::GameObject> m_Sprite_LvlUpBg;
    int64_t m_lOnlyID = 0;
    bool m_bAwake = false;
};

extern template class platform::CloneableComponent<HeroDoneInfoCtrl>;

}  // namespace tolvane
