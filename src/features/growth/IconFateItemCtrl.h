#pragma once

#include <cstdint>
#include <memory>

#include "platform/GameObject.h"

namespace tolvane {

class CFate;

// The fate cell: a fate's icon, name in its quality colour and level, the
// selection mark and the quality effect. The fate is kept by only id.
class IconFateItemCtrl : public platform::Component {
public:
    // Adds the cell component to obj (or gives the one it has) and binds its
    // direct children by name.
    static IconFateItemCtrl& Attach(platform::GameObject& obj);

    // Fills the cell; none empties it.
    void UpdateDate(const CFate* pFate, bool bSelect);
    void SetSelect(bool bSelect);
    int64_t GetOnlyID() const { return m_lOnlyID; }

    std::weak_ptr<platform::GameObject> m_Item_Bg;
    std::weak_ptr<platform::GameObject> m_Item_Icon;
    std::weak_ptr<platform::GameObject> m_Item_Quality;
    std::weak_ptr<platform::GameObject> m_Item_SelectBg;
    std::weak_ptr<platform::GameObject> m_Item_UseBg;
    std::weak_ptr<platform::GameObject> m_Sprite_Eff;
    std::weak_ptr<platform::GameObject> m_Label_Level;
    std::weak_ptr<platform::GameObject> m_Item_name;
    int64_t m_lOnlyID = 0;

private:
    void Bind();
};

}  // namespace tolvane
