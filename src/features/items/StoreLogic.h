#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/StoreUI.h"
#include "ui/Logic.h"

namespace tolvane {

class CCharItem;
class CSkillSecret;

// The bag window's tabs.
enum eStoreShowType : int32_t {
    eShowType_All = 0,
    eShowType_Skill = 1,
    eShowType_Equip = 2,
    eShowType_Trick = 3,
    eShowType_DaoJu = 4,
};

// The bag window (window 25): the main bag under five tabs (one lists the
// trick items instead) in a fixed pool of cells recycled as the list
// scrolls, how full the bag is, lock and unlock of the selected item, and
// the ways to the item info window, quick sell, trick fusing and the
// warehouse. Beside the warehouse a click moves the item there; in give
// mode (an NPC's give operation) the give button shows and lock does not.
class StoreLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Store;
    static constexpr int32_t Row_ItemCnt = 5;
    using ItemPtr = std::shared_ptr<CCharItem>;
    using TrickPtr = std::shared_ptr<CSkillSecret>;

    StoreLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    // Shown: sized, the All tab, sorted, the give panel hidden. Hidden: the
    // window is no longer beside the warehouse.
    void SetVisible(bool bShow) override;
    // Refills the pool when the list has moved by a third of a cell.
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh(bool bReset, bool bSort);
    void RefreshBtnTypeShow();
    void RefreshPackItem(bool bReset, bool bSort);
    void RefreshPackTrickItem(bool bReset, bool bSort);
    // The NPC's give operation: the bag opens over the main screen.
    void ShowGive(int32_t nNpcID);
    void ShowCangKuStore();
    void SetStoreShowType(eStoreShowType type);
    void InitViewClip();
    void InitSubData();
    void InitScrollView();

    // The cell of the item leaves the list; nIndex (the item window's
    // selection) follows. The pack itself is not changed here.
    bool DeleteItem(int64_t lOnlyID, int32_t& nIndex);
    bool DeleteItemByCount(int64_t lOnlyID, int32_t nCount, int32_t& nIndex);
    // The items leave the main bag; false for no list.
    bool DeleteItemList(const std::vector<int64_t>* lst);
    // The same without the window: the bulk sale's answer while the bag is
    // not shown.
    static bool RemoveItemList(const std::vector<int64_t>* lst);
    int32_t GetItemShowIndex(const CCharItem* pCharItem) const;
    std::shared_ptr<platform::GameObject> GetSelItem(int32_t nItemID) const;
    void ShowItemTipsInfo(int32_t nIndex);
    void SetCurSelItem(const std::shared_ptr<platform::GameObject>& obj);
    void SetCurSelItem(const ItemPtr& pCharItem) { m_pSelCharItem = pCharItem; }
    void SetCurSelTrickItem(const TrickPtr& pItem) { m_pSelTrickItem = pItem; }
    bool HasSuit() const { return false; }
    void CheckPos() {}
    bool Give() const { return m_bIsGive; }
    bool IsFromCangKu() const { return m_bFromCangKu; }

    void ReqStartLockItem();
    void ReqStartUnLockItem();
    void Button_CloseOnButtonClick(platform::GameObject& obj);
    void Button_FuseTrickOnButtonClick(platform::GameObject& obj);
    void Button_SellOnButtonClick(platform::GameObject& obj);
    void Toggle_CangKuOnCheckBoxChecked(platform::GameObject& obj);
    void ShowGiveInfo(bool bShow);

    const StoreUI* GetUI() const { return m_StoreUI.get(); }
    // The pool's cell objects, in pool order.
    const std::vector<std::shared_ptr<platform::GameObject>>& Cells() const { return m_mapShowItem; }

    std::vector<ItemPtr> m_lstAllItem;
    std::weak_ptr<platform::GameObject> m_CurSelItemObj;
    bool m_bIsGive = false;
    int32_t _nNpcID = 0;
    eStoreShowType m_eCurShowType = eShowType_All;
    float m_height = 0.0f;
    int32_t m_cellHeight = 0;
    int32_t m_maxLine = 0;
    bool m_bInit = false;
    float lastY = 0.0f;
    int32_t m_nCurCount = 0;
    ItemPtr m_pSelCharItem;
    std::vector<TrickPtr> m_lstAllTrickItem;
    TrickPtr m_pSelTrickItem;
    bool m_bFromCangKu = false;

private:
    void InitData();
    // The list's vertical offset: the scroll panel's y.
    float ScrollY() const;
    // Fills the pool from the list (items or tricks) at the scroll position.
    void FillPool(bool bTricks);
    void FillCell(platform::GameObject& cell, int32_t idx, bool bTricks);
    void SetAlert(platform::GameObject& cell, const ItemPtr& item);
    void HideCellOf(int64_t lOnlyID, int32_t& nIndex, bool& bFound);
    void RefeshGiveInfo(bool bReset);
    void RefreshGiveCount();

    std::unique_ptr<StoreUI> m_StoreUI;
    std::vector<std::shared_ptr<platform::GameObject>> m_mapShowItem;
};

}  // namespace tolvane
