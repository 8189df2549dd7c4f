#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
    // The copy an instantiated object gets; null for a component that does
    // not travel with its object.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

// A component that copies itself when its object is instantiated.
template <class T>
class CloneableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// A scene object's place in the tree: its parent and its ordered children.
// A parent keeps its children alive; a root object is kept by whoever made it.
// The placement is held as world values (the stand-in does not compose a
// parent's placement into its children).
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    Vector3 forward() const { return rotation * Vector3{0.0f, 0.0f, 1.0f}; }
    // The direct child of that name, first in child order; null when none.
    Transform* Find(std::string_view childName) const;

    GameObject& gameObject() const { return m_owner; }
    Transform* parent() const { return m_parent; }
    int32_t childCount() const { return static_cast<int32_t>(m_children.size()); }
    // Throws std::out_of_range for an index outside [0, childCount).
    Transform& GetChild(int32_t index) const;
    // Moves this object under `newParent` as its last child, or to the root for
    // null. Refuses (returns false) to make an object its own ancestor.
    bool SetParent(Transform* newParent);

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

    // Makes a copy of the original and its children: names (the copy's own
    // gets "(Clone)"), tags, layers, active flags, placement and every
    // component that clones. The copy is a root object.
    static std::shared_ptr<GameObject> Instantiate(const GameObject& original);
    // Takes the object out of the tree (its parent drops it); whoever still
    // holds it keeps a detached object.
    static void Destroy(const std::shared_ptr<GameObject>& object);

    std::string name;
    std::string tag = "Untagged";
    int32_t layer = 0;

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    // The engine's identity of a live object: unique among the objects of
    // the process, never reused while the 32-bit counter has not wrapped.
    int32_t GetInstanceID() const { return m_instanceId; }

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
    T& GetOrAddComponent() {
        if (T* held = GetComponent<T>()) return *held;
        return AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* hit = dynamic_cast<T*>(c.get())) return hit;
        return nullptr;
    }

    // Calls fn on every component of type T on this object, in the order added.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (const auto& c : m_components)
            if (auto* hit = dynamic_cast<T*>(c.get())) fn(*hit);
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

    // This object and every one below it (inactive ones too), depth first
    // in child order.
    template <class Fn>
    void ForEachInHierarchy(Fn&& fn) {
        fn(*this);
        for (const auto& child : m_transform.m_children) child->ForEachInHierarchy(fn);
    }

private:
    explicit GameObject(std::string objectName);
    void CopyInto(GameObject& copy) const;

    template <class T>
    void CollectComponents(bool includeInactive, std::vector<T*>& found) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : m_components)
            if (auto* hit = dynamic_cast<T*>(c.get())) found.push_back(hit);
        for (const auto& child : m_transform.m_children) child->CollectComponents(includeInactive, found);
    }

    Transform m_transform;
    int32_t m_instanceId = 0;
    bool m_activeSelf = true;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace tolvane::platform
