/*
 * Answers yes-or-no questions about whether something in the main city is waiting for the player,
 * such as a free draw, a reward to claim or an upgrade that can be paid for. A typical check first
 * requires the main role and the config table it needs, then a level or feature gate, and then
 * compares a task or quest counter with a configured limit. Missing data generally means no badge.
 * Larger checks are built from smaller ones: IsHaveRecharge joins the card, daily pack and fund
 * checks, and IsHaveWineHouseCount joins the free and ten-draw checks. GetBuildTiShiShow differs
 * in reading badge state held by the home window.
 */
#include <algorithm>
#include <cstdint>
#include <vector>

#include "character/CWSInfo.h"
#include "character/CharRecords.h"
#include "character/LogicCommon.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/shops/VPRcLogic.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CAchievementTables.h"
#include "tables/CDiamondTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CIntensifyTable.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CStationBuildTables.h"
#include "tables/CTaskPoolTables.h"
#include "tables/CWorldMapAreaTables.h"
#include "ui/GameMainHomeLogic.h"
#include "world/Window.h"

// The badges of the main-city hub. Every check reads only: the counters it
// compares are the server's, and a badge never spends or stamps anything.

namespace tolvane {

namespace {

int32_t TaskCount(int32_t nID) { return GameTaskCountMgr::GetInstance().GetTaskCount(nID); }
int32_t QuestCount(int32_t nID, eQuestType eType) { return GameQuestMgr::GetInstance().GetQuestCount(nID, eType); }
// A quest count of -1 marks the quest as finished, so it must be tested for equality and not
// treated as a small number.
bool QuestDone(int32_t nID, eQuestType eType) { return QuestCount(nID, eType) == -1; }

// The main hero's level, or the fallback without one.
int32_t MainHeroLevel(int32_t nWithout) {
    const auto hero = GameHeroMgr::GetInstance().GetMainHero();
    return hero ? hero->GetLevel() : nWithout;
}

// A daily counter that is done (-1) or has reached the free count.
bool UsedUp(int32_t nCount, int32_t nFree) { return nCount == -1 || nCount >= nFree; }

// The counter's current value, not its ID, selects the row, so the result describes the price of
// the next use. Null means either no table or no row for that count, and callers must test for it.
const CRefreshConsumePair* RefreshRowEx(int32_t nCounterID) {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    return table ? table->GetRefreshConsumePairEx(TaskCount(nCounterID)) : nullptr;
}

}  // namespace

// The badge shows while the next market refresh costs no silver. A missing price row counts as not
// free.
bool LogicCommon::IsHaveMarket() const {
    if (!GameMain::MainRole()) return false;
    const CRefreshConsumePair* row = RefreshRowEx(eResetTaskID_MarketRef_Sliver);
    return row && row->m_nShopSliver == 0;
}

// A reward is due while the claimed level trails the reached level. The table maximum stops the
// badge once all defined levels are claimed: with 10 levels, claimed 9 and reached 12 gives true,
// claimed 10 gives false.
bool LogicCommon::IsHaveAchReward() const {
    const CMainRole* role = GameMain::MainRole();
    const CAchLevelTable* table = CAchLevelTable::Instance();
    if (!role || !table) return false;
    const int32_t nReward = role->GetAchRewardLevel();
    return nReward < role->GetAchLevel() && nReward < table->m_nMaxAchLevel;
}

// Each stack is judged alone, and counts of the same item are not added up. With 5 needed, stacks
// of 3 and 4 give false, while one stack of 5 gives true.
bool LogicCommon::IsHaveHeChengCount() const {
    CMainRole* role = GameMain::MainRole();
    const CItemTable* items = CItemTable::Instance();
    if (!role || !items || !role->GetBag()) return false;
    for (const auto& item : role->GetBag()->GetPackItems()) {
        if (!item || item->GetItemID() <= 0 || item->GetItemCount() <= 0) continue;
        // Items without a positive required number cannot be combined, so the test above zero
        // keeps them from matching every stack.
        const CItemPair* row = items->GetItemPair(item->GetItemID());
        if (row && row->m_nNeedNumber > 0 && row->m_nNeedNumber <= item->GetItemCount()) return true;
    }
    return false;
}

bool LogicCommon::IsHaveWineHouseCount() const {
    if (!GameMain::MainRole() || !GameHeroMgr::GetInstance().GetMainHero()) return false;
    if (MainHeroLevel(0) < CommonXML::Instance().m_nOpenWineHouseLv) return false;
    return !IsFinishFree() || IsHaveTen();
}

// True means the free draws are gone, so callers negate it. With 3 free draws, a count of 2 gives
// false; 3 or -1 gives true.
bool LogicCommon::IsFinishFree() const {
    return UsedUp(TaskCount(eResetTaskID_TenConHero), CommonXML::Instance().m_nHeroFreeCount);
}

bool LogicCommon::IsHaveTen() const {
    CMainRole* role = GameMain::MainRole();
    const CommonXML& common = CommonXML::Instance();
    // Both settings must be positive. A needed count of zero would otherwise be met by an empty
    // bag.
    if (!role || common.m_nHeroTenNeedItemID < 1 || common.m_nHeroTenNeedCount <= 0) return false;
    return role->GetItemCount(common.m_nHeroTenNeedItemID) >= common.m_nHeroTenNeedCount;
}

bool LogicCommon::IsFinishFreeFate() const {
    return UsedUp(TaskCount(eResetTaskID_TenConFate), CommonXML::Instance().m_nFateFreeCount);
}

// Unlike the hero ten-draw, this one is paid from the role's fate money and not from a bag item.
bool LogicCommon::IsHaveTenFate() const {
    const CMainRole* role = GameMain::MainRole();
    const int32_t nNeed = CommonXML::Instance().m_nFateTenNeedCount;
    return role && nNeed > 0 && role->GetFateMoney() >= nNeed;
}

// True in two situations: no bounty is held and the daily limit leaves room for one, or the held
// bounty has reached its target. A bounty still in progress gives false.
bool LogicCommon::IsFinishTaskReward() const {
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    constexpr int32_t kMaxBountiesPerDay = 10;
    const int32_t nTaken = TaskCount(eResetTaskID_RewardTask);
    const CRewardTaskInfo* record = role->GetRewardTaskInfo();
    if (!record) return nTaken < kMaxBountiesPerDay;
    const CTaskPoolNewTable* tasks = CTaskPoolNewTable::Instance();
    const int32_t nTaskID = record->GetTaskID();
    const CTaskPoolNewPair* task = tasks && nTaskID > 0 ? tasks->GetTaskPoolNewPair(nTaskID) : nullptr;
    // An unknown task or a target of zero or less is rejected here, since a count of 0 would
    // already satisfy such a target.
    if (!task || task->m_nTargetCount <= 0) return false;
    // A collect or item bounty counts what the bag holds, which may be ahead
    // of the record's own count.
    int64_t nCount = record->GetCount();
    const int32_t eType = CTaskPoolNewTable::GetTaskType(task->m_strTaskType);
    const CItemTable* items = CItemTable::Instance();
    // The bag is consulted when the target is a known item. With a target of 5, a recorded count
    // of 2 and 6 in the bag, the larger value 6 completes the bounty. std::max needs one common
    // type, so GetItemCount has to return int64_t like nCount.
    if ((eType == 2 || eType == 3) && items && items->GetItemPair(task->m_nTargetID))
        nCount = std::max(nCount, role->GetItemCount(task->m_nTargetID));
    return nTaken < kMaxBountiesPerDay && nCount >= task->m_nTargetCount;
}

bool LogicCommon::IsHaveArenaCount() const {
    const CMainRole* role = GameMain::MainRole();
    if (!role || !role->IsOpenArena()) return false;
    // Without a main hero the level is not tested.
    if (GameHeroMgr::GetInstance().GetMainHero() && MainHeroLevel(0) < CommonXML::Instance().m_nOpenArenaLv)
        return false;
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    if (!table) return false;
    // Free fights left, so 5 free and 4 fought leaves 1 and shows the badge, while 5 fought leaves
    // 0 and hides it.
    return table->GetArenaFreeCount() - TaskCount(eResetTaskID_ArenaFightCount) > 0;
}

bool LogicCommon::IsHaveWuLiangCount() const {
    const CMainRole* role = GameMain::MainRole();
    // The allowance comes from the role's VIP standing and not from a shared table.
    return role && TaskCount(eResetTaskID_WuLiangEnterCount) < role->GetVIPWuLiangCount();
}

bool LogicCommon::IsHaveJiangHuXingCount() const {
    const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance();
    if (!GameMain::MainRole() || !table) return false;
    const int32_t nFree = table->GetPeachMapFreeCount();
    return nFree > 0 && TaskCount(eResetTaskID_PeachMapCnt) < nFree;
}

// Three things light this badge, tried in order: a free quick use, a stake whose time has run out,
// and an open empty stake that a spare hero could fill.
bool LogicCommon::IsHaveWSQuickCount() const {
    const CMainRole* role = GameMain::MainRole();
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    const CommonXML& common = CommonXML::Instance();
    if (!role || !role->IsOpenBowl() || !heroes.GetMainHero()) return false;
    const int32_t nLevel = MainHeroLevel(0);
    if (nLevel < common.m_nJuBaoPenOpenLv) return false;
    if (const CRefreshConsumeTable* table = CRefreshConsumeTable::Instance()) {
        const CRefreshConsumePair* row = table->GetRefreshConsumePair(TaskCount(eResetTaskID_WSQuickCnt));
        if (row && row->m_nWSQuick == 0) return true;
    }
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    for (int32_t i = 0; i < GameHeroMgr::kWoodenStakeSlots; ++i) {
        const CWSInfo* slot = heroes.GetWSData(i);
        if (slot && slot->n64HeroOnlyID > 0) {
            // The idle time is in hours and the clock in seconds. Widening before the
            // multiplication keeps the product out of 32-bit range trouble. A start of 1000 with 8
            // hours ends at 29800: at that second lLeft is 0 and the slot counts as finished, one
            // second earlier it is 1 and does not.
            const int64_t lLeft = slot->nStartTime + static_cast<int64_t>(common.m_sWStakeCfg.nIdleTime) * 3600 - lNow;
            if (lLeft < 1) return true;
            continue;
        }
        // Slots are numbered from 0 but level requirements from 1, so slot 0 asks for requirement
        // 1. A slot that is still locked is passed over.
        if (nLevel < common.GetFightHeroLevel(i + 1)) continue;
        // The first free slot the level opens: a unit of the roster could
        // stand on it.
        const auto all = heroes.GetAllHeroList();
        if (!all || all->empty()) return false;
        // Fewer heroes on stakes than in the roster means at least one is spare. The answer is
        // final either way, so the loop never goes past the first open empty slot.
        return heroes.GetWoondonStakeHeroList().size() < all->size();
    }
    return false;
}

bool LogicCommon::IsHaveFirstCh() const {
    // The badge stays until the first-charge quest reads -1, and is hidden altogether while
    // recharging is closed.
    return GameMain::MainRole() && IsOpenRc() && !QuestDone(CommonXML::Instance().m_sFirstCh.nQuestID, eQT_quest);
}

bool LogicCommon::IsHaveGift() const {
    CMainRole* role = GameMain::MainRole();
    const CGiftTable* table = CGiftTable::Instance();
    if (!role || !table) return false;
    // One gift not yet held is enough. The type is stored as text in the row and has to be
    // converted before the role can be asked.
    for (const auto& row : table->GetList())
        if (row && !role->IsHaveByGift(CGiftTable::GetGiftType(row->m_strGiftType), row->m_nID)) return true;
    return false;
}

bool LogicCommon::IsHaveVipReward() const {
    const CMainRole* role = GameMain::MainRole();
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!role || !table) return false;
    // A card counts when it still has days left, its quest count is positive and its reward
    // counter is below 1. Failing one test moves on to the other card.
    for (int32_t nKey : {1, 2}) {
        const CDiamondPair* card = table->GetCardPair(nKey);
        if (!card || role->GetCardDays(card->m_nCradTimeID) <= 0) continue;
        if (QuestCount(card->m_nQuestID, eQT_Diamond) <= 0) continue;
        // The counter ID is computed from the card's time ID: 1 gives eResetTaskID_CardReward1
        // itself and 2 the ID right after it. The reward IDs must therefore stay consecutive in
        // the enum.
        if (TaskCount(eResetTaskID_CardReward1 - 1 + card->m_nCradTimeID) < 1) return true;
    }
    return false;
}

