// What reading a downloaded bundle of hostile shape may cost: the shapes
// that make the most objects and assets of the fewest bytes (tiny children,
// children of children, children of one bare animation or skinned mesh
// renderer each, tiny object, texture and text assets) stay within sixteen
// times their bytes plus 256 KiB at the peak, and load whole.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Animation.h"
#include "platform/AssetBundle.h"
#include "platform/SceneComponents.h"
#include "testsupport/PeakHeap.h"

namespace tolvane::platform {
namespace {

// Spread over this many items, the fixed 256 KiB comes to about 13 bytes each, so the outcome
// turns on what a single item costs. With few items the fixed part would hide a wasteful load.
constexpr int32_t kShapeItems = 20000;

// An object of many children, each made up by `fill`.
std::vector<uint8_t> ObjectOfChildren(const std::function<void(GameObject&)>& fill) {
    // Names are left empty to keep the records small, which makes the ratio of memory to bytes as
    // hard to meet as possible.
    auto root = GameObject::Create("");
    for (int32_t i = 0; i < kShapeItems; ++i) {
        auto child = GameObject::Create("");
        fill(*child);
        // The local pointer goes at the end of each pass; from here on the tree under the root
        // keeps the child.
        child->transform().SetParent(&root->transform());
    }
    return AssetBundleWriter().AddObject(*root).Finish();
}

// Calls `add` on one and the same writer, so that all the items end up in a single bundle.
std::vector<uint8_t> ManyAssets(const std::function<void(AssetBundleWriter&)>& add) {
    AssetBundleWriter writer;
    for (int32_t i = 0; i < kShapeItems; ++i) add(writer);
    return writer.Finish();
}

TEST(BundleBudget, TinyChildrenAndAssetsLoadWholeWithinSixteenTimesTheirBytes) {
    const auto empty = GameObject::Create("");
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t assets;
        int32_t children;
    };
    // Object shapes hold one asset with 20000 direct children, asset shapes 20000 assets and no
    // children. The names are more than labels: the checks below search them for "animation",
    // "skinned" and "root bone" to decide what to expect, so rewording a case can change its test.
    const Case cases[] = {
        {"children", ObjectOfChildren([](GameObject&) {}), 1, kShapeItems},
        {"children of one child each",
         ObjectOfChildren([](GameObject& child) { GameObject::Create("")->transform().SetParent(&child.transform()); }),
         1, kShapeItems},
        {"children of an animation each", ObjectOfChildren([](GameObject& child) { child.AddComponent<Animation>(); }),
         1, kShapeItems},
        {"children of a skinned mesh renderer each",
         ObjectOfChildren([](GameObject& child) { child.AddComponent<SkinnedMeshRenderer>(); }), 1, kShapeItems},
        {"children of a skinned mesh renderer with a root bone each",
         ObjectOfChildren([](GameObject& child) { child.AddComponent<SkinnedMeshRenderer>().rootBone = "b"; }), 1,
         kShapeItems},
        {"object assets", ManyAssets([&](AssetBundleWriter& w) { w.AddObject(*empty); }), kShapeItems, 0},
        {"texture assets", ManyAssets([](AssetBundleWriter& w) { w.AddTexture("", 0, 0); }), kShapeItems, 0},
        {"text assets", ManyAssets([](AssetBundleWriter& w) { w.AddText("", std::string_view()); }), kShapeItems, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<AssetBundle> bundle;
        std::string error;
        {
            // The bundles were all written earlier, so this scope spans the load alone. The result
            // is kept outside it for the checks that follow. Where the heap cannot be measured,
            // the budget is skipped but the load is still checked.
            test::PeakHeap heap;
            bundle = AssetBundle::LoadFromMemory(std::span<const uint8_t>(c.bytes), &error);
            if (test::PeakHeap::Available()) {
                // By the rule at the top, a bundle of 100,000 bytes may reach 1,600,000 + 262,144
                // = 1,862,144 bytes.
                EXPECT_LE(heap.Peak(), test::PeakHeap::Budget(c.bytes.size()))
                    << "bytes at the peak for " << c.bytes.size();
            }
        }
        ASSERT_NE(bundle, nullptr) << error;
        const auto& assets = bundle->LoadAllAssets();
        ASSERT_EQ(assets.size(), c.assets);
        // Looking at the last item, together with the count, shows that the load went through to
        // the end.
        const BundleAsset& last = assets.back();
        EXPECT_TRUE(last.gameObject || last.texture || last.text);
        if (last.text) {
            EXPECT_TRUE(last.text->bytes.empty());
        }
        if (c.children > 0) {
            const Transform& root = assets.front().gameObject->transform();
            ASSERT_EQ(root.childCount(), c.children);
            const GameObject& lastChild = root.GetChild(c.children - 1).gameObject();
            // The link is followed back up as well, since the child count only proves the way
            // down.
            EXPECT_EQ(&lastChild.transform().parent()->gameObject(), &root.gameObject());
            EXPECT_EQ(lastChild.GetComponent<Animation>() != nullptr,
                      std::string_view(c.name).find("animation") != std::string_view::npos);
            const auto* skinned = lastChild.GetComponent<SkinnedMeshRenderer>();
            EXPECT_EQ(skinned != nullptr, std::string_view(c.name).find("skinned") != std::string_view::npos);
            if (skinned) {
                // The bone must read back as "b" in the one case that sets it and as empty in the
                // other skinned cases, so a default is not mistaken for a stored value.
                EXPECT_EQ(skinned->rootBone, std::string_view(c.name).find("root bone") != std::string_view::npos
                                                 ? std::string_view("b")
                                                 : std::string_view());
            }
        }
    }
}

}  // namespace
}  // namespace tolvane::platform
