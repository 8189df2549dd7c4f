// The roles of the played answers (a role on the map of monster bursts, one
// at the riverside inn) and the inn's rest.

#include <string>

#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "messages/SnapshotRecords.h"
#include "messages/TravelRequests.h"
#include "messages/WorldMapMessages.h"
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

std::string LoopbackWorldScript::InnSnapshot() {
    const std::string strSnapshot = HeroSideSnapshot(kInnMap);
    SCharInfo info;
    if (!info.InitJson(strSnapshot)) return strSnapshot;
    S_MapInfo inn;
    inn.ustMapID = static_cast<uint16_t>(kInnMap);
    inn.bUnLock = true;
    info.waroffoginfo->dicMapData.Set(kInnMap, inn);
    return info.ToJson();
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerInn(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    if (frame.code != 114) return out;
    what = "rest";
    const auto req = loopback::ReadRequest<Msg_C_S_ReqSleep>(frame, what);
    if (!req) return out;
    // The rest is granted: the role wakes at 6 in the morning. (The real
    // server also takes the price; this fake leaves the money as it is.)
    Msg_S_C_AckSleep ack;
    if (req->nEventID == kRestOperation) {
        ack.nCurGameTime = kRestGameTime;
    } else {
        ack.nResult = 1;  // no such rest
    }
    out.push_back(loopback::Frame(ack));
    return out;
}

}  // namespace tolvane::test
