#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/ItemInfoTipsLogic.h"
#include "platform/GameObject.h"

namespace tolvane {

class CCharItem;
struct CItemPair;
class CSkillSecret;

// The item cell: one slot showing an item instance (icon, quality frame,
// count, name, intensify level, up to three gem slots, lock, new and
// selection marks and the quality effect), a trick, an item row, a box-shop
// ware, a skill or a breakthrough material. The bag and the warehouse fill
// their lists with it and let it take the clicks; the item windows draw
// single items with it. It binds its direct children by name when attached
// and keeps references only: items and rows belong to their packs and
// tables.
class StoreItemCtrl : public platform::Component {
public:
    using ItemPtr = std::shared_ptr<CCharItem>;
    using TrickPtr = std::shared_ptr<CSkillSecret>;

    // Adds the cell component to obj (or gives the one it has) and binds
    // its parts.
    static StoreItemCtrl& Attach(platform::GameObject& obj);

    void InitItemData(const ItemPtr& pItem, ItemShowType eShowType, bool bSelect, bool bShowName, bool bShowCount,
                      bool bNextUpgrade);
    void ClearItemInfo();
    void InitTrickData(const TrickPtr& pItem, bool bSelect);
    void InitItemDataEx(const CItemPair* pItemPair, bool bGray);
    void InitBoxShopItem(const CItemPair* itemPair, int32_t nCount);
    void InitSkillData(const ItemPtr& pItem, int32_t nCount);
    void InitTupoItem(int32_t nId, int32_t nQuality, int32_t nCount, int32_t nSkillType);

    void SetSelect(bool bSel);
    void SetLock(bool bSel);
    void SetNew(bool bNew);
    void ShowEquipGem();
    void HideEquipGem();

    const ItemPtr& GetCharItem() const { return m_pCurCharItem; }
    int32_t GetItemID() const { return m_nItemPairID; }
    int32_t GetCharItemID() const;
    int32_t GetCount() const { return m_nCount; }
    const TrickPtr& GetTrickItem() const { return m_pCurTrickItem; }
    ItemShowType GetShowType() const { return m_eShowType; }

    // The quality effect has loaded: the bag list clips its effects again.
    void UpdateEffObjClip(platform::GameObject& obj);
    // The click of a bag or warehouse cell.
    void StoreItemOnButtonClick(platform::GameObject& obj);

    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Sprite_Sel;
    std::weak_ptr<platform::GameObject> m_item_gem1;
    std::weak_ptr<platform::GameObject> m_item_gem2;
    std::weak_ptr<platform::GameObject> m_item_gem3;
    std::weak_ptr<platform::GameObject> m_Sprite_Lock;
    std::weak_ptr<platform::GameObject> m_Label_New;
    std::weak_ptr<platform::GameObject> m_Item_name;
    std::weak_ptr<platform::GameObject> m_tishi;
    std::weak_ptr<platform::GameObject> m_Sprite_Effect;

private:
    void Bind();
    void SetQualityEffect(bool bWanted);
    void ShowChild(const std::weak_ptr<platform::GameObject>& child, bool bShow);

    ItemShowType m_eShowType = eType_ShowMax;
    ItemPtr m_pCurCharItem;
    int32_t m_nItemPairID = 0;
    int32_t m_nCount = 0;
    std::vector<int32_t> m_lstHole;
    TrickPtr m_pCurTrickItem;
};

}  // namespace tolvane
