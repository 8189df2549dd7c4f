#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "features/items/CItemInfoShowData.h"
#include "features/items/ItemInfoTipsUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;
class CFate;
class CHero;
struct CItemPair;

// Where a shown item lives.
enum ItemShowType : int32_t {
    eType_StorePack = 0,
    eType_SpoilPack = 1,
    eType_HeroEquip = 2,
    eType_WishTreeEquip = 3,
    eType_SpoilExp = 4,
    eType_TuJian = 5,
    eType_ShowMax = 6,
};

// One base attribute of a compared piece or fate.
struct CompareAttr {
    int32_t nType = 0;
    int32_t nValue = 0;
};

// The window's main modes: the item view and the panels that share it.
enum eItemInfoTipsType : int32_t {
    eItemShow_Item = 0,
    eItemShow_EquipIntensify = 1,
    eItemShow_EquipLevelUp = 2,
    eItemShow_EquipCom = 3,
    eItemShow_FateCom = 4,
    eItemShow_max = 5,
};

// The item info window (window 17): the one tooltip through which the whole
// client shows an item, an equipment piece or a fate, by item id (rewards,
// wares, results) or as an owned item (bag cells), and the operations on an
// owned item (use, sell, destroy, lock, unlock). Its suit texts are also
// what the item records show, so they work without the window.
class ItemInfoTipsLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_ItemInfoTips;
    using ItemPtr = std::shared_ptr<CCharItem>;

    ItemInfoTipsLogic();

    // A suit's bonus block (when bShowSuitAttr), its name line and its six
    // pieces; empty for a suit id below 1 or without a suit row. A bonus
    // shows as met when the hero's worn pieces activate it; without a hero
    // none is.
    static std::string GetSuitString(int32_t nSuitID, bool bShowSuitAttr, const CHero* pHero, bool bOneLine,
                                     bool bShowTitle, bool bShowColor, bool bTuJian);
    // One piece: its name, in the worn colour when the hero wears exactly
    // this item in the piece's part (with bIsGods only at quality 6 or
    // more); empty without an item row.
    static std::string GetSuitPartString(int32_t nPartID, const CHero* pHero, bool bIsGods, bool bOneLine,
                                         bool bShowColor);

    void InitLogic(const std::string& rootName) override;
    // Shown: redrawn. Hidden: forgets the hero and the level-up page and
    // hides the item effect and the select-all toggle.
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    // ---- the two ways other windows open it ----

    // An item template built from its id and count, for information or
    // with the operations (bShowStoreItem false). bItemWarm is not read.
    void ShowItemInfo(uint16_t ustItemID, int32_t nItemCnt, ItemShowType eShowType, const CHero* pHero, bool bReset,
                      bool bShowStoreItem, bool bRandQuality, bool bShowBagCount, bool bItemWarm, int32_t nQuality);
    // An owned item.
    void ShowItemInfo(const ItemPtr& pItem, ItemShowType eShowType, const CHero* pHero, bool bReset,
                      bool bShowStoreItem, bool bShowStoreCount);

    // Opens the window when closed, in the item view, and redraws.
    void SetItemVisable(bool bVisable);
    void SetShowItemInfoTips(eItemInfoTipsType eShowType, bool bRef);
    // Redraws the current mode; the refresh pass calls it while shown.
    void Refeash();
    void ClearShowItemInfo();
    void ShowItemEff(bool bShow);
    void ShowSelAll(bool bShow);
    // The equipment's intensify panel: leaves the level-up page; shown, the
    // panel opens with its animation; not shown, it closes with the
    // animation (bPlayerEquipAnim) or at once. The window shows in mode 1.
    void SetEquipIntensifyVisable(bool bVisable, bool bPlayerEquipAnim);
    // The level-up page of the panel (mode 2); the argument is not read.
    void SetEquipLevelUpVisable(bool bVisable);
    void PlayEquipIntensifyAnim(bool bForward);
    // Forgets the level-up materials chosen and destroys their cells.
    void ClearAllSelObj();
    // The equipment compare view (mode 3) for a hero unit's worn piece and a
    // new one; nothing without a hero unit or a new equipment piece.
    void SetEqipComVisible(const CHero* pHero, const ItemPtr& pOldItem, const ItemPtr& pNewItem);
    // The fate compare view (mode 4) of a hero unit's fate, which may be an
    // empty slot's record or none, and a new fate; nothing without a hero
    // unit, a non-empty new fate or its fate row.
    void SetFateComVisible(const CHero* pHero, const std::shared_ptr<CFate>& pOldItem,
                           const std::shared_ptr<CFate>& pNewItem);
    // Wears the compared fate: into the fate bag's chosen slot, else the slot
    // of a worn fate of its kind, else slot 0, after the slot checks.
    void EquipFateItem();
    // Takes the compared worn fate off, when the fate bag has room.
    void RemoveFateItem();
    // The highest intensify level a piece may reach: pieces of quality 6
    // have their own cap. The panel, the forge and their requests share it.
    static int32_t GetIntensifyCap(const CCharItem& item);

    const ItemPtr& CurICharItem() const { return m_pCurCharItem; }
    void CurICharItem(const ItemPtr& pItem);

    // ---- the operations on an owned item ----

    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void Button_UseOnButtonClick(platform::GameObject& obj);
    void Button_ItemSellOnButtonClick(platform::GameObject& obj);
    void Button_QuickSellOnButtonClick(platform::GameObject& obj);
    void Button_LockOnButtonClick(platform::GameObject&) { ReqStartLockItem(); }
    void Button_UnLockOnButtonClick(platform::GameObject&) { ReqStartUnLockItem(); }
    void Toggle_SelAllOnCheckBoxChecked(platform::GameObject& obj);
    void Button_IntensifyCloseOnButtonClick(platform::GameObject&) { PlayEquipIntensifyAnim(false); }
    void Button_EquipIntensifyOKOnButtonClick(platform::GameObject&) { ReqIntensifyEquip(); }
    // Wear and take-off of the compare view go to the hero equipment window.
    void Button_EquipOnButtonClick(platform::GameObject& obj);
    void Button_DisChargeOnButtonClick(platform::GameObject& obj);

    void TryUse();
    void TryUseItem();
    void TryUseDanYao(const ItemPtr& pItem, const CItemPair& itemPair);
    // True when a request was sent.
    bool TryUseDanYaoPro(CHero* pHero, const ItemPtr& pItem, const CItemPair* itemPair);
    void TryUseDaoJu(const ItemPtr& pItem, const CItemPair& itemPair) { TryUseOther(pItem, itemPair); }
    void TryUseOther(const ItemPtr& pItem, const CItemPair& itemPair);
    void TryLiveSkill(const ItemPtr& pItem, const CItemPair& itemPair);
    void TrySellItem(const ItemPtr& pItem, int32_t nCount);
    void CheckSellItem();
    void CheckDestroyItem();
    void ReqStartLockItem();
    void ReqStartUnLockItem();

    void UseExpItemCallBack(bool bPressYes);
    void UseLiLianItemCallBack(bool bPressYes);
    void UseOtherCallBack(bool bPressYes);
    void SellItemCallBack(bool bPressYes);
    void DestroyItemCallBack(bool bPressYes);

    // The window's steps after a successful use or intensify, and after a
    // pill: an item of which the bag holds none any more closes the window.
    void AckUseItem();
    void AckIntensifyItem(int64_t lHeroOnlyID, int64_t lEquipOnlyID, int32_t nNewIntensifyLv);
    void UpdateBagIndex(const CCharItem* pItem);
    // The bag window's display index of the item while it is shown, else -1.
    static int32_t GetCurSelIndex(const CCharItem* pCharItem);

    const ItemInfoTipsUI* GetUI() const { return m_ItemInfoTipsUI.get(); }

    eItemInfoTipsType m_eCurMainShowType = eItemShow_Item;
    bool m_bShowStoreItemTips = true;
    int64_t m_nLastOnlyID = 0;
    ItemShowType m_eCurShowType = eType_ShowMax;
    // The hero the item is shown for, by only id (0: none).
    int64_t m_lCurSelHeroOnlyID = 0;
    std::unique_ptr<CItemInfoShowData> m_pShowItemData = std::make_unique<CItemInfoShowData>();
    // The level-up materials chosen, by only id; an item gone from the bag
    // counts nothing.
    std::vector<int64_t> m_lstSelItem;
    int32_t m_nRefreshIndex = -1;
    int32_t m_nSellCount = 1;
    bool m_bEquipLevelUpPage = false;
    DictionaryView<int64_t, std::weak_ptr<platform::GameObject>> m_dicEquipLevelUp;
    ItemPtr m_pEquipComOld;
    ItemPtr m_pEquipComNew;
    int64_t m_lCurHeroOnlyID = 0;
    std::shared_ptr<CFate> m_pFateComOld;
    std::shared_ptr<CFate> m_pFateComNew;

