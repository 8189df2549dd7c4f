#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/CompactList.h"
#include "platform/ObjectName.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace tolvane::platform {

class GameObject;

// The kinds of component that the engine's frame looks for in the whole
// scene (the behaviours' passes, the animation pass, the cameras' drawing).
// A scene holds tens of thousands of objects and only a few of them hold such
// a component, so every object counts the ones in its branch and the frame's
// walks leave out the branches that hold none.
enum class FrameWalk : uint8_t { Behaviours = 0, Animations = 1, Cameras = 2, Navigation = 3 };
inline constexpr std::size_t kFrameWalkCount = 4;
constexpr uint8_t FrameWalkBit(FrameWalk walk) { return static_cast<uint8_t>(1u << static_cast<uint8_t>(walk)); }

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
    // The frame walks that look for this component (FrameWalkBit values).
    // A component that keeps what it found among its object's components
    // keeps GameObject::ComponentChanges() with it and looks again when that
    // has moved on: a join or a leave costs the object nothing per component
    // it holds, so an object of many components is built in linear time.
    virtual uint8_t FrameWalks() const { return 0; }
    // Whether the component is told when its object comes into or goes out
    // of the active hierarchy (asked once, when it joins its object).
    virtual bool HearsActivation() const { return false; }
    // Called on such a component when it joins its object, and whenever the
    // object may have come into or gone out of the active hierarchy (it or
    // an ancestor shown or hidden, its branch moved, an ancestor destroyed
    // under it), with whether the object is active in the hierarchy now.
    virtual void OnActiveInHierarchy(bool active) { (void)active; }

private:
    friend class GameObject;
    GameObject* m_gameObject = nullptr;
};

// What an object knows of each of its components without reading the
// component itself: the frame's walks ask it of every component of
// thousands of models, each held in its own allocation.
struct ComponentKind {
    const std::type_info* type = nullptr;
    // FrameWalks() as it was when the component joined its object.
    uint8_t frameWalks = 0;
    // HearsActivation() as it was then.
    bool hearsActivation = false;
    // The record's place among the records (kUnnumbered past the first
    // kNumbered): what an object keeps of a lone component's kind.
    uint16_t number = kUnnumbered;
    bool IsWalkedBy(FrameWalk walk) const { return (frameWalks & FrameWalkBit(walk)) != 0; }

    // The one record of the component's class and answers, shared by every
    // component of them: made when the first joins an object and kept for
    // the life of the process (a few dozen classes), so that an object
    // holds a pointer to it beside each component instead of a copy.
    static const ComponentKind& Of(const Component& component);

    static constexpr std::size_t kNumbered = 1024;
    static constexpr uint16_t kUnnumbered = 0xffff;
    static const ComponentKind& Numbered(uint16_t n) { return *s_numbered[n]; }

private:
    static std::array<const ComponentKind*, kNumbered> s_numbered;
};

// A scene object's components in the order they joined, each with what the
// object knows of it. Most objects hold one component or none, and a reader
// of outside input may make an object of every few bytes, so the list is
// one word: empty; a lone component, marked, with its kind's number in the
// top bits (a user-space address leaves them clear); or a block of
// components and kinds, which a second component (or a reserve for one)
// brings and which then stays. A component whose address or kind does not
// fit the word starts the block at once.
//
// changes() moves on whenever a component joins or leaves: 0 while none
// ever joined, 1 while the lone first one is held (the word is never lone
// again once it held a block), and the block's count from there on.
class ComponentList {
public:
    ComponentList() = default;
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;
    // First to last, as they joined.
    ~ComponentList();

    std::size_t size() const noexcept {
        if (IsLone()) return 1;
        return m_word ? AsBlock()->size : 0;
    }
    Component& component(std::size_t i) const noexcept {
        return IsLone() ? *reinterpret_cast<Component*>(m_word & kAddressBits) : *AsBlock()->Items()[i].component;
    }
    const ComponentKind& kind(std::size_t i) const noexcept {
        return IsLone() ? ComponentKind::Numbered(static_cast<uint16_t>(m_word >> kNumberShift))
                        : *AsBlock()->Items()[i].kind;
    }
    uint32_t changes() const noexcept {
        if (IsLone()) return 1;
        return m_word ? AsBlock()->changes : 0;
    }

    // Room for at least `count` components in all.
    void reserve(std::size_t count);
    void push_back(std::unique_ptr<Component> component, const ComponentKind& kind);

