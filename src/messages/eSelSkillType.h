#pragma once

#include <cstdint>

namespace tolvane {

// The skill slots of a hero unit: three outer skills, the inner method and
// the movement skill.
enum eSelSkillType : int32_t {
    eSel_WaiGong = 0,
    eSel_WaiGong1 = 1,
    eSel_WaiGong2 = 2,
    eSel_XinFa = 3,
    eSel_ShenFa = 4,
    eSel_max = 5,  // the slot count
};

}  // namespace tolvane
