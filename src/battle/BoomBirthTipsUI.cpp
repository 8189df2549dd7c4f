/*
 * Finds the alert's two objects under the given root and declares the layout they belong to. The
 * names looked up in the constructor have to match those in Layout.
 */
#include "battle/BoomBirthTipsUI.h"

#include "ui/UIView.h"

namespace tolvane {

namespace {
const char* const kWindow = "BoomBirthTips";
}  // namespace

BoomBirthTipsUI::BoomBirthTipsUI(platform::GameObject& root)
    : m_BoomBirthTips(UIView::FindTagged(root, kWindow, "BoomBirthTips")),
      m_Sprite_Start(UIView::FindTagged(root, kWindow, "Sprite_Start")) {}

UIWindowLayout BoomBirthTipsUI::Layout() {
    return {kWindow,
            {
                {"BoomBirthTips", UIWidgetKind::Object, "", ""},
                {"Sprite_Start", UIWidgetKind::TweenSprite, "BoomBirthTips", ""},
            }};
}

}  // namespace tolvane
