/*
 * Manages the four material slots used to raise a skill. InitLvSkillPair finds the rule for the
 * selected skill and its star, and InitLvUpSkillQuality copies the qualities it asks for into
 * m_lstLvUpSkillQuality. That array runs parallel to m_lstLvUpSkillStar, which holds the id of the
 * item put in each slot, with 0 for empty. The rule must therefore be loaded before AddLvUpSkill
 * can place anything.
 */
#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "features/hero/HeroData.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillTable.h"

namespace tolvane {

namespace {

constexpr int32_t kSlots = 4;

CCharItem* BagItem(int64_t lOnlyID) {
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    return bag && lOnlyID >= 1 ? bag->GetItemByOnlyeID(lOnlyID).get() : nullptr;
}

}  // namespace

void HeroData::InitLvSkillPair() {
    m_pSkillLvUpPair = nullptr;
    const HeroPtr hero = Hero();
    const CCharSkill* skill = hero && m_nCurSelSkillID > 0 ? hero->GetSkillByID(m_nCurSelSkillID) : nullptr;
    if (skill) {
        int32_t nKey = 0;
        int32_t nQuality = 0;
        // A custom skill brings its own quality and keeps key 0; other skills take both key and
        // quality from their table row.
        if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(m_nCurSelSkillID)) {
            nQuality = custom->nQuality;
        } else {
            const CSkillTable* skills = CSkillTable::Instance();
            const CSkillPair* row =
                skills ? skills->GetSkillPair(static_cast<int32_t>(static_cast<uint32_t>(m_nCurSelSkillID))) : nullptr;
            if (!row) return;
            nKey = row->m_nID;
            nQuality = row->m_nQuality;
        }
        const CSkillLvUpTable* rules = CSkillLvUpTable::Instance();
        m_pSkillLvUpPair = rules ? rules->GetSkillLvUpByStar(nKey, nQuality, skill->GetSkillStar()) : nullptr;
    }
    InitLvUpSkillQuality();
}

void HeroData::InitLvUpSkillQuality() {
    // Cleared first so that slots beyond the rule's list ask for quality 0, which no item can
    // fill. A need list of {3, 3} leaves slots 2 and 3 closed.
    m_lstLvUpSkillQuality = {};
    if (!m_pSkillLvUpPair) return;
    const std::vector<int32_t>& need = m_pSkillLvUpPair->m_lstNeedMat;
    for (std::size_t i = 0; i < need.size() && i < m_lstLvUpSkillQuality.size(); ++i)
        m_lstLvUpSkillQuality[i] = need[i];
}

// Puts the item in the first empty slot that asks for its quality; if there is none, the call
// changes nothing.
void HeroData::AddLvUpSkill(int64_t lOnlyID) {
    const CCharItem* item = BagItem(lOnlyID);
    if (!item || item->GetQuality() < 1) return;
    const int32_t nSlot = GetNullIndexByQuality(item->GetQuality());
    if (nSlot >= 0 && nSlot < kSlots && IsHaveQuality(item->GetQuality()))
        m_lstLvUpSkillStar[static_cast<std::size_t>(nSlot)] = lOnlyID;
}

void HeroData::RemoveLvUpSkill(int32_t nIndex) {
    if (nIndex >= 0 && nIndex < kSlots) m_lstLvUpSkillStar[static_cast<std::size_t>(nIndex)] = 0;
}

int64_t HeroData::GetLvUpSkill(int32_t nIndex) const {
    return nIndex >= 0 && nIndex < kSlots ? m_lstLvUpSkillStar[static_cast<std::size_t>(nIndex)] : 0;
}

std::vector<int64_t> HeroData::GetLvUpSkillList() const {
    std::vector<int64_t> ids;
    for (const int64_t id : m_lstLvUpSkillStar)
        if (id != 0) ids.push_back(id);
    return ids;
}

// Counts slots per id, so {8, 8, 5, 0} gives 2 for id 8 and 1 for id 5.
DictionaryView<int64_t, int32_t> HeroData::GetLvUpSkillStar() const {
    DictionaryView<int64_t, int32_t> counts;
    for (const int64_t id : m_lstLvUpSkillStar) {
        if (id == 0) continue;
        if (int32_t* n = counts.Find(id)) ++*n;
        else counts.Add(id, 1);
    }
    return counts;
}

// Ids without an item in the bag are left out, so the result can be shorter than GetLvUpSkillList.
std::vector<int32_t> HeroData::GetSelLvUpSkillQualityList() const {
    std::vector<int32_t> qualities;
    for (const int64_t id : m_lstLvUpSkillStar)
        if (const CCharItem* item = BagItem(id); item && item->GetQuality() > 0)
            qualities.push_back(item->GetQuality());
    return qualities;
}

// With wanted qualities {3, 3, 4, 0} and only slot 0 filled, quality 3 gives 1, quality 4 gives 2
// and quality 5 gives -1.
int32_t HeroData::GetNullIndexByQuality(int32_t nQuality) const {
    if (nQuality <= 0) return -1;
    for (int32_t i = 0; i < kSlots; ++i)
        if (m_lstLvUpSkillQuality[static_cast<std::size_t>(i)] == nQuality &&
            m_lstLvUpSkillStar[static_cast<std::size_t>(i)] == 0)
            return i;
    return -1;
}

bool HeroData::IsHaveQuality(int32_t nQuality) const {
    if (nQuality <= 0) return false;
    for (const int32_t q : m_lstLvUpSkillQuality)
        if (q == nQuality) return true;
    return false;
}

}  // namespace tolvane
