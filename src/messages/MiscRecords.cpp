// The small records are mostly declarations; this unit also checks that the
// header stands on its own.
#include "messages/MiscRecords.h"

#include "net/IntptrToObject.h"

namespace tolvane {

bool ControlEX::Init(NativeCursor& p, int32_t textLength) {
    m_nIndex = IntptrToObject::GetInt(p);
    m_szPerate = IntptrToObject::GetString(p, textLength);
    return p.ok;
}

template class WireRecord<STournMemberInfo>;
template class WireRecord<S_TreasureHouseData>;
template class WireRecord<S_WSInfo>;
template class WireRecord<SBossBoxPoint>;
template class WireRecord<CMRStatusInfo>;
template class WireRecord<ControlEX>;
template class WireRecord<CLuckyDraw>;
template class WireRecord<CLuckyDrawEX, CLuckyDraw, wire::BaseRead::Ignore>;
template class WireRecord<SDataInfo>;

}  // namespace tolvane
