#include "ui/UIGameMainUI.h"

#include "frame/GameData.h"
#include "frame/GameLaunch.h"

namespace tolvane {

UIGameMainUI::~UIGameMainUI() {
    if (m_routine) platform::RoutineScheduler::GetInstance().Stop(m_routine);
}

UIGameMainUI& UIGameMainUI::Attach(platform::GameObject& mainUI) {
    if (UIGameMainUI* view = mainUI.GetComponent<UIGameMainUI>()) return *view;
    UIGameMainUI& view = mainUI.AddComponent<UIGameMainUI>();
    view.Awake();
    return view;
}

void UIGameMainUI::Awake() {
    GameData::GetInstance().UpdateCameraOrthographicSize();
    m_routine = platform::RoutineScheduler::GetInstance().Start(ActiveNextFrame(this));
}

platform::Routine UIGameMainUI::ActiveNextFrame(UIGameMainUI* view) {
    co_await platform::NextFrame{};
    view->m_routine = {};
    view->ActiveAllUI();
}

void UIGameMainUI::ActiveAllUI() {
    if (hasGameObject())
        for (int32_t i = 0; i < gameObject().transform().childCount(); ++i)
            gameObject().transform().GetChild(i).gameObject().SetActive(true);
    m_bAllActive = true;
    GameLaunch::GetInstance().OnUIInstantiateComplete();
}

}  // namespace tolvane
