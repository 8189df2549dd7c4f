#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"

namespace tolvane {

namespace platform {
class UIButton;
}
class Logic;

// What the shop and market windows share: their texts by string id, the
// floating tip of a text that is not empty, and the few widget writes their
// views and cells make.
class ShopTexts {
public:
    // The text of the string table; "" without the table or the row.
    static const std::string& Text(int32_t nID);
    // A tip of the text, unless the text is empty.
    static void Tip(const std::string& strText);
    static void Tip(int32_t nID) { Tip(Text(nID)); }

    // Label text; nothing without the object or its label.
    static void SetLabel(platform::GameObject* obj, const std::string& strText);
    static void SetSprite(platform::GameObject* obj, const std::string& strSprite);
    static void SetActive(platform::GameObject* obj, bool bActive);
    static void SetButtonEnabled(platform::GameObject* obj, bool bEnable);
    // A button of the window: its click runs onClick, its presses make the
    // window's click sound, or its closing sound; nothing without the object.
    static void WireButton(platform::GameObject* obj, Logic& logic, std::function<void()> onClick,
                           bool bCloseSound = false);
    // The object of that name and the window's tag below the window root,
    // else the root itself when it bears the name: a window's animated top
    // object may be its root or a child of the same name.
    static std::shared_ptr<platform::GameObject> FindTop(platform::GameObject& root, const std::string& window,
                                                         const std::string& name);
};

}  // namespace tolvane
