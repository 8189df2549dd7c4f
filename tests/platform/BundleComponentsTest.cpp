// An object of a bundle holds at most one record of each component kind, as
// the writer gives them: a forged file that repeats a kind, which would make
// an object of as many components as it has bytes, is refused with the
// reason, and the same object with the kind once loads whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AnimationEvents.h"
#include "platform/AssetBundle.h"

namespace tolvane::platform {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One object of that many animation records, the last with one clip.
std::vector<uint8_t> ObjectOfManyAnimations(uint32_t records) {
    std::vector<uint8_t> out{'T', 'V', 'A', 'B'};
    Put(out, AssetBundle::kFormat);
    Put(out, 1);
    out.push_back(1);  // an object asset
    Put(out, 0);       // no asset name
    Put(out, 0);       // no object name
    out.push_back(1);  // active
    Put(out, records);
    for (uint32_t i = 0; i + 1 < records; ++i) {
        out.push_back(7);
        Put(out, 0);  // no clips
    }
    out.push_back(7);
    Put(out, 1);
    Put(out, 4);
    out.insert(out.end(), {'w', 'a', 'l', 'k'});
    Put(out, 0x3F800000);  // 1.0
    Put(out, 0);           // no events
    Put(out, 0);           // no children
    return out;
}

TEST(BundleComponents, AnObjectThatRepeatsAComponentKindIsRefused) {
    for (const uint32_t records : {2u, 40000u}) {
        SCOPED_TRACE(records);
        const std::vector<uint8_t> bytes = ObjectOfManyAnimations(records);
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes), &error), nullptr);
        EXPECT_NE(error.find("component kind 7 repeated on one object"), std::string::npos) << error;
    }

    const std::vector<uint8_t> bytes = ObjectOfManyAnimations(1);
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes), &error);
    ASSERT_NE(bundle, nullptr) << error;
    const GameObject& object = *bundle->mainAsset()->gameObject;
    std::vector<const Animation*> animations;
    object.ForEachComponent<Animation>([&](const Animation& a) { animations.push_back(&a); });
    // Its one clip has no events: the object holds no events component.
    int32_t events = 0;
    object.ForEachComponent<AnimationClipEvents>([&](const AnimationClipEvents&) { ++events; });
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(events, 0);
    ASSERT_EQ(animations[0]->GetClipCount(), 1);
    EXPECT_EQ(animations[0]->states()[0].name, "walk");
    EXPECT_EQ(object.FrameWalkedBelow(FrameWalk::Animations), 1);
}

}  // namespace
}  // namespace tolvane::platform
