#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"

namespace tolvane {

// How long a played effect lives.
enum eEffectLiveType : int32_t {
    eELT_NULL = 0,
    eELT_Time = 1,          // removed after fLiveTime seconds
    eELT_ManualDelete = 2,  // removed by whoever played it
};

// One mood sound of an effect: a sound id and its rate.
struct SMoodSoundInfo {
    uint32_t uMoodSoundID = 0;
    int32_t nMoodSoundRate = 0;

    bool operator==(const SMoodSoundInfo&) const = default;
};

// The description of one effect to play, made by the effect table for the
// effect players; the caller owns it.
struct EffectData {
    uint32_t nEffectID = 0;
    uint32_t nResID = 0;
    std::string strDesc;
    eEffectLiveType eLiveType = eELT_ManualDelete;
    float fLiveTime = 0;
    std::string strBindBone1 = "Bind_bone";
    std::string strBindBone2 = "Bind_bone";
    uint32_t uSoundID = 0;
    std::vector<SMoodSoundInfo> listMoodSound;

    // Replaces the mood sounds by the '|' list of "id*rate" pieces. The
    // first piece without exactly two parts ends the list; a part that is
    // no number throws the table cell error.
    void AddMoodSound(NullableText strText);

    bool operator==(const EffectData&) const = default;
};

}  // namespace tolvane
