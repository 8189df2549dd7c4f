#include "ui/LoadingMapLogic.h"

#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIView.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr const char* kWindow = "LoadingMap";

}  // namespace

LoadingMapUI::LoadingMapUI(platform::GameObject& root)
    : m_LoadingMap(UIView::FindTagged(root, kWindow, "LoadingMap")),
      m_Sprite_Logo(UIView::FindTagged(root, kWindow, "Sprite_Logo")),
      m_Sprite_TimeOut(UIView::FindTagged(root, kWindow, "Sprite_TimeOut")),
      m_Label_LoadText(UIView::FindTagged(root, kWindow, "Label_LoadText")),
      m_Slider_Loading(UIView::FindTagged(root, kWindow, "Slider_Loading")) {}

UIWindowLayout LoadingMapUI::Layout() {
    return {kWindow,
            {
                {"Sprite_Logo", UIWidgetKind::TweenSprite, "", "loading_logo"},
                {"Sprite_TimeOut", UIWidgetKind::Sprite, "", "loading_timeout"},
                {"Label_LoadText", UIWidgetKind::Label, "", ""},
                {"Slider_Loading", UIWidgetKind::Slider, "", ""},
            }};
}

void LoadingMapLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    InitData();
}

void LoadingMapLogic::InitData() {
    if (!m_RootObj) return;
    m_LoadingMapUI = std::make_unique<LoadingMapUI>(*m_RootObj);
    if (IsShow()) SetVisible(false);
}

void LoadingMapLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (bShow) ShowLoadingEff();
}

void LoadingMapLogic::ShowLoadingEff() {
    if (!m_LoadingMapUI) return;
    const auto logo = m_LoadingMapUI->GetSprite_LogoObject();
    if (!logo) return;
    // Released and enabled again, the effect loads and plays from its start.
    if (auto* effect = logo->GetComponent<UIEffectCtrl>()) {
        effect->ReleaseEffect();
        effect->SetEnabled(true);
    }
    if (auto* tween = logo->GetComponent<platform::TweenPosition>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void LoadingMapLogic::SetLoadingInfo(const std::string& strLoadInfo, float fValue) {
    if (!m_LoadingMapUI) return;
    if (const auto obj = m_LoadingMapUI->GetLabel_LoadTextObject())
        if (auto* label = obj->GetComponent<platform::UILabel>()) label->text = strLoadInfo;
    if (const auto obj = m_LoadingMapUI->GetSlider_LoadingObject())
        if (auto* slider = obj->GetComponent<platform::UISlider>()) slider->value = fValue;
}

}  // namespace tolvane
