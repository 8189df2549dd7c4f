// The common request hub's other requests and answers: server-kept
// counters, the daily reset, box shops, refreshed monsters, market and quest
// NPCs, level gifts, ads offers, account and role deletion, the side-bar
// reward, the arena shop and the map reward buffs.

#include <memory>

#include "account/SystemSettingLogic.h"
#include "character/CharInfo.h"
#include "character/CharRecords.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/OtherDataInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/MapRewardBuffLogic.h"
#include "features/shops/LevelRewardData.h"
#include "features/shops/LevelRewardLogic.h"
#include "frame/GameMain.h"
#include "messages/AdvertMessages.h"
#include "messages/AdvertRequests.h"
#include "messages/LoginRequests.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/TaskMessages.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane {

using common_net::Create;
using common_net::MakeRecord;
using common_net::NeedUpdateUI;
using common_net::Send;
using common_net::ShowTip;
using common_net::Text;

namespace {

// The online time of today, a time counter.
constexpr int32_t kOnlineTodayTime = 39;

}  // namespace

// ---- requests ------------------------------------------------------------------------

void LogicCommonNet::ReqSetQuest(int32_t nType, int32_t nID, int64_t lValue) {
    // Requests that fill fields follow one pattern: create the message, leave if there is none,
    // fill it, send it. They return void, so a caller isn't told when nothing went out; the
    // outcome shows only in the matching answer handler.
    auto msg = Create<Msg_C_S_SetQuest>();
    if (!msg) return;
    // The kind travels as 16 bits, so nType must lie within -32768..32767. lValue keeps its 64
    // bits here, though OnMsgAckQuest later cuts it to 32 for every kind but the time stamps.
    msg->stType = static_cast<int16_t>(nType);
    msg->nTaskID = nID;
    msg->lValue = lValue;
    Send(msg);
}

void LogicCommonNet::ReqResetTaskID(int32_t nTaskID) {
    auto msg = Create<Msg_C_S_ResetTaskCount>();
    if (!msg) return;
    msg->nTaskID = nTaskID;
    Send(msg);
}

void LogicCommonNet::ReqTreasureReward(int32_t nPairID) {
    auto msg = Create<Msg_C_S_TreasureReward>();
    if (!msg) return;
    msg->nPairID = nPairID;
    Send(msg);
}

void LogicCommonNet::ReqAdvertiseMoney(int32_t nAdvType) {
    auto msg = Create<Msg_C_S_AdvertiseMoney>();
    if (!msg) return;
    msg->nAdvType = nAdvType;
    Send(msg);
}

void LogicCommonNet::ReqCreateBoxShop(int32_t nNpcID) {
    auto msg = Create<Msg_C_S_ReqCreateBoxShop>();
    if (!msg) return;
    // The shop isn't built here: OnMsgAckCreateBoxShop makes it from the answer and adds it to the
    // role's other data.
    msg->nNpcID = nNpcID;
    Send(msg);
}

void LogicCommonNet::ReqUpdateMonster(const std::vector<int64_t>& lstMonsterID) {
    // With no ids there is nothing to ask, so no message is built and no answer should be waited
    // for.
    if (lstMonsterID.empty()) return;
    auto msg = Create<Msg_C_S_ReqUpdateMonster>();
    if (!msg) return;
    msg->lstMonsterID = lstMonsterID;
    Send(msg);
}

void LogicCommonNet::ReqAdsDaysReward() {
    // The quest comes from the common settings. An id of 0 or less means there is no such quest to
    // claim, and the request ends without a tip.
    const int32_t nQuestID = CommonXML::Instance().m_nAdsDaysQuestID;
    if (nQuestID <= 0) return;
    // One counted use is enough to refuse on the client: a count of 0 goes on to the server, 1 or
    // more shows the tip and sends nothing. The tip is the one the arena shop and side-bar answers
    // show for result 8.
    if (GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_FreeAds) > 0) {
        ShowTip(eEnumType_NoDaysToGetReward);
        return;
    }
    auto msg = Create<Msg_C_S_ReqAdsDaysReward>();
    if (!msg) return;
    msg->nQuestID = nQuestID;
    Send(msg);
}

