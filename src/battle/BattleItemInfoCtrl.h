#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class CCharItem;

// One item of the restore-item picker, and the chosen-item preview.
class BattleItemInfoCtrl : public platform::Component {
public:
    // Binds its parts among the object's direct children.
    static BattleItemInfoCtrl& Attach(platform::GameObject& obj);
    static BattleItemInfoCtrl& GetOrAttach(platform::GameObject& obj);

    // Without an item the cell empties; an item without a table row clears
    // the picture but keeps the id, so the window can still ask for it.
    void InitData(std::shared_ptr<CCharItem> pItem);
    void ClearData(bool bResetID);
    void SetSelect(bool bSel);
    int32_t GetItemID() const { return m_nItemID; }
    const std::shared_ptr<CCharItem>& GetCharItem() const { return m_pItem; }

    platform::UISprite* m_Item_Bg = nullptr;
    platform::UISprite* m_Item_Icon = nullptr;
    platform::UISprite* m_Item_Quality = nullptr;
    platform::UILabel* m_Label_Count = nullptr;
    platform::UILabel* m_Item_name = nullptr;
    platform::UISprite* m_Sprite_Use = nullptr;
    int32_t m_nItemID = 0;
    std::shared_ptr<CCharItem> m_pItem;
};

}  // namespace tolvane
