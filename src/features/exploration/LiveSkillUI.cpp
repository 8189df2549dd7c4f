// The two life-skill views: binding their widgets by name and their
// standard layouts.

#include "features/exploration/LiveSkillUI.h"

#include "core/DictionaryView.h"
#include "features/exploration/ExplorationWidgets.h"
#include "features/exploration/LiveSkillExUI.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace live_skill {

// The slots are indexed by name first, so a single walk of the hierarchy binds them all. Should
// two objects carry the same tag and name, the one visited later wins; a name with no object
// leaves its field empty.
template <class View>
void Bind(View& view, platform::GameObject& root, const std::string& window,
          const std::vector<LiveSkillWidgetSlot<View>>& slots) {
    DictionaryView<std::string, std::weak_ptr<platform::GameObject> View::*> byName;
    for (const auto& slot : slots) byName.Add(slot.name, slot.field);
    const std::string tag = "UI/" + window;
    root.ForEachInHierarchy([&](platform::GameObject& obj) {
        if (obj.tag != tag) return;
        // Only a weak reference is kept, so the view doesn't prolong a widget's life.
        if (const auto* field = byName.Find(obj.name)) view.*(*field) = obj.weak_from_this();
    });
    // Covers the labels under root, whether or not a slot names them.
    WindowWidgets::LocaliseLabels(root);
}

// Reads the same table as Bind, so a window built from this layout uses the names that Bind looks
// up.
template <class View>
UIWindowLayout Layout(const std::string& window, const std::vector<LiveSkillWidgetSlot<View>>& slots) {
    UIWindowLayout layout{window, {}};
    for (const auto& slot : slots) layout.widgets.push_back({slot.name, slot.kind, "", ""});
    return layout;
}

}  // namespace live_skill

// Expands only where View names the class, and inside one of its members, since m_ fields are
// private.
#define TOLVANE_LIVESKILL_SLOT(name, kind) {#name, UIWidgetKind::kind, &View::m_##name},

LiveSkillUI::LiveSkillUI(platform::GameObject& root) { live_skill::Bind(*this, root, kWindow, Widgets()); }

const std::vector<LiveSkillWidgetSlot<LiveSkillUI>>& LiveSkillUI::Widgets() {
    using View = LiveSkillUI;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<LiveSkillWidgetSlot<View>> slots{TOLVANE_LIVESKILL_WIDGETS(TOLVANE_LIVESKILL_SLOT)};
    return slots;
}

UIWindowLayout LiveSkillUI::Layout() { return live_skill::Layout(kWindow, Widgets()); }

LiveSkillExUI::LiveSkillExUI(platform::GameObject& root) { live_skill::Bind(*this, root, kWindow, Widgets()); }

const std::vector<LiveSkillWidgetSlot<LiveSkillExUI>>& LiveSkillExUI::Widgets() {
    using View = LiveSkillExUI;
    static const std::vector<LiveSkillWidgetSlot<View>> slots{TOLVANE_LIVESKILLEX_WIDGETS(TOLVANE_LIVESKILL_SLOT)};
    return slots;
}
#undef TOLVANE_LIVESKILL_SLOT

UIWindowLayout LiveSkillExUI::Layout() { return live_skill::Layout(kWindow, Widgets()); }

}  // namespace tolvane
