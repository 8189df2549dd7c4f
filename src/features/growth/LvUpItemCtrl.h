#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

struct CItemPair;

// One experience item of the quick level-up list: icon, quality frame,
// name, the owned count against one, and the choice mark.
class LvUpItemCtrl : public platform::Component {
public:
    static LvUpItemCtrl& Attach(platform::GameObject& obj);

    void UpdateData(const CItemPair* pItemPair, bool bSelect);
    void SetSel(bool bSelect);
    int32_t GetSelItemID() const { return m_nItemID; }

    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Label_Count;
    std::weak_ptr<platform::GameObject> m_Sprite_Sel;
    std::weak_ptr<platform::GameObject> m_Item_name;

private:
    void Bind();

    int32_t m_nItemID = 0;
    int32_t m_nQuality = 0;
};

}  // namespace tolvane
