// The world side of the played tour: the role in the main city and the
// server's answers to the features a player reaches from there.

#include <ctime>
#include <optional>
#include <string>

#include "LoopbackRoleParts.h"
#include "LoopbackWorldScript.h"
#include "messages/ArenaMessages.h"
#include "messages/CultivationMessages.h"
#include "messages/GiftMessages.h"
#include "messages/HeroMessages.h"
#include "messages/HeroRequests.h"
#include "messages/MapMessages.h"
#include "messages/PaymentRequests.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/SnapshotRecords.h"
#include "messages/TaskMessages.h"
#include "messages/TravelRequests.h"
#include "messages/WorldMapMessages.h"
#include "messages/WorldRecords.h"
#include "net/JSON.h"

namespace tolvane::test {

namespace {

using loopback::Frame;
using loopback::ReadRequest;

// A counter the server sets (message 1080), by its kind (eQuestType).
std::vector<uint8_t> Counter(int16_t stType, int32_t nIndex, int64_t lValue) {
    Msg_S_C_AckQuest counter;
    counter.stType = stType;
    counter.nTaskID = nIndex;
    counter.lValue = lValue;
    return Frame(counter);
}

constexpr int16_t kQuestCounter = 0;  // eQT_quest
constexpr int16_t kDailyCounter = 1;  // eQT_task
constexpr int16_t kDayCounter = 4;    // eQT_TaskDay
constexpr int16_t kAchCounter = 5;    // eQT_Achievement

// The main city's born point (WorldMapCfg row 1).
constexpr float kCityBornX = 12.5f;
constexpr float kCityBornZ = 30.0f;

}  // namespace

std::string LoopbackWorldScript::CitySnapshot() {
    const std::string strSnapshot = Snapshot();
    SCharInfo info;
    if (!info.InitJson(strSnapshot)) return strSnapshot;
    // The character values by the server's attribute list: the current map
    // is entry 4.
    info.baseinfo->cCharAttr.nAttr[4] = kCityMap;
    info.baseinfo->fPosX = kCityBornX;
    info.baseinfo->fPosZ = kCityBornZ;
    // The level the task pool offers its tasks for is a quest counter the
    // server keeps with the main hero unit's.
    info.otherinfo->nData_Quest[kMainLevelCounter] = 1;
    info.otherinfo->nData_TaskDay[kDayTaskProgress] = 1;
    info.otherinfo->nData_Ach[kAchievementCounter] = 10;
    // The role holds the bounty board's first task (the task-pool table's
    // row 1), none of its bandits beaten yet.
    if (!info.masterinfo) {
        // The master part of a new role: achievement level 1, no level's
        // reward taken beyond it.
        info.masterinfo.emplace();
        info.masterinfo->nAchLevel = 1;
        info.masterinfo->nAchRewardLevel = 1;
    }
    info.masterinfo->m_pRewardTask.m_nTaskID = 1;
    // The peach-blossom map is open to the role and not entered yet: its
    // arrival talk is still to come.
    S_MapInfo peach;
    peach.ustMapID = static_cast<uint16_t>(kPeachMap);
    peach.bUnLock = true;
    info.waroffoginfo->dicMapData.Set(kPeachMap, peach);
    // The field map is explored through once: the prayer terrace asks that
    // of the map before it (common.xml QiFu PreMap).
    S_MapInfo field;
    field.ustMapID = static_cast<uint16_t>(kFieldMap);
    field.bUnLock = true;
    field.bDoneFirstFullExplore = true;
    info.waroffoginfo->dicMapData.Set(kFieldMap, field);
    return info.ToJson();
}

std::string LoopbackWorldScript::TourSwitches() {
    // Key 4 the market, 12 the tower, 23 the practice room's cauldron, 30 the
    // peach-blossom maps, 39 gift codes, 41 the prayer terrace, 42 fates.
    return "4*1|12*1|23*1|30*1|39*1|41*1|42*1";
}

std::vector<std::vector<uint8_t>> LoopbackWorldScript::AnswerTour(const WireFrame& frame, std::string& what) {
    std::vector<std::vector<uint8_t>> out;
    switch (frame.code) {
        case 335: {
            // A wooden stake operation: a hero unit starts or stops training
            // on a stake of level 1; every operation is answered with the
            // five stakes as they stand (nothing settles, nothing is won).
            what = "wooden stake";
            const auto req = ReadRequest<Msg_C_S_ReqWoodenStakeOpe>(frame, what);
            if (!req) break;
            Msg_S_C_AckWoodenStakeOpe ack;
            ack.nOpe = req->nOpe;
            ack.nWSIndex = req->nWSIndex;
            ack.lHeroOnlyID = req->lHeroOnlyID;
            const bool bSlot = req->nWSIndex >= 0 && req->nWSIndex < static_cast<int32_t>(m_lstStakeHeroes.size());
            const auto slot = static_cast<size_t>(bSlot ? req->nWSIndex : 0);
            if (req->nOpe == static_cast<int32_t>(eWSOpeType::eWSOT_Start) && bSlot) {
                m_lstStakeHeroes[slot] = req->lHeroOnlyID;
                m_lstStakeStarts[slot] = static_cast<int64_t>(std::time(nullptr));
            } else if (req->nOpe == static_cast<int32_t>(eWSOpeType::eWSOT_Stop) && bSlot) {
                m_lstStakeHeroes[slot] = 0;
                m_lstStakeStarts[slot] = 0;
            }
            const auto stake = [this](size_t i) {
                S_WSInfo info;
                info.nLevel = 1;
                info.n64HeroOnlyID = m_lstStakeHeroes[i];
                info.nStartTime = m_lstStakeStarts[i];
                info.nLastCalcTime = m_lstStakeStarts[i];
                return info;
            };
            // A single stake's operation answers with that stake alone.
            if (bSlot) {
                ack.lstWSInfo.push_back(stake(slot));
            } else {
                for (size_t i = 0; i < m_lstStakeHeroes.size(); ++i) ack.lstWSInfo.push_back(stake(i));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 50: {
            // The return to the city: always granted, to the city's arrival
            // point (the role pays with the charm or with silver; this
            // server keeps no bag to take either from).
            what = "return to the city";
            if (!ReadRequest<Msg_C_S_ReturnMainCity>(frame, what)) break;
            Msg_S_C_AckReturnMainCity ack;
            ack.bCanReturn = true;
            ack.bReturnBindPos = true;
            out.push_back(Frame(ack));
            break;
        }
        case 43: {
            // A flight to a map: always granted. The flight explores the
            // map anew when the client asks so and the role has not stood
            // on it since the login; a role coming back finds the map as
            // it left it (the client then rebuilds its saved layout).
            what = "fly to map";
            const auto req = ReadRequest<Msg_C_S_ReqFlyToMap>(frame, what);
            if (!req) break;
            Msg_S_C_AckFlyToMap fly;
            fly.nMapID = req->nMapID;
            fly.bNewExploreMap = req->bNewExploreMap && !m_setEntered.contains(req->nMapID);
            out.push_back(Frame(fly));
            break;
        }
        case 115: {
            // Entering a map through a map operation: granted for free; the
            // client's flight request follows.
            what = "enter map";
            const auto req = ReadRequest<Msg_C_S_ReqEnterEctypeMap>(frame, what);
            if (!req) break;
            Msg_S_C_AckEnterEctypeMap ack;
            ack.nMapID = req->nMapID;
            out.push_back(Frame(ack));
            break;
        }
        case 9: {
            what = "gift code";
            const auto req = ReadRequest<Msg_C_S_ActiveRewardInfo>(frame, what);
            if (!req) break;
            Msg_S_C_Ack_ActiveRewardInfo ack;
            if (req->m_strReqInfo != kGiftCode) {
                ack.nResult = 1;  // no such code
            } else if (m_bGiftCodeUsed) {
                ack.nResult = 5;  // used already
            } else {
                m_bGiftCodeUsed = true;
                ack.szText = std::string(kGiftReward);
            }
            out.push_back(Frame(ack));
            break;
        }
        case 31: {
            what = "done task";
            const auto req = ReadRequest<Msg_C_S_ReqDoneTask>(frame, what);
            if (!req) break;
            MSG_S_C_AckDoneTask ack;
            ack.m_taskinfo = S_TaskInfo{};
            ack.m_nTaskIndex = req->m_nTaskIndex;
            if (req->m_nTaskIndex != kDayTask) {
                ack.m_nResult = 3;  // not finished
            } else if (m_bDayTaskClaimed) {
                ack.m_nResult = 4;  // claimed already
            } else {
                // The claim mark comes first, then the result.
                m_bDayTaskClaimed = true;
                out.push_back(Counter(kDayCounter, kDayTaskClaim, 1));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 38: {
            what = "done achievement";
            const auto req = ReadRequest<Msg_C_S_ReqDoneAchieve>(frame, what);
            if (!req) break;
            MSG_S_C_AckDoneAchieve ack;
            ack.m_nAchiID = req->m_nAchiID;
            if (req->m_nAchiID != kAchievement) {
                ack.m_nResult = 1;  // not reached
            } else if (m_bAchievementClaimed) {
                ack.m_nResult = 8;  // claimed already
            } else {
                m_bAchievementClaimed = true;
                out.push_back(Counter(kAchCounter, kAchievementClaim, -1));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 352: {
            what = "fate draw";
            const auto req = ReadRequest<Msg_C_S_ReqTenConFate>(frame, what);
            if (!req) break;
            Msg_S_C_Ack_TenConFate ack;
            ack.nOpeType = req->nType;
            ack.lstFate.emplace();
            ack.lstFate->fill(0);
            // Only the free draw: the role holds no fate currency.
            if (req->nType != 0) {
                ack.nResult = 4;  // no currency
            } else if (m_nFreeFates >= 1) {
                ack.nResult = 3;  // no free draw left today
            } else {
                // The day's count, then the fate into the bag, then the result.
                out.push_back(Counter(kDailyCounter, kFreeFateCounter, ++m_nFreeFates));
                Msg_S_C_Ack_AddFateItem add;
                add.sFateData = S_Fate{};
                add.sFateData->nOnlyID = m_lNextFateOnlyID;
                add.sFateData->nFateID = kFate;
                add.sFateData->nLevel = 1;
                out.push_back(Frame(add));
                (*ack.lstFate)[0] = m_lNextFateOnlyID++;
            }
            out.push_back(Frame(ack));
            break;
        }
        case 317: {
            what = "fly to peach map";
            const auto req = ReadRequest<Msg_C_S_ReqFlyToPeachMap>(frame, what);
            if (!req) break;
            Msg_S_C_Ack_FlyToPeachMap ack;
            ack.nMapID = req->nMapID;
            if (req->nMapID != kPeachMap) {
                ack.nResult = 17;  // not unlocked
                out.push_back(Frame(ack));
                break;
            }
            // The result, then the flight itself.
            out.push_back(Frame(ack));
            Msg_S_C_AckFlyToMap fly;
            fly.nMapID = req->nMapID;
            out.push_back(Frame(fly));
            break;
        }
        case 69: {
            what = "tower layer won";
            const auto req = ReadRequest<Msg_C_S_Req_PaTaFightWin>(frame, what);
            if (!req) break;
            Msg_S_C_Ack_PaTaFightWin ack;
            if (req->nLayer != m_nTowerLayer + 1) {
                ack.nResult = 3;  // not the next layer
            } else {
                m_nTowerLayer = req->nLayer;
                out.push_back(Counter(kQuestCounter, kTowerLayerCounter, m_nTowerLayer));
            }
            out.push_back(Frame(ack));
            break;
        }
        case 109: {
            what = "accept quest";
            const auto req = ReadRequest<Msg_C_S_ReqAddQuest>(frame, what);
            if (!req) break;
            // The quest's state counter becomes active, then the answer
            // (binary: an empty compressed block) ends the request.
            if (req->m_nID == kTalkQuest && !m_bTalkQuestTaken) {
                m_bTalkQuestTaken = true;
                out.push_back(Counter(kQuestCounter, kTalkQuest, 1));
            }
            const std::vector<uint8_t> emptyBlock(8, 0);  // no compressed and no plain length
            out.push_back(MakeFrame(1207, emptyBlock));
            break;
        }
        default: break;
    }
    return out;
}

}  // namespace tolvane::test
