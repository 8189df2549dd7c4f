#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the attribute point window: the widgets tagged
// "UI/HeroAddPoint" that it knows by name (the panel, the buttons of the five
// attributes, the labels of the thirteen fight values and the seven
// cultivation values, and the point effects). A missing one gives none.
class HeroAddPointUI {
public:
    explicit HeroAddPointUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::map<std::string, std::weak_ptr<platform::GameObject>, std::less<>> m_widgets;
};

}  // namespace tolvane
