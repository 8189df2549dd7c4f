#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Texture2D.h"
#include "platform/UITexture.h"

namespace tolvane::platform {

// The widget toolkit's records that the frame and the skins read and set.
// Each is a plain component; tests read its properties back.

// A panel: its alpha fades every widget under it.
class UIPanel : public CloneableComponent<UIPanel> {
public:
    float alpha = 1.0f;
};

// A slider or progress bar: value from 0 to 1.
class UISlider : public CloneableComponent<UISlider> {
public:
    float value = 0.0f;
};

// A list of text lines, newest last.
class UITextList : public CloneableComponent<UITextList> {
public:
    void Add(const std::string& line) { lines.push_back(line); }
    std::vector<std::string> lines;
};

// A scroll view; disabled, it neither scrolls nor takes input.
class UIScrollView : public CloneableComponent<UIScrollView> {
public:
    bool enabled = true;
};

// One sprite entry of an atlas: its name, its nine-slice border and the
// insets that trim it (left, bottom, right, top).
struct UISpriteData {
    std::string name;
    int32_t borderLeft = 0;
    int32_t borderBottom = 0;
    int32_t borderRight = 0;
    int32_t borderTop = 0;
    int32_t paddingLeft = 0;
    int32_t paddingBottom = 0;
    int32_t paddingRight = 0;
    int32_t paddingTop = 0;
};

// A sprite atlas: named entries, looked up by exact name.
class UIAtlas {
public:
    explicit UIAtlas(std::string atlasName = {}) : name(std::move(atlasName)) {}
    UISpriteData* GetSprite(const std::string& spriteName) {
        for (UISpriteData& sprite : spriteList)
            if (sprite.name == spriteName) return &sprite;
        return nullptr;
    }
    std::string name;
    std::vector<UISpriteData> spriteList;
};

class UIFont {
public:
    explicit UIFont(std::string fontName = {}) : name(std::move(fontName)) {}
    std::string name;
};

// The widgets that draw: a tint colour each.
class UIWidget : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// A sprite drawn from an atlas entry.
class UISprite : public UIWidget {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UISprite>(*this); }
    std::shared_ptr<UIAtlas> atlas;
    std::string spriteName;
};

class UILabel : public UIWidget {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UILabel>(*this); }
    std::shared_ptr<UIFont> font;
    std::string text;
};

}  // namespace tolvane::platform