void LogicCommonNet::ReqDeleteAccount(const std::string& szConfirmDelKey) {
    // An empty confirmation key stops the request before a message exists. ReqDeleteRole applies
    // the same rule.
    if (szConfirmDelKey.empty()) return;
    auto msg = Create<Msg_C_S_Req_Delete_Account>();
    if (!msg) return;
    msg->szConfirmDelKey = szConfirmDelKey;
    Send(msg);
    // Logged once Send has returned, so it marks the hand-over and not the server's consent; that
    // code is logged by OnMsgAckDeleteAccount.
    DebugCustom::Log("SendMessage Success. [Msg_C_S_Req_Delete_Account]");
}

void LogicCommonNet::ReqDeleteRole(const std::string& szConfirmDelKey) {
    if (szConfirmDelKey.empty()) return;
    auto msg = Create<Msg_C_S_Req_Delete_Role>();
    if (!msg) return;
    msg->szConfirmDelKey = szConfirmDelKey;
    Send(msg);
}

void LogicCommonNet::ReqSideBarReward() { Send(Create<Msg_C_S_ReqSideBarReward>()); }

void LogicCommonNet::ReqArenaShopItem(int32_t nArenaShopID) {
    auto msg = Create<Msg_C_S_ReqArenaShopItem>();
    if (!msg) return;
    msg->nArenaShopID = nArenaShopID;
    Send(msg);
}

void LogicCommonNet::ReqMapRewardBuff(int32_t nMapID, int32_t nBuffID) {
    auto msg = Create<Msg_C_S_ReqMapRewardBuff>();
    if (!msg) return;
    // The role's buffs don't change at this point. AckWuLiangRewardBuffResult adds the buff, and
    // only for result 0.
    msg->nMapID = nMapID;
    msg->nBuffID = nBuffID;
    Send(msg);
}

// ---- answers -------------------------------------------------------------------------

bool LogicCommonNet::OnMsgAckSetResetTaskCount(MsgBase* msg) {
    // No field of the answer is read, so there is no cast to a concrete type; its arrival alone
    // triggers the reset.
    if (!msg) return false;
    // The reset has to come first: the settings window below copies its played count from this
    // manager and would otherwise show the count from before the reset.
    GameTaskCountMgr::GetInstance().Reset();
    if (SystemSettingLogic* settings = Window<SystemSettingLogic>())
        settings->AdsInfoData.CurByteDancePlayedCount =
            GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_View_TouTiao);
    // Without a main role the task counters are still reset and the UI refreshed; only the online
    // time and the NPC shops are left out.
    if (CMainRole* role = GameMain::MainRole()) {
        role->SetTime(kOnlineTodayTime, 0, true);
        if (OtherDataInfo* other = role->GetCharInfo().m_otherinfo) other->ClearNpcShop();
    }
    NeedUpdateUI();
    return true;
}

