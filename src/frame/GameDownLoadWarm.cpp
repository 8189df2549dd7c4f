#include "frame/GameDownLoadWarm.h"

#include <utility>

#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "resources/Launcher.h"

namespace tolvane {

namespace {

constexpr const char* kPanelName = "GameDownLoadWarm";

}  // namespace

std::shared_ptr<platform::GameObject> MakeGameDownLoadWarm() {
    auto panel = platform::GameObject::Create(kPanelName);
    platform::SceneObjects::Add(panel);
    panel->AddComponent<platform::UIPanel>().alpha = 0.0f;
    auto button = platform::GameObject::Create("Button_Retry");
    button->transform().SetParent(&panel->transform());
    button->AddComponent<platform::UIButton>();
    button->AddComponent<platform::UICollider>();
    button->AddComponent<DownLoadWarmRetry>();
    return panel;
}

bool GameDownLoadWarmShown() {
    const auto object = platform::SceneObjects::Find(kPanelName);
    const auto* panel = object ? object->GetComponent<platform::UIPanel>() : nullptr;
    return panel && panel->alpha > 0.0f;
}

void DownLoadWarmRetry::OnClick() {
    Launcher& launcher = Launcher::GetInstance();
    std::shared_ptr<Resource> failed = launcher.m_PatchInfo.callbackRes;
    ResourceLoadedCallBack step = launcher.m_PatchInfo.m_CallbackWhenSelected;
    if (!failed) return;
    GameMain::GetInstance().SetGameDownLoadWarm(false);
    launcher.LoadResource(std::move(failed), std::move(step));
}

}  // namespace tolvane
