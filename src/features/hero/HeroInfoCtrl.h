#pragma once

#include <cstdint>
#include <memory>

#include "features/hero/HeroCellWidgets.h"

namespace tolvane {

class CHero;

// The older roster cell: the unit's head frame, a level plate coloured by
// quality, the hero-state level, stars, the fight, dead, experience and
// wooden-stake marks, the badge, and a selection shown by enlarging the
// cell. It keeps the only-id it shows, never the unit.
class HeroInfoCtrl : public platform::Component {
public:
    void Awake();

    void InitHeroData(const CHero* pHero, bool bSelect);
    void InitHeroDataWS(const CHero* pHero, bool bSelect, bool bExercise);
    void ClearData(bool bResetID);
    // Shows the selection frame and scales the cell to 1.1 when selected.
    void SetCurSelect(bool bSelect);
    bool IsSel() const { return hero_cells::IsShown(m_Sprite_SelBg); }
    void SetStar(int32_t nStar);
    void ShowAtlasTips(bool bShow) { hero_cells::SetShown(m_tishi, bShow); }
    std::shared_ptr<platform::GameObject> GetHeroInfoBtnObj() const { return m_Sprite_HeroBg.lock(); }
    int64_t GetHeroOnlyID() const { return m_lOnlyID; }
    void Button_HeroInfoOnClick(platform::GameObject& obj);

    int64_t m_lOnlyID = 0;

private:
    hero_cells::Ref m_HeroHead;
    hero_cells::Ref m_Sprite_HeroBg;
    hero_cells::Ref m_Label_HeroLevel;
    hero_cells::Ref m_Sprite_LevelBg;
    hero_cells::Ref m_Label_HeroStateLevel;
    hero_cells::Ref m_obj_Star;
    hero_cells::Ref m_Sprite_BattleState;
    hero_cells::Ref m_Sprite_DeadState;
    hero_cells::Ref m_Sprite_WSState;
    hero_cells::Ref m_tishi;
    hero_cells::Ref m_Sprite_ExpState;
    hero_cells::Ref m_Sprite_Camp;
    hero_cells::Ref m_Sprite_SelBg;
    hero_cells::Ref m_Sprite_StarLevelBg;
    hero_cells::Ref m_obj_Lock;
};

}  // namespace tolvane