    // Destroys the components for which drop(component, kind) holds, once
    // the list holds only the others (in their order); returns how many.
    // drop sees the list whole.
    template <class Pred>
    std::size_t EraseIf(Pred drop) {
        std::vector<Component*> dropped;
        if (IsLone()) {
            if (drop(component(0), kind(0))) dropped.push_back(&component(0));
        } else if (m_word != 0) {
            Block& block = *AsBlock();
            std::size_t kept = 0;
            for (std::size_t i = 0; i < block.size; ++i) {
                Held& held = block.Items()[i];
                if (drop(*held.component, std::as_const(*held.kind))) {
                    dropped.push_back(held.component);
                    continue;
                }
                block.Items()[kept++] = held;
            }
        }
        if (!dropped.empty()) Dropped(dropped);
        return dropped.size();
    }

private:
    // A component and its kind, as a block holds them; the list owns the
    // component.
    struct Held {
        Component* component;
        const ComponentKind* kind;
    };
    struct alignas(8) Block {
        uint32_t size;
        uint32_t capacity;
        uint32_t changes;
        Held* Items() noexcept { return reinterpret_cast<Held*>(this + 1); }
    };
    static constexpr uintptr_t kLoneMark = 1;
    static constexpr unsigned kNumberShift = 48;
    static constexpr uintptr_t kAddressBits = (uintptr_t{1} << kNumberShift) - 1 - kLoneMark;

    bool IsLone() const noexcept { return (m_word & kLoneMark) != 0; }
    Block* AsBlock() const noexcept { return reinterpret_cast<Block*>(m_word); }
    // The block, made with room for `capacity`, the lone component moved in.
    Block& Grown(std::size_t capacity);
    // Takes the dropped components out of the count and destroys them.
    void Dropped(const std::vector<Component*>& dropped);

    uintptr_t m_word = 0;
};

// An object's tag: "Untagged" until one is set. It is held apart from the
// object together with the object's other seldom-set counts (see
// GameObject), so that the many objects that never get a tag, a walked or a
// hearing component carry one pointer for them all.
class ObjectTag {
public:
    ObjectTag() = default;
    ObjectTag(const ObjectTag& other) { *this = other; }
    ObjectTag& operator=(const ObjectTag& other) { return *this = std::string_view(other.str()); }
    ObjectTag& operator=(std::string_view text);

    const std::string& str() const;
    operator const std::string&() const { return str(); }
    friend bool operator==(const ObjectTag& a, std::string_view b) { return std::string_view(a.str()) == b; }
    friend bool operator==(const ObjectTag& a, const ObjectTag& b) { return a.str() == b.str(); }

private:
    friend class GameObject;
    struct Seldom {
        // Null for "Untagged".
        std::unique_ptr<std::string> text;
        // Per frame walk: the components it looks for in every descendant
        // (the object's own are counted from its components).
        std::array<int32_t, kFrameWalkCount> frameWalked{};
        // What moved FrameWalkChanges on besides the object's own joins and
        // leaves.
        uint32_t frameWalkChanges = 0;
        // Components that hear activation changes, here and in every
        // descendant.
        int32_t hearingBelow = 0;
    };
    Seldom& Made() {
        if (!m_seldom) m_seldom = std::make_unique<Seldom>();
        return *m_seldom;
    }
    std::unique_ptr<Seldom> m_seldom;
};

// A component class that one frame walk looks for declares it as
// `static constexpr FrameWalk kFrameWalk`; for other classes a walk visits
// every object.
template <class T>
concept FrameWalked = requires {
    { T::kFrameWalk } -> std::convertible_to<FrameWalk>;
};

// A component that copies itself when its object is instantiated.
//
// The copy is defined out of the class: a component's header names the
// specialisation `extern template` and its source instantiates it, so the
// files that only use a component do not build its copy constructor (and
// every member's) for its virtual table.
template <class T>
class CloneableComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override;
};

