/*
 * Builds the lists of units and items that can be spent on a hero and keeps track of the picks.
 * Unit lists start from the idle units of GameHeroMgr, pass a chain of filters, are sorted and end
 * up in m_lstAllHeroList; both list builders share it, so a later call replaces the earlier
 * result. Pill lookups by type read a map that UpdateDanYaoProList must fill from the bag first.
 * Fate and custom skill picks are stored as ids, where a value below 1 stands for no item.
 */
#include <algorithm>

#include "character/LogicCommon.h"
#include "character/LogicCommonNetSend.h"
#include "features/activities/TournData.h"
#include "features/hero/HeroData.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CItemTable.h"

namespace tolvane {

namespace {

// The automatic star-up choice and the state candidates stop at this many.
constexpr size_t kMaxChosen = 300;
constexpr int32_t kChildTypeAddPro = 2;

// Falls back to 7 when the star table is not available. CheckUpgradeList uses the result as the
// lowest quality a candidate may have.
int32_t QualityLimit(const CHero& hero) {
    const CExp_HeroStarTable* stars = CExp_HeroStarTable::Instance();
    return stars ? stars->GetQualityLimit(hero.GetQuality(), hero.GetStarLevel()) : 7;
}

bool OnWoodenStake(const CHero& hero) {
    const CMainRole* role = GameMain::MainRole();
    return role && role->IsWsWoodHero(hero.OnlyID());
}

std::vector<HeroData::HeroPtr> IdleUnits() { return GameHeroMgr::GetInstance().GetHeroListByState(eHS_Normal); }

CPack* Bag() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetBag() : nullptr;
}

}  // namespace

// Leaves the quality ticks and the raised hero alone, so a following CheckUpgradeList selects
// again from the same ticks.
void HeroData::ClearHeroUpgrade() {
    m_lstSelectList.clear();
    m_nWaitAddValue = 0;
    m_nCurSelItemID = 0;
}

// Works in two stages: collect the idle units that may be spent, then let the ticked qualities add
// to m_lstSelectList and narrow the shown list. The list is cleared first, so each early return
// leaves it empty.
void HeroData::CheckUpgradeList() {
    m_lstAllHeroList.clear();
    // Without a raised hero, quality 1 and up is accepted. With one whose limit is 4, units of
    // quality 1 to 3 are dropped.
    int32_t nMinQuality = 1;
    if (m_lSelOnlyID >= 1)
        if (const HeroPtr raised = GameHeroMgr::GetInstance().FindHero(m_lSelOnlyID, true))
            nMinQuality = QualityLimit(*raised);
    const TournData& tourn = TournData::GetInstance();
    std::vector<HeroPtr> candidates;
    for (const HeroPtr& hero : IdleUnits()) {
        if (!hero || hero->OnlyID() == m_lSelOnlyID || hero->IsMainHero() || hero->IsLock() ||
            hero->GetQuality() < nMinQuality || tourn.HasThisHero(hero->OnlyID()) || OnWoodenStake(*hero))
            continue;
        candidates.push_back(hero);
    }
    if (candidates.empty()) return;
    bool bAnyTicked = false;
    for (const auto& [nQuality, bTicked] : m_dicSelQuality) bAnyTicked = bAnyTicked || bTicked;
    std::vector<HeroPtr> chosen;
    for (const HeroPtr& hero : candidates) {
        const auto ticked = m_dicSelQuality.find(hero->GetQuality());
        if (ticked == m_dicSelQuality.end() || !ticked->second) continue;
        if (std::find(m_lstSelectList.begin(), m_lstSelectList.end(), hero->OnlyID()) != m_lstSelectList.end())
            continue;
        m_lstSelectList.push_back(hero->OnlyID());
        chosen.push_back(hero);
        if (m_lstSelectList.size() >= kMaxChosen) break;
    }
    if (m_lstSelectList.size() >= kMaxChosen) common_net::ShowTip(eEnumType_StarSelMax);
    // Once something is selected, only units added in this pass are shown. If the selection is
    // empty although a quality is ticked, nothing matched and the list is emptied; with no tick at
    // all the full candidate list stays.
    if (!m_lstSelectList.empty()) candidates = std::move(chosen);
    else if (bAnyTicked) candidates.clear();
    if (candidates.empty()) return;
    LogicCommon::Instance().SortHero(candidates);
    m_lstAllHeroList = std::move(candidates);
}

// Quality and state level must both match exactly, and a null lstChosen excludes nobody. The limit
// applies before sorting, so with more than 300 matches the first 300 in idle order are kept.
void HeroData::CheckStateList(int64_t lOnlyID, int32_t nQuality, int32_t nStateLv,
                              const std::vector<int64_t>* lstChosen) {
    m_lstAllHeroList.clear();
    std::vector<HeroPtr> candidates;
    for (const HeroPtr& hero : IdleUnits()) {
        if (!hero || hero->OnlyID() == lOnlyID || hero->IsMainHero() || hero->IsLock()) continue;
        if (lstChosen && std::find(lstChosen->begin(), lstChosen->end(), hero->OnlyID()) != lstChosen->end()) continue;
        if (OnWoodenStake(*hero) || hero->GetQuality() != nQuality || hero->GetStateLevel() != nStateLv) continue;
        candidates.push_back(hero);
        if (candidates.size() >= kMaxChosen) break;
    }
    if (candidates.empty()) return;
    LogicCommon::Instance().SortHero(candidates);
    m_lstAllHeroList = std::move(candidates);
}

