#pragma once

#include <memory>
#include <string_view>

namespace tolvane::platform {

class Component;
class GameObject;

// The start of the warning a view's look-up logs when a window's template
// lacks a widget it asks for by name.
inline constexpr std::string_view kMissingWidgetWarning = "UI widget missing:";

// A look-up by name that found nothing: the first miss of one window, cell
// and widget logs "UI widget missing: window W, cell C, widget N"; later
// misses of the same three are silent, so a view that asks again costs one
// set look-up and no line.
void ReportMissingWidget(std::string_view window, std::string_view cell, std::string_view widget);
// The same, naming the window after the object's tag ("UI/" plus the window
// name; the object's root name when untagged) and the cell after the object.
void ReportMissingWidget(const GameObject& where, std::string_view widget);

// The first direct child of that name (inactive ones too); a miss is
// reported as above.
GameObject* FindDirectChild(const GameObject& parent, std::string_view name);
// The same, held: for a view that keeps the widget it found.
std::shared_ptr<GameObject> FindDirectChildShared(const GameObject& parent, std::string_view name);
// The direct child of the component's object, as FindDirectChild; none, and
// no line, for a component made outside any object.
GameObject* FindOwnChild(const Component& owner, std::string_view name);
// The component T of the direct child of that name: none when the child is
// missing (reported as above) or carries no T. (Parent is GameObject; being a
// template parameter lets this header name the class without its definition.)
template <class T, class Parent = GameObject>
T* FindDirectChildComponent(const Parent& parent, std::string_view name) {
    auto* child = FindDirectChild(parent, name);
    return child ? child->template GetComponent<T>() : nullptr;
}
// The quiet form, for code that probes on purpose for a child a template
// may or may not carry: a miss logs nothing.
GameObject* ProbeDirectChild(const GameObject& parent, std::string_view name);
// The first object of that name below root, depth first in child order
// (inactive ones too); a miss is reported as above.
GameObject* FindDescendant(const GameObject& root, std::string_view name);
// The same, held.
std::shared_ptr<GameObject> FindDescendantShared(const GameObject& root, std::string_view name);

}  // namespace tolvane::platform
