#include "platform/GameObject.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/TransformPlacement.h"

namespace tolvane::platform {

// A reader of outside input may make an object of every thirteen bytes it is
// given and must hold at most twelve times its input: the object, its block's
// count of holders and the holder's slot for it stay within that.
static_assert(sizeof(GameObject) <= 120);

void Transform::ThrowChildIndex() { throw std::out_of_range("Transform child index out of range"); }

bool Transform::SetParent(Transform* newParent) {
    for (const Transform* t = newParent; t; t = t->m_parent)
        if (t == this) return false;
    std::shared_ptr<GameObject> self = gameObject().shared_from_this();
    // The branch's counts of walked and hearing components move with it.
    const auto moveCounts = [&owner = gameObject()](GameObject& to, int32_t sign) {
        for (std::size_t i = 0; i < kFrameWalkCount; ++i)
            if (const int32_t n = owner.FrameWalkedBelow(static_cast<FrameWalk>(i)); n != 0)
                to.CountWalkedInChildren(static_cast<uint8_t>(1u << i), sign * n);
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
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        auto cloned = m_components.component(i).Clone();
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
    if (const auto found = std::find_if(records->begin(), records->end(), same); found != records->end()) {
        slot = &*found;
        return *slot;
    }
    ComponentKind& made = records->emplace_back(wanted);
    if (const std::size_t n = records->size() - 1; n < kNumbered) {
        made.number = static_cast<uint16_t>(n);
        s_numbered[n] = &made;
    }
    slot = &made;
    return made;
}

std::array<const ComponentKind*, ComponentKind::kNumbered> ComponentKind::s_numbered{};

ComponentList::~ComponentList() {
    for (std::size_t i = 0; i < size(); ++i) delete &component(i);
    if (!IsLone()) ::operator delete(AsBlock());
}

ComponentList::Block& ComponentList::Grown(std::size_t capacity) {
    const std::size_t held = size();
    auto* grown = new (::operator new(sizeof(Block) + capacity * sizeof(Held)))
        Block{static_cast<uint32_t>(held), static_cast<uint32_t>(capacity), changes()};
    if (IsLone()) {
        grown->Items()[0] = {&component(0), &kind(0)};
    } else if (m_word != 0) {
        std::copy_n(AsBlock()->Items(), held, grown->Items());
        ::operator delete(AsBlock());
    }
    m_word = reinterpret_cast<uintptr_t>(grown);
    return *grown;
}

void ComponentList::reserve(std::size_t count) {
    // The first component is held in the word whatever was reserved.
    const std::size_t room = IsLone() || m_word == 0 ? 1 : AsBlock()->capacity;
    if (count > room) Grown(count);
}

void ComponentList::push_back(std::unique_ptr<Component> component, const ComponentKind& kind) {
    const auto address = reinterpret_cast<uintptr_t>(component.get());
    if (m_word == 0 && kind.number != ComponentKind::kUnnumbered && (address & ~kAddressBits) == 0) {
        m_word = address | (uintptr_t{kind.number} << kNumberShift) | kLoneMark;
        component.release();
        return;
    }
    const std::size_t held = size();
    if (m_word == 0 || IsLone() || held == AsBlock()->capacity) Grown(held == 0 ? 1 : 2 * held);
    Block& block = *AsBlock();
    block.Items()[block.size++] = {component.release(), &kind};
    ++block.changes;
}

void ComponentList::Dropped(const std::vector<Component*>& dropped) {
    if (IsLone()) {
        // The word holds a block from now on, so that the count goes on.
        m_word = reinterpret_cast<uintptr_t>(new (::operator new(sizeof(Block))) Block{0, 0, 1});
    } else {
        AsBlock()->size -= static_cast<uint32_t>(dropped.size());
    }
    ++AsBlock()->changes;
    for (Component* component : dropped) delete component;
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
    Component& joined = *component;
    // Moves ComponentChanges on, and with it this object's FrameWalkChanges.
    m_components.push_back(std::move(component), kind);
    if (kind.frameWalks != 0) {
        m_walkedBits |= kind.frameWalks;
        if (m_parent) m_parent->gameObject().CountWalkedInChildren(kind.frameWalks, 1);
    }
    if (kind.hearsActivation) {
        CountHearing(1);
        joined.OnActiveInHierarchy(activeInHierarchy());
    }
}

void GameObject::Leaving(const ComponentKind& kind) {
    if (kind.frameWalks != 0 && m_parent) m_parent->gameObject().CountWalkedInChildren(kind.frameWalks, -1);
    if (kind.hearsActivation) CountHearing(-1);
}

void GameObject::Left() {
    uint8_t bits = OwnFrameWalks();
    for (std::size_t i = 0; i < kFrameWalkCount; ++i)
        if (FrameWalkedInChildren(static_cast<FrameWalk>(i)) != 0) bits |= static_cast<uint8_t>(1u << i);
    m_walkedBits = bits;
}

uint8_t GameObject::OwnFrameWalks() const {
    uint8_t walks = 0;
    for (std::size_t i = 0; i < m_components.size(); ++i) walks |= m_components.kind(i).frameWalks;
    return walks;
}

void GameObject::CountWalkedInChildren(uint8_t walks, int32_t delta) {
    for (std::size_t i = 0; i < kFrameWalkCount; ++i) {
        const auto bit = static_cast<uint8_t>(1u << i);
        if ((walks & bit) == 0) continue;
        for (Transform* t = &transform(); t; t = t->m_parent) {
            GameObject& object = t->gameObject();
            int32_t& n = object.tag.Made().frameWalked[i];
            n += delta;
            if (n != 0) {
                object.m_walkedBits |= bit;
            } else if ((object.OwnFrameWalks() & bit) == 0) {
                object.m_walkedBits &= static_cast<uint8_t>(~bit);
            }
        }
    }
    NoteFrameWalkChange();
}

void GameObject::CountHearing(int32_t delta) {
    for (Transform* t = &transform(); t; t = t->m_parent) t->gameObject().tag.Made().hearingBelow += delta;
}

void GameObject::Placed(bool shown) { TransformPlacement::ActiveChanged(transform(), shown); }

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
        if (m_components.kind(i).hearsActivation) m_components.component(i).OnActiveInHierarchy(active);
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
