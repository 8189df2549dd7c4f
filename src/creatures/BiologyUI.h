#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ComponentWalk.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace tolvane {

struct UIWindowLayout;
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
// (inactive ones too); empty when none, and the miss is logged once.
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

    // The head-up window's declared tree: the template every display copies.
    // A name plate "CreatureName" (name parent with the name, master name,
    // title frame with its text, texture and picture, the battlefield icon,
    // status and status-effect frames with kStatusSlots pictures each, an
    // extra item) and a state control "CreatureState" (state panel with the
    // HP bar, its backgrounds and the clickable state object).
    static UIWindowLayout Layout();
    // What the declared kinds do not give the built template: the two
    // widget controllers, the title texture's animation, the status-effect
    // icons' clips, the state object's collider, the atlas the plate's
    // pictures draw from and the scale displays are scaled from. Nothing
    // for a template that has them.
    static void CompleteTemplate(platform::GameObject& root);
    static constexpr int32_t kStatusSlots = 4;

    WidgetRef m_uiCreatureNameCtrl;
    WidgetRef m_uiCreatureStateCtrl;
};

}  // namespace tolvane
