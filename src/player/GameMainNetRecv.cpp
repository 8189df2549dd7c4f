// The server's pushes to the main role. Values arrive as totals and are set
// (SKW_SET); the change itself only feeds the tips.

#include <string>

#include "battle/DoneBattleLogic.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "features/activities/ArenaLogic.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "platform/SceneComponents.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "player/GameMainNet.h"
#include "player/MainRoleTexts.h"
#include "settings/CommonXML.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// Only raises a flag, so several pushes in a row leave one pending request for the windows.
void Refresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

bool InFightState() { return GameMain::GetInstance().GetGameState() == eGameState::eFight; }

// The low 32 bits, as the server's 32-bit counters are.
int32_t Low32(int64_t lValue) { return static_cast<int32_t>(static_cast<uint32_t>(lValue)); }

void Tip(eRoleText eText, int64_t nValue) { MessageTipsLogic::ShowTips(FormatComposite(RoleText(eText), {nValue})); }

void NamedTip(const std::string& strName, int64_t nValue) {
    const std::string strText = FormatComposite("{0} +{1}", {strName, nValue});
    if (!strText.empty()) MessageTipsLogic::ShowTips(strText);
}

}  // namespace

// Sets the balance first, whatever fight is going on, and decides about the tip afterwards. The
// silver and money setters get the message's tip flag as it arrived, since it is cleared only
// further down. A type outside the three cases changes no balance here but can still reach the
// item tip.
void GameMainNet::AckMoneyChange(MsgBase& msg) {
    auto* ack = dynamic_cast<MSG_S_C_AckMoneyChange*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role) return;
    switch (ack->m_eType) {
        case EMatType_Enum::eMatT_LiLian: role->SetLiLian(ack->m_nTotalValue, EScriptKeyWord::SKW_SET); break;
        case EMatType_Enum::eMatT_Sliver:
            role->SetSliver(Low32(ack->m_nTotalValue), EScriptKeyWord::SKW_SET, ack->m_bShowTips);
            break;
        case EMatType_Enum::eMatT_Money:
            role->SetMoney(Low32(ack->m_nTotalValue), EScriptKeyWord::SKW_SET, ack->m_bShowTips);
            break;
        default: break;
    }
    // During an arena fight, or while the result window waits for the
    // server's verdict, the fight's own result shows what was won.
    if (ArenaLogic::IsArenaFight() || DoneBattleLogic::WaitingServerResult()) {
        // The flag is cleared in the message itself, so later readers of the same object see it
        // off too.
        ack->m_bShowTips = false;
        return;
    }
    // The tip shows the change, not the balance: with a total of 500 and a value of 20, the role
    // holds 500 and the tip is given 20. A zero change or a SKW_SETSUB operation shows none.
    if (ack->m_bShowTips && ack->m_nValue != 0 && ack->m_eOpeType != EScriptKeyWord::SKW_SETSUB) {
        LogicCommon::Instance().ShowGetItem(static_cast<int32_t>(ack->m_eType), ack->m_nValue, true, -1, -1);
    }
}

void GameMainNet::AckAddItem(MsgBase& msg) {
    const auto* ack = dynamic_cast<const MSG_S_C_AckAddItem*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role) return;
    // A fight only turns the display off; the item is added either way.
    const bool bShow = !ArenaLogic::IsArenaFight() && !InFightState();
    role->AddServerItem(ack->m_sItem ? &*ack->m_sItem : nullptr, ack->m_ePackType, bShow);
    Refresh();
}

void GameMainNet::AckRemoveItem(MsgBase& msg) {
    const auto* ack = dynamic_cast<const MSG_S_C_AckRemoveItem*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role) return;
    // A unique id of 1 or more picks out one exact item and wins even if an item id came too.
    // Otherwise the item id removes by kind: unique id 0, item 305 and count 3 ask for three of
    // item 305. With neither id nothing is removed, though the refresh is still requested.
    if (ack->m_lOnlyID < 1 && ack->m_nItemID > 0) {
        role->RemoveItem(static_cast<uint16_t>(ack->m_nItemID), ack->m_nItemCnt, ack->m_ePackType, !InFightState());
    } else if (ack->m_lOnlyID >= 1) {
        role->RemoveItemByOnlyID(ack->m_lOnlyID, ack->m_nItemCnt, ack->m_ePackType);
    }
    Refresh();
}

