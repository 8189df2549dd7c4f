#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

// The exploration screen's widgets, bound by name under the window's tag.
// A widget the layout lacks answers none, and the step that needs it is
// skipped.
class MainProbeUI : public WindowWidgets {
public:
    explicit MainProbeUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetButton_PackObject() const { return Get("Button_Pack"); }
    std::shared_ptr<platform::GameObject> GetButton_ZhenRongObject() const { return Get("Button_ZhenRong"); }
    std::shared_ptr<platform::GameObject> GetButton_HeroObject() const { return Get("Button_Hero"); }
    std::shared_ptr<platform::GameObject> GetPanel_ReturnCityInfoObject() const { return Get("Panel_ReturnCityInfo"); }
    std::shared_ptr<platform::GameObject> GetGridObject() const { return Get("Grid"); }
    std::shared_ptr<platform::GameObject> GetBtn_buffObject() const { return Get("Btn_buff"); }

    // The alternate skin moves nothing on this screen.
    void ChangeSkinPos(bool bChange) { (void)bChange; }
};

}  // namespace tolvane
