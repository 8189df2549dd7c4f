// The role of the played answers: a role on the map of monster bursts.

#include <string>

#include "LoopbackWorldScript.h"
#include "messages/SnapshotRecords.h"
#include "messages/WorldRecords.h"

namespace tolvane::test {

std::string LoopbackWorldScript::BurstMapSnapshot() {
    const std::string strSnapshot = Snapshot();
    SCharInfo info;
    if (!info.InitJson(strSnapshot)) return strSnapshot;
    // The character values by the server's attribute list: the current map
    // is entry 4, the stamina a burst's fight costs (SceneMapPoint 10: 1)
    // entry 12.
    info.baseinfo->cCharAttr.nAttr[4] = kBurstMap;
    info.baseinfo->cCharAttr.nAttr[12] = kBurstMapStamina;
    info.baseinfo->fPosX = kBurstMapX;
    info.baseinfo->fPosZ = kBurstMapZ;
    S_MapInfo burst;
    burst.ustMapID = static_cast<uint16_t>(kBurstMap);
    burst.bUnLock = true;
    info.waroffoginfo->dicMapData.Set(kBurstMap, burst);
    return info.ToJson();
}

}  // namespace tolvane::test
