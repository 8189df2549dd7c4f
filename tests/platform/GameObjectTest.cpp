#include "platform/GameObject.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tolvane::platform
