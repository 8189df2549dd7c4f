/*
 * Records each control drawn in a list and answers buttons from a queue of presses. The driver
 * calls Press, the component draws, and the first button drawn with that text uses up the press
 * and returns true. Drawing and presses are shared by the whole process and live until Reset,
 * while BeginFrame drops the drawing alone.
 */
#include "platform/OnScreenGui.h"

#include <algorithm>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct GuiState {
    std::vector<GuiElement> elements;
    std::vector<std::string> pressed;  // one entry per press not yet answered
};

GuiState& State() {
    static GuiState state;
    return state;
}

const bool kResetOnScreenGui = RegisterProcessReset(&OnScreenGui::Reset);

// The reference returned holds only until the next control is recorded, since growing the list may
// move its elements.
GuiElement& Record(GuiElement::Kind kind, std::string_view text) {
    GuiElement& e = State().elements.emplace_back();
    e.kind = kind;
    e.text = std::string(text);
    return e;
}

bool TakePress(std::string_view text) {
    auto& pressed = State().pressed;
    const auto hit = std::find(pressed.begin(), pressed.end(), text);
    if (hit == pressed.end()) return false;
    // Erases one entry, not all equal ones, so two presses of the same text answer two draws.
    pressed.erase(hit);
    return true;
}

}  // namespace

bool OnScreenGui::Button(const Rect& rect, std::string_view text) {
    Record(GuiElement::Kind::Button, text).rect = rect;
    return TakePress(text);
}

bool OnScreenGui::Button(std::string_view text, float width) {
    Record(GuiElement::Kind::Button, text).width = width;
    return TakePress(text);
}

void OnScreenGui::Label(std::string_view text, const GuiStyle& style, float width) {
    GuiElement& e = Record(GuiElement::Kind::Label, text);
    e.width = width;
    e.textColor = style.textColor;
    e.fontSize = style.fontSize;
}

void OnScreenGui::Space(float pixels) { Record(GuiElement::Kind::Space, {}).pixels = pixels; }

void OnScreenGui::BeginArea(const Rect& rect) { Record(GuiElement::Kind::BeginArea, {}).rect = rect; }

void OnScreenGui::EndArea() { Record(GuiElement::Kind::EndArea, {}); }

void OnScreenGui::BeginHorizontal() { Record(GuiElement::Kind::BeginHorizontal, {}); }

void OnScreenGui::EndHorizontal() { Record(GuiElement::Kind::EndHorizontal, {}); }

// Presses stay queued, so one made before the frame starts still reaches its button.
void OnScreenGui::BeginFrame() { State().elements.clear(); }

const std::vector<GuiElement>& OnScreenGui::Elements() { return State().elements; }

const GuiElement* OnScreenGui::Find(GuiElement::Kind kind, std::string_view text) {
    for (const auto& e : State().elements)
        if (e.kind == kind && e.text == text) return &e;
    return nullptr;
}

void OnScreenGui::Press(std::string_view buttonText) { State().pressed.emplace_back(buttonText); }

void OnScreenGui::Reset() { State() = GuiState{}; }

}  // namespace tolvane::platform
