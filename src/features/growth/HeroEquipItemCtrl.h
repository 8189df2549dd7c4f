#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

class CCharItem;

// The cell of the hero equipment window's list, also used for the
// equipment level-up materials of the item info window: icon, quality frame,
// intensify level, gem sockets and the worn-item mark. Items leave bags and
// hero units while a cell shows them, so the cell keeps the item's only id
// and the hole list it drew, never the item.
class HeroEquipItemCtrl : public platform::Component {
public:
    // Adds the cell component to obj (or gives the one it has) and binds
    // the button of obj and its direct children by name.
    static HeroEquipItemCtrl& Attach(platform::GameObject& obj);

    // No item or an empty one hides the cell's own object and changes
    // nothing else.
    void UpdateHeroEquipInfo(const CCharItem* pItem, bool bPFUp, bool bEquip);
    void ShowEquipGem();
    // The worn-item mark shows when bEnable is false.
    void SetCurSelEnable(bool bEnable);
    void SetCurSelSprite(bool bShow);
    // The object of the cell's button; none without one.
    platform::GameObject* GetHeroEquipBtn() const;
    // The only id of the item shown (0: none).
    int64_t GetEquipItem() const { return m_lCurCharItemOnlyID; }

    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Item_Intensify;
    std::weak_ptr<platform::GameObject> m_Sprite_SelItem;
    std::weak_ptr<platform::GameObject> m_Sprite_BetterPic;
    std::weak_ptr<platform::GameObject> m_Sprite_Up;
    std::weak_ptr<platform::GameObject> m_Sprite_Down;
    std::weak_ptr<platform::GameObject> m_item_gem1;
    std::weak_ptr<platform::GameObject> m_item_gem2;
    std::weak_ptr<platform::GameObject> m_item_gem3;

private:
    void Bind();

    bool m_bHasButton = false;
    int64_t m_lCurCharItemOnlyID = 0;
    bool m_bHasItem = false;
    std::vector<int32_t> m_lstHole;
};

}  // namespace tolvane
