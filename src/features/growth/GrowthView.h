#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "ui/UILayout.h"

namespace tolvane {

// A window view that knows its widgets by the names its layout declares:
// each is the object of that name carrying the window's tag, found once
// when the view is made; a missing one gives none.
class GrowthView {
public:
    GrowthView(platform::GameObject& root, std::string strWindow, const std::vector<UIWidgetDecl>& declared);

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;
    // The widget's component of that kind, or none.
    template <class C>
    C* Part(std::string_view name) const {
        const auto obj = Get(name);
        return obj ? obj->GetComponent<C>() : nullptr;
    }

private:
    std::map<std::string, std::weak_ptr<platform::GameObject>, std::less<>> m_widgets;
};

// Null-safe slider value, as the label and toggle setters of WidgetValues.h.
inline void SetSliderValue(platform::GameObject* obj, float fValue) {
    if (auto* slider = obj ? obj->GetComponent<platform::UISlider>() : nullptr) slider->value = fValue;
}

}  // namespace tolvane
