#pragma once

#include <cstdint>
#include <string>

#include "platform/UIEventSystem.h"

namespace tolvane {

// The listener component a widget carries so that its toolkit events reach
// UIMessageManager. It also detects a hold: a press that lasts more than
// 0.8 s of active frames is reported once as held, and its end on release.
class EventNotify : public platform::UIEventListener {
public:
    static constexpr float kHoldTime = 0.8f;

    ~EventNotify() override;

    void OnClick() override;
    void OnDoubleClick() override;
    void OnPress(bool isDown) override;
    void OnDrag(platform::Vector2 delta) override;
    void OnDrop(platform::GameObject& dragged) override;
    void OnTooltip(bool show) override;
    void OnHover(bool isOver) override;
    void OnSelect(bool selected) override;
    void OnInput(const std::string& text) override;
    void OnScroll(float delta) override;
    void OnFrame(float deltaTime) override;

    // The widget whose registry entries go with this component.
    void BindInstanceID(int32_t nInstanceID) { m_nInstanceID = nInstanceID; }

    float m_fHoldTime = 0.0f;
    bool m_bPress = false;
    bool m_bHold = false;

private:
    int32_t m_nInstanceID = 0;
};

}  // namespace tolvane
