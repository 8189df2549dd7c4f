/*
 * Resets a sound-and-vibration puzzle record, fills it from another one and looks up its needed
 * counts, with a default for positions it lacks.
 */
#include "messages/AccountRecords.h"

namespace tolvane {

void S_SCodeMsgData::Init() {
    for (Holder* holder : {&nBlinkTimeMin, &nBlinkTimeMax, &nShockTimeMin, &nShockTimeMax}) {
        // A holder can still be null here, so it is created before SetData is called through it.
        if (!*holder) *holder = std::make_shared<SCodeAttrData>();
        (*holder)->SetData(0, false);
    }
    vNeedCnt.clear();
    vNeedCntFalse.clear();
}

void S_SCodeMsgData::SetServerData(const S_SCodeMsgData* other) {
    if (!other) return;
    // Empties both count lists, so the inserts below replace old counts instead of adding to them.
    Init();
    nBlinkTimeMin = other->nBlinkTimeMin;
    nBlinkTimeMax = other->nBlinkTimeMax;
    nShockTimeMin = other->nShockTimeMin;
    nShockTimeMax = other->nShockTimeMax;
    vNeedCnt.insert(vNeedCnt.end(), other->vNeedCnt.begin(), other->vNeedCnt.end());
    vNeedCntFalse.insert(vNeedCntFalse.end(), other->vNeedCntFalse.begin(), other->vNeedCntFalse.end());
}

// With two entries in vNeedCntFalse and bSecond set, index 1 returns the second entry and index 2
// returns kDefaultNeedCount.
int32_t S_SCodeMsgData::GetNeedCount(int32_t nIndex, bool bSecond) const {
    if (nIndex < 0) return kDefaultNeedCount;
    const auto index = static_cast<std::size_t>(nIndex);
    if (bSecond) return index < vNeedCntFalse.size() ? vNeedCntFalse[index] : kDefaultNeedCount;
    if (index >= vNeedCnt.size() || !vNeedCnt[index]) return kDefaultNeedCount;
    return static_cast<int32_t>(vNeedCnt[index]->GetData(true));
}

template class WireRecord<SAccountData>;
template class WireRecord<SConsleAccountData>;
template class WireRecord<S_VerifyCodeData>;
template class WireRecord<S_SCodeMsgData>;

}  // namespace tolvane
