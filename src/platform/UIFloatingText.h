#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

// A floating-text widget: lines that rise and fade over its object, each
// with its colour and the seconds it holds before it moves. The stand-in
// keeps the lines in the order added.
class UIFloatingText : public CloneableComponent<UIFloatingText> {
public:
    struct Line {
        std::string text;
        Color color;
        float stay = 0.0f;
    };

    void Add(const std::string& text, Color color, float stay) { lines.push_back({text, color, stay}); }

    std::vector<Line> lines;
};

}  // namespace tolvane::platform
