#include "features/exploration/SleepLogic.h"

#include <vector>

#include "platform/Animation.h"
#include "platform/UIWidgets.h"
#include "ui/HeroAnim.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

const char* const kWindow = "Sleep";

}  // namespace

SleepUI::SleepUI(platform::GameObject& root)
    : m_Sprite_Scene1(UIView::FindTagged(root, kWindow, "Sprite_Scene1")),
      m_Sprite_Scene2(UIView::FindTagged(root, kWindow, "Sprite_Scene2")),
      m_Sleep(UIView::FindTagged(root, kWindow, "Sleep")) {
    WindowWidgets::LocaliseLabels(root);
}

UIWindowLayout SleepUI::Layout() {
    // The root carries the rest's clip; playing it shows the window, and its
    // end hides it again.
    return {kWindow,
            {DeclWidget(kWindow, UIWidgetKind::AnimatedShown, kWindowRootParent),
             DeclWidget("Sprite_Scene1", UIWidgetKind::Sprite, ""),
             DeclWidget("Sprite_Scene2", UIWidgetKind::Sprite, ""), DeclWidget("Sleep", UIWidgetKind::Object, "")}};
}

void SleepLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_SleepUI = std::make_unique<SleepUI>(*m_RootObj);
    HookAnimationEnd();
}

void SleepLogic::HookAnimationEnd() {
    auto* play = m_RootObj ? m_RootObj->GetComponent<platform::UIPlayAnimation>() : nullptr;
    if (!play) return;
    HeroAnim* relay = m_RootObj->GetComponent<HeroAnim>();
    if (!relay) relay = &m_RootObj->AddComponent<HeroAnim>();
    // The relay lives on the root, which outlives every end event it gets;
    // hooking again replaces the hook rather than doubling it.
    std::erase_if(play->onFinished, [](const auto& hook) { return hook.first == "CloseSleepCallBack"; });
    play->onFinished.emplace_back("CloseSleepCallBack", [relay] { relay->CloseSleepCallBack(); });
}

void SleepLogic::Show() {
    if (!m_RootObj) return;
    auto* play = m_RootObj->GetComponent<platform::UIPlayAnimation>();
    if (!play) return;
    // A root given its animation after the set-up closes at its end too.
    HookAnimationEnd();
    if (auto* anim = m_RootObj->GetComponent<platform::Animation>()) anim->enabled = true;
    play->Play(platform::UIPlayAnimation::Direction::Forward);
}

}  // namespace tolvane
