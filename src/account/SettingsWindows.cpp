/*
 * Describes the widgets of the system setting, Bull and review windows and tells the window tables
 * how to build and update them. The layout functions return plain data; RegisterSettingsWindows
 * hands it to UILayouts, gives AllUIDefines a maker for each window id and binds two UIUpdate jobs
 * to the setting window.
 */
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

// The third argument names the parent, and a child stands below the entry of the parent it names,
// as the buttons under Grid_SysButton do. A parent renamed here must be renamed in its children
// too, and code that looks a widget up by name depends on the same spelling.
UIWindowLayout SystemSettingLayout() {
    return {"SystemSetting",
            {
                // The root carries the window's open and close clip.
                DeclWidget("SystemSetting", K::Animated, kWindowRootParent),
                DeclWidget("Button_Close", K::Button, ""),
                DeclWidget("Button_Music", K::Toggle, ""),
                DeclWidget("Button_Sound", K::Toggle, ""),
                DeclWidget("Label_DeviceID", K::Label, ""),
                DeclWidget("Button_CopyID", K::Button, ""),
                DeclWidget("Label_Version", K::Label, ""),
                DeclWidget("Button_RecordNumber", K::Button, ""),
                DeclWidget("Label_RecordNumber", K::Label, "Button_RecordNumber"),
                DeclWidget("Button_GuardAgreeLook1", K::Button, ""),
                DeclWidget("Button_GuardAgreeLook2", K::Button, ""),
                DeclWidget("Grid_SysButton", K::Grid, ""),
                DeclWidget("Button_CDKey", K::Button, "Grid_SysButton"),
                DeclWidget("Button_Downloadfile", K::Button, "Grid_SysButton"),
                DeclWidget("Button_BindAccount", K::Button, "Grid_SysButton"),
                DeclWidget("Button_ChangePass", K::Button, "Grid_SysButton"),
                DeclWidget("Button_LogOut", K::Button, "Grid_SysButton"),
                DeclWidget("Button_DelRole", K::Button, "Grid_SysButton"),
                DeclWidget("Button_DelAccount", K::Button, "Grid_SysButton"),
                DeclWidget("Button_ClearCache", K::Button, "Grid_SysButton"),
                DeclWidget("Button_SelServer", K::Button, "Grid_SysButton"),
                DeclWidget("Button_Help", K::Button, "Grid_SysButton"),
                DeclWidget("Label", K::Label, ""),
                DeclWidget("Button_Advertise", K::Button, ""),
                DeclWidget("Label_BtnTitle", K::Label, "Button_Advertise"),
                DeclWidget("Label_Cnt", K::Label, "Button_Advertise"),
                DeclWidget("Sprite_RedTips", K::Sprite, "Button_Advertise"),
                DeclWidget("Button_AdvBox", K::Button, ""),
                DeclWidget("Label_BoxBtnTitle", K::Label, "Button_AdvBox"),
                DeclWidget("Label_BoxCnt", K::Label, "Button_AdvBox"),
                DeclWidget("Slider_CDTime", K::Slider, "Button_AdvBox"),
                DeclWidget("Value_CDTime", K::Label, "Button_AdvBox"),
                DeclWidget("Label_BoxName", K::Label, "Button_AdvBox"),
                DeclWidget("Sprite_ServerDataBg", K::Sprite, ""),
                DeclWidget("Label_info", K::Label, "Sprite_ServerDataBg"),
            }};
}

// Unlike the setting window, this list has no entry for a root of its own.
UIWindowLayout BullLayout() {
    return {"Bull",
            {
                DeclWidget("Label", K::Label, ""),
                DeclWidget("Button_Close", K::Button, ""),
            }};
}

// ReviewLogic::InitLogic looks up Button_Good and Button_Close by these names; after a rename here
// it would find nothing and leave the button without a handler. It does not touch
// Label_RewardInfo.
UIWindowLayout ReviewLayout() {
    return {"Review",
            {
                DeclWidget("Label_RewardInfo", K::Label, ""),
                DeclWidget("Button_Good", K::Button, ""),
                DeclWidget("Button_Close", K::Button, ""),
            }};
}

}  // namespace

void RegisterSettingsWindows() {
    UILayouts::Declare(SystemSettingLayout());
    UILayouts::Declare(BullLayout());
    UILayouts::Declare(ReviewLayout());
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_SystemSetting, [] { return std::make_shared<SystemSettingLogic>(); });
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Bull, [] { return std::make_shared<BullLogic>(); });
    // The id must stay equal to ReviewLogic's kWindowID, which the class passes to its base. Each
    // call of a maker builds a new object, so the window's members start afresh with it.
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_Review, [] { return std::make_shared<ReviewLogic>(); });
    // The job hands over the base type Logic, hence the cast; an object of another class is passed
    // over.
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eRefresh, eAllUIs::eUI_SystemSetting, [](Logic& logic) {
        if (auto* settings = dynamic_cast<SystemSettingLogic*>(&logic)) settings->Refeash();
    });
    UIUpdate::Instance().Bind(UIUpdate::eJobList::eCountdown, eAllUIs::eUI_SystemSetting, [](Logic& logic) {
        if (auto* settings = dynamic_cast<SystemSettingLogic*>(&logic)) settings->UpDateTime();
    });
}

}  // namespace tolvane
