#pragma once

#include <cstdint>

namespace tolvane {

// The creature state numbers. The server and the fight replay send them as
// 32-bit values, so the numbering is fixed.
enum StateID : int32_t {
    StateID_Null = 0,
    StateID_Idle = 1,
    StateID_Stand = 2,
    StateID_Move = 3,
    StateID_Dialog = 4,
    StateID_Auto = 5,
    StateID_Riding = 6,
    StateID_BattleIng = 7,
    StateID_Guide = 8,
    StateID_Attack = 9,
    StateID_EndAttack = 10,
    StateID_Strike = 11,
    StateID_Dodge = 12,
    StateID_Die = 13,
    StateID_Weapon = 14,
    StateID_Follow = 15,
    StateID_Pick = 16,
    StateID_Reving = 17,
    StateID_Navigate = 18,
    StateID_Shake = 19,
    StateID_Blow = 20,
    StateID_Dance = 21,
    StateID_Born = 22,
    StateID_EnterSceneJoy = 23,
    StateID_Down = 24,
    StateID_Manual = 25,
    StateID_Sit = 26,
    StateID_Dig = 27,
    StateID_PlayAnim = 28,
    StateID_Max = 29,
};

}  // namespace tolvane
