#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

// A reward window's widgets, found by name among the objects tagged with
// the window's name; labels that are keys of the window text table show
// that table's text. A widget the window lacks is none.
class ShopWindowView {
public:
    ShopWindowView(platform::GameObject& root, const std::string& window, std::initializer_list<const char*> names);

    platform::GameObject* Get(const std::string& name) const { return GetShared(name).get(); }
    std::shared_ptr<platform::GameObject> GetShared(const std::string& name) const;
    template <class T>
    T* Widget(const std::string& name) const {
        platform::GameObject* obj = Get(name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

private:
    std::vector<std::pair<std::string, std::weak_ptr<platform::GameObject>>> m_widgets;
};

}  // namespace tolvane
