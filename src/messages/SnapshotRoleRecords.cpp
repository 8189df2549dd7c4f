/*
 * Empties the master part and instantiates the records of the role parts.
 */
#include "messages/SnapshotRoleRecords.h"

namespace tolvane {

// Members are reset one by one, so a new field keeps its old value until it is added here.
void SMasterDataInfo::Clear() {
    dicMainRoleStatus.Clear();
    dicMatRefTime.Clear();
    dicTaskNpc.Clear();
    dicMapMonster.Clear();
    lstQuestCollect.clear();
    lstDayGift.clear();
    lstWeekGift.clear();
    lstMonthGift.clear();
    m_mapArenaShop.Clear();
    nActiveGiftID = 0;
    lLevelGiftTime = 0;
    nActiveGiftSkillType = 0;
    lAdsDaysEndTime = 0;
    m_pWuLiangData.Clear();
    m_pRewardTask.Clear();
}

// These arguments must match the header's extern declaration.
template class WireRecord<S_MatInfo, void, wire::BaseRead::Convert, wire::PlainRoot>;
template class WireRecord<SBaseDataInfo>;
template class WireRecord<SMasterDataInfo>;
template class WireRecord<SOtherDataInfo>;

}  // namespace tolvane
