#include <algorithm>
#include <cstdint>

#include "character/CharInfo.h"
#include "character/HeroRecords.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "features/activities/GameQuestMgr.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/BaiJiaXingXML.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CDiamondTable.h"
#include "tables/CEquipTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CFateTables.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTaskTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

int32_t Counter(int32_t nID, eQuestType eType) { return GameQuestMgr::GetInstance().GetQuestCount(nID, eType); }

std::shared_ptr<CMapInfo> MapRecord(int32_t nMapID) {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

}  // namespace

// ---- recharge rows ----

int32_t TableCommon::GetExperienceMaxCount() const {
    int32_t count = CommonXML::Instance().m_nExperienceCount;
    const CDiamondTable* table = CDiamondTable::Instance();
    CMainRole* role = GameMain::MainRole();
    if (!table || table->GetDiamonList().empty() || !role || !GameHeroMgr::GetInstance().GetMainHero()) return count;
    for (const auto& row : table->GetDiamonList())
        if (row->m_nVipLevel > 0 && Counter(row->m_nQuestID, eQT_Diamond) > 0) ++count;
    return count;
}

const CDiamondPair* TableCommon::GetDiamondPairByIndex(int32_t nIndex, bool bDirectShow) const {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table || nIndex < 0 || nIndex >= table->GetDiamondCount()) return nullptr;
    const CDiamondPair* row = table->GetDiamonList()[static_cast<size_t>(nIndex)].get();
    return bDirectShow || row->m_bIsShow ? row : nullptr;
}

bool TableCommon::IsShowDiamond(const CDiamondPair* pPair, bool bDirectShow) {
    return !pPair || bDirectShow || pPair->m_bIsShow;
}

bool TableCommon::IsByVip(int32_t nVipLevel) const {
    const CDiamondTable* table = CDiamondTable::Instance();
    if (!table) return false;
    for (int32_t id : table->m_lstRecover) {
        const CDiamondPair* row = table->GetDiamondPair(id);
        if (!row) return false;
        if (row->m_nVipLevel != nVipLevel) continue;
        return row->m_nCanBuyCount > 0 && Counter(row->m_nQuestID, eQT_Diamond) >= row->m_nCanBuyCount;
    }
    return false;
}

int32_t TableCommon::GetRecoverVipCount() const {
    const CDiamondTable* table = CDiamondTable::Instance();
    int32_t count = 0;
    if (!table) return count;
    for (int32_t id : table->m_lstRecover) {
        const CDiamondPair* row = table->GetDiamondPair(id);
        if (!row) break;
        if (row->m_nCanBuyCount > 0 && Counter(row->m_nQuestID, eQT_Diamond) >= row->m_nCanBuyCount) ++count;
    }
    return count;
}

// ---- level arithmetic ----

int32_t TableCommon::GetCanAddHeroLevel(const CHero* pHero, int64_t lAddExp, int32_t& nOutLevel) const {
    if (!pHero) return 0;
    const int32_t level = pHero->GetLevel();
    const CExp_HeroTable* table = CExp_HeroTable::Instance();
    int64_t total = pHero->GetExp() + lAddExp;
    int32_t added = 0;
    while (total > 0 && table) {
        const CExp_HeroPair* row = table->GetExp_HeroPair(level + added + 1);
        if (!row || total < row->m_lNeedExp) break;
        total -= row->m_lNeedExp;
        ++added;
    }
    nOutLevel = level + added;
    CMainRole* role = GameMain::MainRole();
    const auto mainHero = GameHeroMgr::GetInstance().GetMainHero();
    const int32_t mainLevel = role && mainHero ? mainHero->GetLevel() : 1;
    // A hero never passes the player's own hero.
    if (level + added >= mainLevel) return mainLevel - level;
    return added;
}

int32_t TableCommon::GetCanAddFateLevel(const CFate* pFate, int64_t lAddExp, int32_t& nOutLevel) const {
    if (!pFate) return 0;
    const int32_t level = pFate->GetLevel();
    const CFateLevelTable* table = CFateLevelTable::Instance();
    int64_t total = pFate->GetExp() + lAddExp;
    int32_t added = 0;
    while (total > 0 && table) {
        const CFateLevelPair* row = table->GetFateLevelPair(level + added);
        if (!row || total < row->m_nExp) break;
        total -= row->m_nExp;
        ++added;
    }
    nOutLevel = level + added;
    return added;
}

