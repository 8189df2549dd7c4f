/*
 * Checks two UI components: one fits particle effects to the soft clip region of their panel, the
 * other gives a sprite its own mask material. The fixtures build small object trees in memory, and
 * the tests call ExecuteClip() or Update() directly, with no frame loop. Clip results are read
 * from the renderers' materials and sorting orders and from the effects' scales, mask results from
 * the sprite's material. Each component raises a flag once its set-up is done, and some tests run
 * it again to see what a later run changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/AssetBundle.h"
#include "platform/Quaternion.h"
#include "platform/SceneComponents.h"
#include "platform/Screen.h"
#include "platform/UIWidgets.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "ui/ParticleSystemClipper.h"
#include "ui/UICommon.h"
#include "ui/UISpriteMask.h"

namespace tolvane::test {
namespace {

using platform::GameObject;
using platform::ParticleSystem;
using platform::ParticleSystemRenderer;
using platform::UIPanel;

// A soft-clipped scroll view with two particle effects in it: one drawing
// with a normal shader, one whose renderer is switched off.
class ClipTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        view = GameObject::Create("ScrollView");
        // The view stands off the origin, so a clip area left in local space would give wrong
        // numbers.
        view->transform().position = {10.0f, 20.0f, 0.0f};
        panel = &view->AddComponent<UIPanel>();
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->sortingOrder = 4;
        panel->baseClipRegion = {0.0f, 0.0f, 200.0f, 100.0f};
        glow = AddEffect("Glow", "Particles/Additive", true);
        off = AddEffect("Off", "Particles/Additive", false);
        clipper = &view->AddComponent<ParticleSystemClipper>();
        // The replacement is matched by name: Particles/Additive becomes Particles/AdditiveClip.
        // The match stands second, so code that simply took the first shader would fail.
        clipper->m_lstShader = {std::make_shared<platform::Shader>(platform::Shader{"Particles/AlphaClip"}),
                                std::make_shared<platform::Shader>(platform::Shader{"Particles/AdditiveClip"})};
    }
    // The effect is parented to the view before the local pointer goes, and callers keep only the
    // raw one.
    GameObject* AddEffect(const std::string& name, const std::string& shader, bool bRendererOn) {
        auto obj = GameObject::Create(name);
        obj->transform().SetParent(&view->transform());
        obj->AddComponent<ParticleSystem>();
        auto& renderer = obj->AddComponent<ParticleSystemRenderer>();
        renderer.enabled = bRendererOn;
        auto material = std::make_shared<platform::Material>();
        material->shaderName = shader;
        renderer.setSharedMaterial(material);
        return obj.get();
    }
    static ParticleSystemRenderer& Renderer(GameObject* obj) { return *obj->GetComponent<ParticleSystemRenderer>(); }

    std::shared_ptr<GameObject> view;
    UIPanel* panel = nullptr;
    GameObject* glow = nullptr;
    GameObject* off = nullptr;
    ParticleSystemClipper* clipper = nullptr;
    CapturedLog log;
};

TEST_F(ClipTest, TheFirstRunScalesByTheScreenShapeAgainstSixteenByNine) {
    struct Case {
        int32_t width;
        int32_t height;
        float scale;
    };
    // 1440 / 720 is 2, and 2 divided by 16 / 9 is 1.125. 1280 x 720 is exactly 16:9 and gives 1.
    for (const Case& c : {Case{1280, 720, 1.0f}, Case{1440, 720, 1.125f}}) {
        // Each case rebuilds the fixture, so the second one starts with an unscaled effect and a
        // clipper that has not run yet.
        SetUp();
        platform::Screen::width = c.width;
        platform::Screen::height = c.height;
        ASSERT_TRUE(clipper->ExecuteClip(true));
        EXPECT_FLOAT_EQ(glow->transform().localScale.x, c.scale) << c.width;
        EXPECT_FLOAT_EQ(glow->transform().localScale.y, c.scale) << c.width;
        EXPECT_TRUE(clipper->inited);
    }
}

TEST_F(ClipTest, TheClipAreaIsThePanelRegionInWorldSpaceAndARunWithoutTheFlagKeepsIt) {
    platform::Screen::width = 1440;
    platform::Screen::height = 720;
    // The first run works out the area even without the flag, as there is no old area to keep.
    ASSERT_TRUE(clipper->ExecuteClip(false));
    // The region is centred on the panel at (10, 20), so with a size of 200 x 100 its left edge is
    // 10 - 100 = -90 and its right edge 10 + 100 = 110. Vertically it runs from 20 - 50 = -30 to
    // 20 + 50 = 70. The vector therefore holds left, bottom, right and top, in that order.
    const platform::Vector4 area = clipper->_clipArea;
    EXPECT_EQ(area.x, -90.0f);
    EXPECT_EQ(area.y, -30.0f);
    EXPECT_EQ(area.z, 110.0f);
    EXPECT_EQ(area.w, 70.0f);
    platform::Material& material = Renderer(glow).material();
    EXPECT_EQ(material.vectors["_Clip"].z, 110.0f);
    EXPECT_EQ(Renderer(glow).sortingOrder(), 5) << "one above the panel";
    EXPECT_EQ(material.shaderName, "Particles/AdditiveClip");

    // Shifting the region by 50 shows only in the run with the flag, where the left edge goes from
    // -90 to -40.
    panel->clipOffset = {50.0f, 0.0f};
    ASSERT_TRUE(clipper->ExecuteClip(false));
    EXPECT_EQ(clipper->_clipArea.x, -90.0f) << "the old area is kept";
    EXPECT_FLOAT_EQ(glow->transform().localScale.x, 1.125f) << "no second scaling";
    ASSERT_TRUE(clipper->ExecuteClip(true));
    EXPECT_EQ(clipper->_clipArea.x, -40.0f);
}

TEST_F(ClipTest, AClipShaderIsKeptAnUnknownVariantLeavesTheShaderAndADisabledRendererIsUntouched) {
    // This shader is not in m_lstShader, yet it stays and still receives the clip vector. The same
    // holds for Custom/Unknown, for which the list has no variant.
    Renderer(glow).material().shaderName = "Custom/GlowClip";
    GameObject* plain = AddEffect("Plain", "Custom/Unknown", true);
    ASSERT_TRUE(clipper->ExecuteClip(true));
    EXPECT_EQ(Renderer(glow).material().shaderName, "Custom/GlowClip");
    EXPECT_TRUE(Renderer(glow).material().vectors.contains("_Clip"));
    EXPECT_EQ(Renderer(plain).material().shaderName, "Custom/Unknown");
    EXPECT_TRUE(Renderer(plain).material().vectors.contains("_Clip"));

    // Order 0 and an empty vector map show that the clipper passed the disabled renderer by
    // completely.
    ParticleSystemRenderer& disabled = Renderer(off);
    EXPECT_EQ(disabled.sortingOrder(), 0);
    EXPECT_EQ(disabled.sharedMaterial()->shaderName, "Particles/Additive");
    EXPECT_TRUE(disabled.sharedMaterial()->vectors.empty());
}

TEST_F(ClipTest, APanelThatDoesNotClipSoftlyFailsAndChangesNothing) {
    panel->clipping = UIPanel::Clipping::HardClip;
    // The refusal comes before any work: inited stays false, and the sorting order stays 0 instead
    // of becoming 5.
    EXPECT_FALSE(clipper->ExecuteClip(true));
    EXPECT_TRUE(log.Contains("Don't need to clip"));
    EXPECT_FALSE(clipper->inited);
    EXPECT_EQ(Renderer(glow).sortingOrder(), 0);

    // An object without a panel gets the same false result, so the missing component must be
    // handled too.
    auto bare = GameObject::Create("NoPanel");
    EXPECT_FALSE(bare->AddComponent<ParticleSystemClipper>().ExecuteClip(true));
}

TEST_F(ClipTest, InitClipAddsTheClipperToAScrollViewOnce) {
    auto& scroll = view->AddComponent<platform::UIScrollView>();
    // The fixture has already added a clipper, so it is removed to let InitClip() add one. The
    // clipper member must not be used in this test after this line.
    view->RemoveComponents<ParticleSystemClipper>();
    UICommon::InitClip(&scroll);
    ParticleSystemClipper* added = view->GetComponent<ParticleSystemClipper>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->inited);
    UICommon::InitClip(&scroll);
    // Counting the components catches a second clipper, which GetComponent() alone would not show.
    int32_t clippers = 0;
    view->ForEachComponent<ParticleSystemClipper>([&clippers](ParticleSystemClipper&) { ++clippers; });
    EXPECT_EQ(clippers, 1);
}

// A sprite drawing with a shared mask material, on a 1024 x 1024 atlas page.
class ClipMaskTest : public ProcessStateTest {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        obj = GameObject::Create("Head");
        sprite = &obj->AddComponent<platform::UISprite>();
        shared = std::make_shared<platform::Material>();
        shared->shaderName = "UI/Mask";
        shared->setMainTexture(std::make_shared<platform::Texture2D>(64, 64));
        // The mask's side of 91 pixels returns in the expected rates, divided by the page's side.
        shared->SetTexture("_Mask", std::make_shared<platform::Texture2D>(91, 91));
        // A recognisable starting value: it tells a rate that was written from one that was only
        // copied.
        shared->SetFloat("_WidthRate", 0.5f);
        sprite->material = shared;
        // The page is not the shared material's own 64 x 64 texture, so a test can tell which of
        // the two the new material draws with.
        page = std::make_shared<platform::Texture2D>(1024, 1024);
        sprite->atlas = std::make_shared<platform::UIAtlas>("Heads");
        sprite->atlas->spriteMaterial = std::make_shared<platform::Material>();
        sprite->atlas->spriteMaterial->setMainTexture(page);
        mask = &obj->AddComponent<UISpriteMask>();
    }
    std::shared_ptr<GameObject> obj;
    platform::UISprite* sprite = nullptr;
    std::shared_ptr<platform::Material> shared;
    std::shared_ptr<platform::Texture2D> page;
    UISpriteMask* mask = nullptr;
};

TEST_F(ClipMaskTest, TheSpriteGetsItsOwnMaskMaterialWithTheCellsOfItsAtlasPage) {
    mask->Update();
    ASSERT_TRUE(mask->m_bInitMaterial);
    ASSERT_NE(sprite->material, shared);
    platform::Material& own = *sprite->material;
    EXPECT_EQ(own.shaderName, "UI/Mask");
    EXPECT_EQ(own.GetTexture("_Mask"), shared->GetTexture("_Mask"));
    EXPECT_EQ(own.mainTexture(), page);
    // 91 / 1024 is about 0.089, clearly different from the 0.5 that the shared material started
    // with.
    EXPECT_FLOAT_EQ(own.floats["_WidthRate"], 91.0f / 1024.0f);
    EXPECT_FLOAT_EQ(own.floats["_HeightRate"], 91.0f / 1024.0f);
    EXPECT_EQ(own.floats["_XOffset"], 0.0f);
    EXPECT_FLOAT_EQ(own.floats["_YOffset"], 24.0f / 1024.0f);
    EXPECT_EQ(shared->floats["_WidthRate"], 0.5f) << "the shared material is left alone";

    const auto first = sprite->material;
    mask->Update();
    EXPECT_EQ(sprite->material, first) << "made once";
}

TEST_F(ClipMaskTest, ASpriteWithoutAMaterialOrAnEmptyPageIsLeftAlone) {
    sprite->material.reset();
    sprite->atlas->spriteMaterial.reset();
    // Without a material on the sprite nothing is made and the flag stays off, so the later
    // Update() can still do the work.
    mask->Update();
    EXPECT_FALSE(mask->m_bInitMaterial);

    sprite->material = shared;
    sprite->atlas->spriteMaterial = std::make_shared<platform::Material>();
    // A page of 0 x 0 pixels would put zero under the division. The material is still made and the
    // flag raised, but the copied rate of 0.5 stays.
    sprite->atlas->spriteMaterial->setMainTexture(std::make_shared<platform::Texture2D>(0, 0));
    mask->Update();
    EXPECT_TRUE(mask->m_bInitMaterial);
    EXPECT_EQ(sprite->material->floats["_WidthRate"], 0.5f) << "no cells on a page without pixels";
}

}  // namespace
}  // namespace tolvane::test
