#pragma once

#include <cstdint>

#include "scene/BiologyStateBase.h"

namespace tolvane {

// A set of state numbers as one word of bits: a creature notes the commands
// of a frame in it, and a crowd pushes a command every few frames, so a
// node-based set asked the heap for a block at each push.
class StateIDSet {
public:
    bool Contains(StateID eState) const { return InRange(eState) && (m_uBits & Bit(eState)) != 0; }
    // A number outside the enumeration is never a member.
    void Insert(StateID eState) {
        if (InRange(eState)) m_uBits |= Bit(eState);
    }
    void Clear() { m_uBits = 0; }

private:
    static_assert(StateID_Max <= 64, "every state number has its bit");
    static bool InRange(StateID eState) { return eState >= 0 && eState < StateID_Max; }
    static uint64_t Bit(StateID eState) { return uint64_t{1} << static_cast<uint32_t>(eState); }

    uint64_t m_uBits = 0;
};

}  // namespace tolvane
