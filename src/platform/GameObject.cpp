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

Transform* Transform::Find(std::string_view childName) const {
    for (const auto& child : m_children)
        if (child->name == childName) return &child->transform();
    return nullptr;
}

std::shared_ptr<GameObject> GameObject::Instantiate(const GameObject& original) {
    auto copy = Create(original.name + "(Clone)");
    original.CopyInto(*copy);
    return copy;
}

void GameObject::CopyInto(GameObject& copy) const {
    copy.tag = tag;
    copy.layer = layer;
    copy.m_activeSelf = m_activeSelf;
    copy.m_transform.position = m_transform.position;
    copy.m_transform.rotation = m_transform.rotation;
    copy.m_transform.localScale = m_transform.localScale;
    for (const auto& component : m_components) {
        auto cloned = component->Clone();
        if (!cloned) continue;
        cloned->m_gameObject = &copy;
        copy.m_components.push_back(std::move(cloned));
    }
    for (const auto& child : m_transform.m_children) {
        auto childCopy = Create(child->name);
        child->CopyInto(*childCopy);
        childCopy->m_transform.SetParent(&copy.m_transform);
    }
}

void GameObject::Destroy(const std::shared_ptr<GameObject>& object) {
    if (object) object->m_transform.SetParent(nullptr);
}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    return std::shared_ptr<GameObject>(new GameObject(std::move(name)));
}

namespace {
// Counted in unsigned so that the wrap after 2^32 objects is defined.
uint32_t g_nextInstanceId = 0;
}  // namespace

GameObject::GameObject(std::string objectName)
    : name(std::move(objectName)), m_transform(*this), m_instanceId(static_cast<int32_t>(++g_nextInstanceId)) {}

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
