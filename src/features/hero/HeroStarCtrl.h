#pragma once

#include <array>
#include <cstdint>

#include "features/hero/HeroCellWidgets.h"

namespace tolvane {

class CHero;

// A hero unit's star level as a row of nine star toggles ("Star1" ...
// "Star9"); it only displays.
class HeroStarCtrl : public platform::Component {
public:
    static constexpr int32_t kStars = 9;

    void Awake();
    // Star k is on exactly when nStar is at least k.
    void UpDateStar(int32_t nStar);
    void UpDateStar(const CHero& hero);

private:
    std::array<hero_cells::Ref, kStars> m_lstStar;
    hero_cells::Ref m_Label_text;
};

}  // namespace tolvane