bool LogicCommon::IsHaveDayReward() const {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!GameMain::MainRole() || !table) return false;
    const auto home = Window<GameMainHomeLogic>();
    // The home window's flag switches this badge off. Without a home window the packs are still
    // checked.
    if (home && home->m_bRechargeDay) return false;
    const auto* packs = table->GetDiamondListByType(eDiamond_ShowTypeScope::eShowType_Day);
    if (!packs) return false;
    // Without a main hero the level counts as 1, so packs shown from level 1 still qualify.
    const int32_t nLevel = MainHeroLevel(1);
    for (const CDiamondPair* pack : *packs) {
        if (!pack || !TableCommon::IsShowDiamond(pack, false)) continue;
        // A purchase limit below 1 means no limit. Otherwise the count must be under it: limit 3
        // with 2 bought still leaves one.
        const bool bLeft = pack->m_nCanBuyCount < 1 || QuestCount(pack->m_nQuestID, eQT_Diamond) < pack->m_nCanBuyCount;
        if (bLeft && nLevel >= pack->m_nShowLevel) return true;
    }
    return false;
}

bool LogicCommon::IsHaveLevelGift(bool bFirst) const {
    std::vector<const CFundPair*> lstFund;
    int32_t nDiamondID = 0;
    if (const VPRcLogic* shop = Window<VPRcLogic>()) shop->GetFund(lstFund, nDiamondID);
    // With no shop window the ID stays 0, so there is no fund to inspect and the caller's bFirst
    // becomes the answer.
    if (nDiamondID < 1) return bFirst;
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = table ? table->GetDiamondPair(nDiamondID) : nullptr;
    const bool bBought = pack && QuestCount(pack->m_nQuestID, eQT_Diamond) > 0;
    const int32_t nLevel = MainHeroLevel(0);
    for (const CFundPair* row : lstFund) {
        if (!row) continue;
        if (row->m_nFreeFinishQuest > 0 && !QuestDone(row->m_nFreeFinishQuest, eQT_Fund)) return true;
        // The paid part of a row needs the pack bought, an unfinished quest and the row's level
        // reached.
        if (bBought && row->m_nFinishQuestID > 0 && !QuestDone(row->m_nFinishQuestID, eQT_Fund) &&
            nLevel >= row->m_nLevel)
            return true;
    }
    return false;
}

