// The server's answers to the hero side of play, for the grown role of
// HeroSideSnapshot: what the server changes of the role comes first (the bag,
// the money, the counters), the answer to the request last, as the server
// sends them.

#include <algorithm>
#include <ctime>

#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "features/activities/GameQuestMgr.h"
#include "messages/GiftMessages.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapMessages.h"
#include "messages/QuestRequests.h"
#include "messages/ShopMessages.h"
#include "messages/ShopRequests.h"
#include "messages/SkillMessages.h"
#include "messages/SkillRequests.h"

namespace tolvane::test {

namespace loopback {

// `nValue` is the signed change and `lTotal` the balance after it, so callers update the role
// first and pass the new total. The sign alone picks the operation, and zero counts as an
// addition. Buying two lots at 20 silver from 1000 gives -40, SKW_SETSUB and a total of 960.
std::vector<uint8_t> MoneyFrame(EMatType_Enum eType, int32_t nValue, int64_t lTotal) {
    MSG_S_C_AckMoneyChange money;
    money.m_eType = eType;
    // The sign stays in the value even for a subtraction, so the frame states the direction twice.
    money.m_nValue = nValue;
    money.m_eOpeType = nValue < 0 ? EScriptKeyWord::SKW_SETSUB : EScriptKeyWord::SKW_SETADD;
    money.m_nTotalValue = lTotal;
    money.m_bShowTips = true;
    return Frame(money);
}

// `lValue` is the counter's new value, not an increment. `eKind` separates counters of different
// kinds, so one id may stand in several; the sign-in sends an `eQT_quest` counter and an
// `eQT_time` one.
std::vector<uint8_t> CounterFrame(eQuestType eKind, int32_t nID, int64_t lValue) {
    Msg_S_C_AckQuest counter;
    counter.stType = static_cast<int16_t>(eKind);
    counter.nTaskID = nID;
    counter.lValue = lValue;
    return Frame(counter);
}

}  // namespace loopback

namespace {

using namespace loopback;

// A hero unit of the roster outside the line-up, without skills: its
// comprehension (150, Hero_WuXing: four skills), aptitude and first-level
// attributes at base.
std::string HeroRecord(int64_t lOnlyID, int32_t nRow, int32_t nQuality, int32_t nStar, int32_t nLevel,
                       int32_t nPoints) {
    // The record is pasted together as JSON text. The numbers passed in go in as quoted strings,
    // and no escaping is needed because each one is an integer. `nPoints` is written under two
    // keys, which have to agree.
    return R"({"3BR":[0,150,100,20,20,20,20,20],"10OD":")" + std::to_string(lOnlyID) + R"(","11ID":")" +
           std::to_string(nRow) + R"(","12QY":")" + std::to_string(nQuality) + R"(","13SL":")" + std::to_string(nStar) +
           R"(","14SP":"0","15LL":")" + std::to_string(nLevel) + R"(","23AT":")" + std::to_string(nPoints) +
           R"(","24AM":")" + std::to_string(nPoints) + R"(","26SE":"0","31HP":"150"})";
}

// One bag stack taken away whole.
std::vector<uint8_t> RemovedFrame(int64_t lOnlyID, int32_t nItemID) {
    MSG_S_C_AckRemoveItem removed;
    removed.m_lOnlyID = lOnlyID;
    removed.m_nItemID = nItemID;
    // The count is fixed at one because the stacks removed this way, the book and the scroll, each
    // hold a single item in HeroSideSnapshot. A larger stack would need its count passed in.
    removed.m_nItemCnt = 1;
    removed.m_ePackType = ePackType::eType_Pack;
    return Frame(removed);
}

}  // namespace

