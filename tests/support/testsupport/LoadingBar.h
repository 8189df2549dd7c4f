#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"

namespace tolvane::test {

// The launch screen's loading bar as its UI carries it: a slider object
// "Slider_Logo" under a UI root of the scene. It leaves the scene with the
// bar.
class LoadingBar {
public:
    LoadingBar() : m_root(platform::GameObject::Create("UI Root")), m_bar(platform::GameObject::Create("Slider_Logo")) {
        m_bar->AddComponent<platform::UISlider>();
        m_bar->transform().SetParent(&m_root->transform());
        platform::SceneObjects::Add(m_root);
    }
    ~LoadingBar() { platform::SceneObjects::Remove(m_root.get()); }
    LoadingBar(const LoadingBar&) = delete;
    LoadingBar& operator=(const LoadingBar&) = delete;

    // What the bar shows.
    float Value() const { return m_bar->GetComponent<platform::UISlider>()->value; }
    bool Shown() const { return m_bar->activeSelf(); }

private:
    std::shared_ptr<platform::GameObject> m_root;
    std::shared_ptr<platform::GameObject> m_bar;
};

}  // namespace tolvane::test
