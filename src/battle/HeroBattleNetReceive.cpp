// The line-up's answers: the restore slots (1043), the line-up (1049), a
// death in battle (1085) and the instance map entry (1223).

#include "battle/HeroBattleLogic.h"
#include "battle/HeroBattleNet.h"
#include "battle/MainBattleLogic.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "features/exploration/BigMapData.h"
#include "frame/GameMain.h"
#include "messages/HeroMessages.h"
#include "net/JasonMsgProcess.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/Window.h"

namespace tolvane {

using common_net::NeedUpdateUI;
using common_net::ShowTip;
using common_net::Text;

namespace {

// Only called for a non-zero result, so success has no case here. A code without its own case,
// such as 7, gets the general data error text.
int32_t SetHeroFightTip(int32_t nResult) {
    switch (nResult) {
        case 5: return eEnumType_ExpNoCanOperation;
        case 9: return eEnumType_MainHeroMustFight;
        case 10: return eEnumType_Hero_FightMax;
        case 17: return eEnumType_NoFindHero;
        case 19: return eEnumType_NoChangeMainRole;
        default: return eEnumType_DataError_ReLogin;
    }
}

// The map that must be passed before this exploration map, by name; empty
// when there is none.
std::string PreMapTip(int32_t nMapID) {
    const CWorldMapExporeCfgTable* explore = CWorldMapExporeCfgTable::Instance();
    const CWorldMapExporeCfgPair* row = explore ? explore->GetWorldMapExporeCfgPair(nMapID) : nullptr;
    // A map without a row and a map whose previous map id is below 1 both give an empty text.
    // Testing the row first keeps the field access valid.
    if (!row || row->m_nPreMapID < 1) return {};
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* pre = maps ? maps->GetWorldMapCfgPair(row->m_nPreMapID) : nullptr;
    if (!pre) return {};
    return FormatComposite(Text(eEnumType_NoPreExporeMapPass), {pre->m_strMapName});
}

}  // namespace

// The lambda captures nothing and fetches the instance anew for each message. It takes a
// reference, so a message arriving this way is not null; the null branch of ProcessMsg serves
// direct callers.
void HeroBattleNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("HeroBattleNet.ProcessMsg",
                                                  [](MsgBase& msg) { return GetInstance().ProcessMsg(&msg); });
}

// Picks the handler by the type code in the header, then confirms the class with a dynamic_cast
// before using the message. Code and class must both agree, otherwise no handler runs, yet the
// result is still true.
bool HeroBattleNet::ProcessMsg(MsgBase* msg) {
    if (!msg) {
        // A lost restore answer must not keep the lock.
        LogicCommonNet::IsLock(false);
        return false;
    }
    switch (msg->m_sMsgHead.m_stMsgType) {
        case MSG_S_C_AckSetRestoreItemInBattle::kCode:
            // The lock is normally released at the end of the handler. When the cast fails the
            // handler does not run, so the else branch has to release it, or later line-up
            // requests would be refused by TakeLock.
            if (const auto* ack = dynamic_cast<const MSG_S_C_AckSetRestoreItemInBattle*>(msg))
                AckSetRestoreItemInBattle(*ack);
            else LogicCommonNet::IsLock(false);
            break;
        case Msg_S_C_AckSetHeroFightAndPos::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckSetHeroFightAndPos*>(msg)) AckSetHeroFight(*ack);
            break;
        case Msg_S_C_AckHeroDie::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckHeroDie*>(msg)) AckHeroDie(*ack);
            break;
        case Msg_S_C_AckEnterEctypeMap::kCode:
            if (const auto* ack = dynamic_cast<const Msg_S_C_AckEnterEctypeMap*>(msg)) AckEnterEctypeMap(*ack);
            break;
        default: break;
    }
    return true;
}

// Copies an accepted slot change into the main role. An item id below 1 means the slot was
// emptied, matching the request that sends id 0: an answer with item 0 and index 1 ends in
// RemoveRestoreItemByIndex(1).
void HeroBattleNet::AckSetRestoreItemInBattle(const MSG_S_C_AckSetRestoreItemInBattle& msg) {
    if (msg.m_nResult == 0) {
        if (CMainRole* role = GameMain::MainRole()) {
            if (msg.m_nItemID < 1) role->RemoveRestoreItemByIndex(msg.m_nIndex);
            else role->AddRestoreItem(msg.m_nItemID, msg.m_nIndex);
        }
        // Comes after the role's slots are written, so whatever redraws because of it reads the
        // new items.
        NeedUpdateUI();
    } else if (msg.m_nResult == 1) {
        ShowTip(eEnumType_NoItem);
    } else if (msg.m_nResult != 2) {
        // Result 2 is the one refusal that passes without a tip; it still reaches the release
        // below.
        ShowTip(eEnumType_DataError_ReLogin);
    }
    // Stands outside the branches so that success, refusal and unknown codes alike let the next
    // request through.
    LogicCommonNet::IsLock(false);
}

// The roster is not touched here: the window receives the ids of the placed and the removed unit
// and applies them. With the window absent a success only releases the lock.
void HeroBattleNet::AckSetHeroFight(const Msg_S_C_AckSetHeroFightAndPos& msg) {
    if (msg.m_nResult == 0) {
        if (const auto window = Window<HeroBattleLogic>())
            window->AckSetHeroFight(msg.m_lFightOnlyID, msg.m_lCancleOnlyID, msg.m_nFightIndex, msg.m_bNewAdd);
    } else {
        ShowTip(SetHeroFightTip(msg.m_nResult));
    }
    LogicCommonNet::IsLock(false);
}

void HeroBattleNet::AckHeroDie(const Msg_S_C_AckHeroDie& msg) {
    // No result and no lock: the server tells of a death in battle.
    const auto hero = GameHeroMgr::GetInstance().FindHero(msg.lOnlyID);
    // An id that is not in the roster is dropped without a tip or a redraw.
    if (!hero) return;
    hero->SetDie();
    // SetDie comes first so that the battle window, when there is one, finds the unit already
    // marked dead.
    if (MainBattleLogic* battle = Window<MainBattleLogic>()) battle->UpdateHeroState(msg.lOnlyID);
    NeedUpdateUI();
}

void HeroBattleNet::AckEnterEctypeMap(const Msg_S_C_AckEnterEctypeMap& msg) {
    std::string strTip;
    switch (msg.nResult) {
        case 0:
            // The map id is stored before TryBattle, so anything the start reads from BigMapData
            // already names the new map. The lock is released only after the switch, so a line-up
            // request sent from inside TryBattle would meet a lock still held.
            BigMapData::GetInstance().m_nCurSelWorldMapID = msg.nMapID;
            if (const auto window = Window<HeroBattleLogic>()) window->TryBattle();
            break;
        case 2: strTip = PreMapTip(msg.nMapID); break;
        case 3: strTip = Text(eEnumType_OperateType_Map_Quest); break;
        case 13: strTip = Text(eEnumType_OperateType_Map_Level); break;
        case 14: strTip = Text(eEnumType_NoMoneyOrSilver); break;
        case 15: strTip = Text(eEnumType_notsliver); break;
        default: strTip = Text(eEnumType_DataError_ReLogin); break;
    }
    // On success strTip is still empty, and so it can be for result 2 when PreMapTip finds no
    // previous map; the empty text is passed on all the same.
    ShowTip(strTip);
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
