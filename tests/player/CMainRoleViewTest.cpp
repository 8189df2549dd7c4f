/*
 * Checks how the main role's view attribute and light calls reach the objects of its loaded model.
 * SetUp takes the sample role model, finds the fog mask and three lights by name, hands the model
 * to the role and registers three map rows. Storing the view attribute then sizes the mask and the
 * view light unless the current map says otherwise. The hero and explore lights exclude each other
 * and either take their values at once or fade, in which case the tests advance time themselves
 * through Tweens::Update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "attributes/DataWeight.h"
#include "environment/SceneTriggers.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Tween.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/SampleBundle.h"
#include "testsupport/game/MainRoleFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

// The main role with the sample package's role model, which carries the
// fog mask, the view light and the two hero lights.
class CMainRoleViewTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        RegisterSceneTriggerBundleKinds();
        model = test::SampleObject("role_nvxia");
        ASSERT_TRUE(model) << "the sample package's role model";
        mask = Descendant("FogOfWarMask");
        ASSERT_TRUE(mask) << "the role model carries its fog mask";
        // A height unlike the other two axes lets ExpectView notice a resize that touches y as
        // well.
        mask->transform().localScale = {1.0f, 0.7f, 1.0f};
        viewLight = LightOf("Point light");
        heroLight = LightOf("HeroLight");
        exploreLight = LightOf("HeroExploreLight");
        ASSERT_TRUE(viewLight && heroLight && exploreLight) << "the role model carries its three lights";
        // The objects are looked up before the role gets the model, so a missing one fails here
        // with its own message.
        role->SetModelObj(model);

        // Map 3 a fight map; 20 an explore map with a view of its own; 21 one
        // whose own view is 0.
        test::TableText maps(56);
        maps.Row({{CWorldMapCfgTable::eWor_MapId, "3"},
                  {CWorldMapCfgTable::eWor_FightBack, "3"},
                  {CWorldMapCfgTable::eWor_FightTitleSize, "2"},
                  {CWorldMapCfgTable::eWor_TitleRow, "2"},
                  {CWorldMapCfgTable::eWor_TitleCol, "2"}});
        maps.Row({{CWorldMapCfgTable::eWor_MapId, "20"},
                  {CWorldMapCfgTable::eWor_FightBack, "5"},
                  {CWorldMapCfgTable::eWor_DefineView, "12"}});
        maps.Row({{CWorldMapCfgTable::eWor_MapId, "21"},
                  {CWorldMapCfgTable::eWor_FightBack, "5"},
                  {CWorldMapCfgTable::eWor_DefineView, "0"}});
        Registered<CWorldMapCfgTable>(maps);
    }

    // The model's first descendant of that name, or none.
    std::shared_ptr<platform::GameObject> Descendant(const std::string& name) const {
        // The walk visits the whole hierarchy, and the check on hit keeps the first match when a
        // name occurs twice.
        std::shared_ptr<platform::GameObject> hit;
        model->ForEachInHierarchy([&hit, &name](platform::GameObject& obj) {
            if (!hit && obj.name == name) hit = obj.shared_from_this();
        });
        return hit;
    }
    // Null means either that no object has the name or that the object has no light.
    platform::Light* LightOf(const std::string& name) const {
        const auto obj = Descendant(name);
        return obj ? obj->GetComponent<platform::Light>() : nullptr;
    }
    static std::shared_ptr<platform::GameObject> Child(platform::GameObject& parent, const std::string& name) {
        auto obj = platform::GameObject::Create(name);
        obj->transform().SetParent(&parent.transform());
        return obj;
    }
    // The attribute slot is an integer, so the float's bit pattern is stored, not its rounded
    // value; a plain cast would give the reader a wrong view.
    void SetView(float f) { role->SetCharAttr(eCharAttr_View, DataWeight::SingleUnion::FromFloat(f)._lVal); }
    // The mask's scale is an eighth of the view while the light's range is the view itself: 16
    // gives 2.0 and 16, 12 gives 1.5 and 12.
    void ExpectView(float fMask, float fRange) const {
        EXPECT_FLOAT_EQ(mask->transform().localScale.x, fMask);
        EXPECT_FLOAT_EQ(mask->transform().localScale.y, 0.7f) << "the height stays";
        EXPECT_FLOAT_EQ(mask->transform().localScale.z, fMask);
        EXPECT_FLOAT_EQ(viewLight->range, fRange);
    }

    std::shared_ptr<platform::GameObject> model;
    std::shared_ptr<platform::GameObject> mask;
    // Plain pointers into the model, not owned here; they stay null until SetUp has found them.
    platform::Light* viewLight = nullptr;
    platform::Light* heroLight = nullptr;
    platform::Light* exploreLight = nullptr;
};

TEST_F(CMainRoleViewTest, StoringTheViewSizesTheMaskAndTheViewLight) {
    SetView(16.0f);
    ExpectView(2.0f, 16.0f);
    EXPECT_EQ(role->m_objRoleLight.lock().get(), &viewLight->gameObject());
    role->ShowMainRoleLight(false);
    EXPECT_FALSE(viewLight->gameObject().activeSelf());
}

TEST_F(CMainRoleViewTest, TheMapDecidesWhichViewApplies) {
    struct Case {
        int32_t nMapID;
        float fMask;
        float fRange;
    };
    // The attribute holds 16; each map starts from a view of 4 (mask 0.5).
    const Case cases[] = {
        {3, 0.5f, 4.0f},     // a fight map changes nothing
        {20, 1.5f, 12.0f},   // the map's own view
        {21, 2.0f, 16.0f},   // an own view of 0 leaves the attribute's
        {999, 2.0f, 16.0f},  // no row: the attribute's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nMapID);
        // The starting view is set before the map changes. On map 3 it must survive the storing of
        // 16, which shows that a fight map blocks the update.
        role->UpdateView(4.0f);
        GameLogicManager::GetInstance().SetCurMapID(c.nMapID);
        SetView(16.0f);
        ExpectView(c.fMask, c.fRange);
    }
}

TEST_F(CMainRoleViewTest, TheExploreLightReachesTwelveUnitsFurther) {
    // The arguments are range, intensity, fade time and whether to fade. Without a fade the values
    // hold as soon as the call returns: 10 + 12 = 22.
    EXPECT_TRUE(role->SetHeroExploreLight(10.0f, 1.5f, 0.0f, false));
    EXPECT_FLOAT_EQ(exploreLight->range, 22.0f);
    EXPECT_FLOAT_EQ(exploreLight->intensity, 1.5f);
    EXPECT_TRUE(exploreLight->gameObject().activeSelf());
    // Setting one hero light switches the other one's object off, here and in the reverse
    // direction below.
    EXPECT_FALSE(heroLight->gameObject().activeSelf());

    EXPECT_TRUE(role->SetHeroLight(10.0f, 1.0f, 0.0f, false));
    EXPECT_FLOAT_EQ(heroLight->range, 10.0f);
    EXPECT_TRUE(heroLight->gameObject().activeSelf());
    EXPECT_FALSE(exploreLight->gameObject().activeSelf());

    // A faded explore light ends at its target plus 12 too.
    EXPECT_TRUE(role->SetHeroExploreLight(4.0f, 1.0f, 1.0f, true));
    // A step of 1.5 passes the end of the one-second fade, so the range rests on 4 + 12 = 16.
    platform::Tweens::Update(1.5f);
    EXPECT_FLOAT_EQ(exploreLight->range, 16.0f);
}

TEST_F(CMainRoleViewTest, ANewFadeReplacesARunningOneFromWhereItGot) {
    heroLight->range = 10.0f;
    heroLight->intensity = 1.0f;
    ASSERT_TRUE(role->SetHeroLight(20.0f, 2.0f, 1.0f, true));
    platform::Tweens::Update(0.5f);
    const float fReached = heroLight->range;
    // Halfway from 10 to 20, the range only has to lie between 12 and 20, so the test does not tie
    // itself to one easing curve.
    ASSERT_GT(fReached, 12.0f);
    ASSERT_LT(fReached, 20.0f);

    ASSERT_TRUE(role->SetHeroLight(4.0f, 0.0f, 1.0f, true));
    // A tiny step shows where the second fade begins: near the reached range, not at 20 or at the
    // first fade's start of 10.
    platform::Tweens::Update(0.01f);
    EXPECT_NEAR(heroLight->range, fReached, 0.5f) << "the new fade starts where the old one stood";
    // This step outlasts both fades. Were the first still running, it would pull the range towards
    // 20 and away from 4.
    platform::Tweens::Update(2.0f);
    EXPECT_FLOAT_EQ(heroLight->range, 4.0f) << "the old fade never finishes";
    EXPECT_FLOAT_EQ(heroLight->intensity, 0.0f);
}

TEST_F(CMainRoleViewTest, WithoutItsObjectsALightIsNotSet) {
    platform::GameObject::Destroy(exploreLight->gameObject().shared_from_this());
    EXPECT_FALSE(role->SetHeroExploreLight(10.0f, 1.0f, 0.0f, false));
    // A light object without a light is shown but not set.
    auto bare = Child(*model, "HeroLight");
    // The bare object exists before the real one goes, so the name HeroLight then leads only to an
    // object without a light.
    platform::GameObject::Destroy(heroLight->gameObject().shared_from_this());
    // Switched off first, so that finding it active afterwards proves the call did it.
    bare->SetActive(false);
    EXPECT_FALSE(role->SetHeroLight(10.0f, 1.0f, 0.0f, false));
    EXPECT_TRUE(bare->activeSelf());
}

TEST_F(CMainRoleViewTest, ALoadedModelWithoutTheFogGetsItsViewButNoHeroLights) {
    SetView(8.0f);
    // The shown view is moved away from the stored 8, so the final mask of 8 / 8 = 1 and range of
    // 8 must come from the load handler reading the attribute again.
    role->UpdateView(1.0f);
    role->OnEntityLoaded();
    EXPECT_TRUE(role->HeroLightGo.expired());
    EXPECT_TRUE(role->HeroExploreLightGo.expired());
    ExpectView(1.0f, 8.0f);
}

}  // namespace
}  // namespace tolvane
