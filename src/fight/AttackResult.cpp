/*
 * Resets a working hit result to its defaults and decodes a decided hit from a packed byte record.
 */
#include "fight/AttackResult.h"

namespace tolvane {

void SResult::Reset() {
    SResult fresh;
    // Carried over by hand because the assignment below replaces every field.
    fresh.m_stBackStrikeAddMeStatus = m_stBackStrikeAddMeStatus;
    fresh.m_stBackStrikeAddMeStatusLevel = m_stBackStrikeAddMeStatusLevel;
    fresh.m_stBackStrikeAddDstStatus = m_stBackStrikeAddDstStatus;
    fresh.m_stBackStrikeAddDstStatusLevel = m_stBackStrikeAddDstStatusLevel;
    *this = fresh;
}

bool CAttTargetResult::Init(NativeCursor& p) {
    // Checked before the first read, so a short record leaves no half-filled result:
    // 8+8+4+4+1+2+4*4 = 43 bytes.
    if (p.Remaining() < static_cast<size_t>(kPackedSize)) {
        p.Fail();
        return false;
    }
    stTargetWho = IntptrToObject::GetUInt64(p);
    stAttackerWho = IntptrToObject::GetUInt64(p);
    stTagNum = IntptrToObject::GetInt(p);
    stSrcNum = IntptrToObject::GetInt(p);
    cBalanceType = IntptrToObject::GetByte(p);
    ucStatus = IntptrToObject::GetShort(p);
    nTagHp = IntptrToObject::GetInt(p);
    nSrcHp = IntptrToObject::GetInt(p);
    nTagMp = IntptrToObject::GetInt(p);
    nSrcMp = IntptrToObject::GetInt(p);
    return true;
}

}  // namespace tolvane
