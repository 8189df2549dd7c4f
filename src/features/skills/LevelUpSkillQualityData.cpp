/*
 * Keeps the cauldron's page, its material slots and the id of the last product, and answers
 * questions about them from the bag and the trick table. The window changes the slots through
 * AddMat and DelSelMat, which work on a list that InitMatInfo sizes for the current page. The two
 * Ack methods run after a successful request: they empty the slots, store the product's id and
 * then tell the window, if there is one, to show it.
 */
#include "features/skills/LevelUpSkillQualityData.h"

#include "character/BagRecords.h"
#include "features/skills/LevelUpSkillQualityLogic.h"
#include "frame/GameMain.h"
#include "player/CCharItem.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/MainBag.h"
#include "settings/CommonXML.h"
#include "tables/CTrickTables.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const CTrickPair* TrickRow(int64_t lID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(static_cast<int32_t>(lID)) : nullptr;
}

}  // namespace

// The slot count depends on the page, so a page change has to be followed by another call. A page
// without a setting here, or a count of 0 or less, leaves the list empty, and AddMat then finds no
// slot to fill.
void LevelUpSkillQualityData::InitMatInfo() {
    m_bHaveMat = true;
    m_lstMat.clear();
    const CommonXML& xml = CommonXML::Instance();
    int32_t nSlots = 0;
    if (m_eEventPageType == ePageType_Skill || m_eEventPageType == ePageType_Trick)
        nSlots = xml.m_nSkillQualityNeedMatCount;
    else if (m_eEventPageType == kPageEventSpe) nSlots = xml.m_nEventItemNeedMatCount;
    if (nSlots > 0) m_lstMat.assign(static_cast<size_t>(nSlots), 0);
    m_nSelMakeMatID = 0;
    m_lEventItemOnlyID = 0;
    m_lSkillQualityOnlyID = 0;
}

void LevelUpSkillQualityData::AddMat(int64_t lOnlyID) {
    // The last product is forgotten as soon as a new material is offered, even when no slot turns
    // out to be free.
    m_lEventItemOnlyID = 0;
    m_lSkillQualityOnlyID = 0;
    if (!m_bHaveMat) InitMatInfo();
    for (int64_t& slot : m_lstMat)
        if (slot == 0) {
            slot = lOnlyID;
            return;
        }
}

void LevelUpSkillQualityData::DelSelMat(int32_t nIndex) {
    // The hole is kept and is the first to be refilled: with slots 7, 8, 9, deleting index 1 gives
    // 7, 0, 9, and AddMat(4) then gives 7, 4, 9.
    if (nIndex >= 0 && nIndex < static_cast<int32_t>(m_lstMat.size())) m_lstMat[static_cast<size_t>(nIndex)] = 0;
}

int32_t LevelUpSkillQualityData::GetSelMatCount() const {
    int32_t nCount = 0;
    for (const int64_t lID : m_lstMat)
        if (lID > 0) ++nCount;
    return nCount;
}

int32_t LevelUpSkillQualityData::GetFirstMatQuality() const {
    if (m_eEventPageType != ePageType_Skill && m_eEventPageType != ePageType_Trick) return 0;
    const CPack* bag = m_eEventPageType == ePageType_Skill ? MainBag() : nullptr;
    for (const int64_t lID : m_lstMat) {
        if (lID <= 0) continue;
        if (m_eEventPageType == ePageType_Trick) {
            if (const CTrickPair* row = TrickRow(lID)) return row->m_nQuality;
        } else if (const auto item = bag ? bag->GetItemByOnlyeID(lID) : nullptr) {
            return item->GetQuality();
        }
    }
    return 0;
}

// Slots 5, 5, 0, 9, 0 give 5 -> 2 and 9 -> 1; empty slots are not counted.
DictionaryView<int64_t, int32_t> LevelUpSkillQualityData::GetSelMatInfo() const {
    DictionaryView<int64_t, int32_t> counts;
    for (const int64_t lID : m_lstMat) {
        if (lID <= 0) continue;
        if (int32_t* held = counts.Find(lID)) ++*held;
        else counts.Add(lID, 1);
    }
    return counts;
}

DictionaryView<int32_t, int32_t> LevelUpSkillQualityData::GetSelMatItem() const {
    DictionaryView<int32_t, int32_t> counts;
    const CPack* bag = MainBag();
    for (const int64_t lID : m_lstMat) {
        const auto item = bag && lID > 0 ? bag->GetItemByOnlyeID(lID) : nullptr;
        if (!item || item->GetItemID() <= 0) continue;
        // Two stacks with different only-ids but the same item id add up in one count.
        if (int32_t* held = counts.Find(item->GetItemID())) ++*held;
        else counts.Add(item->GetItemID(), 1);
    }
    return counts;
}

namespace {

// Filters by the quality in the trick table, so a trick without a row is left out. No main role,
// no trick bag and no match all give nullopt, so a returned list has at least one entry.
template <class Keep>
std::optional<std::vector<std::shared_ptr<CSkillSecret>>> OwnedTricks(Keep keep) {
    CMainRole* role = GameMain::MainRole();
    const CSkillSecretPack* bag = role ? role->GetTrickBag() : nullptr;
    if (!bag) return std::nullopt;
    std::vector<std::shared_ptr<CSkillSecret>> found;
    for (const auto& trick : bag->GetPackTrickItems()) {
        const CTrickPair* row = trick ? TrickRow(trick->GetSkillSecretID()) : nullptr;
        if (row && keep(row->m_nQuality)) found.push_back(trick);
    }
    if (found.empty()) return std::nullopt;
    return found;
}

}  // namespace

std::optional<std::vector<std::shared_ptr<CSkillSecret>>> LevelUpSkillQualityData::GetTrickListByQuality(
    int32_t nQuality) const {
    return OwnedTricks([nQuality](int32_t q) { return q < nQuality; });
}

std::optional<std::vector<std::shared_ptr<CSkillSecret>>> LevelUpSkillQualityData::GetTrickListByOnlyQuality(
    int32_t nQuality) const {
    return OwnedTricks([nQuality](int32_t q) { return q == nQuality; });
}

void LevelUpSkillQualityData::AckSkillQualityLvUp(int64_t lSkillOnlyID, int32_t nReqType) {
    InitMatInfo();
    if (nReqType != m_eEventPageType) m_eEventPageType = nReqType;
    // Must come after InitMatInfo, which sets this id to 0, and before the window is told, because
    // the window reads it to draw the product.
    m_lSkillQualityOnlyID = lSkillOnlyID;
    if (LevelUpSkillQualityLogic* window = Window<LevelUpSkillQualityLogic>()) window->ShowItemSuccEffect(true);
}

void LevelUpSkillQualityData::AckEventSpeItemMake(int64_t lAddOnlyID) {
    InitMatInfo();
    m_lEventItemOnlyID = lAddOnlyID;
    if (LevelUpSkillQualityLogic* window = Window<LevelUpSkillQualityLogic>()) window->ShowItemSuccEffect(false);
}

template class StaticInstance<LevelUpSkillQualityData>;

}  // namespace tolvane
