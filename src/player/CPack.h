#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/PackType.h"
#include "player/CCharItem.h"

namespace tolvane {

struct S_Pack;

// The result codes of the bag operations.
enum ePackResult : int32_t {
    ePR_Done = 0,
    ePR_Fewer = 2,     // the entry held fewer than asked; it was removed
    ePR_NoOnlyID = 4,  // no entry with that only-id
    ePR_NoItem = 5,    // duplicate only-id (push); no entry of that id (pop)
    ePR_Full = 6,      // the bag is full
    ePR_BadItem = 9,   // null or empty item, or no table row
};

// One bag: the item instances by only-id. Every walk goes in the map's order
// (insertion order, a new entry taking the most recently freed slot), which
// is the order the bag windows show after SortBag. Stackable items stack per
// id and quality up to 999 an entry; exclusive ones take an entry each.
class CPack {
public:
    using ItemPtr = std::shared_ptr<CCharItem>;
    using ItemList = std::vector<ItemPtr>;

    static constexpr int32_t kStackMax = 999;
    static constexpr int32_t kCountMax = 2000000000;
    static constexpr int32_t kCommonBagMax = 300;  // warehouse, shop bag and the push limit of both
    static constexpr int32_t kMarketBagMax = 6;
    static constexpr int32_t kTaskItemExtra = 20;  // a task item or system push may overfill the main bag

    explicit CPack(ePackType eType) : m_eCurPackType(eType) {}

    ePackType GetPackType() const { return m_eCurPackType; }
    int32_t Count() const { return m_dicPackItem.Count(); }

    // ---- management ----

    // Adds an instance, joining a stack where it may. Only bHeroExper and
    // bSys change the result: the first joins the first stack of the id and
    // quality without a count limit, the second lets a main bag overfill.
    int32_t PushItem(const ItemPtr& item, bool bMovePack = false, bool bEquip = false, bool bCheck = false,
                     bool bHeroExper = false, bool bSys = false);
    int32_t PopItemByOnlyID(int64_t lOnlyID, bool bMovePack = false, bool bEquip = false);
    // Takes a count of an item id from its first entry only.
    int32_t PopItemByID(uint16_t ustItemId, uint16_t ustCount, bool bMovePack = false, bool bEquip = false);
    int32_t PopItemCountByOnlyID(int64_t lOnlyID, int32_t ustCount, bool bMovePack = false, bool bEquip = false);
    void Clear() { m_dicPackItem.Clear(); }
    // Adds the instance under its only-id; a present only-id is logged and
    // the bag keeps the first.
    void InitBag(const ItemPtr& item);
    // A copy of another bag, with copies of its instances.
    void InitData(const CPack& pack);
    void SetServerData(const S_Pack& info);
    void SortBag();

    // ---- capacity and lookups ----

    bool CanAddItem() const;
    int32_t GetNullBagCount() const;
    ItemPtr GetItemByOnlyeID(int64_t nOnlyID) const;
    bool IsHaveItemByOnlyID(int64_t lOnlyID) const { return m_dicPackItem.ContainsKey(lOnlyID); }
    ItemPtr GetItemByItemID(int32_t itemid) const;
    // The first instance of the id in the main role's bag of that kind; the
    // end of the kind list (5) means the main bag, for an id with a row.
    // Null without a main role, such a bag or such an item.
    static ItemPtr GetItemByItemID(int32_t itemid, ePackType eType);
    bool IsHaveItemById(int32_t itemID) const { return GetItemByItemID(itemID) != nullptr; }
    // Any quality when nQuality is below 1.
    ItemPtr GetItemByItemID_Quality(int32_t itemid, int32_t nQuality) const;
    // The first stack of the id and quality that takes nAddCount more.
    ItemPtr GetCanAddItemByItemID(int32_t itemid, int32_t nAddCount, int32_t nQuality) const;
    int32_t GetItemCount(uint16_t ustItemID, bool bShow = false) const;
    ItemList GetPackItems() const;
    // Both real instances of the same stackable id.
    static bool CanOverlap(const CCharItem* pDst, const CCharItem* pSrc);

    // ---- list queries: null when nothing passes, unless said otherwise ----

    std::optional<ItemList> getItemListByType(int32_t eCurType) const;
    std::optional<ItemList> getItemListByChildType(int32_t eCurType) const;
    std::optional<ItemList> getItemListByID(int32_t nID, const std::vector<int64_t>* lstItemOnlyID = nullptr) const;
    std::optional<ItemList> getItemListByList(const std::vector<int32_t>& lstSelItem) const;
    // Equipment of a part (0..5); with nMaxLevel of 0 or more only up to that
    // level. bOpenSpeWeapon: the main role's special-weapon switch.
    std::optional<ItemList> getItemListByPart(int32_t ePartType, int32_t nMaxLevel, bool bOpenSpeWeapon = false) const;
    bool IsHaveEquipItem(int32_t ePartType, int32_t nLevel, bool bOpenSpeWeapon = false) const;
    // Suit equipment except nOnlyID and temporary items; an empty list when
    // only excluded ones exist.
    std::optional<ItemList> getItemListBySuit(int64_t nOnlyID) const;
    std::optional<ItemList> GetBagSuitList() const;
    int32_t GetSuitItemCount() const;
    // Restore pills; never null.
    ItemList GetItemListOfUseBattle() const;
    // Skill manuals of a skill type (for type 1 also of the child type).
    // Player-made martial-art items pass through the custom skill manager,
    // which this bag does not reach yet: they never pass.
    std::optional<ItemList> getSkillListByType(int32_t nSkillType, int32_t nSkillChildType) const;
    std::optional<ItemList> GetSkillByQuality(int32_t nSkillType, int32_t nSkillChildType,
                                              const std::vector<int32_t>& lstQuality) const;
    // Items with a skill row whose quality is below nQuality.
    std::optional<ItemList> GetSkillListByQuality(int32_t nQuality) const;
    std::optional<ItemList> GetSkillListByOnlyQuality(int32_t nQuality) const;
    // nGetMoney: price x count of the collected items. An empty list when
    // items of the type exist but none passes.
    std::optional<ItemList> GetItemListByTypeQuality(int32_t type, const std::vector<int32_t>* lstQuality,
                                                     int32_t& nGetMoney, bool bExcSuit, bool bExcLock) const;

    DictionaryView<int64_t, ItemPtr> m_dicPackItem;
    ePackType m_eCurPackType;

private:
    static bool HasItemRow(int32_t nItemID);
    // The entry limit of a push.
    int32_t PushLimit(bool bTaskOrSys) const;
    bool IsMarket() const;
    // The capacity that CanAddItem and GetNullBagCount use; -1 without a rule.
    int32_t Capacity() const;
    // The level an equipment item is filtered by; nullopt without an
    // equipment row.
    static std::optional<int32_t> EquipLevel(const CCharItem& item, bool bOpenSpeWeapon);
};

}  // namespace tolvane
