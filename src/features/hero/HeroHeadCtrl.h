#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "features/hero/HeroCellWidgets.h"

namespace tolvane {

class CHero;

// The head frame: the head picture and quality frame of a hero unit, of a
// hero table row or of a monster, with a selection frame. Its children
// ("Sprite_HeroHeadBg", "Sprite_HeroHead", "Sprite_HeroHeadQuality",
// "Sprite_SelBg") are found once, when it wakes; each is optional.
class HeroHeadCtrl : public platform::Component {
public:
    void Awake();
    // The parts it reads, each a direct child of the cell.
    static std::span<const hero_cells::CellPart<HeroHeadCtrl>> Parts();
    // Declares the head's parts under the cell at that path.
    static void DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell);

    // None clears the head; a unit without a hero row leaves the picture.
    void InitHeroHead(const CHero* pHero);
    // A hero row that does not exist leaves the picture as it was.
    void InitHeroHead(int32_t nHeroID, int32_t nQuality);
    // An unknown monster clears the head.
    void InitMonsterHead(int32_t nMonsterID, int32_t nQuality);
    // Lit (white) or darkened (black); an unknown hero row clears the head.
    void InitHeroHeadEx(int32_t nHeroID, int32_t nQuality, bool bActive);
    void ClearHeroHead();
    void SetSelHero(bool bSel);
    int32_t GetHeroID() const { return m_nHeroID; }

    // The hero row last given to InitHeroHeadEx.
    int32_t m_nHeroID = 0;

private:
    void Draw(const std::string& strIcon, int32_t nQuality, bool bAtlasHook);

    hero_cells::Ref m_Sprite_HeroHeadBg;
    hero_cells::Ref m_Sprite_HeroHead;
    hero_cells::Ref m_Sprite_HeroHeadQuality;
    hero_cells::Ref m_Sprite_SelBg;
};

}  // namespace tolvane