int32_t TableCommon::GetFateAddLevelExp(int32_t nFateID, int32_t nLevel, int32_t nExp) const {
    if (nFateID <= 0) return 0;
    const CFateTable* fates = CFateTable::Instance();
    const CFatePair* fate = fates ? fates->GetFatePair(nFateID) : nullptr;
    if (!fate || fate->m_nExp <= 0) return 0;
    if (nLevel <= 1 && nExp < 1) return fate->m_nExp;
    const CFateLevelTable* levels = CFateLevelTable::Instance();
    const int32_t below = levels ? levels->GetFateLevelAddExp(nLevel) : 0;
    const float gathered = static_cast<float>(static_cast<int64_t>(below) + nExp);
    const int32_t add = RoundToIntPlusHalf(gathered * CommonXML::Instance().m_fFateLevelExpScale);
    if (add < 0) return fate->m_nExp;
    return static_cast<int32_t>(static_cast<uint32_t>(fate->m_nExp) + static_cast<uint32_t>(add));
}

// ---- shops ----

void TableCommon::InitShop() {
    CShopTable* table = CShopTable::Instance();
    if (!table || table->m_mapTypeShopItem.Count() > 0) return;
    const int32_t version = GameLogicManager::GetInstance().m_nVersionByServerContorl;
    for (const auto& row : table->GetList()) {
        if (row->m_nHide != 0 || row->m_nVersionByServerContorl > version) continue;
        const int32_t type = CShopTable::GetType(row->m_strType);
        std::vector<CShopPair*>* list = table->m_mapTypeShopItem.Find(type);
        if (!list) {
            table->m_mapTypeShopItem.Add(type, {});
            list = table->m_mapTypeShopItem.Find(type);
        }
        list->push_back(row.get());
    }
}

