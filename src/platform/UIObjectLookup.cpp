/*
 * Walks the scene from its roots, collecting tagged active objects, a parent ahead of its
 * children.
 */
#include "platform/UIObjectLookup.h"

#include "platform/SceneObjects.h"

namespace tolvane::platform {

namespace {

void Collect(GameObject& obj, std::string_view tag, std::vector<std::shared_ptr<GameObject>>& found) {
    // An inactive object ends the walk of its whole subtree, so testing activeSelf at each step
    // amounts to active in the hierarchy.
    if (!obj.activeSelf()) return;
    if (obj.tag == tag) found.push_back(obj.shared_from_this());
    Transform& t = obj.transform();
    for (int32_t i = 0; i < t.childCount(); ++i) Collect(t.GetChild(i).gameObject(), tag, found);
}

}  // namespace

std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<std::shared_ptr<GameObject>> found;
    for (const auto& root : SceneObjects::Roots()) Collect(*root, tag, found);
    return found;
}

}  // namespace tolvane::platform
