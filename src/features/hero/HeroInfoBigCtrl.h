#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/hero/HeroCellWidgets.h"
#include "ui/UILayout.h"

namespace tolvane {

class CHero;

// The roster cell of the hero list: head, quality frame, level, hero-state
// level, stars, the fight, dead and wooden-stake marks, the badge that the
// unit has something to do, and the selection and lock marks. It keeps the
// only-id it shows, never the unit.
class HeroInfoBigCtrl : public platform::Component {
public:
    void Awake();
    // The parts it reads, each a direct child of the cell; the lock marks
    // lie under "obj_Lock".
    static std::span<const hero_cells::CellPart<HeroInfoBigCtrl>> Parts();
    // The parts a roster cell template declares under the cell at that path
    // ("A" or "A/B"), its star row and lock marks too, as every list of these
    // cells lays them out.
    static void DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell);

    void InitHeroData(const CHero* pHero, bool bSelect);
    void InitHeroDataWS(const CHero* pHero, bool bSelect, bool bExercise);
    void ClearData(bool bResetID);
    void SetCurSelect(bool bSelect);
    bool IsSel() const { return hero_cells::IsShown(m_obj_Sel); }
    void SetStar(int32_t nStar);
    void ShowAtlasTips(bool bShow) { hero_cells::SetShown(m_tishi, bShow); }
    std::shared_ptr<platform::GameObject> GetHeroInfoBtnObj() const;
    int64_t GetHeroOnlyID() const { return m_lOnlyID; }
    // Opens the detail window on the unit, unless a custom skill is being
    // composed.
    void Button_HeroInfoOnClick(platform::GameObject& obj);

    int64_t m_lOnlyID = 0;

private:
    hero_cells::Ref m_Sprite_HeroHead;
    hero_cells::Ref m_Sprite_HeroHeadQuality;
    hero_cells::Ref m_Label_HeroLevel;
    hero_cells::Ref m_Label_HeroStarLevel;
    hero_cells::Ref m_Grid_Star;
    hero_cells::Ref m_Sprite_BattleState;
    hero_cells::Ref m_Sprite_DeadState;
    hero_cells::Ref m_Sprite_WSState;
    hero_cells::Ref m_tishi;
    hero_cells::Ref m_obj_Sel;
    hero_cells::Ref m_obj_Lock;
    hero_cells::Ref m_Sprite;
};

}  // namespace tolvane