bool LogicCommonNet::OnMsgAckQuest(MsgBase* msg) {
    // dynamic_cast gives null both for a null message and for one of another type, so the single
    // test below covers both. The other handlers that cast rely on this too. A return of true says
    // the message was accepted, not that its result code was a success.
    const auto* ack = dynamic_cast<const Msg_S_C_AckQuest*>(msg);
    if (!ack) return false;
    // Every kind but the time stamps keeps 32 bits: the low word of the value.
    const int32_t nID = ack->nTaskID;
    // The unsigned steps cut the value down to its low word without a signed overflow: 4294967301,
    // which is 2^32 + 5, becomes 5, while -1 stays -1.
    const int32_t nValue = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ack->lValue)));
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    GameTaskCountMgr& tasks = GameTaskCountMgr::GetInstance();
    // Each kind has one owner: task and task-day values go to the task count manager, times to the
    // role, the rest to the quest manager. A new kind needs its own case, or its value is dropped
    // by the default while the UI is refreshed and true returned all the same.
    switch (ack->stType) {
        case eQT_quest: quests.SetQuest_Server(nID, nValue); break;
        case eQT_task: tasks.SetTask_Server(nID, nValue); break;
        // Takes lValue itself and not nValue, since a time stamp may need more than 32 bits. With
        // no main role the stamp is dropped.
        case eQT_time:
            if (CMainRole* role = GameMain::MainRole()) role->SetTime_Server(nID, ack->lValue);
            break;
        case eQT_TaskPool: quests.SetTaskPool_Server(nID, nValue); break;
        case eQT_TaskDay: tasks.SetTaskDay_Server(nID, nValue); break;
        case eQT_Achievement: quests.SetAch_Server(nID, nValue); break;
        case eQT_Diamond: quests.SetDiamond_Server(nID, nValue); break;
        case eQT_Fund: quests.SetFund_Server(nID, nValue); break;
        case eQT_Shop: quests.SetShop_Server(nID, nValue); break;
        case eQT_TournShop: quests.SetTournShop_Server(nID, nValue); break;
        case eQT_DiamondLv: quests.SetDiamondLv_Server(nID, nValue); break;
        case eQT_Arena: quests.SetArena_Server(nID, nValue); break;
        case eQT_Active: quests.SetActive_Server(nID, nValue); break;
        case eQT_MapTips: quests.SetMapTips_Server(nID, nValue); break;
        case eQT_CDKeyReward: quests.SetCDKeyReward_Server(nID, nValue); break;
        default: break;
    }
    NeedUpdateUI();
    return true;
}

bool LogicCommonNet::OnMsgAckCreateBoxShop(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_CreateBoxShop*>(msg);
    if (!ack) return false;
    // The shop comes with every result: the server made it either way. An
    // answer without one still adds its record, empty and of no NPC (box
    // shops live only for the session: no save carries them).
    auto shop = std::make_shared<CNpcShopDataInfo>();
    // The pointer aims at data owned by the message, or is null when the answer carries no shop.
    shop->SetServerData(ack->sShopData ? &*ack->sShopData : nullptr);
    CMainRole* role = GameMain::MainRole();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    // If there is no role, or it has no other data, the new shop is stored nowhere and the answer
    // still counts as handled.
    if (other) other->AddBoxShop(shop);
    return true;
}

