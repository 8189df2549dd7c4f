#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"

namespace tolvane::platform {

// One control drawn by the immediate-mode interface this frame, in drawing
// order. `rect` is the fixed placement of a control drawn at a rectangle, or
// the area a layout group was opened in; `width` the layout width (0: as
// wide as the text); `pixels` the size of a space.
struct GuiElement {
    enum class Kind { Button, Label, Space, BeginArea, EndArea, BeginHorizontal, EndHorizontal };
    Kind kind = Kind::Button;
    std::string text;
    Rect rect;
    float width = 0.0f;
    float pixels = 0.0f;
    Color textColor = Color::white;
    int32_t fontSize = 0;  // 0: the skin's size
};

// The text style of a label.
struct GuiStyle {
    Color textColor = Color::white;
    int32_t fontSize = 0;
};

// The immediate-mode on-screen interface: a component draws its controls
// every time the interface is drawn, and a button answers true in the draw
// in which it was pressed. Headless, the drawing is recorded for a driver to
// read back, and the driver presses a button by its text: the next draw of a
// button with that text answers true, once. BeginFrame starts a new drawing
// (the engine draws the interface at least once per frame).
class OnScreenGui {
public:
    static bool Button(const Rect& rect, std::string_view text);
    static bool Button(std::string_view text, float width);
    static void Label(std::string_view text, const GuiStyle& style, float width);
    static void Space(float pixels);
    static void BeginArea(const Rect& rect);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();

    // ---- Driver ---------------------------------------------------------------
    static void BeginFrame();
    static const std::vector<GuiElement>& Elements();
    // The first control of that kind and text drawn since BeginFrame, or null.
    static const GuiElement* Find(GuiElement::Kind kind, std::string_view text);
    static void Press(std::string_view buttonText);
    static void Reset();
};

}  // namespace tolvane::platform
