#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane::platform {
namespace {

struct Tag : Component {
    explicit Tag(int v) : value(v) {}
    int value;
};

TEST(GameObject, TreeOrderActivityAndComponents) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    ASSERT_TRUE(a->transform().SetParent(&root->transform()));
    ASSERT_TRUE(b->transform().SetParent(&root->transform()));
    EXPECT_EQ(&root->transform().GetChild(0).gameObject(), a.get());
    EXPECT_EQ(&root->transform().GetChild(1).gameObject(), b.get());
    EXPECT_THROW(root->transform().GetChild(2), std::out_of_range);

    EXPECT_FALSE(root->transform().SetParent(&a->transform()));  // no cycles
    ASSERT_TRUE(a->transform().SetParent(&b->transform()));
    EXPECT_EQ(root->transform().childCount(), 1);
    EXPECT_EQ(a->transform().parent(), &b->transform());

    a->AddComponent<Tag>(1);
    root->AddComponent<Tag>(0);
    EXPECT_EQ(a->GetComponent<Tag>()->value, 1);
    EXPECT_EQ(&a->GetComponent<Tag>()->gameObject(), a.get());
    EXPECT_EQ(b->GetComponent<Tag>(), nullptr);

    b->SetActive(false);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(false).size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Tag>(true).size(), 2u);
}

