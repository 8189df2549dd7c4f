#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

// The state of the cauldron window that raises skill and trick quality: the
// item the last raise or special make gave.
class LevelUpSkillQualityData : public StaticInstance<LevelUpSkillQualityData> {
public:
    static LevelUpSkillQualityData& Instance() { return GetInstance(); }

    // The raised skill item (or trick) and the page it was raised on.
    void AckSkillQualityLvUp(int64_t lSkillOnlyID, int32_t nReqType) {
        m_lLastOnlyID = lSkillOnlyID;
        m_nReqType = nReqType;
    }
    // The item the special make gave.
    void AckEventSpeItemMake(int64_t lAddOnlyID) { m_lLastOnlyID = lAddOnlyID; }

    int64_t m_lLastOnlyID = 0;
    int32_t m_nReqType = 0;
};

}  // namespace tolvane
