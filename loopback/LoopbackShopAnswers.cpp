// The rewarded adverts of the loopback game server: the play order for a
// play request (148 -> 2714, the engine's own advert service), the logs of a
// watched or failed advert (145, 146: taken, unanswered) and the daily
// advert reward (62 -> the silver change).

#include <string>

#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/SnapshotRecords.h"

namespace tolvane::test {

int64_t LoopbackWorldScript::SnapshotSilver() const {
    SCharInfo info;
    if (!info.InitJson(login.strSnapshot) || !info.baseinfo) return 0;
    // Silver is entry 2 of the server's attribute list.
    return info.baseinfo->cCharAttr.nAttr[2];
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerShop(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    switch (frame.code) {
        case 148: {
            what = "advert play";
            const auto req = loopback::ReadRequest<Msg_C_S_Ads_ReqPlay1>(frame, what);
            if (!req) break;
            Msg_S_C_Ads_Play1 play;
            play.nAdsType = 0;  // the engine's own advert service
            play.szType = req->szType;
            out.push_back(loopback::Frame(play));
            break;
        }
        case 145:
            what = "advert watched (logged)";
            ++m_shop.nAdvertsWatched;
            break;
        case 146: what = "advert failed (logged)"; break;
        case 62: {
            what = "advert reward";
            const auto req = loopback::ReadRequest<Msg_C_S_AdvertiseMoney>(frame, what);
            if (!req) break;
            // Only a watched advert is rewarded, once.
            if (req->nAdvType != 0 || m_shop.nAdvertsRewarded >= m_shop.nAdvertsWatched) {
                what += " (nothing watched)";
                break;
            }
            ++m_shop.nAdvertsRewarded;
            MSG_S_C_AckMoneyChange money;
            money.m_eType = EMatType_Enum::eMatT_Sliver;
            money.m_nValue = kAdvertReward;
            money.m_eOpeType = EScriptKeyWord::SKW_SETADD;
            money.m_nTotalValue = SnapshotSilver() + int64_t{kAdvertReward} * m_shop.nAdvertsRewarded;
            money.m_bShowTips = true;
            out.push_back(loopback::Frame(money));
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace tolvane::test