bool LogicCommon::IsHaveRecharge(bool bFirst, bool bFirstDay) const {
    if (!IsOpenRc()) return false;
    // bFirstDay gates the daily packs alone, and bFirst matters only when the fund check finds no
    // fund.
    return IsHaveVipReward() || (IsHaveDayReward() && bFirstDay) || IsHaveLevelGift(bFirst);
}

// True as soon as one worn item of a fighting hero can be raised one level with the materials and
// money at hand. Each item is priced separately, so nothing is reserved for another.
bool LogicCommon::IsEquipIntensity() const {
    CMainRole* role = GameMain::MainRole();
    const CIntensifyTable* table = CIntensifyTable::Instance();
    if (!role || !table) return false;
    const SEquipIntensify& limits = CommonXML::Instance().m_sEquipIntensify;
    for (const auto& hero : GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight)) {
        if (!hero) continue;
        for (int32_t nPart = 0; nPart < CHero::kEquipParts; ++nPart) {
            const CCharItem* item = hero->GetEquip(nPart);
            if (!item) continue;
            const int32_t nLevel = item->GetQiangHuaLevel();
            // The row for level + 1 holds the cost of the next step. No such row means the table
            // ends here and the item is skipped.
            const CIntensifyPair* next = table->GetIntensifyPair(nLevel + 1);
            if (!next) continue;
            // Only quality 6 has the higher ceiling; the qualities above it
            // keep the ordinary one.
            const int32_t nMax = item->GetQuality() == 6 ? limits.nMaxLevelEx : limits.nMaxLevel;
            if (nLevel >= nMax) continue;
            // The item ID sits in the low 16 bits of m_nNeedItem, so the mask must stay: 0x10005
            // is looked up as item 5.
            if (role->GetItemCount(next->m_nNeedItem & 0xFFFF) >= next->m_nNeedItemCnt &&
                role->GetMoney() >= next->m_nNeedMoney)
                return true;
        }
    }
    return false;
}

