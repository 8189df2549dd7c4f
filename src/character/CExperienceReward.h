#pragma once

#include <cstdint>

#include "messages/WorldRecords.h"

namespace tolvane {

// One reward item of a hero's experience event or of a system mail.
class CExperienceReward {
public:
    void Clear() { *this = CExperienceReward(); }
    void SetServerData(const S_ExperienceReward* data) {
        if (!data) return;
        m_nItemID = data->m_nItemID;
        m_nItemCount = data->m_nItemCount;
        m_nQuality = data->m_nQuality;
    }
    // A missing source gives a reward of zeros.
    void InitData(const CExperienceReward* other) { *this = other ? *other : CExperienceReward(); }

    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;
    int32_t m_nQuality = 0;
};

}  // namespace tolvane
