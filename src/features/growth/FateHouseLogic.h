#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/Logic.h"

namespace tolvane {

// The fate draw window (85): the drawn fates it reveals.
class FateHouseLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_FateHouse;
    FateHouseLogic() : Logic(kWindowID) {}

    // Keeps the drawn fates' only-ids (the empty places left out) for the
    // reveal.
    void AckTenConFate(int32_t nOpeType, const std::optional<std::array<int64_t, 10>>& lstFate) {
        m_nOpeType = nOpeType;
        m_lstFate.clear();
        if (lstFate)
            for (const int64_t lOnlyID : *lstFate)
                if (lOnlyID != 0) m_lstFate.push_back(lOnlyID);
    }
    int32_t m_nOpeType = 0;
    std::vector<int64_t> m_lstFate;
};

}  // namespace tolvane