// Groups the bag's pills by m_nAddProType. The returned reference is to the member map, which the
// next call clears and refills.
const HeroData::DanYaoMap& HeroData::UpdateDanYaoProList() {
    if (!m_dicDanYaoProList) m_dicDanYaoProList.emplace();
    DanYaoMap& pills = *m_dicDanYaoProList;
    pills.Clear();
    const CPack* bag = Bag();
    const auto items = bag ? bag->getItemListByChildType(kChildTypeAddPro) : std::nullopt;
    const CItemTable* table = CItemTable::Instance();
    if (!items || !table) return pills;
    for (const auto& item : *items) {
        const CItemPair* row = item ? table->GetItemPair(item->GetItemID()) : nullptr;
        if (!row || !row->IsDanYaoPro()) continue;
        if (auto* list = pills.Find(row->m_nAddProType)) list->push_back(item);
        else pills.Add(row->m_nAddProType, {item});
    }
    return pills;
}

// Gives the first pill of the type in bag order, and null until UpdateDanYaoProList has run.
std::shared_ptr<CCharItem> HeroData::GetDanYaoProItem(int32_t nType) const {
    if (!m_dicDanYaoProList) return nullptr;
    const auto* list = m_dicDanYaoProList->Find(nType);
    return list && !list->empty() ? list->front() : nullptr;
}

// Asks the bag directly, so no earlier update is needed. It does not test IsDanYaoPro and can be
// true while the pill map is empty.
bool HeroData::IsHaveDanYaoItem() const {
    const CPack* bag = Bag();
    const auto items = bag ? bag->getItemListByChildType(kChildTypeAddPro) : std::nullopt;
    return items && !items->empty();
}

void HeroData::SetSelFateMat(int64_t lOnlyID) {
    if (lOnlyID < 1) return;
    std::vector<int64_t>& list = *m_lstSelFateMat;
    const auto found = std::find(list.begin(), list.end(), lOnlyID);
    if (found != list.end()) list.erase(found);
    else list.push_back(lOnlyID);
}

// Shares the caller's list instead of copying it, so later toggles show on both sides. The old
// list is cleared in place, which empties it for any other holder. Null becomes a new empty list,
// because the other fate methods dereference the pointer directly.
void HeroData::SetSelFateMatRange(const FateList& lst, bool bClear) {
    (void)bClear;
    if (lst == m_lstSelFateMat) return;  // emptying it first would lose the caller's choice
    m_lstSelFateMat->clear();
    m_lstSelFateMat = lst ? lst : std::make_shared<std::vector<int64_t>>();
}

bool HeroData::IsFateSelMat(int64_t lOnlyID) const {
    if (lOnlyID <= 0) return false;
    return std::find(m_lstSelFateMat->begin(), m_lstSelFateMat->end(), lOnlyID) != m_lstSelFateMat->end();
}

bool HeroData::IsUseFate(int64_t lOnlyID) const {
    if (lOnlyID <= 0) return false;
    const HeroPtr hero = GameHeroMgr::GetInstance().FindHero(m_lSelOnlyID, true);
    if (!hero) return false;
    const int32_t nIndex = hero->GetFateIndexByOnlyID(lOnlyID);
    return nIndex >= 0 && nIndex <= 5;
}

// Counts repeats: with {7, 7, 0}, id 7 gives 2.
int32_t HeroData::GetSelCustomMatCnt(int64_t lOnlyID) const {
    if (lOnlyID < 1) return 0;
    return static_cast<int32_t>(std::count(m_lstCustomSkillMat.begin(), m_lstCustomSkillMat.end(), lOnlyID));
}

int32_t HeroData::GetCustomSkillCount(int32_t nItemID) const {
    const CPack* bag = Bag();
    if (!bag) return 0;
    int32_t nCount = 0;
    for (const int64_t lOnlyID : m_lstCustomSkillMat) {
        if (lOnlyID == 0) continue;
        const auto item = bag->GetItemByOnlyeID(lOnlyID);
        if (item && item->GetItemID() == nItemID) ++nCount;
    }
    return nCount;
}

// Finds the slot to fill next. {5, 0, 9} gives 1, {5, 9} gives 2 as the place to append, and {5,
// 9, 4} gives -1 because three slots are taken.
int32_t HeroData::GetEmptyCustomMatIndex() const {
    for (size_t i = 0; i < m_lstCustomSkillMat.size(); ++i)
        if (m_lstCustomSkillMat[i] < 1) return static_cast<int32_t>(i);
    return m_lstCustomSkillMat.size() < 3 ? static_cast<int32_t>(m_lstCustomSkillMat.size()) : -1;
}

}  // namespace tolvane
