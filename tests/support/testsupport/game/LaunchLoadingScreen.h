#pragma once

#include <memory>
#include <string_view>

#include "frame/GameLaunchScreen.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"

namespace tolvane::test {

// The client's loading screen on a start scene of its own, as the start-up
// makes it, and what its bar shows. The start scene leaves with it.
class LaunchLoadingScreen {
public:
    LaunchLoadingScreen() : m_scene(platform::GameObject::Create("StartScene")) {
        platform::SceneObjects::Add(m_scene);
        m_screen = MakeLoadingScreen(*m_scene);
    }
    ~LaunchLoadingScreen() { platform::SceneObjects::Remove(m_scene.get()); }
    LaunchLoadingScreen(const LaunchLoadingScreen&) = delete;
    LaunchLoadingScreen& operator=(const LaunchLoadingScreen&) = delete;

    // A part of the screen by its name.
    platform::GameObject* Part(std::string_view name) const {
        const platform::Transform* part = m_screen->transform().Find(name);
        return part ? &part->gameObject() : nullptr;
    }
    float Value() const { return Part("Slider_Logo")->GetComponent<platform::UISlider>()->value; }

private:
    std::shared_ptr<platform::GameObject> m_scene;
    std::shared_ptr<platform::GameObject> m_screen;
};

}  // namespace tolvane::test
