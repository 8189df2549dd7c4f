#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

class GameObject;

// Base of everything attached to a scene object.
class Component {
public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *m_gameObject; }
    // False for a component made on its own, outside any object.
    bool hasGameObject() const { return m_gameObject != nullptr; }

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

// A scene object's place in the tree: its parent and its ordered children.
// A parent keeps its children alive; a root object is kept by whoever made it.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return m_owner; }
    Transform* parent() const { return m_parent; }
    int32_t childCount() const { return static_cast<int32_t>(m_children.size()); }
    // Throws std::out_of_range for an index outside [0, childCount).
    Transform& GetChild(int32_t index) const;
    // Moves this object under `newParent` as its last child, or to the root for
    // null. Refuses (returns false) to make an object its own ancestor.
    bool SetParent(Transform* newParent);

    // The object's pose relative to its parent, as the scene set-up writes it.
    Vector3 localPosition;
    Quaternion localRotation = Quaternion::identity;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

private:
    friend class GameObject;
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& m_owner;
    Transform* m_parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> m_children;
};

// A named scene object with its own active flag. It is active in the
// hierarchy when it and every ancestor are active.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    static std::shared_ptr<GameObject> Create(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value) { m_activeSelf = value; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->m_gameObject = this;
        m_components.push_back(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* hit = dynamic_cast<T*>(c.get())) return hit;
        return nullptr;
    }

    // Destroys every component of type T on this object; returns how many.
    template <class T>
    int32_t RemoveComponents() {
        const auto before = m_components.size();
        std::erase_if(m_components,
                      [](const std::unique_ptr<Component>& c) { return dynamic_cast<T*>(c.get()) != nullptr; });
        return static_cast<int32_t>(before - m_components.size());
    }

    // Components of type T on this object and its descendants, depth first in
    // child order. Inactive objects are skipped unless includeInactive.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive) const {
        std::vector<T*> found;
        CollectComponents(includeInactive, found);
        return found;
    }

private:
    explicit GameObject(std::string objectName);

    template <class T>
    void CollectComponents(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : m_components)
            if (auto* hit = dynamic_cast<T*>(c.get())) found.push_back(hit);
        for (const auto& child : m_transform.m_children) child->CollectComponents(includeInactive, found);
    }

    Transform m_transform;
    bool m_activeSelf = true;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace tolvane::platform