// Walks the maps in table order and relies on that order being the order of opening, because the
// first map without a record decides the result.
bool LogicCommon::IsHaveActMap() const {
    const CMainRole* role = GameMain::MainRole();
    const CWorldMapExporeCfgTable* table = CWorldMapExporeCfgTable::Instance();
    if (!role || !role->IsOpenPeachMap() || !table) return false;
    constexpr int32_t eMapType_PeachMap = 2;
    const auto* rows = table->GetWorldMapExporeCfgList(eMapType_PeachMap);
    if (!rows || rows->empty()) return false;
    const int32_t nLevel = MainHeroLevel(1);
    for (const CWorldMapExporeCfgPair* row : *rows) {
        if (!row) continue;
        if (const auto record = role->GetMapInfoByID(row->m_nMapID)) {
            // A level too low for a recorded map ends the whole search, not just this row.
            if (nLevel < row->m_nOpenLevel) return false;
            // An unlocked map whose first full exploration is unfinished has something left to do.
            // Other recorded maps are passed over.
            if (record->m_bUnLock && !record->m_bDoneFirstFullExplore) return true;
            continue;
        }
        // The next map is ready to open once the one before it was fully
        // explored.
        const auto previous = role->GetMapInfoByID(row->m_nPreMapID);
        if (!previous) return false;
        // All conditions concern opening this map: the level is reached and the previous map is
        // both unlocked and fully explored. Maps further on are not examined.
        if (nLevel >= row->m_nOpenLevel && previous->m_bUnLock) return previous->m_bDoneFirstFullExplore;
        return false;
    }
    return false;
}

