#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The root objects of the loaded scene, and the engine's look-up by name.
// The scene (or a test) adds its roots; the registry keeps them alive until
// they are removed.
class SceneObjects {
public:
    static void Add(std::shared_ptr<GameObject> root);
    static void Remove(const GameObject* root);
    static const std::vector<std::shared_ptr<GameObject>>& Roots();

    // The first object of that exact name that is active in the hierarchy,
    // depth first over the roots in the order added and each object's
    // children in order; null when none. Inactive objects are not found, as
    // with the engine's look-up.
    static std::shared_ptr<GameObject> Find(std::string_view name);
    // Every active object with that exact tag, in the same depth-first order.
    static std::vector<std::shared_ptr<GameObject>> FindGameObjectsWithTag(std::string_view tag);

    static void Reset();
};

// The roots as they stand when it is made, each held until it goes: a pass
// over the roots whose work adds or removes some walks the ones it started
// with, and they are let go at its end. The frame's passes share one copy
// of the list, made again only after a root came or went, so that a pass
// holds the roots for the price of one.
class HeldRoots {
public:
    HeldRoots();
    HeldRoots(const HeldRoots&) = delete;
    HeldRoots& operator=(const HeldRoots&) = delete;
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return *m_roots; }

private:
    std::shared_ptr<const std::vector<std::shared_ptr<GameObject>>> m_roots;
};

}  // namespace tolvane::platform
