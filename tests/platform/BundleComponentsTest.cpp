// An object of a bundle holds at most one record of each component kind, as
// the writer gives them: a forged file that repeats a kind, which would make
// an object of as many components as it has bytes, is refused with the
// reason, and the same object with the kind once loads whole.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/Animation.h"
#include "platform/AnimationEvents.h"
#include "platform/AssetBundle.h"
#include "platform/Light.h"
#include "platform/SceneComponents.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {
namespace {

// Appends v lowest byte first whatever the byte order of the host, so 0x3F800000 goes out as 00 00
// 80 3F. The builders below write their four-byte fields through it.
void Put(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One object of that many animation records, the last with one clip.
std::vector<uint8_t> ObjectOfManyAnimations(uint32_t records) {
    // An empty record takes 5 bytes and everything else 51, so one record gives 51 bytes, two give
    // 56 and 40000 give 200046.
    std::vector<uint8_t> out{'T', 'V', 'A', 'B'};
    Put(out, AssetBundle::kFormat);
    Put(out, 1);
    out.push_back(1);  // an object asset
    Put(out, 0);       // no asset name
    Put(out, 0);       // no object name
    out.push_back(1);  // active
    // The count stands ahead of the records and must match what follows: the loop writes records -
    // 1 empty ones and the tail one more. The caller must pass at least 1, as the tail is written
    // whatever the count.
    Put(out, records);
    for (uint32_t i = 0; i + 1 < records; ++i) {
        out.push_back(7);
        Put(out, 0);  // no clips
    }
    out.push_back(7);
    Put(out, 1);
    // A name is its length and then its bytes, with no closing zero. The 4 must match the letters
    // of "walk", or the float after it would be read from the wrong place.
    Put(out, 4);
    out.insert(out.end(), {'w', 'a', 'l', 'k'});
    Put(out, 0x3F800000);  // 1.0
    Put(out, 0);           // no events
    // The child count belongs to the object and not to a record, so it stands once, after the last
    // record.
    Put(out, 0);           // no children
    return out;
}

TEST(BundleComponents, AnObjectThatRepeatsAComponentKindIsRefused) {
    // Two is the smallest repeat; 40000 shows that a long run of records is met with the same
    // reason.
    for (const uint32_t records : {2u, 40000u}) {
        SCOPED_TRACE(records);
        const std::vector<uint8_t> bytes = ObjectOfManyAnimations(records);
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes), &error), nullptr);
        // A null bundle alone would also come from a slip in the builder's layout, so the reason
        // is checked too.
        EXPECT_NE(error.find("component kind 7 repeated on one object"), std::string::npos) << error;
    }

    // The same builder with a single record must load, which shows that the refusals above come
    // from the repeat and not from the other bytes.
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
    // Asserted and not merely expected, because the lines below index the first animation.
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(events, 0);
    ASSERT_EQ(animations[0]->GetClipCount(), 1);
    EXPECT_EQ(animations[0]->states()[0].name, "walk");
    EXPECT_EQ(object.FrameWalkedBelow(FrameWalk::Animations), 1);
}