int32_t TableCommon::GetShopItemCount(int32_t nShopType) {
    CShopTable* table = CShopTable::Instance();
    if (!table || table->GetList().empty()) return 0;
    InitShop();
    if (nShopType == eShop_TypeScope::eType_None) return static_cast<int32_t>(table->GetList().size());
    const std::vector<CShopPair*>* list = table->m_mapTypeShopItem.Find(nShopType);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

namespace {
// The hero offers whose purchase the server counts and that were bought.
template <class Visit>
void ForBoughtHeroOffers(const CShopTable& table, Visit&& visit) {
    const std::vector<CShopPair*>* heroes = table.m_mapTypeShopItem.Find(eShop_TypeScope::eType_Hero);
    if (!heroes) return;
    for (const CShopPair* row : *heroes)
        if (row->m_nCanBuyCount > 0 && row->m_nQuestID > 0 && Counter(row->m_nQuestID, eQT_Shop) > 0) visit(*row);
}
}  // namespace

int32_t TableCommon::GetByShopHeroCount() {
    CShopTable* table = CShopTable::Instance();
    if (!table) return 0;
    InitShop();
    int32_t count = 0;
    ForBoughtHeroOffers(*table, [&](const CShopPair&) { ++count; });
    return count;
}

void TableCommon::GetByShopHeroID(std::vector<int32_t>& lstHeroID) {
    CShopTable* table = CShopTable::Instance();
    if (!table) return;
    InitShop();
    ForBoughtHeroOffers(*table, [&](const CShopPair& row) { lstHeroID.push_back(row.m_nSubjectMatterID); });
}

const CShopPair* TableCommon::GetShopPairByMatterID(int32_t nShopType, int32_t nMatterID) {
    CShopTable* table = CShopTable::Instance();
    if (nShopType == eShop_TypeScope::eType_None || !table || table->GetList().empty()) return nullptr;
    InitShop();
    const std::vector<CShopPair*>* list = table->m_mapTypeShopItem.Find(nShopType);
    if (!list) return nullptr;
    for (const CShopPair* row : *list)
        if (row->m_nSubjectMatterID == nMatterID) return row;
    return nullptr;
}

// ---- texts ----

std::string TableCommon::GetTalk(const CTaskPair* pPair) const {
    if (!pPair) return std::string();
    CMainRole* role = GameMain::MainRole();
    std::string name = role ? role->Name() : std::string();
    if (name.empty()) name = BaiJiaXingXML::GetBornName();
    const std::string& title = role && role->Sex() != 0 ? pPair->m_strFemale : pPair->m_strMale;
    if (pPair->m_bShowRoleName && pPair->m_bShowSexTitle) return FormatComposite(pPair->m_strQuest, {name, title});
    if (pPair->m_bShowRoleName) return FormatComposite(pPair->m_strQuest, {name});
    if (pPair->m_bShowSexTitle) return FormatComposite(pPair->m_strQuest, {title});
    return pPair->m_strQuest;
}

std::string TableCommon::GetTrickAddProInfo(const CSkillPair* pSkill, const std::vector<int32_t>* lstTrick,
                                            bool bOneLine, bool bActive) {
    (void)pSkill;
    (void)lstTrick;
    (void)bOneLine;
    (void)bActive;
    return std::string();
}

int32_t TableCommon::GetTrickValueByType(const CSkillPair* pSkill, int32_t nType,
                                         const std::vector<int32_t>* lstTrick) {
    (void)pSkill;
    (void)nType;
    (void)lstTrick;
    return 0;
}

// ---- maps ----

std::optional<std::vector<int32_t>> TableCommon::GetRandMap(int32_t nMapID) const {
    if (nMapID <= 0) return std::nullopt;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    if (!maps) return std::nullopt;
    if (const CWorldMapCfgPair* map = maps->GetWorldMapCfgPair(nMapID)) {
        if (!map->m_bResetMapPoint) return std::nullopt;
        if (!map->m_lstRandMapDiff.empty()) return map->m_lstRandMapDiff;
        CMainRole* role = GameMain::MainRole();
        const WarOfFogDataInfo* fog = role ? role->GetCharInfo().m_waroffoginfo : nullptr;
        const CWorldMapCfgPair* top = fog ? maps->GetWorldMapCfgPair(fog->GetTopMapID()) : nullptr;
        if (!top) return std::nullopt;
        return top->GetListRandMonster();
    }
    std::vector<int32_t> reset;
    for (const auto& row : maps->GetList())
        if (row->m_bResetMapPoint) reset.push_back(row->m_nMapId);
    return reset;
}

bool TableCommon::IsUnLock(const CWorldMapAreaCfgPair* pPair) const {
    if (!pPair) return false;
    return std::any_of(pPair->m_lstAreaInfo.begin(), pPair->m_lstAreaInfo.end(), [](const CMapAreaInfo& entry) {
        if (entry.m_nMapID <= 0) return false;
        const std::shared_ptr<CMapInfo> record = MapRecord(entry.m_nMapID);
        return record && record->m_bUnLock;
    });
}

bool TableCommon::IsPassMapArena(const CWorldMapAreaCfgPair* pPair) const {
    if (!pPair || pPair->m_lstAreaInfo.empty()) return false;
    return std::all_of(pPair->m_lstAreaInfo.begin(), pPair->m_lstAreaInfo.end(), [](const CMapAreaInfo& entry) {
        const std::shared_ptr<CMapInfo> record = MapRecord(entry.m_nMapID);
        return record && record->m_bDoneFirstFullExplore;
    });
}

bool TableCommon::IsPassMapArena(int32_t nAreaID) const {
    if (nAreaID <= 0) return false;
    const CWorldMapAreaCfgTable* areas = CWorldMapAreaCfgTable::Instance();
    return IsPassMapArena(areas ? areas->GetWorldMapAreaCfgPair(nAreaID) : nullptr);
}

int32_t TableCommon::GetRecommendMapID(const std::vector<const CWorldMapAreaCfgPair*>& lstArea,
                                       int32_t nCurAreaID) const {
    int32_t answer = 0;
    for (const CWorldMapAreaCfgPair* area : lstArea) {
        if (!area || area->m_nID < nCurAreaID || area->m_lstAreaInfo.empty()) continue;
        const std::vector<CMapAreaInfo>& entries = area->m_lstAreaInfo;
        int32_t lastDone = -1;
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::shared_ptr<CMapInfo> record = MapRecord(entries[i].m_nMapID);
            if (record && record->m_bUnLock && record->m_bDoneFirstFullExplore) lastDone = static_cast<int32_t>(i);
        }
        if (lastDone < 0) {
            const std::shared_ptr<CMapInfo> first = MapRecord(entries.front().m_nMapID);
            if (first && first->m_bUnLock) answer = entries.front().m_nMapID;
            continue;
        }
        const bool last = lastDone == static_cast<int32_t>(entries.size()) - 1;
        const int32_t candidate = last ? area->m_nUnLockMapID : entries[static_cast<size_t>(lastDone)].m_nMapID + 1;
        if (candidate >= 1) answer = candidate;
    }
    return std::max(answer, 0);
}

}  // namespace tolvane