// Builds the starting state from the same constants that initialise `m_heroSide`, so the totals in
// later answers continue from what the client loaded. A value changed here alone would make the
// next money or point answer disagree with the client. Being static, it shows nothing of what the
// answers have changed since.
std::string LoopbackWorldScript::HeroSideSnapshot(int32_t nMapID) {
    RoleSnapshotParts role;
    role.lstAttr[1] = kRoleMoney;
    role.lstAttr[2] = kRoleSilver;
    role.lstAttr[3] = kRoleLiLian;
    role.lstAttr[4] = nMapID;
    // The star material shares the grown unit's quality because `kStarMatExp` is the yield of a
    // quality-3, star-1 unit. It has no unspent points.
    role.lstHero = {MainHeroRecord(),
                    HeroRecord(kGrowHeroOnlyID, kGrowHeroRow, kGrowHeroQuality, 1, 5, kGrowHeroPoints),
                    HeroRecord(kStarMatOnlyID, kStarMatRow, kGrowHeroQuality, 1, 1, 0)};
    role.lstStack = {BagStackRecord(kBagItem, kBagItemCount, 1, kBagItemOnlyID),
                     BagStackRecord(kSkillBook, 1, 1, kSkillBookOnlyID), BagStackRecord(kScroll, 1, 1, kScrollOnlyID),
                     BagStackRecord(kBoots, 1, 1, kBootsOnlyID)};
    // The list is the same whichever map `nMapID` names.
    role.lstMap = {kCityMap, kFieldMap};
    return RoleSnapshot(role);
}