bool LogicCommonNet::OnMsgAckTrap(MsgBase* msg) {
    if (!msg) return false;
    // IsLock is called for its effect: false releases the lock, and the result is unused.
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckUpdateMonster(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckUpdateMonster*>(msg);
    if (!ack) return false;
    // Each refreshed point leaves the refresh table and is spawned again.
    if (ack->nResult == 0)
        for (const int64_t lID : ack->lstMonsterID) GameMonsterMgr::GetInstance().AckUpdateMonster(lID);
    return true;
}

bool LogicCommonNet::OnMsgAckTryAddMarketNpc(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckTryAddMarketNpc*>(msg);
    if (!ack) return false;
    // The server asks where the NPC may stand; the client proposes a free
    // tile and the server places it there (1251).
    if (ack->nNpcID > 0)
        if (const auto point = GameLogicManager::GetInstance().FillNpcItem(ack->nNpcID, eMatchType_NPC, 1))
            ReqSaveMapNpcElement(point.get());
    // An id of 0 or less, or no point found, sends nothing and still returns true.
    // OnMsgAckTryAddQuestNpc differs: it returns false when it finds no point.
    return true;
}

bool LogicCommonNet::OnMsgAckAddMarketNpc(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckAddMarketNpc*>(msg);
    if (!ack) return false;
    // The server placed the NPC: it spawns and joins the big minimap.
    if (ack->scenePoint) GameLogicManager::GetInstance().LoadNpcItemRes(*ack->scenePoint);
    return true;
}

bool LogicCommonNet::OnMsgAckActiveLevelGift(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckLevelGift*>(msg);
    if (!ack) return false;
    // The offer only shows on the buttons; its window stays as it is.
    if (ack->levelGift) {
        // The data is stored before the refresh so that the redrawn buttons can read the new
        // offer. An answer without a gift does neither.
        LevelRewardData::GetInstance().InitGiftData(*ack->levelGift);
        NeedUpdateUI();
    }
    return true;
}

bool LogicCommonNet::OnMsgAckDeleteLevelGift(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckDeleteLevelGift*>(msg);
    if (!ack) return false;
    LevelRewardData& gift = LevelRewardData::GetInstance();
    switch (ack->nResult) {
        case 0:  // bought
        case 3:  // timed out
            // Both endings need a role with an active gift id above 0. If that id is 0, nothing is
            // cleared and a result of 3 shows no time-out tip.
            if (const CMainRole* role = GameMain::MainRole(); role && role->GetActiveGiftID() > 0) {
                gift.ClearGiftData(true);
                if (ack->nResult == 3) ShowTip(eEnumType_LevelRewardTimeOut);
            }
            break;
        case 16:
            // No bag room: the offer goes, the role keeps the gift it holds.
            ShowTip(eEnumType_NoFullInBagByLvReward);
            gift.ClearGiftData(false);
            break;
        default: break;
    }
    // Runs after the switch for every result, unknown ones included, so the offer window is hidden
    // even when no gift data was cleared.
    LevelRewardLogic::ShowLevelReward(false);
    return true;
}

bool LogicCommonNet::OnMsgAckTryAddQuestNpc(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckTryAddQuestNpc*>(msg);
    if (!ack) return false;
    // No NPC is named, so there is nothing to place, and the answer counts as handled.
    if (ack->nNpcID <= 0) return true;
    // A quest NPC of kind 1 is a plain NPC, every other kind a boss.
    const eMapPoint_MatchType type = ack->nTypeID == 1 ? eMatchType_NPC : eMatchType_BOSS;
    const auto point = GameLogicManager::GetInstance().FillNpcItem(ack->nNpcID, type, 1);
    // Tile indexes start at 1 for this purpose: a point with index 0 is refused like a missing
    // one, and no save request goes out.
    if (!point || point->m_iTileIndex < 1) return false;
    // This only proposes the tile. LoadNpcItemRes is called later, when OnMsgAckAddQuestNpc
    // receives the placed point.
    auto req = Create<Msg_C_S_ReqSaveMapElementTaskNpc>();
    if (!req) return false;
    req->scenePoint = MakeRecord(*point);
    Send(req);
    return true;
}

bool LogicCommonNet::OnMsgAckAddQuestNpc(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckAddQuestNpc*>(msg);
    if (!ack) return false;
    // The server placed the NPC: it spawns and joins the big minimap.
    if (ack->scenePoint) GameLogicManager::GetInstance().LoadNpcItemRes(*ack->scenePoint);
    return true;
}

bool LogicCommonNet::OnMsgAckAdsDaysReward(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckAdsDaysReward*>(msg);
    if (!ack) return false;
    // Other results pass without a tip or a refresh.
    if (ack->nResult == 0) NeedUpdateUI();
    return true;
}

bool LogicCommonNet::OnMsgAckAdsDaysEndTime(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckAdsDaysEndTime*>(msg);
    if (!ack) return false;
    if (CMainRole* role = GameMain::MainRole()) {
        // The end time lives on the role, so it is set before the refresh and is lost if no main
        // role exists yet.
        role->SetAdsDaysEndTime(ack->lEndTime);
        NeedUpdateUI();
    }
    return true;
}

bool LogicCommonNet::AckArenaShopItem(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_ArenaShopItem*>(msg);
    if (!ack) return false;
    switch (ack->nResult) {
        case 0: NeedUpdateUI(); break;  // the score is the arena window's, not kept here
        case 8: ShowTip(eEnumType_NoDaysToGetReward); break;
        case 4: ShowTip(eEnumType_Pack_NoEnoughtCount); break;
        default: break;
    }
    // Placed after the switch so that a refusal or an unknown code releases the lock as well;
    // inside case 0 it would stay held after every failure.
    IsLock(false);
    return true;
}

bool LogicCommonNet::AckWuLiangRewardBuff(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_WuLiangRewardBuff*>(msg);
    if (!ack) return false;
    // The three buffs are handed straight to the window and not stored here, so the offer is
    // dropped if that window can't be found.
    if (MapRewardBuffLogic* window = Window<MapRewardBuffLogic>())
        window->ShowMapRewardBuff(ack->nMapID, ack->nRewardBuff1, ack->nRewardBuff2, ack->nRewardBuff3);
    return true;
}

bool LogicCommonNet::AckWuLiangRewardBuffResult(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_WuLiangRewardBuffResult*>(msg);
    if (!ack) return false;
    if (ack->nResult == 0)
        if (CMainRole* role = GameMain::MainRole()) role->AddWuLiangBuff(ack->nMapID, ack->nBuffID);
    return true;
}

bool LogicCommonNet::AckWuLiangData(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_WuLiangData*>(msg);
    if (!ack) return false;
    if (CMainRole* role = GameMain::MainRole()) role->SetWuLiangData(ack->nMaxMapID, ack->dicBuffID);
    // The refresh happens even without a role, unlike in AckArenaShopBuy, which refreshes only
    // after changing one.
    NeedUpdateUI();
    return true;
}

bool LogicCommonNet::AckArenaShopBuy(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_ArenaShopBuy*>(msg);
    if (!ack) return false;
    // With bSelAll false, shop 3 and count 2 lead to SetArenaBuyCount(3, 2). With bSelAll true the
    // same two numbers are ignored and all counts are cleared.
    if (CMainRole* role = GameMain::MainRole()) {
        // The select-all answer is the weekly reset: every count starts again.
        if (ack->bSelAll) role->ClearArenaBuyCount();
        else role->SetArenaBuyCount(ack->nShopID, ack->nCount);
        NeedUpdateUI();
    }
    // Outside the role check, so the lock is released even when there is no role to update.
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckDeleteAccount(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_Delete_Account*>(msg);
    if (!ack) return false;
    // Logged ahead of the window lookup, so the code is on record even if the settings window is
    // missing and nobody receives it.
    DebugCustom::Log("OnMsgAckDeleteAccount " + IntToString(ack->nCode));
    if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->AckDelAccount(ack->nCode);
    return true;
}

bool LogicCommonNet::AckAdsBox(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_AdsBox*>(msg);
    if (!ack) return false;
    switch (ack->m_nResult) {
        case 0:
            if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->AckAdsBox();
            break;
        case 2: ShowTip(eEnumType_AdsBoxMaxCount); break;
        case 21: ShowTip(eEnumType_AdsBuffCD); break;
        // The tip joins the "missing" text and the item's name, so it needs an id of at least 1, a
        // loaded item table and a row for that id. If one of these fails, no tip appears, but the
        // lock is still released below.
        case 4:
            if (ack->m_nItemID >= 1)
                if (const CItemTable* items = CItemTable::Instance())
                    if (const CItemPair* item = items->GetPair(ack->m_nItemID))
                        ShowTip(Text(eEnumType_Missing) + item->GetItemName());
            break;
        default: break;
    }
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckSideBarReward(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_SideBarReward*>(msg);
    if (!ack) return false;
    switch (ack->nResult) {
        // Success only refreshes the UI; no reward is added to the role in this handler.
        case 0: NeedUpdateUI(); break;
        case 8: ShowTip(eEnumType_NoDaysToGetReward); break;
        case 4: ShowTip(eEnumType_Pack_NoEnoughtCount); break;
        default: break;
    }
    IsLock(false);
    return true;
}

bool LogicCommonNet::OnMsgAckDeleteRole(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_Ack_Delete_Role*>(msg);
    if (!ack) return false;
    DebugCustom::Log("OnMsgAckDeleteRole " + IntToString(ack->nCode));
    // The window gets the raw code, success or failure, and decides what follows; nothing about
    // the role is changed here.
    if (SystemSettingLogic* settings = Window<SystemSettingLogic>()) settings->AckDelRole(ack->nCode);
    return true;
}

}  // namespace tolvane
