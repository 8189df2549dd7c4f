#include "platform/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/TransformPlacement.h"

namespace tolvane::platform {

Transform& Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of range");
    return m_children[static_cast<size_t>(index)]->transform();
}

bool Transform::SetParent(Transform* newParent) {
    for (const Transform* t = newParent; t; t = t->m_parent)
        if (t == this) return false;
    std::shared_ptr<GameObject> self = m_owner.shared_from_this();
    // The branch's counts of walked and hearing components move with it.
    const auto moveCounts = [&owner = m_owner](GameObject& to, int32_t sign) {
        for (std::size_t i = 0; i < kFrameWalkCount; ++i)
            if (owner.m_frameWalked[i] != 0)
                to.CountFrameWalks(static_cast<uint8_t>(1u << i), sign * owner.m_frameWalked[i]);
        if (owner.m_nHearingBelow != 0) to.CountHearing(sign * owner.m_nHearingBelow);
    };
    const bool hearing = m_owner.m_nHearingBelow != 0;
    const bool wasActive = hearing && m_owner.activeInHierarchy();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        const auto slot = static_cast<std::size_t>(m_nSlot);
        if (slot + 1 == siblings.size()) {
            siblings.pop_back();
        } else {
            siblings[slot].reset();
            ++m_parent->m_nGaps;
        }
        moveCounts(m_parent->m_owner, -1);
    }
    m_parent = newParent;
    // The world placement stays; the relative one is taken under the new
    // parent.
    TransformPlacement::TakeLocal(*this);
    if (newParent) {
        m_nSlot = static_cast<int32_t>(newParent->m_children.size());
        newParent->m_children.push_back(std::move(self));
        moveCounts(newParent->m_owner, 1);
    }
    if (hearing) {
        const bool active = m_owner.activeInHierarchy();
        if (active != wasActive) m_owner.TellActivation(active);
    }
    return true;
}

void Transform::CloseGapsNow() const {
    m_children.EraseIf([](const std::shared_ptr<GameObject>& child) { return !child; });
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->m_transform.m_nSlot = static_cast<int32_t>(i);
    m_nGaps = 0;
}

Transform* Transform::Find(std::string_view childName) const {
    CloseGaps();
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
    for (const auto& held : m_components) {
        auto cloned = held.component->Clone();
        if (cloned) copy.Attach(std::move(cloned));
    }
    m_transform.CloseGaps();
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
    return std::make_shared<GameObject>(MadeByCreate{}, std::move(name));
}

ObjectTag& ObjectTag::operator=(std::string_view text) {
    if (text == "Untagged") {
        m_text.reset();
    } else if (m_text) {
        m_text->assign(text);
    } else {
        m_text = std::make_unique<std::string>(text);
    }
    return *this;
}

const std::string& ObjectTag::str() const {
    static const std::string kUntagged = "Untagged";
    return m_text ? *m_text : kUntagged;
}

namespace {
// Counted in unsigned so that the wrap after 2^32 objects is defined.
uint32_t g_nextInstanceId = 0;
}  // namespace

GameObject::GameObject(MadeByCreate, std::string objectName)
    : m_transform(*this), m_instanceId(static_cast<int32_t>(++g_nextInstanceId)), name(std::move(objectName)) {}

GameObject::~GameObject() {
    TransformPlacement::Forget(m_transform);
    // Children that someone else still holds become roots, and with that
    // active in the hierarchy when their own flag is set.
    for (auto& child : m_transform.m_children) {
        if (!child) continue;
        child->m_transform.m_parent = nullptr;
        if (child->m_nHearingBelow != 0 && child.use_count() > 1 && child->m_activeSelf) child->TellActivation(true);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_gameObject = this;
    const Component& held = *component;
    const ComponentKind kind{&typeid(held), component->FrameWalks(), component->HearsActivation()};
    m_components.push_back({std::move(component), kind});
    CountFrameWalks(kind.frameWalks, 1);
    if (kind.hearsActivation) {
        CountHearing(1);
        m_components.back().component->OnActiveInHierarchy(activeInHierarchy());
    }
    ComponentsChanged();
}

void GameObject::CountFrameWalks(uint8_t walks, int32_t delta) {
    if (walks == 0) return;
    for (std::size_t i = 0; i < kFrameWalkCount; ++i) {
        if ((walks & (1u << i)) == 0) continue;
        for (Transform* t = &m_transform; t; t = t->m_parent) t->m_owner.m_frameWalked[i] += delta;
    }
    NoteFrameWalkChange();
}

void GameObject::CountHearing(int32_t delta) {
    for (Transform* t = &m_transform; t; t = t->m_parent) t->m_owner.m_nHearingBelow += delta;
}

void GameObject::ActivationChanged() {
    // Below a hidden ancestor nothing came into or went out of the active
    // hierarchy.
    const Transform* parent = m_transform.m_parent;
    if (parent && !parent->m_owner.activeInHierarchy()) return;
    TellActivation(m_activeSelf);
}

void GameObject::TellActivation(bool active) {
    // A hearing component may change the tree it is told about: what is
    // told is read by place, and each only while it is still there.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i].kind.hearsActivation) m_components[i].component->OnActiveInHierarchy(active);
    m_transform.CloseGaps();
    for (std::size_t i = 0; i < m_transform.m_children.size(); ++i) {
        GameObject* child = m_transform.m_children[i].get();
        if (child && child->m_nHearingBelow != 0 && child->m_activeSelf) child->TellActivation(active);
    }
}

void GameObject::NoteFrameWalkChange() {
    for (Transform* t = &m_transform; t; t = t->m_parent) ++t->m_owner.m_nFrameWalkChanges;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &m_transform; t; t = t->parent())
        if (!t->gameObject().m_activeSelf) return false;
    return true;
}

}  // namespace tolvane::platform