// Each case reads its request, tests it against `m_heroSide`, and only on acceptance changes that
// state and queues the side frames. A refusal changes nothing and sends the acknowledgement alone
// with a non-zero result; an acceptance leaves the result at its default.
std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerHeroSide(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    // A reference, so that what one request uses up stays used up for the next.
    HeroSide& role = m_heroSide;
    switch (frame.code) {
        case 28: {
            what = "learn skill";
            const auto req = ReadRequest<Msg_C_S_ReqLearnSkill>(frame, what);
            // An unreadable request leaves `out` empty: no answer goes out and the role is
            // unchanged. The other cases do the same.
            if (!req) break;
            MSG_S_C_AckLearnSkill ack;
            ack.m_lHeroOnlyID = req->m_lHeroOnlyID;
            ack.m_nSkillID = req->m_nSkillID;
            // The request names a skill, not a bag stack. Comparing it with the book's item id
            // works because book and skill share the number 11.
            if (req->m_nSkillID != kSkillBook || role.bBookRead) {
                ack.m_nResult = 1;  // no such book in the bag
            } else {
                // Reading the book uses it up.
                role.bBookRead = true;
                out.push_back(RemovedFrame(kSkillBookOnlyID, kSkillBook));
                ack.m_nSkillMaxLv = kSkillBookMaxLv;
            }
            out.push_back(Frame(ack));
            break;
        }
        case 22: {
            what = "attribute points";
            const auto req = ReadRequest<Msg_C_S_ReqAddHeroPoint>(frame, what);
            if (!req) break;
            int32_t nSum = 0;
            // Negative entries count as zero, so they cannot offset the points spent: 3, -1 and 2
            // sum to 5. A request without a positive entry sums to 0 and is refused below.
            for (const int32_t nPoints : req->m_vBaseAttr) nSum += std::max(nPoints, 0);
            MSG_S_C_AckAddHeroPoint ack;
            ack.m_lHeroOnlyID = req->m_lHeroOnlyID;
            if (req->m_lHeroOnlyID != kGrowHeroOnlyID || nSum < 1 || nSum > role.nUnspentPoints) {
                ack.m_nResult = 4;  // not that many points
            } else {
                // From 8 points, spending 5 leaves 3; a following request for 4 then gets result
                // 4.
                role.nUnspentPoints -= nSum;
                ack.m_vBaseAttr = req->m_vBaseAttr;
                ack.m_nCurPoint = role.nUnspentPoints;
            }
            out.push_back(Frame(ack));
            break;
        }
        case 21: {
            what = "star up";
            const auto req = ReadRequest<Msg_C_S_ReqHeroUpgrade>(frame, what);
            if (!req) break;
            MSG_S_C_AckHeroUpgrade ack;
            ack.m_lHeroOnlyID = req->m_lHeroOnlyID;
            // The whole list must equal this one id, so an empty list, an extra unit or the same
            // id twice is refused.
            const bool bOnlyTheMaterial =
                req->m_lstDelHeroOnlyID == std::vector<int64_t>{kStarMatOnlyID} && !role.bMatConsumed;
            if (req->m_lHeroOnlyID != kGrowHeroOnlyID || !bOnlyTheMaterial) {
                ack.m_nResult = 38;  // no hero unit to consume
            } else {
                // The unit's star experience grows by what the material
                // gives; a full next star raises the star.
                role.bMatConsumed = true;
                role.nStarExp += kStarMatExp;
                // With the sample numbers, 0 + 100 reaches the 100 needed: star 2 with 0
                // experience left over. The star test keeps the threshold to the step from star 1,
                // the only one it describes.
                if (role.nStar == 1 && role.nStarExp >= kStarTwoNeedExp) {
                    role.nStar = 2;
                    role.nStarExp -= kStarTwoNeedExp;
                }
                ack.m_nStarLevel = role.nStar;
                ack.m_nStarExp = role.nStarExp;
                ack.m_lstDelHeroOnlyID = req->m_lstDelHeroOnlyID;
            }
            out.push_back(Frame(ack));
            break;
        }
        case 94: {
            what = "use item";
            const auto req = ReadRequest<Msg_C_S_ReqTryUseItemEx>(frame, what);
            if (!req) break;
            MSG_S_C_AckTryUseItem ack;
            if (req->lItemOnlyID != kScrollOnlyID || role.bScrollUsed) {
                ack.m_nResult = 6;  // no such item
            } else {
                role.bScrollUsed = true;
                // Added before the money frame is built, which reports both the change of 500 and
                // the new total, 2500.
                role.lLiLian += kScrollLiLian;
                out.push_back(RemovedFrame(kScrollOnlyID, kScroll));
                out.push_back(MoneyFrame(EMatType_Enum::eMatT_LiLian, kScrollLiLian, role.lLiLian));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 316: {
            what = "buy";
            const auto req = ReadRequest<Msg_C_S_ReqTryByShopItemEx>(frame, what);
            if (!req) break;
            MSG_S_C_AckTryByShopItemEx ack;
            ack.m_nShopID = req->nShopID;
            ack.m_nShopType = req->nShopType;
            // Widened before multiplying, since the count is not yet checked and a huge 32-bit one
            // would overflow. The range test below runs before the price is compared, so a
            // negative price never passes as affordable.
            const int64_t lPrice = static_cast<int64_t>(kShopGoodsPrice) * req->nBuyCount;
            if (req->nShopID != kShopGoods || req->nShopType != 1) {
                ack.m_nResult = 1;  // no such goods
            } else if (req->nBuyCount < 1 || req->nBuyCount > 99) {
                ack.m_nResult = 32;  // a count the shelf does not sell
            } else if (lPrice > role.nSilver) {
                ack.m_nResult = 15;  // too little silver
            } else {
                // The cast loses nothing: at most 99 lots cost 1980. Spending the last coin is
                // allowed, so 1000 silver buys 50 lots, and 51 get result 15.
                role.nSilver -= static_cast<int32_t>(lPrice);
                role.nBought += kShopGoodsCount * req->nBuyCount;
                out.push_back(MoneyFrame(EMatType_Enum::eMatT_Sliver, -static_cast<int32_t>(lPrice), role.nSilver));
                MSG_S_C_AckAddItem bought;
                bought.m_ePackType = ePackType::eType_Pack;
                bought.m_sItem = S_CharItem{};
                bought.m_sItem->ustItemID = static_cast<uint16_t>(kDropItem);
                // The frame carries the stack's full count, not this purchase's. Two lots give 10,
                // and one more gives 15 under the same only id.
                bought.m_sItem->ustItemCount = role.nBought;
                bought.m_sItem->nQuality = 1;
                // The goods are the same item as the fight's drop, but this id keeps the bought
                // stack apart from the dropped one.
                bought.m_sItem->nOnlyInt = kBoughtOnlyID;
                out.push_back(Frame(bought));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 18: {
            what = "wear equipment";
            const auto req = ReadRequest<Msg_C_S_ReqAddHeroEquip>(frame, what);
            if (!req) break;
            // The server takes the item out of the bag into the part; the
            // client moves it itself on the accepted answer.
            MSG_S_C_AckAddHeroEquip ack;
            ack.m_lHeroOnlyID = req->m_lHeroOnlyID;
            ack.m_nPartID = static_cast<enumPartId>(req->m_ePartId);
            ack.m_lItemID = req->m_lItemOnlyID;
            const bool bKnownHero = req->m_lHeroOnlyID == kGrowHeroOnlyID || req->m_lHeroOnlyID == kHeroOnlyID;
            // The item is tested before the part, so boots already worn get 6 whatever part is
            // named. Boots sent to a wrong part get 5 and stay in the bag for another try.
            if (!bKnownHero || req->m_lItemOnlyID != kBootsOnlyID || role.bBootsWorn) {
                ack.m_nResult = 6;  // no such item in the bag
            } else if (req->m_ePartId != static_cast<int32_t>(enumPartId::eShoePart)) {
                ack.m_nResult = 5;  // not the item's part
            } else {
                role.bBootsWorn = true;
            }
            out.push_back(Frame(ack));
            break;
        }
        case 343: {
            what = "sign in";
            const auto req = ReadRequest<Msg_C_S_ReqSignin>(frame, what);
            if (!req) break;
            // Signin 1, the first day: 1000 of Item 1 (the role's money).
            constexpr int32_t kFirstDay = 1;
            constexpr int32_t kFirstDayMoney = 1000;
            const int64_t lNow = static_cast<int64_t>(std::time(nullptr));
            Msg_S_C_Ack_Signin ack;
            if (req->nID != kFirstDay) {
                ack.nResult = 99;  // not the row to sign next
            } else if (role.nSigned > 0) {
                // This depends on the count, not on the date: after one accepted sign-in, row 1
                // gets 21. Any other row has already got 99 above.
                ack.nResult = 21;  // signed already today
            } else {
                role.nSigned = 1;
                role.lLastSignin = lNow;
                // Raised first so that the frame's total includes the reward: 100 + 1000 = 1100.
                role.nMoney += kFirstDayMoney;
                out.push_back(MoneyFrame(EMatType_Enum::eMatT_Money, kFirstDayMoney, role.nMoney));
                out.push_back(CounterFrame(eQT_quest, kSigninQuest, role.nSigned));
                out.push_back(CounterFrame(eQT_time, kSigninTimeSlot, role.lLastSignin));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 19: {
            what = "take off equipment";
            const auto req = ReadRequest<Msg_C_S_ReqRemoveHeroEquip>(frame, what);
            if (!req) break;
            MSG_S_C_AckRemoveHeroEquip ack;
            ack.m_lHeroOnlyID = req->m_lHeroOnlyID;
            ack.m_ePartId = req->m_ePartId;
            // Only the main hero's weapon can come off, and only once, since wearing equipment in
            // case 18 does not clear `bWeaponOff`.
            if (req->m_lHeroOnlyID != kHeroOnlyID || req->m_ePartId != enumPartId::eWeaponItemPart || role.bWeaponOff) {
                ack.m_nResult = 1;  // nothing worn there
            } else {
                role.bWeaponOff = true;
            }
            out.push_back(Frame(ack));
            break;
        }
        // Leaves both `out` and `what` untouched for codes that are not handled here.
        default: break;
    }
    return out;
}

}  // namespace tolvane::test
