/*
 * Defines the creature state numbers and the default behaviour of a state. The defaults let a
 * derived state override just what it needs: permission checks say yes, the interrupt check says
 * no, and the other operations do nothing.
 */
#pragma once

#include <cstdint>

namespace tolvane {

// The creature state numbers.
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
    // One above the last state, so the valid numbers run from 0 to 28. A new state goes before it
    // and raises it by one.
    StateID_Max = 29,
};

// The base of every creature state: the order of the state operations and
// what a state that does not replace one answers.
class BiologyStateBase {
public:
    virtual ~BiologyStateBase() = default;

    // Derived states return their own number here; the base answers with the null state.
    virtual StateID m_StateID() const { return StateID_Null; }
    virtual void CheckState(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    virtual void StartState(float fTime, StateID FromId) {
        (void)fTime;
        (void)FromId;
    }
    virtual bool PermitState(float fTime, StateID ToId) {
        (void)fTime;
        (void)ToId;
        return true;
    }
    virtual void StartCommand(float fTime, StateID FromId) {
        (void)fTime;
        (void)FromId;
    }
    virtual bool PermitCommand(float fTime, StateID ToId) {
        (void)fTime;
        (void)ToId;
        return true;
    }
    virtual void TerminalCommand(StateID FromId) { (void)FromId; }
    virtual void InitCommand() {}
    virtual bool CheckInterrupt(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
        // False means no interrupt, so a state that can be interrupted has to override this check.
        return false;
    }
    virtual void InterruptState(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }

    // Plain data that the base neither reads nor changes after giving it the idle state.
    StateID m_aimStateID = StateID_Idle;
};

}  // namespace tolvane
