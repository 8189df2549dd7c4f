/*
 * Turns the open windows into text by a depth-first walk of their game objects. Dump takes the
 * windows from the GameUIManager singleton, writes a header for each and hands its root to
 * DumpTree, where each active object becomes one line built from its components. The walk only
 * reads the scene, and the text is built anew on each call.
 */
#include "ui/UiDump.h"

#include "core/NumberText.h"
#include "platform/UITexture.h"
#include "platform/UIWidgets.h"
#include "ui/GameUIManager.h"
#include "ui/Logic.h"
#include "ui/UIDefines.h"

namespace tolvane {

namespace {

// The password text: the same six stars whatever the length, so the dump
// does not even tell how long the password is.
constexpr const char* kPasswordText = "******";

// Escapes newlines, quotes and backslashes so that a newline in a widget's text does not split its
// line and an inner quote differs from the closing one: the three characters a"b come out as
// "a\"b". Other control characters pass through unchanged.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// The kind and the visible state of one widget, from the components it
// carries (the most specific kind first).
std::string Describe(const platform::GameObject& obj) {
    using namespace platform;
    if (const auto* input = obj.GetComponent<UIInput>())
        return "Input " + obj.name + " " +
               (input->isPassword || input->isSensitive ? std::string(kPasswordText) : Quote(input->value));
    if (const auto* toggle = obj.GetComponent<UIToggle>())
        return "Toggle " + obj.name + (toggle->value ? " on" : " off");
    if (const auto* button = obj.GetComponent<UIButton>()) {
        std::string line = "Button " + obj.name;
        // The sprite is read here because this branch returns before the Sprite test below; an
        // empty name adds nothing, not even the space.
        if (const auto* sprite = obj.GetComponent<UISprite>(); sprite && !sprite->spriteName.empty())
            line += " " + sprite->spriteName;
        return line + (button->isEnabled ? "" : " disabled");
    }
    if (const auto* slider = obj.GetComponent<UISlider>())
        return "Slider " + obj.name + " " + FloatToString(slider->value);
    if (const auto* label = obj.GetComponent<UILabel>()) return "Label " + obj.name + " " + Quote(label->text);
    if (const auto* sprite = obj.GetComponent<UISprite>()) return "Sprite " + obj.name + " " + sprite->spriteName;
    if (obj.GetComponent<UITexture>()) return "Texture " + obj.name;
    if (obj.GetComponent<UIGrid>()) return "Grid " + obj.name;
    if (obj.GetComponent<UITable>()) return "Table " + obj.name;
    if (obj.GetComponent<UIScrollView>()) return "ScrollView " + obj.name;
    if (obj.GetComponent<UIWrapContent>()) return "WrapList " + obj.name;
    if (obj.GetComponent<UIPanel>()) return "Panel " + obj.name;
    return "Object " + obj.name;
}

// Returning before the children are visited drops the whole hidden subtree. With depth 1 the
// object gets two spaces and its children four; depth must not be negative, as the cast to size_t
// would make it a huge count.
void DumpInto(const platform::GameObject& obj, int32_t depth, std::string& out) {
    if (!obj.activeSelf()) return;
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += Describe(obj);
    out += '\n';
    const platform::Transform& t = obj.transform();
    for (int32_t i = 0; i < t.childCount(); ++i) DumpInto(t.GetChild(i).gameObject(), depth + 1, out);
}

}  // namespace

std::string UiDump::DumpTree(const platform::GameObject& root, int32_t depth) {
    std::string out;
    DumpInto(root, depth, out);
    return out;
}

std::string UiDump::Dump() {
    const auto& open = GameUIManager::GetInstance().ActiveUIs();
    if (open.empty()) return "no window open\n";
    std::string out;
    for (const auto& logic : open) {
        const int32_t id = static_cast<int32_t>(logic->GetLogicType());
        out += "window " + std::to_string(id) + " " + logic->GetRootName() + "\n";
        // A window without a root object keeps its header line with nothing under it.
        if (const auto& root = logic->GetRootObj()) out += DumpTree(*root);
    }
    return out;
}

}  // namespace tolvane