template <class T>
std::unique_ptr<Component> CloneableComponent<T>::Clone() const {
    return std::make_unique<T>(static_cast<const T&>(*this));
}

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

    // The object this transform is part of.
    GameObject& gameObject() const;
    Transform* parent() const { return m_parent; }
    int32_t childCount() const {
        CloseGaps();
        return static_cast<int32_t>(m_children.size());
    }
    // Throws std::out_of_range for an index outside [0, childCount).
    // Inline: the frame's walks take every child of every shown object.
    inline Transform& GetChild(int32_t index) const;
    // This object's index among its parent's children; 0 for a root.
    int32_t GetSiblingIndex() const {
        if (!m_parent) return 0;
        m_parent->CloseGaps();
        return m_nSlot;
    }
    // Moves this object under `newParent` as its last child, or to the root for
    // null. Refuses (returns false) to make an object its own ancestor.
    bool SetParent(Transform* newParent);
    // Room for that many more children, about to be added: a reader that
    // knows their count sizes the list once.
    void ReserveChildren(std::size_t more) const {
        CloseGaps();
        m_children.reserve(m_children.size() + more);
    }

private:
    friend class GameObject;
    // Made only as part of its object: a transform is a base of its object,
    // so that it finds its object from its own address and holds no pointer
    // to it (a downloaded model holds thousands of objects).
    Transform() = default;

    // A child that leaves empties its slot instead of moving every later
    // sibling (a map's teardown takes thousands of models from one parent);
    // the slots close up, in order, before the children are next read.
    void CloseGaps() const {
        if (m_bGaps) CloseGapsNow();
    }
    void CloseGapsNow() const;

    [[noreturn]] static void ThrowChildIndex();

    Transform* m_parent = nullptr;
    mutable CompactList<std::shared_ptr<GameObject>> m_children;
    // This object's slot among its parent's children, and whether its own
    // children's list has empty slots, in one word: the object's first
    // fields follow in the padding after it.
    int32_t m_nSlot : 31 = 0;
    mutable bool m_bGaps : 1 = false;
};

// A named scene object with its own active flag. It is active in the
// hierarchy when it and every ancestor are active.
class GameObject : public std::enable_shared_from_this<GameObject>, private Transform {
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

    Transform& transform() { return *this; }
    const Transform& transform() const { return *this; }

    // The engine's identity of a live object: unique among the objects of
    // the process, never reused while the 32-bit counter has not wrapped.
    int32_t GetInstanceID() const { return m_instanceId; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value) {
        if (value == m_activeSelf) return;
        m_activeSelf = value;
        if (HoldsFrameWalked()) NoteFrameWalkChange();
        if (HearingBelow() != 0) ActivationChanged();
        Placed(value);
    }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    // Room for `more` components beyond those held, so that a few added in
    // turn take one block between them.
    void ReserveComponents(std::size_t more) { m_components.reserve(m_components.size() + more); }

    template <class T>
    T& GetOrAddComponent() {
        if (T* held = GetComponent<T>()) return *held;
        return AddComponent<T>();
    }

    template <class T>
    T* GetComponent() const {
        for (std::size_t i = 0; i < m_components.size(); ++i)
            if (auto* hit = dynamic_cast<T*>(&m_components.component(i))) return hit;
        return nullptr;
    }

    // Calls fn on every component of type T on this object, in the order added.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const {
        for (std::size_t i = 0; i < m_components.size(); ++i)
            if (auto* hit = dynamic_cast<T*>(&m_components.component(i))) fn(*hit);
    }

    // Destroys every component of type T on this object; returns how many.
    template <class T>
    int32_t RemoveComponents() {
        const std::size_t removed = m_components.EraseIf([this](Component& component, const ComponentKind& kind) {
            if (dynamic_cast<T*>(&component) == nullptr) return false;
            Leaving(kind);
            return true;
        });
        if (removed != 0) Left();
        return static_cast<int32_t>(removed);
    }

    // Calls fn(component, kind) on every component, in the order added.
    template <class Fn>
    void ForEachComponentKind(Fn&& fn) const {
        for (std::size_t i = 0; i < m_components.size(); ++i) fn(m_components.component(i), m_components.kind(i));
    }

    // Moves on whenever a component joins or leaves the object: what was
    // found among the components stays right while it stands still.
    uint32_t ComponentChanges() const { return m_components.changes(); }

    // Whether the walk finds anything on this object or below it.
    bool FrameWalkFindsAny(FrameWalk walk) const { return (m_walkedBits & FrameWalkBit(walk)) != 0; }
    // How many components the walk looks for on this object and below it.
    int32_t FrameWalkedBelow(FrameWalk walk) const {
        if (!FrameWalkFindsAny(walk)) return 0;
        int32_t here = 0;
        for (std::size_t i = 0; i < m_components.size(); ++i) here += m_components.kind(i).IsWalkedBy(walk) ? 1 : 0;
        return here + FrameWalkedInChildren(walk);
    }
    // How many of them are in its children's branches.
    int32_t FrameWalkedInChildren(FrameWalk walk) const {
        return tag.m_seldom ? tag.m_seldom->frameWalked[static_cast<std::size_t>(walk)] : 0;
    }

    // Moves on whenever what a frame walk finds on this object and below it
    // may have changed: a component joined or left it, a walked one joined
    // or left one of the objects below, a branch holding some moved in, out
    // or within, or an object holding some was shown or hidden. A walk's
    // findings kept for the branch stay right while it stands still. The
    // object's own joins and leaves are its component count's: an object
    // that holds no more than its own walked components keeps no count of
    // its own for them.
    uint32_t FrameWalkChanges() const {
        return ComponentChanges() + (tag.m_seldom ? tag.m_seldom->frameWalkChanges : 0);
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
        transform().CloseGaps();
        for (const auto& child : transform().m_children)
            if (child) child->ForEachInHierarchy(fn);
    }

