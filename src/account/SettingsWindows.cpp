#include "account/AccountWindows.h"
#include "account/BullLogic.h"
#include "account/ReviewLogic.h"
#include "account/SystemSettingLogic.h"
#include "ui/AllUIDefines.h"
#include "ui/UILayout.h"
#include "ui/UIUpdate.h"

namespace tolvane {

namespace {

using K = UIWidgetKind;

UIWidgetDecl W(const char* name, UIWidgetKind kind, const char* parent, const char* text = "", bool active = true) {
    return UIWidgetDecl{name, kind, parent, text, active};
}

UIWindowLayout SystemSettingLayout() {
    return {"SystemSetting",
            {
                W("Button_Close", K::Button, ""),
                W("Button_Music", K::Toggle, ""),
                W("Button_Sound", K::Toggle, ""),
                W("Label_DeviceID", K::Label, ""),
                W("Button_CopyID", K::Button, ""),
                W("Label_Version", K::Label, ""),
                W("Button_RecordNumber", K::Button, ""),
                W("Label_RecordNumber", K::Label, "Button_RecordNumber"),
                W("Button_GuardAgreeLook1", K::Button, ""),
                W("Button_GuardAgreeLook2", K::Button, ""),
                W("Grid_SysButton", K::Grid, ""),
                W("Button_CDKey", K::Button, "Grid_SysButton"),
                W("Button_Downloadfile", K::Button, "Grid_SysButton"),
                W("Button_BindAccount", K::Button, "Grid_SysButton"),
                W("Button_ChangePass", K::Button, "Grid_SysButton"),
                W("Button_LogOut", K::Button, "Grid_SysButton"),
                W("Button_DelRole", K::Button, "Grid_SysButton"),
                W("Button_DelAccount", K::Button, "Grid_SysButton"),
                W("Button_ClearCache", K::Button, "Grid_SysButton"),
                W("Button_SelServer", K::Button, "Grid_SysButton"),
                W("Button_Help", K::Button, "Grid_SysButton"),
                W("Label", K::Label, ""),
                W("Button_Advertise", K::Button, ""),
                W("Label_BtnTitle", K::Label, "Button_Advertise"),
                W("Label_Cnt", K::Label, "Button_Advertise"),
                W("Sprite_RedTips", K::Sprite, "Button_Advertise"),
                W("Button_AdvBox", K::Button, ""),
                W("Label_BoxBtnTitle", K::Label, "Button_AdvBox"),
                W("Label_BoxCnt", K::Label, "Button_AdvBox"),
                W("Slider_CDTime", K::Slider, "Button_AdvBox"),
                W("Value_CDTime", K::Label, "Button_AdvBox"),
                W("Label_BoxName", K::Label, "Button_AdvBox"),
                W("Sprite_ServerDataBg", K::Sprite, ""),
                W("Label_info", K::Label, "Sprite_ServerDataBg"),
            }};
}

UIWindowLayout BullLayout() {
    return {"Bull",
            {
                W("Label", K::Label, ""),
                W("Button_Close", K::Button, ""),
            }};
}

UIWindowLayout ReviewLayout() {
    return {"Review",
            {
                W("Label_RewardInfo", K::Label, ""),
                W("Button_Good", K::Button, ""),
                W("Button_Close", K::Button, ""),
            }};
}

}  // namespace

void RegisterSettingsWindows() {
    UILayouts::Declare(SystemSettingLayout());
    UILayouts::Declare(BullLayout());
    UILayouts::Declare(ReviewLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_SystemSetting, [] { return std::make_shared<SystemSettingLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Bull, [] { return std::make_shared<BullLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Review, [] { return std::make_shared<ReviewLogic>(); });
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_SystemSetting, [](Logic& logic) {
        if (auto* settings = dynamic_cast<SystemSettingLogic*>(&logic)) settings->Refeash();
    });
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eCountdown, eAllUIs::eUI_SystemSetting, [](Logic& logic) {
        if (auto* settings = dynamic_cast<SystemSettingLogic*>(&logic)) settings->UpDateTime();
    });
}

}  // namespace tolvane
