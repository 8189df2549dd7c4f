#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/UIWidgets.h"

namespace tolvane {

// How a chat input corrects what is typed; no style changes anything.
enum class CorrectStyle : int32_t { Null = 0, Health = 1, Energy = 2, Time = 3 };

// The chat input field: the toolkit's input with text access for the chat
// panels, pop-up list selection and its own release of the drawing objects.
class UIBaseInput : public platform::UIInput {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<UIBaseInput>(*this); }

    bool correctState = false;
    CorrectStyle correctStyle = CorrectStyle::Null;
    void CorrectState() {}
    void CorrectTime() {}

    void SetText(const std::string& text) { value = text; }
    const std::string& GetText() const { return value; }
    // At the caret, through the field's own insert (cut to its limit).
    void InsertText(const std::string& text) { Insert(text); }
    // The hook of a pop-up list's selection change: puts the entry chosen
    // there (its localised text for a localised list) in the field. Nothing
    // outside such a change.
    void SetCurrentSelection();
    // Destroys the highlight object, the caret object and the blank
    // texture, each when present, and forgets them.
    void Cleanup() override;
};

}  // namespace tolvane
