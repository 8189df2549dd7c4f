/*
 * Instantiates the WireRecord code of the ranking records once, matching the header's extern
 * template lines, so including files needn't generate it.
 */
#include "messages/RankingRecords.h"

namespace tolvane {

template class WireRecord<STop_Sect>;
template class WireRecord<STop_Level>;
template class WireRecord<STop_XiuWei>;
template class WireRecord<STop_WuLiang>;
template class WireRecord<STop_PaTa>;
template class WireRecord<STop_THouse>;
template class WireRecord<STopEquip>;
template class WireRecord<STopCharData>;
template class WireRecord<STop_SectData_Msg>;

}  // namespace tolvane