private:
    // Only Create makes objects (in one block with their count of holders).
    struct MadeByCreate {
        explicit MadeByCreate() = default;
    };

public:
    GameObject(MadeByCreate, std::string objectName);

private:
    void CopyInto(GameObject& copy) const;

    template <class T>
    void CollectComponents(bool includeInactive, std::vector<T*>& found) const {
        if constexpr (FrameWalked<T>)
            if (!FrameWalkFindsAny(T::kFrameWalk)) return;
        if (!includeInactive && !activeInHierarchy()) return;
        ForEachComponent<T>([&found](T& hit) { found.push_back(&hit); });
        transform().CloseGaps();
        for (const auto& child : transform().m_children)
            if (child) child->CollectComponents(includeInactive, found);
    }

    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    // A component of that kind about to leave, and once they have left.
    void Leaving(const ComponentKind& kind);
    void Left();
    // Adds delta to the counts in children's branches of the walks in
    // `walks`, on this object and every ancestor.
    void CountWalkedInChildren(uint8_t walks, int32_t delta);
    // The walks that look for this object's own components.
    uint8_t OwnFrameWalks() const;
    // Moves the frame walk counter on here and on every ancestor.
    void NoteFrameWalkChange();
    bool HoldsFrameWalked() const { return m_walkedBits != 0; }
    int32_t HearingBelow() const { return tag.m_seldom ? tag.m_seldom->hearingBelow : 0; }
    // Adds delta to the count of hearing components here and on every
    // ancestor.
    void CountHearing(int32_t delta);
    // After this object was shown or hidden: tells the hearing components of
    // the branch when that changed what is active in the hierarchy.
    void ActivationChanged();
    // Shown or hidden: the frame's placement passes learn the tree changed,
    // and a branch shown is placed at once (the frame leaves hidden ones out).
    void Placed(bool shown);
    // Tells every hearing component of the branch whether it is active in
    // the hierarchy, this object being `active` (branches hidden by their
    // own flag stay hidden and are left out).
    void TellActivation(bool active);

    // A reader of outside input may make an object of every thirteen bytes
    // it is given, so an object is laid out tight: what the frame reads of
    // thousands of models comes first (the placement and the tree, in the
    // transform base, then identity, shown flag and components), and what
    // few objects set (the tag, the walk and hearing counts) is held apart,
    // in one block made when first needed.
    int32_t m_instanceId = 0;
    // Where the frame keeps this object's placement relative to its parent,
    // and the object's own shown flag, in one word.
    friend struct PlacementSlot;
    int32_t m_nPlacement : 27 = -1;
    // The walks that look for components on this object or below it: a
    // frame walk passes a branch that holds none without reading the
    // object's seldom block.
    uint32_t m_walkedBits : kFrameWalkCount = 0;
    bool m_activeSelf : 1 = true;

public:
    // Read by look-ups, not by the frame.
    int32_t layer = 0;

private:
    ComponentList m_components;

public:
    ObjectName name;
    ObjectTag tag;
};

inline GameObject& Transform::gameObject() const { return static_cast<GameObject&>(const_cast<Transform&>(*this)); }

inline Transform& Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) ThrowChildIndex();
    return m_children[static_cast<size_t>(index)]->transform();
}

}  // namespace tolvane::platform
