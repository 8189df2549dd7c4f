#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the meridian bonus window: the widgets tagged
// "UI/AddjingMainInfo" that it knows by name; a missing one gives none.
class AddjingMainInfoUI {
public:
    static constexpr std::array<std::string_view, 4> kNames = {"AddjingMainInfo", "Button_Close",
                                                               "Label_AddJingMaiInfo", "Label_AddJingMaiInfo1"};

    explicit AddjingMainInfoUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