// A hero id below 1 means the item lies in the main bag; otherwise it is looked up only among that
// hero's equipment. If the hero or the item is not found, the push is dropped without a refresh.
void GameMainNet::AckUpdateItem(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_UpdateItem*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role || !ack->m_sItem) return;
    const int64_t lOnlyID = ack->m_sItem->nOnlyInt;
    CCharItem* item = nullptr;
    // Both owning handles are declared outside the branches so that they last until the function
    // ends. The raw item pointer is used after the branches, and the hero is needed again for the
    // recompute.
    CPack::ItemPtr held;
    GameHeroMgr::HeroPtr hero;
    if (ack->lHeroOnlyID < 1) {
        if (CPack* bag = role->GetBag()) held = bag->GetItemByOnlyeID(lOnlyID);
        item = held.get();
    } else {
        hero = GameHeroMgr::GetInstance().FindHero(ack->lHeroOnlyID, true);
        if (!hero) return;
        item = hero->GetEquipByOnlyID(lOnlyID);
    }
    if (!item) return;
    item->SetServerData(*ack->m_sItem);
    // A worn item's gems or suit level feed the wearer's values: recompute
    // them now, not at the next unrelated change.
    if (hero) hero->Update();
    Refresh();
}

void GameMainNet::AckValueChange(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckValueChange*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role) return;
    constexpr EScriptKeyWord kSet = EScriptKeyWord::SKW_SET;
    const int64_t lTotal = ack->m_nTotalValue;
    // Most attributes take this 32-bit form, which also restores negative values: 4294967291
    // becomes -5. Secret money and fate money are given the full 64-bit total instead.
    const int32_t nTotal = Low32(lTotal);
    // Tips follow different rules by attribute. The two bag sizes always show one, sect points
    // only on a rise, and TP, secret money and fate money only when the message asks for it.
    switch (ack->m_eType) {
        case eSCharAttr_Prestige: role->SetPrestige(nTotal, kSet); break;
        case eSCharAttr_Points: {
            // The old points must be read before the set, or the new total would be compared with
            // itself. Going from 100 to 130 with a value of 30 shows a tip of 30; going from 100
            // to 80 shows none.
            const int32_t nHeld = role->GetSectsPoints();
            role->SetSectsPoints(nTotal, kSet);
            if (lTotal > nHeld) Tip(eRoleText::AddSectPoints, ack->m_nValue);
            break;
        }
        case eSCharAttr_SumPoints: role->SetSumPoints(nTotal, kSet); break;
        case eSCharAttr_GoodEvil: role->SetGoodEvil(nTotal, kSet); break;
        case eSCharAttr_BagCount:
            role->SetBagCount(nTotal, kSet);
            Tip(eRoleText::AddBagCount, ack->m_nValue);
            break;
        case eSCharAttr_TP:
            role->SetTP(nTotal, kSet);
            if (ack->m_bShowTips) Tip(eRoleText::AddTP, ack->m_nValue);
            break;
        case eSCharAttr_Luck: role->SetLuck(nTotal, kSet); break;
        case eSCharAttr_Charm: role->SetCharm(nTotal, kSet); break;
        case eSCharAttr_Spirit: role->SetSpirit(nTotal, kSet); break;
        case eSCharAttr_Knowledge: role->SetKnowledge(nTotal, kSet); break;
        case eSCharAttr_Wisdom: role->SetWisdom(nTotal, kSet); break;
        case eSCharAttr_Wine: role->SetWine(nTotal, kSet); break;
        case eSCharAttr_Water: role->SetWater(nTotal, kSet); break;
        case eSCharAttr_CartMoney: role->SetCartMoney(nTotal, kSet, true); break;
        case eSCharAttr_SecretMoney:
            role->SetSecretMoney(lTotal, kSet, true);
            if (ack->m_bShowTips) NamedTip(RoleText(eRoleText::SecretMoneyName), ack->m_nValue);
            break;
        case eSCharAttr_ArenaScore: role->SetArenaScore(nTotal, kSet); break;
        case eSCharAttr_SpoilBagCount:
            role->SetSpoilBagCount(nTotal, kSet);
            Tip(eRoleText::AddCangKuCount, ack->m_nValue);
            break;
        case eSCharAttr_FateMoney: {
            role->SetFateMoney(lTotal, kSet, ack->m_bShowTips);
            // The tip borrows its name from the item row configured here. The balance is already
            // set, so a missing id, row or name costs only the tip.
            const int32_t nFateItem = CommonXML::Instance().m_nFateTenNeedItemID;
            std::string strName;
            if (ack->m_bShowTips && nFateItem > 0 && CMainRole::ItemRowName(nFateItem, strName) && !strName.empty())
                NamedTip(strName, ack->m_nValue);
            break;
        }
        default: break;
    }
}

