/*
 * Describes the widget trees of the two puzzle windows and registers them together with the
 * controllers that drive them. The layout functions only build data; RegisterVerifyWindows hands
 * it to the layout registry, then supplies a maker for each controller and the countdown job. The
 * widget names are a contract with the controllers, which find their widgets by these strings.
 */
#include "account/VerifyBoxWindows.h"

#include "account/VerifyBoxLogic.h"
#include "account/VerifySoundBoxLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

// The third argument names the parent, and each parent stands above its children in this list. The
// five sprites under VerifyBoxItem are the parts of one cell.
UIWindowLayout VerifyBoxLayout() {
    return {"VerifyBox",
            {
                DeclWidget("Sprite_ComBoxBg", K::Sprite, ""),
                DeclWidget("Sprite_ComGridBg", K::Sprite, ""),
                DeclWidget("Sprite_Combg", K::Sprite, ""),
                DeclWidget("ScrollView_VerifyBox", K::Panel, ""),  // the scroll view's clipping panel
                DeclWidget("Grid_VerifyBox", K::Grid, "ScrollView_VerifyBox"),
                // The cell template lies beside the grid, so that the grid's
                // children are the cells alone.
                DeclWidget("VerifyBoxItem", K::Sprite, "ScrollView_VerifyBox", false),
                DeclWidget("Sprite_Bg", K::Sprite, "VerifyBoxItem"),
                DeclWidget("Sprite_Icon", K::Sprite, "VerifyBoxItem"),
                DeclWidget("Sprite_Select", K::Sprite, "VerifyBoxItem", false),
                DeclWidget("Sprite_IconTip", K::Sprite, "VerifyBoxItem", false),
                DeclWidget("Sprite_Single", K::Sprite, "VerifyBoxItem"),
                DeclWidget("Panel_ShowTips", K::Object, "", false),
                DeclWidget("Label_Tips", K::Label, "Panel_ShowTips"),
                DeclWidget("Label_BoxTitle", K::Label, ""),
                DeclWidget("Label_BoxDesc", K::Label, ""),
                DeclWidget("Label_CDTime", K::Label, "", false),
                DeclWidget("Button_Start", K::Button, ""),
                DeclWidget("Button_RePlay", K::Button, "", false),
                DeclWidget("Button_Clear", K::Button, ""),
                DeclWidget("Button_OK", K::Button, "", false),
                DeclWidget("Slider_Box", K::Slider, ""),
                DeclWidget("Panel_SaveShow", K::Object, "", false),
                DeclWidget("ScrollView_SaveShow", K::Panel, "Panel_SaveShow"),
                DeclWidget("SaveCenter", K::Animated, "ScrollView_SaveShow"),
            }};
}

// Label_InputCount is an input field despite its prefix: VerifySoundBoxLogic reads the typed count
// from its UIInput, and without that component the OK button does nothing. Label_Shake sits under
// its toggle and is greyed when vibration is not allowed.
UIWindowLayout VerifySoundBoxLayout() {
    return {"VerifySoundBox",
            {
                DeclWidget("Toggle_Sound", K::Toggle, ""),
                DeclWidget("Toggle_Shake", K::Toggle, ""),
                DeclWidget("Label_Shake", K::Label, "Toggle_Shake"),
                DeclWidget("Label_InputCount", K::Input, ""),
                DeclWidget("Button_Input", K::Button, ""),
                DeclWidget("Button_Start", K::Button, ""),
                DeclWidget("Button_RePlay", K::Button, "", false),
                DeclWidget("Button_OK", K::Button, ""),
                DeclWidget("Label_Desc", K::Label, ""),
                DeclWidget("Label_StyleTitle", K::Label, ""),
                DeclWidget("Label_InputTitle", K::Label, ""),
                DeclWidget("Label_Step", K::Label, ""),
                DeclWidget("Label_StyleWarm", K::Label, ""),
                DeclWidget("Label_InputWarm", K::Label, ""),
            }};
}

}  // namespace

// Each maker creates a new controller when called. The two enum values used here are the same ones
// the controllers carry as kWindowID, so a maker must stay paired with its own window.
void RegisterVerifyWindows() {
    UILayouts::Declare(VerifyBoxLayout());
    UILayouts::Declare(VerifySoundBoxLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_VerifyBox, [] { return std::make_shared<VerifyBoxLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_VerifySoundBox, [] { return std::make_shared<VerifySoundBoxLogic>(); });
    // Only the path puzzle is bound to the countdown. The job receives the base class, so the cast
    // skips a controller of another type.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eCountdown, eAllUIs::eUI_VerifyBox, [](Logic& logic) {
        if (auto* box = dynamic_cast<VerifyBoxLogic*>(&logic)) box->UpDateTime();
    });
}

}  // namespace tolvane
