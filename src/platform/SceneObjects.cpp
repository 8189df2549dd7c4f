/*
 * Keeps the scene's root objects in one process-wide list and searches the trees beneath them by
 * name or tag. Adding or removing a root drops the shared copy of that list, and the next
 * HeldRoots makes a new one, while a pass already running goes on with the copy it took.
 */
#include "platform/SceneObjects.h"

#include <algorithm>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// Built on the first call, so static initialisers elsewhere can use it in whatever order they run.
std::vector<std::shared_ptr<GameObject>>& RootList() {
    static std::vector<std::shared_ptr<GameObject>> roots;
    return roots;
}

// The copy of the root list that passes hold (see HeldRoots); none until a
// pass asks for it after the list changed.
std::shared_ptr<const std::vector<std::shared_ptr<GameObject>>>& HeldList() {
    static std::shared_ptr<const std::vector<std::shared_ptr<GameObject>>> held;
    return held;
}

const bool kResetSceneObjects = RegisterProcessReset(&SceneObjects::Reset);

// An inactive object ends the search of its whole subtree, and a parent is tested before its
// children.
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (!object.activeSelf()) return nullptr;
    if (object.name == name) return &object;
    Transform& t = object.transform();
    for (int32_t i = 0; i < t.childCount(); ++i)
        if (GameObject* hit = FindIn(t.GetChild(i).gameObject(), name)) return hit;
    return nullptr;
}

// A match does not end the descent: a tagged child of a tagged parent is listed too, after it.
void CollectTagged(GameObject& object, std::string_view tag, std::vector<std::shared_ptr<GameObject>>& found) {
    if (!object.activeSelf()) return;
    if (object.tag == tag) found.push_back(object.shared_from_this());
    Transform& t = object.transform();
    for (int32_t i = 0; i < t.childCount(); ++i) CollectTagged(t.GetChild(i).gameObject(), tag, found);
}

}  // namespace

void SceneObjects::Add(std::shared_ptr<GameObject> root) {
    if (!root) return;
    RootList().push_back(std::move(root));
    // This lets go of one reference only; each living HeldRoots still owns the old copy.
    HeldList().reset();
}

void SceneObjects::Remove(const GameObject* root) {
    // Every entry for the same object goes at once, and when none matched the shared copy stays
    // valid.
    if (std::erase_if(RootList(), [root](const std::shared_ptr<GameObject>& r) { return r.get() == root; }) != 0)
        HeldList().reset();
}

const std::vector<std::shared_ptr<GameObject>>& SceneObjects::Roots() { return RootList(); }

std::shared_ptr<GameObject> SceneObjects::Find(std::string_view name) {
    for (const auto& root : RootList())
        if (GameObject* hit = FindIn(*root, name)) return hit->shared_from_this();
    return nullptr;
}

std::vector<std::shared_ptr<GameObject>> SceneObjects::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<std::shared_ptr<GameObject>> found;
    for (const auto& root : RootList()) CollectTagged(*root, tag, found);
    return found;
}

void SceneObjects::Reset() {
    RootList().clear();
    HeldList().reset();
}

HeldRoots::HeldRoots() {
    std::shared_ptr<const std::vector<std::shared_ptr<GameObject>>>& held = HeldList();
    if (!held) held = std::make_shared<const std::vector<std::shared_ptr<GameObject>>>(RootList());
    m_roots = held;
}

}  // namespace tolvane::platform
