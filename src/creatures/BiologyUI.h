#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ComponentWalk.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

class UISceneCreatureNameCtrl;
class UISceneCreatureStateCtrl;

// A widget held through its object, so that a destroyed object leaves an
// empty reference instead of a dangling one.
using WidgetRef = std::weak_ptr<platform::GameObject>;

// Asked for every creature's display in every frame: the remembered cast of
// the frame walks finds the component GetComponent finds.
template <class T>
T* WidgetOf(const WidgetRef& ref) {
    const auto object = ref.lock();
    return object ? platform::FirstComponentAs<T>(*object) : nullptr;
}

// Sets the object's active flag; nothing for a missing object.
void SetWidgetActive(const WidgetRef& ref, bool active);
bool IsWidgetActive(const WidgetRef& ref);
// The first object of that name below root, depth first in child order
// (inactive ones too); empty when none.
WidgetRef FindWidget(platform::GameObject& root, std::string_view name);

// The two widget controllers of one head-up display, found among the
// children of the display's copy.
class BiologyUI {
public:
    // Looks the controllers up under the copy's root; each is left empty
    // when the copy has none.
    void Find(platform::GameObject& root);
    UISceneCreatureNameCtrl* NameCtrl() const;
    UISceneCreatureStateCtrl* StateCtrl() const;
    bool HasControls() const { return !m_uiCreatureNameCtrl.expired() || !m_uiCreatureStateCtrl.expired(); }

    // The display's widget tree as the head-up window's template carries
    // it: a name control (name, master name, title frame with its text,
    // texture and picture, battlefield icon, status and status-effect frames
    // with nStatusSlots sprites each, an extra item) and a state control
    // (state panel with the HP bar, its backgrounds and the state object).
    static std::shared_ptr<platform::GameObject> CreateTemplate(const std::string& rootName,
                                                                std::shared_ptr<platform::UIAtlas> atlas,
                                                                int32_t nStatusSlots = 4);

    WidgetRef m_uiCreatureNameCtrl;
    WidgetRef m_uiCreatureStateCtrl;
};

}  // namespace tolvane
