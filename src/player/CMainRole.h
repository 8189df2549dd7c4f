#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/Vector3.h"
#include "player/CPack.h"

namespace tolvane {

class ItemDataInfo;
struct S_CharItem;

// The main role: the player's own creature and character. So far the part
// the game main driver calls (its place, whether it stands in the treasure
// house, its visibility, leaving the scene and cleaning up) and the role's
// bags with the item operations the features use.
class CMainRole {
public:
    CMainRole();
    virtual ~CMainRole();

    // Leaves the current scene (before a return to login).
    virtual void LeaveScene() { m_bInScene = false; }
    // Drops what the role holds in the world.
    virtual void Clean() { m_bCleaned = true; }

    bool IsInTHouseMap() const { return m_bInTHouseMap; }
    void SetInTHouseMap(bool bIn) { m_bInTHouseMap = bIn; }
    const platform::Vector3& GetPosition() const { return m_vPosition; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    bool IsVisible() const { return m_bVisible; }
    bool IsInScene() const { return m_bInScene; }
    bool IsCleaned() const { return m_bCleaned; }

    // ---- bags ----

    CPack* GetBag() { return m_cItemBag.get(); }
    CPack* GetCangkuBag() { return m_cSpoilBag.get(); }
    CPack* GetShopBag() { return m_cShopBag.get(); }
    CPack* GetMarketBag() { return m_cMarketBag.get(); }
    // The bag of kind 0 to 3; null for any other kind.
    CPack* GetBagByType(ePackType pPackType);
    // False for the currency items, which live in the character attributes.
    bool CanAddToBag(uint16_t ustItemID, int32_t ustItemCnt) const;
    // The role's item block: the restore slots (and the search slots).
    ItemDataInfo* GetItemInfo() { return m_pItemInfo.get(); }

    // ---- currencies: the items held in the character attributes ----
    // The attributes are not held by the role yet: until they are, nothing
    // is added or taken and every amount reads 0.

    virtual void AddMaterial(int32_t nID, int32_t nValue, bool bShowTips);
    virtual void RemoveMaterial(int32_t nID, int32_t nValue, bool bShowTips);
    virtual int64_t GetMaterial(int32_t nID, bool bNeedSet);
    virtual bool CheckMaterial(int32_t nMatID, int32_t nMatCnt, bool bShowTips);

    // ---- adding and removing ----

    // A new instance of the item with a rolled quality in the bag of that
    // kind: its only-id, or -1 (no row, a currency, no bag, refused).
    int64_t AddItemByID(uint16_t ustItemID, int32_t ustItemCnt, ePackType pPackType, bool bShowTips,
                        int32_t nMaxQuality = 7, bool bTempItem = false,
                        const std::vector<int32_t>* lstSpeMaterialIDs = nullptr, bool bNpcShop = false);
    // Adds a given instance; one refused as full becomes m_pCurItemNoPush.
    void AddItem(const CPack::ItemPtr& pItem, int32_t ustItemCnt, ePackType pPackType, bool bShowTips,
                 bool bEquip = false, bool bSys = false, int32_t nQuality = 0);
    // The server sends an item's new total; the bag takes the difference.
    void AddServerItem(const S_CharItem* pItem, ePackType pPackType, bool bShowTips);
    void RemoveItem(uint16_t ustItemID, int32_t ustItemCnt, ePackType pPackType, bool bShowTips);
    // True when the instance moved; a refused push leaves it in its source
    // bag.
    bool MoveItemToBag(int64_t lOnlyID, ePackType pSrcPackType, ePackType pDesPackType);

    // ---- counting and checking ----

    // 0 without a row; a bag item counts the main bag (with bAll also the
    // warehouse), a currency reads its attribute.
    int64_t GetItemCount(int32_t nItemID, bool bAll = false, bool bShow = false);
    int64_t GetItemAllCount(int32_t nItemID);
    bool CheckItem(int32_t nID, int32_t nValue, ePackType pPackType, bool bShowTips);
    bool HaveNullBagCount(int32_t nCount);
    // Whether the main bag can take a reward of item id -> count; null takes
    // nothing.
    bool HaveNullBagCount(const DictionaryView<int32_t, int32_t>* dicReward);

    // ---- marks, temporary items and restore slots ----

    bool IsNewAddItem(int64_t lOnlyID) const;
    void RemoveNewAddItem(int64_t lOnlyID);
    void ClearNewAddItem() { m_lstAddNewItem.clear(); }
    const std::vector<int64_t>& GetNewAddItems() const { return m_lstAddNewItem; }
    // The temporary items of the main bag become permanent, or are removed.
    void ClearSpoilPack(bool bAddToStore);
    // Removes the listed (positive) only-ids, keeps every other temporary
    // item.
    void ClearSpoilPack_Server(const std::vector<int64_t>* nDelItemOnlyID);
    const CPack::ItemPtr& GetCurItemNoPush() const { return m_pCurItemNoPush; }

    void AddRestoreItem(int32_t nItemID, int32_t nIndex);
    void RemoveRestoreItemByID(int32_t nItemID);
    void RemoveRestoreItemByIndex(int32_t nIndex);
    int32_t GetCanAddRestoreItemIndex();
    int32_t GetRestoreItemID(int32_t nIndex);
    bool IsRestoreItem(int32_t nItemID);
    int32_t GetRestoreIndex(int32_t nItemID);
    // The first main-bag instance of the slot's item id.
    CPack::ItemPtr GetRestoreItem(int32_t nIndex);

    // ---- equipment ----

    // Sets the strengthening level; within the maximum the base properties
    // and the price follow the new level.
    void SetEquipItemIntensify(CCharItem* pItem, int32_t nQiangHuaLevel);

    // ---- what the role's name and icon widgets show ----
    // The role's own name (empty until it has one) and the hero-table id of
    // its main hero (0: none).
    std::string m_strRoleName;
    int32_t m_nMainHeroTableID = 0;

private:
    static bool IsMarketType(ePackType pPackType);
    static bool IsShopType(ePackType pPackType);
    static bool IsMainType(ePackType pPackType);
    // The currency items: 1 to 4, the secret and the fate money items.
    static bool IsCurrencyItem(int32_t nItemID);

    std::unique_ptr<CPack> m_cItemBag;
    std::unique_ptr<CPack> m_cSpoilBag;
    std::unique_ptr<CPack> m_cShopBag;
    std::unique_ptr<CPack> m_cMarketBag;
    std::shared_ptr<ItemDataInfo> m_pItemInfo;
    std::vector<int64_t> m_lstAddNewItem;
    CPack::ItemPtr m_pCurItemNoPush;

    platform::Vector3 m_vPosition;
    bool m_bInTHouseMap = false;
    bool m_bVisible = true;
    bool m_bInScene = true;
    bool m_bCleaned = false;
};

}  // namespace tolvane