// A role's light, an effect's particles and a cut's on-screen parts come
// back from a written bundle as they went in.
TEST(BundleComponents, LightsParticlesAndWidgetsReadBack) {
    auto root = GameObject::Create("root");
    auto& light = root->AddComponent<Light>();
    light.type = LightType::Point;
    light.color = {0.5f, 0.25f, 1.0f, 1.0f};
    light.intensity = 1.5f;
    light.range = 12.0f;
    auto& system = root->AddComponent<ParticleSystem>();
    // The three sizes and times that follow differ from each other, so a reader that took them in
    // another order than the writer would fail below.
    system.isPlaying = false;
    system.startSize = 0.5f;
    system.startLifetime = 2.0f;
    system.startSizeMultiplier = 3.0f;
    auto& drawn = root->AddComponent<ParticleSystemRenderer>();
    drawn.enabled = false;
    drawn.renderMode = ParticleSystemRenderMode::Stretch;
    auto button = GameObject::Create("Button_JumpBtn");
    // Only the root is handed to the writer, so the button reaches the bundle through this link;
    // without it the Find below would return null.
    button->transform().SetParent(&root->transform());
    auto& sprite = button->AddComponent<UISprite>();
    sprite.spriteName = "skip";
    sprite.width = 120;
    sprite.height = 48;
    sprite.depth = 3;
    button->AddComponent<UIButton>().normalSprite = "skip";
    button->AddComponent<UICollider>().size = {120.0f, 48.0f, 0.0f};
    // Its enabled flag is left as it is, and the read-back below expects false.
    auto& slide = button->AddComponent<TweenPosition>();
    slide.from = {0.0f, 400.0f, 0.0f};
    slide.to = {0.0f, 320.0f, 0.0f};
    slide.duration = 0.5f;
    auto& label = button->AddComponent<UILabel>();
    // Five characters of three bytes each, fifteen bytes in UTF-8: a length counted in characters
    // would cut the text.
    label.text = "前面有山贼";
    label.width = 800;
    label.height = 80;
    label.fontSize = 24;

    // The writer's bytes go straight to the loader, so this test holds the two to each other and
    // not to a fixed layout.
    const std::vector<uint8_t> bytes = AssetBundleWriter().AddObject(*root).Finish();
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
    ASSERT_NE(bundle, nullptr) << error;
    const GameObject& back = *bundle->mainAsset()->gameObject;
    const auto* lightBack = back.GetComponent<Light>();
    ASSERT_NE(lightBack, nullptr);
    EXPECT_EQ(lightBack->type, LightType::Point);
    EXPECT_FLOAT_EQ(lightBack->color.g, 0.25f);
    EXPECT_FLOAT_EQ(lightBack->intensity, 1.5f);
    EXPECT_FLOAT_EQ(lightBack->range, 12.0f);
    const auto* systemBack = back.GetComponent<ParticleSystem>();
    ASSERT_NE(systemBack, nullptr);
    EXPECT_FALSE(systemBack->isPlaying);
    EXPECT_FLOAT_EQ(systemBack->startSize, 0.5f);
    EXPECT_FLOAT_EQ(systemBack->startLifetime, 2.0f);
    EXPECT_FLOAT_EQ(systemBack->startSizeMultiplier, 3.0f);
    const auto* drawnBack = back.GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(drawnBack, nullptr);
    EXPECT_FALSE(drawnBack->enabled);
    EXPECT_EQ(drawnBack->renderMode, ParticleSystemRenderMode::Stretch);
    const Transform* part = back.transform().Find("Button_JumpBtn");
    ASSERT_NE(part, nullptr);
    const GameObject& buttonBack = part->gameObject();
    // The lines below use each of these five without a check of their own, so a missing one has to
    // end the test here.
    ASSERT_TRUE(buttonBack.GetComponent<UISprite>() && buttonBack.GetComponent<UIButton>() &&
                buttonBack.GetComponent<UICollider>() && buttonBack.GetComponent<TweenPosition>() &&
                buttonBack.GetComponent<UILabel>());
    EXPECT_EQ(buttonBack.GetComponent<UISprite>()->spriteName, "skip");
    EXPECT_EQ(buttonBack.GetComponent<UISprite>()->height, 48);
    EXPECT_EQ(buttonBack.GetComponent<UISprite>()->depth, 3);
    EXPECT_EQ(buttonBack.GetComponent<UIButton>()->normalSprite, "skip");
    EXPECT_FLOAT_EQ(buttonBack.GetComponent<UICollider>()->size.x, 120.0f);
    EXPECT_FLOAT_EQ(buttonBack.GetComponent<TweenPosition>()->from.y, 400.0f);
    EXPECT_FLOAT_EQ(buttonBack.GetComponent<TweenPosition>()->duration, 0.5f);
    EXPECT_FALSE(buttonBack.GetComponent<TweenPosition>()->enabled) << "a tween waits to be played";
    EXPECT_EQ(buttonBack.GetComponent<UILabel>()->text, "前面有山贼");
    EXPECT_EQ(buttonBack.GetComponent<UILabel>()->fontSize, 24);
    // The light travels with a copy of the model.
    EXPECT_NE(GameObject::Instantiate(back)->GetComponent<Light>(), nullptr);
}

// One object of a single component record of that kind and body.
std::vector<uint8_t> ObjectOfOneRecord(uint8_t kind, const std::vector<uint8_t>& body) {
    // The same layout as ObjectOfManyAnimations with the count fixed at 1. The body goes in
    // unchecked, so a case can give one that is wrong or too short.
    std::vector<uint8_t> out{'T', 'V', 'A', 'B'};
    Put(out, AssetBundle::kFormat);
    Put(out, 1);
    out.push_back(1);
    Put(out, 0);
    Put(out, 0);
    out.push_back(1);
    Put(out, 1);
    out.push_back(kind);
    out.insert(out.end(), body.begin(), body.end());
    // The child count. After a body that is too short, a reader still inside the record meets
    // these four bytes first.
    Put(out, 0);
    return out;
}

// The bits are kept exactly, so a NaN or a negative number reaches the loader as given.
std::vector<uint8_t> Floats(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (const float v : values) Put(out, std::bit_cast<uint32_t>(v));
    return out;
}

TEST(BundleComponents, ForgedLightsParticlesAndWidgetsAreRefusedWithTheirReason) {
    // The first part is taken by value, so the bytes are appended to a copy and the caller's
    // vector stays as it was.
    const auto Join = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<uint8_t> hugeSprite{0, 0, 0, 0};  // no sprite name
    // The width, 1048576, is the one bad field; the height of 10 and the depth of 0 follow it.
    Put(hugeSprite, 1u << 20);
    Put(hugeSprite, 10);
    Put(hugeSprite, 0);
    struct Case {
        uint8_t kind;
        std::vector<uint8_t> body;
        const char* reason;
    };
    // Apart from the last, each body is complete and has one bad value, so the reason must name
    // that field. A light is a type byte and six floats: four of colour, then intensity, then
    // range. The NaN case matters because NaN fails every ordered comparison, so a plain test for
    // less than zero would let it pass. The last light has its type byte alone, and the four bytes
    // of the child count cannot fill the 24 its floats need.
    const Case cases[] = {
        {14, Join({7}, Floats({1, 1, 1, 1, 1, 1})), "bad light type"},
        {14, Join({2}, Floats({1, 1, 1, 1, 1, -1})), "bad light range"},
        {14, Join({2}, Floats({1, 1, 1, 1, std::numeric_limits<float>::quiet_NaN(), 1})), "bad light intensity"},
        {15, Join({1}, Floats({-1, 1, 1})), "bad particle start size"},
        {16, {1, 9}, "bad particle render mode"},
        {17, hugeSprite, "bad sprite width"},
        {20, Join({1}, Floats({-5, 10})), "bad touch area width"},
        {21, Floats({0, 0, 0, 0, 0, 0, 1, -1}), "bad tween delay"},
        {14, {2}, "cut short reading light"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const std::vector<uint8_t> bytes = ObjectOfOneRecord(c.kind, c.body);
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes), &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tolvane::platform
