#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CCharItem;

// The equipment cell of the forge's lists: icon, quality frame, intensify
// level, lock and worn marks, the selection mark and an effect. Items leave
// the bag and the hero units while the list shows them, so the cell keeps
// the item's only id.
class EquipInfoCtrl : public platform::Component {
public:
    // Adds the cell component to obj (or gives the one it has) and binds its
    // direct children by name.
    static EquipInfoCtrl& Attach(platform::GameObject& obj);

    void InitData(const CCharItem* pItem, bool bSel, bool bEquip);
    void SetSelect(bool bSel);
    void ShowEffect(bool bShow);
    // The only id of the item shown (0: none).
    int64_t GetCharItem() const { return m_lCharItemOnlyID; }

    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Sprite_Sel;
    std::weak_ptr<platform::GameObject> m_Item_Intensify;
    std::weak_ptr<platform::GameObject> m_Sprite_Lock;
    std::weak_ptr<platform::GameObject> m_Sprite_Equip;
    std::weak_ptr<platform::GameObject> m_Sprite_Effect;

private:
    void Bind();

    int64_t m_lCharItemOnlyID = 0;
};

}  // namespace tolvane
