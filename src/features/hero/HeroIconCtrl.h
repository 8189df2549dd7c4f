#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "features/hero/HeroCellWidgets.h"

namespace tolvane {

class CHero;

// A hero unit as a compact icon: head, quality frame, level, coloured name,
// hero-state level, title and star row. It also shows a bag item standing
// for a hero unit (a fragment), a unit offered as hero-state material with
// what is had against what is needed, and an empty material slot that tells
// the quality and state level it needs. It only displays.
class HeroIconCtrl : public platform::Component {
public:
    void Awake();
    // The parts it reads, each a direct child of the cell.
    static std::span<const hero_cells::CellPart<HeroIconCtrl>> Parts();
    // Declares the icon's parts and its star row under the cell at that path.
    static void DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell);

    // An absent unit only zeroes the id: the picture stays.
    void InitData(const CHero* pHero);
    void InitItemData(int64_t lItemOnlyID, int32_t nCount);
    void InitStateData(const CHero* pHero, int32_t nCount, int32_t nNeedCount, bool bStateHero);
    // lHeroID 0 (or a unit not in the roster) is an empty slot.
    void InitStateNeed(int64_t lHeroID, int32_t nNeedQuality, int32_t nNeedState);
    void ClearCtrl();
    void SetStar(int32_t nStar);
    // The glow plays from quality 5, as InitData or InitItemData left it.
    void ShowEffect();

    int64_t GetHeroOnlyID() const { return m_lHeroOnlyID; }
    int32_t GetStarItemCount() const { return m_nStarItemCount; }

    int64_t m_lHeroOnlyID = 0;
    int32_t m_nStarItemCount = 0;
    int32_t m_nQuality = 1;

private:
    void ShowHead(const std::string& strIcon);
    void ShowQuality(int32_t nQuality);

    hero_cells::Ref m_Sprite_Bg;
    hero_cells::Ref m_Sprite_HeroHead;
    hero_cells::Ref m_Sprite_HeroHeadQuality;
    hero_cells::Ref m_Label_HeroLevel;
    hero_cells::Ref m_Label_HeroName;
    hero_cells::Ref m_Label_HeroStarLevel;
    hero_cells::Ref m_Sprite_Title;
    hero_cells::Ref m_Sprite_suipian;
    hero_cells::Ref m_Sprite_Effect;
    hero_cells::Ref m_Sprite_Add;
    hero_cells::Ref m_Grid_Star;
    hero_cells::Ref m_Sprite_StarBg;
};

}  // namespace tolvane