bool LogicCommon::IsHaveTianMing() const {
    const CMainRole* role = GameMain::MainRole();
    const CommonXML& common = CommonXML::Instance();
    if (!role || !role->IsOpenFate() || !GameHeroMgr::GetInstance().GetMainHero()) return false;
    if (MainHeroLevel(0) < common.m_nHeroFateOpenLv) return false;
    // The difference is the number of free entries left, so 2 free and 1 used shows the badge and
    // 2 used hides it.
    return common.m_nFateCopyFree - TaskCount(eResetTaskID_FateCopyEnterCount) > 0;
}

bool LogicCommon::GetBuildTiShiShow(int32_t eType) const {
    using Build = eBuild_BuildTypeScope;
    // Building types without a case keep this value, and the home window is still asked with it.
    int32_t eBadge = eShowTiShiType_Max;
    switch (eType) {
        case Build::eBuildType_LianWu: eBadge = eShowTiShiType_LianWu; break;
        case Build::eBuildType_ShuFang: eBadge = eShowTiShiType_Ach; break;
        case Build::eBuildType_WineHouse: eBadge = eShowTiShiType_WineHouse; break;
        case Build::eBuildType_XuanShang: eBadge = eShowTiShiType_XuanShang; break;
        case Build::eBuildType_DuanZao: eBadge = eShowTiShiType_DuanZao; break;
        case Build::eBuildType_ShenMiShop: eBadge = eShowTiShiType_SMShop; break;
        case Build::eBuildType_LianGong: eBadge = eShowTiShiType_LianGong; break;
        default: break;
    }
    const auto home = Window<GameMainHomeLogic>();
    // The result is whatever the window currently holds; none of the checks above run here. No
    // home window means no badge.
    return home && home->GetShowTiShi(eBadge);
}

}  // namespace tolvane
