/*
 * One macro list of names and kinds drives the whole view: it is expanded here into getters and
 * weak fields, and again for the slot table behind Widgets(), so the three can't drift apart. The
 * constructor walks the hierarchy once and fills the fields by name; Layout() describes a window
 * with the same names. A getter then locks its field and returns the object or a component of the
 * listed kind. The view owns none of its widgets.
 */
#pragma once

#include <vector>

#include "features/exploration/LiveSkillUI.h"

namespace tolvane {

// clang-format off
#define TOLVANE_LIVESKILLEX_WIDGETS(X) \
    X(LiveSkillEx, Object) \
    X(Panel_DragDropRootEx, Object) \
    X(Label_Title, Label) \
    X(Button_Close, Button) \
    X(LianDanInfo, Object) \
    X(Label_LianDanType, Label) \
    X(Label_LianDanLv, Label) \
    X(Label_LianDanExp, Label) \
    X(Slider_LianDanExp, Slider) \
    X(Sprite_LianDanBg, Sprite) \
    X(Sprite_DiaoZhuoBg, Sprite) \
    X(Sprite_PengRenBg, Sprite) \
    X(Sprite_CookIcon, Sprite) \
    X(Button_Start, Button) \
    X(Button_AllMake, Button) \
    X(Label_AllMakeTitle, Label) \
    X(Sprite_LianDanEff, Sprite) \
    X(Sprite_LianDanBigEff, Sprite) \
    X(Sprite_LianDanSuccEff, Sprite) \
    X(Sprite_LianDanFailEff, Sprite) \
    X(CookSuccAnim, Object) \
    X(Grid_DanLu, Grid) \
    X(DanLuInfo, Button) \
    X(Sprite_DanluDragBg, Button) \
    X(DanFangInfo, Object) \
    X(Button_DanFang, Button) \
    X(Button_CloseDanFang, Button) \
    X(Label_DanFang, Label) \
    X(Label_DanFangType, Label) \
    X(Grid_DanFang, Grid) \
    X(DanFangItem, Button) \
    X(Button_PrePage, Button) \
    X(Button_NextPage, Button) \
    X(Label_CurPage, Label) \
    X(Button_Material, Toggle) \
    X(SelMaterialList, Object) \
    X(Grid_Material, Grid) \
    X(MaterialItemInfo, Button) \
    X(Button_Select, Button) \
    X(Label_MatTitle, Label) \
    X(Label_MaterialInfo, Label) \
    X(Label_SelMaterialDesc, Label) \
    X(ZaoTaiInfo, Object) \
    X(Button_ZaoTai, Toggle) \
    X(Button_ZaoTaiLevelUp, Button) \
    X(Label_ToolTitle, Label) \
    X(Label_LianDanToolType, Label) \
    X(Label_LianDanToolLv, Label) \
    X(Label_LianDanToolDesc, Label) \
    X(Label_CurLvTitle, Label) \
    X(Label_CurLv, Label) \
    X(Label_CurDesc, Label) \
    X(Label_NextLv, Label) \
    X(Label_NextDesc, Label) \
    X(Label_CurQualityRate1, Label) \
    X(Label_CurQualityRate2, Label) \
    X(Label_CurQualityRate3, Label) \
    X(Label_CurQualityRate4, Label) \
    X(Label_CurQualityRate5, Label) \
    X(Label_NextQualityRate1, Label) \
    X(Label_NextQualityRate2, Label) \
    X(Label_NextQualityRate3, Label) \
    X(Label_NextQualityRate4, Label) \
    X(Label_NextQualityRate5, Label) \
    X(Label_Need1, Label) \
    X(Label_Need2, Label) \
    X(Sprite_Need1, Sprite) \
    X(Sprite_Need2, Sprite)
// clang-format on

// The views of the life-skill making screen (making, furnace slots, recipes,
// materials and the ZaoTai tool). No window of this client drives it; the
// view binds and localises its widgets and offers them.
class LiveSkillExUI {
public:
    // Objects are bound only when tagged "UI/" plus this name, so a change here must match the
    // tags in the hierarchy.
    static constexpr const char* kWindow = "LiveSkillEx";
    explicit LiveSkillExUI(platform::GameObject& root);
    static UIWindowLayout Layout();
    // Holds pointers to members, not widgets, so one table serves every instance of the view.
    static const std::vector<LiveSkillWidgetSlot<LiveSkillExUI>>& Widgets();

    // The listed kind, not the name's prefix, picks the return type: Button_Material is a Toggle,
    // so GetButton_MaterialObject() returns a UIToggle pointer. Callers must expect null.
    TOLVANE_LIVESKILLEX_WIDGETS(TOLVANE_LIVESKILL_GETTER)

private:
    // The fields stay private; the slot table can take their addresses because it is built inside
    // a member function.
    TOLVANE_LIVESKILLEX_WIDGETS(TOLVANE_LIVESKILL_FIELD)
};

}  // namespace tolvane
