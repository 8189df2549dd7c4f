#include "platform/GameObject.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <typeinfo>

#include "platform/TransformPlacement.h"

namespace tolvane::platform {

// A reader of outside input may make an object of every thirteen bytes it is
// given and must hold at most twelve times its input: the object, its block's
// count of holders and the holder's slot for it stay within that.
static_assert(sizeof(GameObject) <= 120);

Transform& Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child index out of range");
    return m_children[static_cast<size_t>(index)]->transform();
}

bool Transform::SetParent(Transform* newParent) {
    for (const Transform* t = newParent; t; t = t->m_parent)
        if (t == this) return false;
    std::shared_ptr<GameObject> self = gameObject().shared_from_this();
    // The branch's counts of walked and hearing components move with it.
    const auto moveCounts = [&owner = gameObject()](GameObject& to, int32_t sign) {
        for (std::size_t i = 0; i < kFrameWalkCount; ++i)
            if (const int32_t n = owner.FrameWalkedBelow(static_cast<FrameWalk>(i)); n != 0)
                to.CountFrameWalks(static_cast<uint8_t>(1u << i), sign * n);
        if (const int32_t n = owner.HearingBelow(); n != 0) to.CountHearing(sign * n);
    };
    const bool hearing = gameObject().HearingBelow() != 0;
    const bool wasActive = hearing && gameObject().activeInHierarchy();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        const auto slot = static_cast<std::size_t>(m_nSlot);
        if (slot + 1 == siblings.size()) {
            siblings.pop_back();
        } else {
            siblings[slot].reset();
            m_parent->m_bGaps = true;
        }
        moveCounts(m_parent->gameObject(), -1);
    }
    m_parent = newParent;
    // The world placement stays; the relative one is taken under the new
    // parent.
    TransformPlacement::TakeLocal(*this);
    if (newParent) {
        m_nSlot = static_cast<int32_t>(newParent->m_children.size());
        newParent->m_children.push_back(std::move(self));
        moveCounts(newParent->gameObject(), 1);
    }
    if (hearing) {
        const bool active = gameObject().activeInHierarchy();
        if (active != wasActive) gameObject().TellActivation(active);
    }
    return true;
}

void Transform::CloseGapsNow() const {
    m_children.EraseIf([](const std::shared_ptr<GameObject>& child) { return !child; });
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->transform().m_nSlot = static_cast<int32_t>(i);
    m_bGaps = false;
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
    copy.transform().position = transform().position;
    copy.transform().rotation = transform().rotation;
    copy.transform().localScale = transform().localScale;
    for (const auto& held : m_components) {
        auto cloned = held.component->Clone();
        if (cloned) copy.Attach(std::move(cloned));
    }
    transform().CloseGaps();
    for (const auto& child : transform().m_children) {
        auto childCopy = Create(child->name);
        child->CopyInto(*childCopy);
        childCopy->transform().SetParent(&copy.transform());
    }
}

void GameObject::Destroy(const std::shared_ptr<GameObject>& object) {
    if (object) object->transform().SetParent(nullptr);
}

std::shared_ptr<GameObject> GameObject::Create(std::string name) {
    return std::make_shared<GameObject>(MadeByCreate{}, std::move(name));
}

ObjectTag& ObjectTag::operator=(std::string_view text) {
    if (text == "Untagged") {
        if (m_seldom) m_seldom->text.reset();
    } else if (Seldom& seldom = Made(); seldom.text) {
        seldom.text->assign(text);
    } else {
        seldom.text = std::make_unique<std::string>(text);
    }
    return *this;
}

const std::string& ObjectTag::str() const {
    static const std::string kUntagged = "Untagged";
    return m_seldom && m_seldom->text ? *m_seldom->text : kUntagged;
}

namespace {
// Counted in unsigned so that the wrap after 2^32 objects is defined.
uint32_t g_nextInstanceId = 0;
}  // namespace

const ComponentKind& ComponentKind::Of(const Component& component) {
    const ComponentKind wanted{&typeid(component), component.FrameWalks(), component.HearsActivation()};
    const auto same = [&wanted](const ComponentKind& kind) {
        return kind.type == wanted.type && kind.frameWalks == wanted.frameWalks &&
               kind.hearsActivation == wanted.hearsActivation;
    };
    // Objects are filled on loading threads too: each thread remembers the
    // records it found last by class, and only a class new to it takes the
    // lock.
    thread_local std::array<const ComponentKind*, 256> recent{};
    const ComponentKind*& slot = recent[(reinterpret_cast<std::uintptr_t>(wanted.type) >> 4) % recent.size()];
    if (slot && same(*slot)) return *slot;
    static std::mutex lock;
    // Never freed or moved, not even at exit: every held component points
    // into it, those of objects that outlive the statics too.
    static auto* const records = new std::deque<ComponentKind>();
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = std::find_if(records->begin(), records->end(), same);
    slot = found != records->end() ? &*found : &records->emplace_back(wanted);
    return *slot;
}

GameObject::GameObject(MadeByCreate, std::string objectName)
    : m_instanceId(static_cast<int32_t>(++g_nextInstanceId)), name(std::string_view(objectName)) {}

GameObject::~GameObject() {
    TransformPlacement::Forget(transform());
    // Children that someone else still holds become roots, and with that
    // active in the hierarchy when their own flag is set.
    for (auto& child : transform().m_children) {
        if (!child) continue;
        child->transform().m_parent = nullptr;
        if (child->HearingBelow() != 0 && child.use_count() > 1 && child->m_activeSelf) child->TellActivation(true);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_gameObject = this;
    const ComponentKind& kind = ComponentKind::Of(*component);
    m_components.push_back({std::move(component), &kind});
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
        for (Transform* t = &transform(); t; t = t->m_parent) {
            GameObject& object = t->gameObject();
            int32_t& n = object.tag.Made().frameWalked[i];
            n += delta;
            const uint32_t bit = 1u << i;
            object.m_walkedBits = n != 0 ? (object.m_walkedBits | bit) : (object.m_walkedBits & ~bit);
        }
    }
    NoteFrameWalkChange();
}

void GameObject::CountHearing(int32_t delta) {
    for (Transform* t = &transform(); t; t = t->m_parent) t->gameObject().tag.Made().hearingBelow += delta;
}

void GameObject::PlaceShown() { TransformPlacement::Shown(transform()); }

void GameObject::ActivationChanged() {
    // Below a hidden ancestor nothing came into or went out of the active
    // hierarchy.
    const Transform* parent = transform().m_parent;
    if (parent && !parent->gameObject().activeInHierarchy()) return;
    TellActivation(m_activeSelf);
}

void GameObject::TellActivation(bool active) {
    // A hearing component may change the tree it is told about: what is
    // told is read by place, and each only while it is still there.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i].kind->hearsActivation) m_components[i].component->OnActiveInHierarchy(active);
    transform().CloseGaps();
    for (std::size_t i = 0; i < transform().m_children.size(); ++i) {
        GameObject* child = transform().m_children[i].get();
        if (child && child->HearingBelow() != 0 && child->m_activeSelf) child->TellActivation(active);
    }
}

void GameObject::NoteFrameWalkChange() {
    for (Transform* t = &transform(); t; t = t->m_parent) ++t->gameObject().tag.Made().frameWalkChanges;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (!t->gameObject().m_activeSelf) return false;
    return true;
}

}  // namespace tolvane::platform
