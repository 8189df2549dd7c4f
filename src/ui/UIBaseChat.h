#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "platform/Behaviour.h"
#include "platform/ComponentRef.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"
#include "ui/UIBaseInput.h"

namespace tolvane {

// The base of the chat panels: the input field, the scrolling chat area and
// the layout of a chat text with inline expression tokens ("/e" and a
// three-digit number) into display lines. Chat windows derive from it.
class UIBaseChat : public platform::Behaviour {
public:
    UIBaseChat() = default;
    UIBaseChat(const UIBaseChat&) = delete;
    UIBaseChat& operator=(const UIBaseChat&) = delete;

    // Subtracted from every expression's x position.
    int32_t m_offsetX = 0;
    platform::ComponentRef<UIBaseInput> m_chatInput;
    // For derived panels; the base does not use it.
    std::weak_ptr<platform::GameObject> m_chatItem;
    // Carries the chat area's scroll view and clipping panel.
    std::weak_ptr<platform::GameObject> m_chatArea;

    int32_t BASELINEWIDTH = 360;
    // Spacing offered to derived panels.
    int32_t SPACEWITHEXP = 30;
    int32_t SPACEWITHOUTEXP = 20;

    // The display lines of the last laid-out text.
    std::vector<std::string> lineList;
    // One per drawn expression: x in its line minus m_offsetX, line number,
    // expression number. Derived panels clear it between texts.
    std::vector<platform::Vector3> eList;
    // Lines that hold an expression token.
    DictionaryView<int32_t, bool> expInLine;
    // What an expression token becomes in the text.
    std::string space = "       ";
    // The time of the last ClearInput.
    float lastFrame = 0.0f;
    static constexpr float skipFrame = 0.2f;

    virtual void OnSubmit() {}
    virtual void ShowExpression(const std::string& text) { (void)text; }
    virtual void ShowExpression(const std::string& name, const std::string& time, const std::string& content) {
        (void)name;
        (void)time;
        (void)content;
    }
    virtual void SetOffset() {}

    void Start() override { SetOffset(); }

    // Empties the input, takes its focus away and remembers the time.
    void ClearInput();
    // Gives the input the focus, unless ClearInput was less than skipFrame
    // seconds ago (the tap that cleared it must not reopen the keyboard).
    void SetSelect();
    // Lays the text out in lines of BASELINEWIDTH pixels, replacing every
    // expression token whose number reads with `space`.
    void CalculateExpressionPos(std::string& text);
    // Scrolls the chat area to its end a moment later, once the new lines
    // are laid out. The routine ends by itself when the panel is destroyed.
    platform::RoutineHandle UpdateBounds();

private:
    static platform::Routine UpdateBoundsRoutine(std::weak_ptr<UIBaseChat* const> self);
    void ScrollToEnd();

    std::shared_ptr<UIBaseChat* const> m_self = std::make_shared<UIBaseChat* const>(this);
};

}  // namespace tolvane
