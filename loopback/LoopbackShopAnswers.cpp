// The rewarded adverts and the recharges of the loopback game server: the
// play order for a play request (148 -> 2714, the engine's own advert
// service), the logs of a watched or failed advert (145, 146: taken,
// unanswered) and the daily advert reward (62 -> the silver change); the
// order of a recharge (13 -> 1008), the check of the store's receipt and the
// grant of a paid month card (6 -> its counters, the silver, the recharge
// result and the settled order), and the order's end (7).

#include <ctime>
#include <string>

#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "features/activities/GameQuestMgr.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapMessages.h"
#include "messages/MsgAckAliOrder.h"
#include "messages/Msg_P_C_Order.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "messages/SnapshotRecords.h"
#include "platform/LocalStore.h"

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
            m_shop.lSilverGiven += kAdvertReward;
            out.push_back(loopback::MoneyFrame(EMatType_Enum::eMatT_Sliver, kAdvertReward,
                                               SnapshotSilver() + m_shop.lSilverGiven));
            break;
        }
        case 13: {
            what = "recharge order";
            const auto req = loopback::ReadRequest<MsgReqAliOrder>(frame, what);
            if (!req) break;
            const std::string strProduct = platform::LocalStore::OrderValue(req->m_szOrderInfo, "ItemName");
            if (strProduct.empty()) {
                what += " (no product)";
                break;
            }
            const int64_t lOrderID = ++m_shop.lLastOrderID;
            m_shop.dicOpenOrders[lOrderID] = strProduct;
            // The channel's order text is this server's own: the order and
            // the product the store sells.
            MsgAckAliOrder order;
            order.m_nPayType = 1;  // a WeChat kind
            order.m_szOrderID = std::to_string(lOrderID);
            order.m_szOrderInfo = "OrderID=" + order.m_szOrderID + "&ItemName=" + strProduct;
            out.push_back(loopback::Frame(order));
            break;
        }
        case 6: out = AnswerReceipt(frame, what); break;
        case 7: what = "recharge order ended (logged)"; break;
        default: break;
    }
    return out;
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerReceipt(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    what = "store receipt";
    const auto req = loopback::ReadRequest<MsgC_PM_ComCoreB>(frame, what);
    if (!req) return out;
    if (bReceiptsUnanswered) {
        what += " (left unanswered)";
        return out;
    }
    const int64_t lOrderID = req->m_n64Order;
    const auto open = m_shop.dicOpenOrders.find(lOrderID);
    Msg_P_C_Order settled;
    settled.m_n64OrderID = lOrderID;
    settled.m_n64RealPoint = lOrderID;
    settled.m_bBy = req->m_bBy;
    // Only the store's receipt for an order this server opened and has not
    // granted pays; any other is settled unpaid. The month card is all it
    // sells.
    if (open == m_shop.dicOpenOrders.end() ||
        req->m_szComCore != platform::LocalStore::Receipt(std::to_string(lOrderID), open->second)) {
        what += " (not a receipt of an open order)";
        out.push_back(loopback::Frame(settled));
        return out;
    }
    if (open->second != kMonthCardProduct) {
        what += " (a product this server does not sell)";
        out.push_back(loopback::Frame(settled));
        return out;
    }
    m_shop.dicOpenOrders.erase(open);
    // The card runs its days on the server's clock as the client reads it
    // from the time answer: that text is written in UTC and read as the
    // server's UTC+8 wall clock, so the client counts eight hours behind
    // this machine's Unix time.
    constexpr int64_t kHourSeconds = 60 * 60;
    constexpr int64_t kDaySeconds = 24 * kHourSeconds;
    const int64_t lClientNow = static_cast<int64_t>(std::time(nullptr)) - 8 * kHourSeconds;
    // It ends a minute short of its days, so that the days left read whole
    // whatever seconds the client's clock has drifted from this one.
    const int64_t lEnd = lClientNow + kMonthCardDays * kDaySeconds - 60;
    out.push_back(loopback::CounterFrame(eQT_time, kMonthCardTimeSlot, lEnd));
    out.push_back(loopback::CounterFrame(eQT_Diamond, kMonthCardQuest, 1));
    m_shop.lSilverGiven += kMonthCardSilver;
    out.push_back(
        loopback::MoneyFrame(EMatType_Enum::eMatT_Sliver, kMonthCardSilver, SnapshotSilver() + m_shop.lSilverGiven));
    Msg_S_C_Rc result;
    result.m_nResult = 0;
    result.m_bBy = req->m_bBy;
    result.m_n64OrderID = lOrderID;
    result.m_nPairID = kMonthCardPack;
    result.m_nGetSilver = kMonthCardSilver;
    out.push_back(loopback::Frame(result));
    settled.m_bSuee = true;
    settled.m_nItemID = kMonthCardPack;
    settled.m_nItemCount = 1;
    out.push_back(loopback::Frame(settled));
    return out;
}

}  // namespace tolvane::test
