/*
 * Builds the needed-item texts and picks item rows for market offers. Both text builders share one
 * filter over the id-to-count entries and differ in the colour they put in front, while the two
 * index getters read the entries unfiltered. The short market overload finds the main hero's level
 * and hands it to the full one, which chooses by offer kind. A picked row is the item table's own
 * object, not a copy, so a change made through the pointer changes the table.
 */
#include <cstdint>
#include <vector>

#include "character/TableCommon.h"
#include "core/CompositeFormat.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CItemTable.h"
#include "tables/CSkillTable.h"

// The item table's kinds clash with the bag kinds of the character
// records, so the helpers that read item rows live apart from those that
// read the records.

namespace tolvane {

namespace {

// The needed-item entries that are listed: a real item, at least one of it.
template <class Visit>
void ForListedNeedItems(const DictionaryView<int32_t, int32_t>& items, Visit&& visit) {
    const CItemTable* table = CItemTable::Instance();
    for (const auto& [itemID, count] : items) {
        // Id 0 passes this test; whether it is listed depends on the table having a row for it.
        // Entries without a row are skipped silently.
        if (itemID < 0 || count < 1) continue;
        const CItemPair* item = table ? table->GetItemPair(itemID) : nullptr;
        if (item) visit(*item, itemID, count);
    }
}

// Counts the raw entries in the view's own order, including those the texts leave out. With
// entries (10, 0) and (11, 2), index 1 gives item 11, although it is the first one a text can
// show. An index out of range leaves both outputs untouched, so the caller must set them
// beforehand.
void EntryAt(const DictionaryView<int32_t, int32_t>& items, int32_t nIndex, int32_t& nItemID, int32_t& nCount) {
    if (nIndex < 0 || nIndex >= items.Count()) return;
    int32_t position = 0;
    for (const auto& [itemID, count] : items) {
        if (position++ != nIndex) continue;
        nItemID = itemID;
        nCount = count;
        return;
    }
}
}  // namespace

// ---- needed items ----

std::string TableCommon::GetNeedItemInfo(const CHero_XueWeiPair* pPair) const {
    std::string text;
    if (!pPair) return text;
    ForListedNeedItems(pPair->m_dicNeedItem, [&](const CItemPair& item, int32_t, int32_t count) {
        // The colour argument is empty here, yet the closing [-] stays: an item named Iron with
        // count 3 gives "Ironx3[-]" and a trailing space.
        text += FormatComposite("{0}{1}x{2}[-]", {std::string(), item.strName(), count}) + " ";
    });
    return text;
}

std::string TableCommon::GetNeedItemInfo(const DictionaryView<int32_t, int32_t>* dicNeedItem) const {
    std::string text;
    if (!dicNeedItem) return text;
    CMainRole* role = GameMain::MainRole();
    const CColor_Configure& colours = CColor_Configure::Instance();
    ForListedNeedItems(*dicNeedItem, [&](const CItemPair& item, int32_t itemID, int32_t count) {
        const CPack* bag = role ? role->GetBag() : nullptr;
        // Without a role or bag, or with an id that does not fit 16 bits, the held count is 0.
        // Listed counts are at least 1, so such an entry takes the not-met colour. Holding 2 of 3
        // is not met, holding 3 of 3 is.
        const int32_t held =
            bag && itemID >= 1 && itemID <= UINT16_MAX ? bag->GetItemCount(static_cast<uint16_t>(itemID)) : 0;
        const std::string colour = colours.getColorString(held >= count ? CC_Meet_Color : CC_NotMeet_Color);
        text += FormatComposite("{0}{1}x{2}[-]", {colour, item.strName(), count}) + " ";
    });
    return text;
}

void TableCommon::GetNeedItemByIndex(const CHero_XueWeiPair* pPair, int32_t nIndex, int32_t& nItemID, int32_t& nCount) {
    if (pPair) EntryAt(pPair->m_dicNeedItem, nIndex, nItemID, nCount);
}

void TableCommon::GetDicNeedItemByIndex(const DictionaryView<int32_t, int32_t>* dicItem, int32_t nIndex,
                                        int32_t& nItemID, int32_t& nCount) {
    if (dicItem) EntryAt(*dicItem, nIndex, nItemID, nCount);
}

// ---- market ----

CItemPair* TableCommon::RandMarketItem(eMarketType eType, bool bByMoney) {
    CMainRole* role = GameMain::MainRole();
    std::optional<int32_t> level;
    // The level stays unset unless both the role and the main hero exist, and the full overload
    // then returns null.
    if (const auto hero = GameHeroMgr::GetInstance().GetMainHero(); role && hero) level = hero->GetLevel();
    return RandMarketItem(eType, bByMoney, level);
}

CItemPair* TableCommon::RandMarketItem(eMarketType eType, bool bByMoney, std::optional<int32_t> nMainHeroLevel) {
    if (!nMainHeroLevel) return nullptr;
    CItemTable* items = CItemTable::Instance();
    if (!items) return nullptr;
    const std::vector<CItemPair*>* list = items->GetMarketList(eType);
    // This applies to skill offers too, although their item is drawn from the skill table and not
    // from this list.
    if (!list) return nullptr;
    if (eType == eMT_Skill) {
        const CSkillTable* skills = CSkillTable::Instance();
        return skills ? items->GetItemPair(skills->RandSkillItem(bByMoney)) : nullptr;
    }
    if (eType != eMT_Equip) {
        // An empty list is turned away before the draw, as there would be no valid index to pick.
        if (list->empty()) return nullptr;
        return (*list)[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(list->size())))];
    }
    const CommonXML& common = CommonXML::Instance();
    // Widened to 64 bits so that neither bound can overflow. Both ends count as fitting: for a
    // level 30 hero with settings of 5 and 3, equipment from level 25 to 33 qualifies.
    const int64_t lowest = static_cast<int64_t>(*nMainHeroLevel) - common.m_nMinEquipLevel;
    const int64_t highest = static_cast<int64_t>(*nMainHeroLevel) + common.m_nMaxEquipLevel;
    const CEquipTable* equips = CEquipTable::Instance();
    std::vector<CItemPair*> fitting;
    for (CItemPair* row : *list) {
        const CEquipPair* equip = equips ? equips->GetEquipPair(row->m_nID) : nullptr;
        // Rows without an equipment entry have no level to compare and are left out; without the
        // equipment table nothing fits and the result is null.
        if (equip && equip->m_nlevel >= lowest && equip->m_nlevel <= highest) fitting.push_back(row);
    }
    if (fitting.empty()) return nullptr;
    // Drawn from the fitting rows alone, so the level range holds for whatever is returned.
    return fitting[static_cast<size_t>(UnManagedHelper::rand(static_cast<int32_t>(fitting.size())))];
}

}  // namespace tolvane
