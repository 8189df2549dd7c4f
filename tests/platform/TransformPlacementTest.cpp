#include "platform/TransformPlacement.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Behaviour.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {
namespace {

class TransformPlacementTest : public ::testing::Test {
protected:
    // A model in the scene with a bone and a part bound to the bone, made
    // after the process state is fresh.
    void SetUp() override {
        ResetProcessState();
        model = Scene("model");
        bone = Child(*model, "R_hand_node", {0.0f, 1.0f, 0.5f});
        part = Child(*bone, "weapon", {0.0f, 1.0f, 0.5f});
    }
    void TearDown() override { ResetProcessState(); }

    std::shared_ptr<GameObject> model;
    std::shared_ptr<GameObject> bone;
    std::shared_ptr<GameObject> part;

    static std::shared_ptr<GameObject> Scene(const char* name) {
        auto object = GameObject::Create(name);
        SceneObjects::Add(object);
        return object;
    }
    static std::shared_ptr<GameObject> Child(GameObject& parent, const char* name, Vector3 at) {
        auto object = GameObject::Create(name);
        object->transform().position = at;
        object->transform().SetParent(&parent.transform());
        return object;
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }
};

TEST_F(TransformPlacementTest, ChildrenAndWhatHangsUnderThemMoveAndTurnWithTheirParentByTheFrame) {
    EXPECT_EQ(TransformPlacement::LocalPosition(bone->transform()), (Vector3{0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(TransformPlacement::LocalPosition(part->transform()), (Vector3{}));
    model->transform().position = {10.0f, 0.0f, 20.0f};
    model->transform().rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Until the frame runs the children stay where they were.
    EXPECT_EQ(bone->transform().position, (Vector3{0.0f, 1.0f, 0.5f}));
    BehaviourLoop::Tick(0.1f);
    ExpectNear(bone->transform().position, {10.5f, 1.0f, 20.0f});
    ExpectNear(part->transform().position, {10.5f, 1.0f, 20.0f});
    EXPECT_EQ(part->transform().rotation, Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

TEST_F(TransformPlacementTest, AWrittenChildKeepsItsPlaceAndFollowsFromThere) {
    bone->transform().position = {0.0f, 2.0f, 0.0f};
    model->transform().position = {1.0f, 0.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    // The write wins over the move of the same frame, and from then on the
    // bone keeps that place relative to the model.
    ExpectNear(bone->transform().position, {0.0f, 2.0f, 0.0f});
    ExpectNear(TransformPlacement::LocalPosition(bone->transform()), {-1.0f, 2.0f, 0.0f});
    model->transform().position = {3.0f, 0.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(bone->transform().position, {2.0f, 2.0f, 0.0f});
    ExpectNear(part->transform().position, {2.0f, 2.0f, 0.0f});
}

TEST_F(TransformPlacementTest, APlacementRelativeToTheParentSetsTheWorldOneAtOnce) {
    model->transform().position = {5.0f, 0.0f, 0.0f};
    model->transform().rotation = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    BehaviourLoop::Tick(0.1f);
    TransformPlacement::SetLocal(part->transform(), {}, Quaternion::identity);
    ExpectNear(part->transform().position, bone->transform().position);
    // A root's relative placement is its world one.
    TransformPlacement::SetLocalPosition(model->transform(), {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(model->transform().position, (Vector3{1.0f, 2.0f, 3.0f}));
    // Out of the tree, an object keeps its world placement.
    part->transform().SetParent(nullptr);
    const Vector3 left = part->transform().position;
    BehaviourLoop::Tick(0.1f);
    EXPECT_EQ(part->transform().position, left);
}

TEST_F(TransformPlacementTest, WhatStoodStillForFramesFollowsWhenItsBranchMovesAgain) {
    for (int i = 0; i < 3; ++i) BehaviourLoop::Tick(0.1f);
    // A bone placed relative to its still parent carries the part with it.
    TransformPlacement::SetLocalPosition(bone->transform(), {0.0f, 3.0f, 0.0f});
    BehaviourLoop::Tick(0.1f);
    ExpectNear(part->transform().position, {0.0f, 3.0f, 0.0f});
    for (int i = 0; i < 3; ++i) BehaviourLoop::Tick(0.1f);
    model->transform().position = {0.0f, 0.0f, 7.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(bone->transform().position, {0.0f, 3.0f, 7.0f});
    ExpectNear(part->transform().position, {0.0f, 3.0f, 7.0f});
    // Moved back to where it stood, the branch comes back with it.
    model->transform().position = {};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(part->transform().position, {0.0f, 3.0f, 0.0f});
}

TEST_F(TransformPlacementTest, AnObjectMovedToAnotherParentFollowsThatOne) {
    auto other = Scene("other");
    other->transform().position = {4.0f, 0.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    part->transform().SetParent(&other->transform());
    model->transform().position = {0.0f, 9.0f, 0.0f};
    other->transform().position = {6.0f, 0.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(part->transform().position, {2.0f, 1.0f, 0.5f});
    ExpectNear(bone->transform().position, {0.0f, 10.0f, 0.5f});
    // Out to the root and back under the model, from where it then stands.
    part->transform().SetParent(nullptr);
    BehaviourLoop::Tick(0.1f);
    part->transform().SetParent(&model->transform());
    model->transform().position = {0.0f, 10.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(part->transform().position, {2.0f, 2.0f, 0.5f});
}

TEST_F(TransformPlacementTest, AHiddenBranchTakesItsPlaceWhenItIsShown) {
    bone->SetActive(false);
    model->transform().position = {0.0f, 0.0f, 4.0f};
    BehaviourLoop::Tick(0.1f);
    BehaviourLoop::Tick(0.1f);
    // Shown, the branch stands where its parent now is before any frame runs.
    bone->SetActive(true);
    ExpectNear(bone->transform().position, {0.0f, 1.0f, 4.5f});
    ExpectNear(part->transform().position, {0.0f, 1.0f, 4.5f});
    // A hidden model's branch, too, once the model is shown again.
    model->SetActive(false);
    model->transform().position = {2.0f, 0.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    model->SetActive(true);
    ExpectNear(part->transform().position, {2.0f, 1.0f, 0.5f});
    BehaviourLoop::Tick(0.1f);
    ExpectNear(part->transform().position, {2.0f, 1.0f, 0.5f});
}

// The frame keeps what it found of the tree from frame to frame: roots that
// came and went, objects destroyed, made or moved under another parent
// between frames are followed as the tree now stands.
TEST_F(TransformPlacementTest, TheFrameFollowsTheTreeAsItNowStands) {
    BehaviourLoop::Tick(0.1f);
    auto other = Scene("other");
    auto held = Child(*other, "held", {1.0f, 0.0f, 0.0f});
    SceneObjects::Remove(model.get());
    other->transform().position = {0.0f, 5.0f, 0.0f};
    model->transform().position = {0.0f, 0.0f, 9.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(held->transform().position, {1.0f, 5.0f, 0.0f});
    // Out of the scene, the model's branch is not placed by the frame.
    ExpectNear(bone->transform().position, {0.0f, 1.0f, 0.5f});

    GameObject::Destroy(held);
    held.reset();
    auto made = Child(*other, "made", {0.0f, 5.0f, 2.0f});
    model->transform().SetParent(&other->transform());
    other->transform().position = {0.0f, 6.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(made->transform().position, {0.0f, 6.0f, 2.0f});
    ExpectNear(model->transform().position, {0.0f, 1.0f, 9.0f});
    ExpectNear(part->transform().position, {0.0f, 2.0f, 9.5f});

    // A child hidden between frames stays where it was while its parent
    // moves, and takes its place when shown.
    bone->SetActive(false);
    other->transform().position = {0.0f, 7.0f, 0.0f};
    BehaviourLoop::Tick(0.1f);
    ExpectNear(part->transform().position, {0.0f, 2.0f, 9.5f});
    bone->SetActive(true);
    ExpectNear(part->transform().position, {0.0f, 3.0f, 9.5f});
}

}  // namespace
}  // namespace tolvane::platform
