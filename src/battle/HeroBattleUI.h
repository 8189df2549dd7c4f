#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "ui/UILayout.h"

namespace tolvane {

// The line-up window's widgets, found by name among the objects tagged
// "UI/HeroBattle" when the view comes alive; a missing widget leaves its
// getter answering nothing. The fixed label texts are translated through the
// UI string table once, at that time.
class HeroBattleUI {
public:
    // One per widget the view knows, in the order of the window's fields.
    enum eWidget : int32_t {
        eHeroBattle,
        eLable_HeroTips,
        eButton_Close,
        eobj_posNew,
        eButton_Battle,
        eButton_OK,
        eButton_Remove,
        eLable_MaxFightHeroTips,
        eHeroPosInfo1,  // eHeroPosInfo1 + k - 1 is "HeroPosInfo<k>"
        eHeroPosInfo9 = eHeroPosInfo1 + 8,
        eHeroHeadInfo,
        eGrid_HeroHeadInfo,
        eBattle_Item1,
        eBattle_Item2,
        eButton_CloseRestore,
        eButton_RestoreOK,
        eButton_RestoreCancle,
        eSelRestoreItem,
        eGrid_RestoreItem,
        eRestoreItem,
        ePanel_SelRestoreItem,
        eLabel_RestoreDesc,
        eHeroPos,
        eSprite_Pos1,  // eSprite_Pos1 + k - 1 is "Sprite_Pos<k>"
        eSprite_Pos9 = eSprite_Pos1 + 8,
        eobj_pos,
        eWidgetCount,
    };

    explicit HeroBattleUI(platform::GameObject& root);
    // The window's object tree in the client's own template.
    static UIWindowLayout Layout();
    static std::string WidgetName(eWidget eField);

    std::shared_ptr<platform::GameObject> Get(eWidget eField) const;

    std::shared_ptr<platform::GameObject> GetHeroBattleObject() const { return Get(eHeroBattle); }
    std::shared_ptr<platform::GameObject> Getobj_posNewObject() const { return Get(eobj_posNew); }
    std::shared_ptr<platform::GameObject> GetSelRestoreItemObject() const { return Get(eSelRestoreItem); }
    std::shared_ptr<platform::GameObject> GetPanel_SelRestoreItemObject() const { return Get(ePanel_SelRestoreItem); }
    std::shared_ptr<platform::GameObject> Getobj_posObject() const { return Get(eobj_pos); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return Button(eButton_Close); }
    std::shared_ptr<platform::GameObject> GetButton_BattleObject() const { return Button(eButton_Battle); }
    std::shared_ptr<platform::GameObject> GetButton_OKObject() const { return Button(eButton_OK); }
    std::shared_ptr<platform::GameObject> GetButton_RemoveObject() const { return Button(eButton_Remove); }
    // k from 1 to 9; nothing otherwise.
    std::shared_ptr<platform::GameObject> GetHeroPosInfoObject(int32_t k) const;
    std::shared_ptr<platform::GameObject> GetSprite_PosObject(int32_t k) const;
    std::shared_ptr<platform::GameObject> GetHeroHeadInfoObject() const { return Button(eHeroHeadInfo); }
    std::shared_ptr<platform::GameObject> GetBattle_Item1Object() const { return Button(eBattle_Item1); }
    std::shared_ptr<platform::GameObject> GetBattle_Item2Object() const { return Button(eBattle_Item2); }
    std::shared_ptr<platform::GameObject> GetButton_CloseRestoreObject() const { return Button(eButton_CloseRestore); }
    std::shared_ptr<platform::GameObject> GetButton_RestoreOKObject() const { return Button(eButton_RestoreOK); }
    std::shared_ptr<platform::GameObject> GetButton_RestoreCancleObject() const {
        return Button(eButton_RestoreCancle);
    }
    std::shared_ptr<platform::GameObject> GetRestoreItemObject() const { return Button(eRestoreItem); }
    std::shared_ptr<platform::GameObject> GetHeroPosObject() const { return Button(eHeroPos); }
    platform::UIGrid* GetGrid_HeroHeadInfoObject() const { return Component<platform::UIGrid>(eGrid_HeroHeadInfo); }
    platform::UIGrid* GetGrid_RestoreItemObject() const { return Component<platform::UIGrid>(eGrid_RestoreItem); }
    platform::UILabel* GetLable_HeroTipsObject() const { return Component<platform::UILabel>(eLable_HeroTips); }
    platform::UILabel* GetLable_MaxFightHeroTipsObject() const {
        return Component<platform::UILabel>(eLable_MaxFightHeroTips);
    }
    platform::UILabel* GetLabel_RestoreDescObject() const { return Component<platform::UILabel>(eLabel_RestoreDesc); }

private:
    // The widget when it carries a button.
    std::shared_ptr<platform::GameObject> Button(eWidget eField) const;
    template <class T>
    T* Component(eWidget eField) const {
        const auto obj = Get(eField);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static void TranslateLabels(platform::GameObject& root);

    std::array<std::weak_ptr<platform::GameObject>, eWidgetCount> m_widgets;
};

}  // namespace tolvane