// Applies the same limits on state and map as ReqSynCharPos. A correction that arrives once the
// role is in a fight or on a flying map is dropped, because its coordinates belong to walking on a
// world map.
void GameMainNet::AckServerMovePos(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_VerifyMovePos*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role) return;
    const eGameState eState = GameMain::GetInstance().GetGameState();
    if (!IsWorldState(eState)) return;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
    if (!row || row->IsFightMap() || role->IsFlyMap()) return;
    role->SetPos(ack->fPosX, ack->fPosZ, ack->fPosY);
    // Comes after SetPos so that it works from the corrected position.
    role->SavePos();
    // Passes on the ground coordinates X and Z only; the third value stays 0.
    LogicCommonNet::Instance().ReqChangeMainRolePos("GameMainNet-AckServerMovePos", {ack->fPosX, ack->fPosZ, 0.0f});
}

// The setting is stored even without a main role. The agent needs its own update because
// SendReqMovePos reports the agent's speed, not this setting.
void GameMainNet::AckMoveBaseRate(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_MoveBaseRate*>(&msg);
    if (!ack) return;
    CommonXML::Instance().m_fRoleMoveSpeed = ack->fMoveBase;
    // A walk in progress takes the new speed at once, and so do its reports.
    if (CMainRole* role = GameMain::MainRole())
        if (platform::NavMeshAgent* agent = role->GetNav()) agent->speed = ack->fMoveBase;
}

// Takes a pointer because the unlock at the end must run in every case: a null message or one of
// another type fails the cast and goes straight there. On result 0 the count is the new water
// total, not an amount to add.
void GameMainNet::AckGetWater(MsgBase* msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_GetWater*>(msg)) {
        switch (ack->nResult) {
            case 0:
                if (CMainRole* role = GameMain::MainRole()) role->SetWater(ack->nCount, EScriptKeyWord::SKW_SET);
                break;
            case 1: MessageTipsLogic::ShowTips(RoleText(eRoleText::NoItem)); break;
            case 4: MessageTipsLogic::ShowTips(RoleText(eRoleText::NoWater)); break;
            default: break;
        }
    }
    // The request that asked for water waits for this answer, whatever it is.
    LogicCommonNet::IsLock(false);
}

// Looks in the bag of the pack type the message names. The new count replaces the old one, so
// handling the same push twice gives the same result. An unknown bag or item leaves the counts
// alone but still asks for a refresh.
void GameMainNet::AckUpdateItemCount(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_UpdateItemCnt*>(&msg);
    CMainRole* role = GameMain::MainRole();
    if (!ack || !role) return;
    if (CPack* bag = role->GetBagByType(ack->m_ePackType))
        if (const CPack::ItemPtr item = bag->GetItemByOnlyeID(ack->nOnlyID)) item->SetItemCount(ack->nNewCount);
    Refresh();
}

}  // namespace tolvane