private:
    void InitData();
    void InitEquipIntensifyAnim();
    void RefreshItemDetail();
    std::string DetailText(const CItemPair& row, bool& bStop) const;
    void RefeashEquipDetailInfo(const ItemPtr& pItem, platform::GameObject* label, bool bReset);
    void RefreshOperations(const CItemPair& row);
    // The intensify and level-up panel.
    void RefeashIntensifyOKBtn();
    void RefeashIntensify();
    void RefeashEquipIntensifyDetailInfo(const CCharItem& item);
    void RefeashEquipLevelUp(bool bReset);
    void RefeashSilder_EquipLevelUp();
    void EquipLevelUpOnBtnClick(platform::GameObject& obj);
    void ReqIntensifyEquip();
    // The comparison panel, modes 3 and 4.
    std::shared_ptr<platform::GameObject> CompareWidget(const std::string& name) const;
    std::shared_ptr<CHero> CompareHero() const;
    void SetOldBgBottom(bool bFullColumn) const;
    void RefreshEquipCom(const ItemPtr& pOld, const ItemPtr& pNew);
    void RefreshEquipInfo(const ItemPtr& pOld, const ItemPtr& pNew);
    void RefreshEquipBaseAttr(const ItemPtr& pOld, const ItemPtr& pNew);
    void RefreshFateCom(const std::shared_ptr<CFate>& pOld, const std::shared_ptr<CFate>& pNew);
    void RefreshFateInfo(const std::shared_ptr<CFate>& pOld, const std::shared_ptr<CFate>& pNew);
    void RefreshFateBaseAttr(const std::shared_ptr<CFate>& pOld, const std::shared_ptr<CFate>& pNew);
    void RepositionCompareTables();
    void SetAttrPF(const std::string& strLabel, int32_t nType, int32_t nValue, int32_t nChange);
    void FillAttrs(const char* side, const std::vector<CompareAttr>& attrs, const std::vector<CompareAttr>* old,
                   bool bPositiveOnly);
    // Asks with the confirmation box (title string 74, yes and no).
    void Confirm(const std::string& strText, void (ItemInfoTipsLogic::*answer)(bool));
    // The current item when it is still in the main bag; none otherwise.
    ItemPtr CurrentInBag() const;
    void ForgetGoneItem();
    void Hide(const char* name);
    void ShowObj(const char* name, bool bShow);
    void SetLabel(const char* name, const std::string& text);

    std::unique_ptr<ItemInfoTipsUI> m_ItemInfoTipsUI;
    ItemPtr m_pCurCharItem;
};

}  // namespace tolvane
