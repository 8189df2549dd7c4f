#include "features/activities/ArenaLogic.h"

#include <algorithm>
#include <string>

#include "battle/HeroBattleLogic.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "core/CompositeFormat.h"
#include "core/Utf16Text.h"
#include "features/activities/ArenaNet.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

using namespace common_net;

bool ArenaLogic::IsArenaFight() {
    const ArenaLogic* arena = Window<ArenaLogic>();
    const CMainRole* role = GameMain::MainRole();
    return arena && role && role->IsOpenArena() && arena->m_nFightRanking > 0;
}

void ArenaLogic::StartArenaFight() {
    if (m_nFightRanking != 0) ArenaNet::Instance().ReqArenaFight(m_nFightRanking, m_nFightDBID);
}

void ArenaLogic::ClearFightData() {
    m_nFightRanking = 0;
    m_nFightDBID = 0;
}

void ArenaLogic::SelectOpponent(int32_t nRanking, int64_t nDBID) {
    m_nSelectRanking = nRanking;
    m_nSelectDBID = nDBID;
}

void ArenaLogic::ReturnChCallBack() {
    if (m_nSelectRanking == 0) return;
    m_nFightRanking = m_nSelectRanking;
    m_nFightDBID = m_nSelectDBID;
    // The line-up checks the heroes and, for an arena fight, sends the
    // challenge; a line-up that cannot fight opens for editing.
    if (HeroBattleLogic* lineUp = Window<HeroBattleLogic>()) lineUp->TryBattle();
}

void ArenaLogic::FightSelected() {
    if (m_nSelectRanking == 0) return;
    const CRefreshConsumeTable* costs = CRefreshConsumeTable::Instance();
    const int32_t nFights = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_ArenaFightCount);
    const CRefreshConsumePair* row = costs ? costs->GetRefreshConsumePairEx(nFights) : nullptr;
    const CMainRole* role = GameMain::MainRole();
    if (!row || !role) return;
    const int32_t nSilver = row->m_nArenaSilver;
    if (role->GetSliver() < nSilver) {
        ShowTip(Text(eEnumType_notsliver) + std::to_string(nSilver - role->GetSliver()));
        return;
    }
    if (nSilver < 1) {
        ReturnChCallBack();
        return;
    }
    m_nFightBoxCost = nSilver;
    m_strFightBoxText = FormatComposite(Text(eEnumType_ArenaFightSilver), {nSilver});
}

void ArenaLogic::Button_FightYesOnButtonClick() {
    m_nFightBoxCost = 0;
    ReturnChCallBack();
}

int32_t ArenaLogic::GetFreeFightCount() {
    const CRefreshConsumeTable* costs = CRefreshConsumeTable::Instance();
    const int32_t nFree = costs ? costs->GetArenaFreeCount() : 0;
    return std::max(0, nFree - GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_ArenaFightCount));
}

void ArenaLogic::Button_RefreshOnButtonClick() {
    const CMainRole* role = GameMain::MainRole();
    if (!role) return;
    const int32_t nCost = CommonXML::Instance().m_nRefArenaConsumeMoney;
    if (role->GetMoney() < nCost) {
        ShowTip(Text(eEnumType_notmoney) + std::to_string(nCost - role->GetMoney()));
        return;
    }
    ArenaNet::Instance().ReqArenaReplace();
}

void ArenaLogic::SendName(const std::string& strName) {
    if (strName.empty() || !LogicCommon::CheckStringInLow(strName)) {
        ShowTip(eEnumType_NotReName);
        return;
    }
    if (Utf16Length(strName) >= 15) {
        ShowTip(eEnumType_NotReName3);
        return;
    }
    LogicCommonNet::Instance().ReqReName(strName);
}

void ArenaLogic::Button_RewardOnButtonClick() {
    if (ArenaNet::Instance().m_nYesterdayRanking == 0) return;
    ArenaNet::Instance().ReqArenaReward();
}

void ArenaLogic::ShowRewardBox() {
    const int32_t nRanking = ArenaNet::Instance().m_nYesterdayRanking;
    const CArenaTable* table = CArenaTable::Instance();
    const CArenaPair* row = table && nRanking != 0 ? table->GetArenaPair(nRanking) : nullptr;
    if (!row) return;
    std::string strText =
        FormatComposite(Text(eEnumType_ArenaLastRanking), {nRanking}) + "\n" + Text(eEnumType_ArenaReward) + "\n";
    const CItemTable* items = CItemTable::Instance();
    for (const SReward& reward : row->m_lstReward) {
        const CItemPair* item = items ? items->GetItemPair(reward.nItemID) : nullptr;
        if (item && reward.nItemCnt > 0)
            strText += item->m_strName + "*" + LogicCommon::GetAbbrNumber(reward.nItemCnt) + " ";
    }
    MessageBoxLogic::Show(Text(eEnumType_WarmAlarm), strText);
}

}  // namespace tolvane
