#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

class CFate;
class Logic;

// The fate cell of the fate bag, the fate level-up list and the fate draw:
// name in its quality's colour, icon, level, the selection and worn marks,
// and the quality effect. It keeps the only-id of the fate shown, never the
// fate.
class IconFateItemCtrl : public platform::Component {
public:
    // The cell component of the object, added and bound when missing.
    static IconFateItemCtrl& Attach(platform::GameObject& obj);

    void UpdateDate(const CFate* pFate, bool bSelect);
    void SetSelect(bool bSelect);
    // Clips a newly loaded effect to whichever fate list is open.
    static void UpdateEffObjClip(platform::GameObject& obj);
    int64_t GetOnlyID() const { return m_lOnlyID; }

    // Fills the pool's cells with the fates in order, cloning the template
    // under the grid when the pool is short, and hides the cells left over.
    static void FillPool(std::vector<std::weak_ptr<platform::GameObject>>& pool,
                         const std::shared_ptr<platform::GameObject>& templ,
                         const std::shared_ptr<platform::GameObject>& grid, const std::vector<const CFate*>& fates,
                         const std::function<bool(const CFate&)>& marked, Logic& logic,
                         const std::function<void(platform::GameObject&)>& onClick);

    // A fate level as the fate windows show it (string 294).
    static std::string LevelText(int32_t nLevel);
    // The description of the fate's item and its first attribute at the
    // fate's level; empty without a fate.
    static std::string AttrText(const CFate* pFate);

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
    void UpdateEffect(int32_t nQuality);
};

}  // namespace tolvane
