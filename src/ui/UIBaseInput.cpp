/*
 * Fills the chat input from the pop-up list that is currently reporting a choice, and releases the
 * drawing objects; Cleanup can run twice, since the references are reset after the first pass.
 */
#include "ui/UIBaseInput.h"

#include "platform/UIPopupList.h"

namespace tolvane {

void UIBaseInput::SetCurrentSelection() {
    const platform::UIPopupList* list = platform::UIPopupList::current;
    if (!list) return;
    SetText(list->isLocalized ? platform::Localization::Get(list->value) : list->value);
}

void UIBaseInput::Cleanup() {
    if (const auto highlight = mHighlight.lock()) platform::GameObject::Destroy(highlight);
    if (const auto caretObject = mCaret.lock()) platform::GameObject::Destroy(caretObject);
    mHighlight.reset();
    mCaret.reset();
    mBlankTex.reset();
}

}  // namespace tolvane
