#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

// What every window view does when it comes alive: it collects the objects
// tagged "UI/" plus the window name and keeps those it knows by name.
class UIView {
public:
    // The active objects of the window, in scene order.
    static std::vector<std::shared_ptr<platform::GameObject>> CollectWidgets(const std::string& window);
    // The first collected widget of that name, or none (a miss is logged once,
    // see ReportMissingWidget).
    static std::shared_ptr<platform::GameObject> FindWidget(
        const std::vector<std::shared_ptr<platform::GameObject>>& widgets, const std::string& name);
    // The first object of that name at or under root (inactive ones too)
    // carrying the window's tag, or none (a miss is logged once per window,
    // root and name).
    static std::shared_ptr<platform::GameObject> FindTagged(platform::GameObject& root, const std::string& window,
                                                            const std::string& name);
    // The same without a word on a miss: a probe that goes on elsewhere
    // when this root lacks the widget.
    static std::shared_ptr<platform::GameObject> SearchTagged(platform::GameObject& root, const std::string& window,
                                                              const std::string& name);
    // The component of the tagged object, or none.
    template <class T>
    static T* FindTagged(platform::GameObject& root, const std::string& window, const std::string& name,
                         std::shared_ptr<platform::GameObject>& obj) {
        obj = FindTagged(root, window, name);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

}  // namespace tolvane
