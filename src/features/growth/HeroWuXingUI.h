#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the cultivation window: the widgets tagged "UI/HeroWuXing"
// that it knows by name, the comprehension and the aptitude panel; a missing
// one gives none.
class HeroWuXingUI {
public:
    explicit HeroWuXingUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::map<std::string, std::weak_ptr<platform::GameObject>, std::less<>> m_widgets;
};

}  // namespace tolvane
