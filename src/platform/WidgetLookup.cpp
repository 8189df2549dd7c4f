/*
 * Finds game objects by name below a parent or root and logs a warning for a miss. The reporting
 * finders run a quiet search first and pass a failure to ReportMissingWidget, which consults one
 * process-wide set of misses already logged. The shared variants wrap the plain ones, so a miss is
 * still reported once.
 */
#include "platform/WidgetLookup.h"

#include <set>
#include <string>

#include "platform/GameObject.h"
#include "platform/LogSink.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

void ResetReported() { Reported().clear(); }

// Runs during static initialisation; after a process reset the set is empty, so an old miss is
// logged again.
const bool kResetWidgetLookup = RegisterProcessReset(&ResetReported);

constexpr std::string_view kUITagPrefix = "UI/";

// Tag "UI/Shop" gives "Shop"; without the prefix, the climb through the parents ends at the root,
// whose name is used.
std::string_view WindowOf(const GameObject& where) {
    const std::string_view tag = where.tag.str();
    if (tag.starts_with(kUITagPrefix)) return tag.substr(kUITagPrefix.size());
    const Transform* top = &where.transform();
    while (top->parent()) top = top->parent();
    return top->gameObject().name;
}

// Tests a child before its descendants, and those before the next sibling: with children A
// (holding X) and X, the X inside A wins. The root itself is not tested.
GameObject* SearchBelow(const GameObject& root, std::string_view name) {
    const Transform& transform = root.transform();
    for (int32_t i = 0; i < transform.childCount(); ++i) {
        GameObject& child = transform.GetChild(i).gameObject();
        if (child.name == name) return &child;
        if (GameObject* below = SearchBelow(child, name)) return below;
    }
    return nullptr;
}

}  // namespace

void ReportMissingWidget(std::string_view window, std::string_view cell, std::string_view widget) {
    std::string key;
    key.reserve(window.size() + cell.size() + widget.size() + 2);
    // The zero bytes keep the parts apart: without them "ab" + "c" and "a" + "bc" would share a
    // key.
    key.append(window).append(1, '\0').append(cell).append(1, '\0').append(widget);
    // insert both tests and records; the log line is built only for a new key.
    if (!Reported().insert(std::move(key)).second) return;
    std::string line(kMissingWidgetWarning);
    line.append(" window ").append(window).append(", cell ").append(cell).append(", widget ").append(widget);
    GetLogSink().Write(LogLevel::Warning, line);
}

void ReportMissingWidget(const GameObject& where, std::string_view widget) {
    ReportMissingWidget(WindowOf(where), where.name, widget);
}

GameObject* FindDirectChild(const GameObject& parent, std::string_view name) {
    if (GameObject* child = ProbeDirectChild(parent, name)) return child;
    ReportMissingWidget(parent, name);
    return nullptr;
}

std::shared_ptr<GameObject> FindDirectChildShared(const GameObject& parent, std::string_view name) {
    GameObject* child = FindDirectChild(parent, name);
    return child ? child->shared_from_this() : nullptr;
}

GameObject* FindOwnChild(const Component& owner, std::string_view name) {
    return owner.hasGameObject() ? FindDirectChild(owner.gameObject(), name) : nullptr;
}

GameObject* ProbeDirectChild(const GameObject& parent, std::string_view name) {
    Transform* child = parent.transform().Find(name);
    return child ? &child->gameObject() : nullptr;
}

GameObject* FindDescendant(const GameObject& root, std::string_view name) {
    if (GameObject* hit = SearchBelow(root, name)) return hit;
    ReportMissingWidget(root, name);
    return nullptr;
}

std::shared_ptr<GameObject> FindDescendantShared(const GameObject& root, std::string_view name) {
    GameObject* hit = FindDescendant(root, name);
    return hit ? hit->shared_from_this() : nullptr;
}

}  // namespace tolvane::platform
