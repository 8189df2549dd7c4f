// An object of a bundle may hold many components: each joins its object in
// constant time, so that a bundle of many of them loads in time linear in
// its bytes, and each is there in the order of its record.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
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

TEST(BundleComponents, AnObjectOfManyComponentsLoadsWhole) {
    constexpr uint32_t kRecords = 40000;
    const std::vector<uint8_t> bytes = ObjectOfManyAnimations(kRecords);
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes), &error);
    ASSERT_NE(bundle, nullptr) << error;
    const GameObject& object = *bundle->mainAsset()->gameObject;
    std::vector<const Animation*> animations;
    object.ForEachComponent<Animation>([&](const Animation& a) { animations.push_back(&a); });
    int32_t events = 0;
    object.ForEachComponent<AnimationClipEvents>([&](const AnimationClipEvents&) { ++events; });
    ASSERT_EQ(animations.size(), kRecords);
    EXPECT_EQ(events, static_cast<int32_t>(kRecords));
    EXPECT_EQ(animations.front()->GetClipCount(), 0);
    ASSERT_EQ(animations.back()->GetClipCount(), 1);
    EXPECT_EQ(animations.back()->states()[0].name, "walk");
    EXPECT_EQ(object.FrameWalkedBelow(FrameWalk::Animations), static_cast<int32_t>(kRecords));
}

}  // namespace
}  // namespace tolvane::platform
