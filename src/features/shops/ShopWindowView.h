#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// A shop or reward window's widgets, the window widget table, but for the
// window's own name: that is its top object, a child of the same name below
// the root before the root itself, since a window's animated top object may
// be either. A widget the window lacks is none.
class ShopWindowView {
public:
    ShopWindowView(platform::GameObject& root, const std::string& window);

    platform::GameObject* Get(std::string_view name) const { return GetShared(name).get(); }
    std::shared_ptr<platform::GameObject> GetShared(std::string_view name) const;
    template <class T>
    T* Widget(std::string_view name) const {
        platform::GameObject* obj = Get(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

private:
    WindowWidgets m_widgets;
    std::string m_strWindow;
    std::weak_ptr<platform::GameObject> m_top;
};

}  // namespace tolvane
