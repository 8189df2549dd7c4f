#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

// The wine-house recruiting scene (31): the hero units a draw gave, kept for
// the scene to reveal.
class WineHouseSceneLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_WineHouseScene;
    WineHouseSceneLogic() : Logic(kWindowID) {}

    // The drawn units' only-ids, the empty places left out; no star items
    // come with a hero draw.
    void AckTenConHero(int32_t nOpeType, const std::optional<std::array<int64_t, 10>>& lstHero) {
        m_nOpeType = nOpeType;
        m_lstHero.clear();
        if (lstHero)
            for (const int64_t lOnlyID : *lstHero)
                if (lOnlyID != 0) m_lstHero.push_back(lOnlyID);
    }
    int32_t m_nOpeType = 0;
    std::vector<int64_t> m_lstHero;
};

}  // namespace tolvane