TEST(GameObject, ChildrenOutliveADestroyedParentAsRoots) {
    auto child = GameObject::Create("child");
    {
        auto parent = GameObject::Create("parent");
        child->transform().SetParent(&parent->transform());
    }
    EXPECT_EQ(child->transform().parent(), nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

// Children leaving a parent, from its front, middle or end, and joining it
// again keep the order of the rest: the order every look-up and walk meets.
TEST(GameObject, ChildrenKeepTheirOrderAsOthersLeaveAndJoin) {
    auto parent = GameObject::Create("parent");
    std::vector<std::shared_ptr<GameObject>> kids;
    for (const char* name : {"c0", "c1", "c2", "c3", "c4", "c5"}) {
        kids.push_back(GameObject::Create(name));
        kids.back()->transform().SetParent(&parent->transform());
    }
    auto names = [&parent] {
        std::string all;
        parent->ForEachInHierarchy([&all](GameObject& object) { all += object.name + " "; });
        return all;
    };
    kids[0]->transform().SetParent(nullptr);
    kids[3]->transform().SetParent(nullptr);
    kids[5]->transform().SetParent(nullptr);
    kids[2]->transform().SetParent(&parent->transform());  // to the end
    EXPECT_EQ(names(), "parent c1 c4 c2 ");
    EXPECT_EQ(parent->transform().childCount(), 3);
    EXPECT_EQ(&parent->transform().GetChild(1).gameObject(), kids[4].get());
    EXPECT_EQ(parent->transform().Find("c2"), &kids[2]->transform());
    EXPECT_EQ(parent->transform().Find("c3"), nullptr);

    // Leaving again after the look-ups, and a copy of what is left.
    kids[1]->transform().SetParent(&kids[4]->transform());
    kids[0]->transform().SetParent(&parent->transform());
    EXPECT_EQ(names(), "parent c4 c1 c2 c0 ");
    auto copy = GameObject::Instantiate(*parent);
    std::string copied;
    copy->ForEachInHierarchy([&copied](GameObject& object) { copied += object.name + " "; });
    EXPECT_EQ(copied, "parent(Clone) c4 c1 c2 c0 ");

    // Children that are still held outlive the parent as roots.
    kids[2]->transform().SetParent(nullptr);
    kids[2]->transform().SetParent(&parent->transform());
    kids[4]->transform().SetParent(nullptr);
    parent.reset();
    for (const auto& kid : kids) EXPECT_EQ(kid->transform().parent(), kid == kids[1] ? &kids[4]->transform() : nullptr);
}

// A component that says, by name, that it was destroyed.
struct Part : Component {
    Part(std::string n, std::string* gone) : name(std::move(n)), goneLog(gone) {}
    ~Part() override {
        if (goneLog) *goneLog += name + " ";
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Part>(name + "'", goneLog); }
    std::string name;
    std::string* goneLog;
};
struct OtherPart : Part {
    using Part::Part;
};

// An object holds its components in the order they joined, whether it holds
// none, one or many, and whatever joined or left before: every look-up and
// copy finds what stands now, the taken ones are destroyed in order, and the
// count that kept look-ups hold moves on at every join and leave without
// ever coming back to a value it had (a look-up kept from a lone component
// would otherwise read a destroyed one).
TEST(GameObject, ComponentsReadBackInJoinOrderThroughEveryChange) {
    struct Case {
        const char* steps;  // "a" adds a Part, "A" an OtherPart, "-" takes every OtherPart,
                            // "=" every Part, "r" reserves room for two more
        const char* held;
        const char* gone;
    };
    const Case cases[] = {
        {"", "", ""},           {"a", "a ", ""},        {"A-", "", "A "},
        {"A-b", "b ", "A "},    {"a=B", "B ", "a "},    {"A-B-c", "c ", "A B "},
        {"ab", "a b ", ""},     {"aBc-", "a c ", "B "}, {"AbC-d", "b d ", "A C "},
        {"abc=", "", "a b c "}, {"ra", "a ", ""},       {"rab", "a b ", ""},
        {"arbc", "a b c ", ""}, {"Arb-", "b ", "A "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        std::string gone;
        auto object = GameObject::Create("o");
        std::vector<uint32_t> seen{object->ComponentChanges()};
        for (const char* step = c.steps; *step; ++step) {
            const std::string name(1, *step);
            if (*step == 'r') {
                object->ReserveComponents(2);
                continue;
            }
            if (*step == '-') {
                object->RemoveComponents<OtherPart>();
            } else if (*step == '=') {
                object->RemoveComponents<Part>();
            } else if (std::isupper(static_cast<unsigned char>(*step))) {
                object->AddComponent<OtherPart>(name, &gone);
            } else {
                object->AddComponent<Part>(name, &gone);
            }
            const uint32_t changes = object->ComponentChanges();
            EXPECT_EQ(std::find(seen.begin(), seen.end(), changes), seen.end()) << "after " << *step;
            seen.push_back(changes);
        }
        const auto held = [](const GameObject& o) {
            std::string names;
            o.ForEachComponent<Part>([&names](const Part& part) { names += part.name + " "; });
            return names;
        };
        EXPECT_EQ(held(*object), c.held);
        EXPECT_EQ(gone, c.gone);
        const Part* first = object->GetComponent<Part>();
        EXPECT_EQ(first ? first->name + " " : std::string(), std::string(c.held).substr(0, first ? 2 : 0));
        if (first) {
            EXPECT_EQ(&first->gameObject(), object.get());
        }

        auto copy = GameObject::Instantiate(*object);
        std::string copied;
        copy->ForEachComponent<Part>([&copied](const Part& part) { copied += part.name; });
        std::string primed;
        for (const char* at = c.held; *at; at += 2) primed += std::string(1, *at) + "'";
        EXPECT_EQ(copied, primed);
        copy.reset();
        gone.clear();
        object.reset();
        EXPECT_EQ(gone, c.held) << "destroyed with the object, first to last";
    }
}

// A name reads back exactly as it was set, whatever its length: those that
// fit beside the object and those held in a block of their own, Chinese ones
// too (three bytes a character, across the fifteen bytes kept inside); and
// renaming an object from one kind to the other leaves no trace of the old.
TEST(GameObject, NamesReadBackExactlyAsSetAtEveryLength) {
    const std::string kinds[] = {
        "",
        "a",
        "Bip01 Spine1",
        "fifteen_bytes_x",   // the longest kept beside the object
        "sixteen_bytes_xy",  // the shortest held apart
        "主角坐骑点",        // fifteen bytes
        "主角坐骑点左",      // eighteen
        "Bip01 L Forearm/Bip01 L Hand/weapon_point_left_001",
    };
    auto root = GameObject::Create("root");
    for (const std::string& text : kinds) {
        auto object = GameObject::Create(text);
        EXPECT_EQ(object->name, text);
        EXPECT_EQ(object->name.size(), text.size());
        EXPECT_EQ(std::string(object->name.c_str()), text) << "ended by a zero byte";
        object->transform().SetParent(&root->transform());
        EXPECT_EQ(root->transform().Find(text), &object->transform()) << text;
        EXPECT_EQ(GameObject::Instantiate(*object)->name, text + "(Clone)");
        for (const std::string& other : kinds) {
            object->name = other;
            EXPECT_EQ(object->name, other) << "renamed from " << text;
            EXPECT_EQ(std::string(object->name.c_str()), other);
        }
        object->name = text;
        const size_t from = std::min<size_t>(1, text.size());
        object->name = std::string_view(object->name).substr(from);
        EXPECT_EQ(object->name, text.substr(from)) << "renamed to a part of its own name";
    }
    // Names copy and move as text: the copy keeps its own.
    auto named = GameObject::Create(kinds[7]);
    ObjectName copy = named->name;
    ObjectName moved = std::move(named->name);
    named->name = "x";
    EXPECT_EQ(copy, kinds[7]);
    EXPECT_EQ(moved, kinds[7]);
    EXPECT_EQ(named->name, "x");
}

}  // namespace
}  // namespace tolvane::platform
