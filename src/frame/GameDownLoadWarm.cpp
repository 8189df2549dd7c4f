/*
 * Builds the warning panel for a failed download and runs it through the launcher's m_PatchInfo.
 * The panel's alpha is the shared switch: zero means hidden, and both the shown test and the
 * label's update read it. While it shows, the label copies the failure text each frame; a click on
 * the button hides the panel and loads the stored resource again with its stored step.
 */
#include "frame/GameDownLoadWarm.h"

#include <utility>

#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "resources/Launcher.h"

namespace tolvane {

namespace {

// These names are also the lookup keys: the shown test finds the panel by the first, the label's
// update finds its child by the second.
constexpr const char* kPanelName = "GameDownLoadWarm";
constexpr const char* kDescName = "Label_Desc";

}  // namespace

std::shared_ptr<platform::GameObject> MakeGameDownLoadWarm() {
    auto panel = platform::GameObject::Create(kPanelName);
    platform::SceneObjects::Add(panel);
    panel->AddComponent<platform::UIPanel>().alpha = 0.0f;
    panel->AddComponent<DownLoadWarmDesc>();
    // The failed file's name over the button, and the button at the
    // screen's middle, a finger's size.
    auto desc = platform::GameObject::Create(kDescName);
    desc->transform().SetParent(&panel->transform());
    desc->transform().position = {0.0f, 60.0f, 0.0f};
    auto& label = desc->AddComponent<platform::UILabel>();
    label.width = 600;
    label.height = 40;
    auto button = platform::GameObject::Create("Button_Retry");
    button->transform().SetParent(&panel->transform());
    button->transform().position = {0.0f, -60.0f, 0.0f};
    button->AddComponent<platform::UIButton>().normalSprite = "button_retry";
    auto& sprite = button->AddComponent<platform::UISprite>();
    sprite.spriteName = "button_retry";
    sprite.width = 200;
    sprite.height = 64;
    // The same 200 by 64 as the sprite, so the touch area matches the picture.
    button->AddComponent<platform::UICollider>().size = {200.0f, 64.0f, 0.0f};
    button->AddComponent<DownLoadWarmRetry>();
    return panel;
}

bool GameDownLoadWarmShown() {
    const auto object = platform::SceneObjects::Find(kPanelName);
    const auto* panel = object ? object->GetComponent<platform::UIPanel>() : nullptr;
    return panel && panel->alpha > 0.0f;
}

void DownLoadWarmDesc::Update() {
    if (!hasGameObject()) return;
    const auto* panel = gameObject().GetComponent<platform::UIPanel>();
    // A hidden panel ends here, before the child search.
    if (!panel || panel->alpha <= 0.0f) return;
    const platform::Transform* desc = gameObject().transform().Find(kDescName);
    if (auto* label = desc ? desc->gameObject().GetComponent<platform::UILabel>() : nullptr)
        label->text = Launcher::GetInstance().m_PatchInfo.m_strDesc;
}

void DownLoadWarmRetry::OnClick() {
    Launcher& launcher = Launcher::GetInstance();
    // Local copies of the pair, so that whatever the calls below write to m_PatchInfo cannot
    // change what is loaded.
    std::shared_ptr<Resource> failed = launcher.m_PatchInfo.callbackRes;
    ResourceLoadedCallBack step = launcher.m_PatchInfo.m_CallbackWhenSelected;
    // With nothing stored the click does nothing and the panel stays as it is.
    if (!failed) return;
    // Hidden before the load starts: a failure reported during the load can show the panel again
    // without this line hiding it.
    GameMain::GetInstance().SetGameDownLoadWarm(false);
    launcher.LoadResource(std::move(failed), std::move(step));
}

}  // namespace tolvane
