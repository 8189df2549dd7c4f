#include "platform/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace tolvane::platform {

Transform& Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of range");
    return m_children[static_cast<size_t>(index)]->transform();
}

bool Transform::SetParent(Transform* newParent) {
    for (const Transform* t = newParent; t; t = t->m_parent)
        if (t == this) return false;
    std::shared_ptr<GameObject> self = m_owner.shared_from_this();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    }
    m_parent = newParent;
    if (newParent) newParent->m_children.push_back(std::move(self));
    return true;
}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    return std::shared_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)), m_transform(*this) {}

GameObject::~GameObject() {
    // Children that someone else still holds become roots.
    for (auto& child : m_transform.m_children) child->m_transform.m_parent = nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->gameObject().m_activeSelf) return false;
    return true;
}

}  // namespace tolvane::platform
