#include "account/VerifyBoxWindows.h"

#include "account/VerifyBoxLogic.h"
#include "account/VerifyBoxNet.h"
#include "account/VerifySoundBoxLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

UIWidgetDecl W(const char* name, UIWidgetKind kind, const char* parent, bool active = true) {
    return UIWidgetDecl{name, kind, parent, "", active};
}

UIWindowLayout VerifyBoxLayout() {
    return {"VerifyBox",
            {
                W("Sprite_ComBoxBg", K::Sprite, ""),
                W("Sprite_ComGridBg", K::Sprite, ""),
                W("Sprite_Combg", K::Sprite, ""),
                W("ScrollView_VerifyBox", K::Panel, ""),  // the scroll view's clipping panel
                W("Grid_VerifyBox", K::Grid, "ScrollView_VerifyBox"),
                // The cell template lies beside the grid, so that the grid's
                // children are the cells alone.
                W("VerifyBoxItem", K::Sprite, "ScrollView_VerifyBox", false),
                W("Sprite_Bg", K::Sprite, "VerifyBoxItem"),
                W("Sprite_Icon", K::Sprite, "VerifyBoxItem"),
                W("Sprite_Select", K::Sprite, "VerifyBoxItem", false),
                W("Sprite_IconTip", K::Sprite, "VerifyBoxItem", false),
                W("Sprite_Single", K::Sprite, "VerifyBoxItem"),
                W("Panel_ShowTips", K::Object, "", false),
                W("Label_Tips", K::Label, "Panel_ShowTips"),
                W("Label_BoxTitle", K::Label, ""),
                W("Label_BoxDesc", K::Label, ""),
                W("Label_CDTime", K::Label, "", false),
                W("Button_Start", K::Button, ""),
                W("Button_RePlay", K::Button, "", false),
                W("Button_Clear", K::Button, ""),
                W("Button_OK", K::Button, "", false),
                W("Slider_Box", K::Slider, ""),
                W("Panel_SaveShow", K::Object, "", false),
                W("ScrollView_SaveShow", K::Panel, "Panel_SaveShow"),
                W("SaveCenter", K::Animated, "ScrollView_SaveShow"),
            }};
}

UIWindowLayout VerifySoundBoxLayout() {
    return {"VerifySoundBox",
            {
                W("Toggle_Sound", K::Toggle, ""),
                W("Toggle_Shake", K::Toggle, ""),
                W("Label_Shake", K::Label, "Toggle_Shake"),
                W("Label_InputCount", K::Input, ""),
                W("Button_Input", K::Button, ""),
                W("Button_Start", K::Button, ""),
                W("Button_RePlay", K::Button, "", false),
                W("Button_OK", K::Button, ""),
                W("Label_Desc", K::Label, ""),
                W("Label_StyleTitle", K::Label, ""),
                W("Label_InputTitle", K::Label, ""),
                W("Label_Step", K::Label, ""),
                W("Label_StyleWarm", K::Label, ""),
                W("Label_InputWarm", K::Label, ""),
            }};
}

}  // namespace

void RegisterVerifyWindows() {
    UILayouts::Declare(VerifyBoxLayout());
    UILayouts::Declare(VerifySoundBoxLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_VerifyBox, [] { return std::make_shared<VerifyBoxLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_VerifySoundBox, [] { return std::make_shared<VerifySoundBoxLogic>(); });
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eCountdown, eAllUIs::eUI_VerifyBox, [](Logic& logic) {
        if (auto* box = dynamic_cast<VerifyBoxLogic*>(&logic)) box->UpDateTime();
    });
}

void InstallVerifyModule() {
    RegisterVerifyWindows();
    VerifyBoxNet::InstallMsgHandlers();
}

}  // namespace tolvane
