#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/Logic.h"

namespace tolvane {

// The attribute-point window (70). Its view is built with the growth
// windows; what it has is the answer to a point distribution, kept for the
// view to draw.
class HeroAddPointLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_HeroAddPoint;
    HeroAddPointLogic() : Logic(kWindowID) {}

    struct PointAnswer {
        int64_t lHeroOnlyID = 0;
        std::array<int32_t, 8> vBaseAttr{};
        int32_t nCurPoint = 0;
    };
    // The server took the distribution: the unit's attributes and free
    // points as it now has them.
    void AckAddHeroPoint(int64_t lHeroOnlyID, const std::array<int32_t, 8>& vBaseAttr, int32_t nCurPoint) {
        m_lastAnswer = PointAnswer{lHeroOnlyID, vBaseAttr, nCurPoint};
    }
    std::optional<PointAnswer> m_lastAnswer;
};

}  // namespace tolvane
