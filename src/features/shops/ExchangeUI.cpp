/*
 * Looks up the exchange window's objects once by name and declares a widget tree with the same
 * names. The constructor stores what it finds as weak handles for the getters, then localises the
 * labels. Since the names stand in both the constructor and Layout, a rename has to be made in
 * both or the lookup no longer matches.
 */
#include "features/shops/ExchangeUI.h"

#include "features/shops/ShopTexts.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "Exchange";

}  // namespace

ExchangeUI::ExchangeUI(platform::GameObject& root)
    : m_Exchange(ShopTexts::FindTop(root, kWindow, "Exchange")),
      m_obj_cdkey(UIView::FindTagged(root, kWindow, "obj_cdkey")),
      m_obj_download(UIView::FindTagged(root, kWindow, "obj_download")),
      m_Button_Close(UIView::FindTagged(root, kWindow, "Button_Close")),
      m_Button_OK(UIView::FindTagged(root, kWindow, "Button_OK")),
      m_Button_DownLoad(UIView::FindTagged(root, kWindow, "Button_DownLoad")),
      m_Label_InputExchange(UIView::FindTagged(root, kWindow, "Label_InputExchange")),
      m_Label_InputID(UIView::FindTagged(root, kWindow, "Label_InputID")),
      m_Label_InputKey(UIView::FindTagged(root, kWindow, "Label_InputKey")),
      m_CheckBox_LookPass(UIView::FindTagged(root, kWindow, "CheckBox_LookPass")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout ExchangeUI::Layout() {
    using K = UIWidgetKind;
    // The three fields with Label in their name are declared as Input, because ExchangeLogic reads
    // and writes them through their UIInput component. Button_Close sits outside both panels, so
    // switching between obj_cdkey and obj_download does not hide it.
    return {kWindow,
            {
                DeclWidget("Button_Close", K::Button, ""),
                DeclWidget("obj_cdkey", K::Object, ""),
                DeclWidget("Label_InputExchange", K::Input, "obj_cdkey"),
                DeclWidget("Button_OK", K::Button, "obj_cdkey"),
                DeclWidget("obj_download", K::Object, ""),
                DeclWidget("Label_InputID", K::Input, "obj_download"),
                DeclWidget("Label_InputKey", K::Input, "obj_download"),
                DeclWidget("CheckBox_LookPass", K::Toggle, "obj_download"),
                DeclWidget("Sprite_LookPass", K::Sprite, "CheckBox_LookPass"),
                DeclWidget("Button_DownLoad", K::Button, "obj_download"),
            }};
}

}  // namespace tolvane
