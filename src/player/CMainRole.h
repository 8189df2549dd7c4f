#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/CCharAttr.h"
#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"
#include "player/CPack.h"

namespace tolvane {

class BuildColliderCtrl;
class CharInfo;
class FlyColliderCtrl;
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

    // ---- scene environment (the clock's time slot, the hero lights, the
    // view attribute and what scene triggers ask of the role); bodies in
    // CMainRoleEnvHeads.cpp ----

    // The time slots by ERefTimeType (0 to 48); 0 when unset or outside.
    int64_t GetTime(int32_t eTimeType) const;
    // A slot above 48 is ignored; without bSend the value is stored here,
    // with it the server would be asked instead and nothing is stored.
    void SetTime(int32_t eTimeType, int64_t lValue, bool bSend);
    int64_t GetCharAttr(enumCharAttr eType, bool bNeedSet = false) const;
    void SetCharAttr(enumCharAttr eType, int64_t value_lVal);
    // The character data, made on first use.
    CharInfo& GetCharInfo() const;
    // The view bonus of the role's statuses, and the main hero's genius
    // view range (0 without a main hero).
    float GetBufferView() const { return m_fEnvBufferView; }
    void SetBufferView(float f) { m_fEnvBufferView = f; }
    int32_t GetMainHeroGeniusViewRange() const { return m_nEnvGeniusViewRange; }
    void SetMainHeroGeniusViewRange(int32_t n) { m_nEnvGeniusViewRange = n; }
    // The role entity's model object; null before the model has loaded.
    std::shared_ptr<platform::GameObject> GetModelObj() const { return m_pEnvModel.lock(); }
    void SetModelObj(const std::shared_ptr<platform::GameObject>& obj) { m_pEnvModel = obj; }
    // True for the model object of the role; false for null or without one.
    bool IsMainRoleObj(const platform::GameObject* obj) const;
    // False when the model has no child "HeroLight" (or "HeroExploreLight")
    // with a light; otherwise shows that light, hides the other and sets or
    // tweens its range and intensity.
    bool SetHeroLight(float range, float intensity, float time, bool bLerp);
    bool SetHeroExploreLight(float range, float intensity, float time, bool bLerp);
    // A building trigger of the current map, passed on to the main screen.
    void AddBuildName(const BuildColliderCtrl* trigger);
    void AddFlyName(const FlyColliderCtrl* trigger) { (void)trigger; }
    // The station on the role's current scene block: 0 without a block, -1
    // when no station has it.
    int32_t GetCurStationID() const;
    std::string m_strCurSceneBlockName;
    bool ColliderStopMove() const { return m_bColliderStopMove; }
    void SetColliderStopMove(bool b) { m_bColliderStopMove = b; }
    bool FlyStopMove() const { return m_bFlyStopMove; }
    void SetFlyStopMove(bool b) { m_bFlyStopMove = b; }
    uint64_t TrigMonsterID() const { return m_lTrigMonster; }
    void SetTrigMonsterID(uint64_t l) { m_lTrigMonster = l; }
    bool IsLoadingMap() const { return m_bIsLoadingMap; }
    void SetIsLoadingMap(bool b) { m_bIsLoadingMap = b; }
    bool m_bColliderStopMove = false;
    bool m_bFlyStopMove = false;
    uint64_t m_lTrigMonster = 0;
    bool m_bIsLoadingMap = false;
    std::array<int64_t, 49> m_lEnvTimes{};
    DictionaryView<int32_t, int64_t> m_dicEnvCharAttr;
    mutable std::shared_ptr<CharInfo> m_pEnvCharInfo;
    float m_fEnvBufferView = 0.0f;
    int32_t m_nEnvGeniusViewRange = 0;
    std::weak_ptr<platform::GameObject> m_pEnvModel;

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
