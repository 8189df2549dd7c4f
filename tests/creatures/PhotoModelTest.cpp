/*
 * Checks the display models that windows show of heroes, monsters, carts and plain resources. The
 * fixture registers one bone template and the table rows that refer to it, so a creature built
 * afterwards can find its model. Building a creature against a widget starts the load, LoadAll
 * completes it, and the tests then look at the copy entity hanging under that widget. Rows must
 * therefore be loaded before a creature is made, and LoadAll must run before its copy is read. The
 * drag tests need no model, as they only follow the angles kept by the creature and the rotation
 * of its widget.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ModelExtrasKit.h"
#include "core/CsvManager.h"
#include "creatures/CPhotoCart.h"
#include "creatures/CPhotoCommon.h"
#include "creatures/CPhotoMonster.h"
#include "creatures/CPhotoPlayer.h"
#include "messages/enumPartId.h"
#include "platform/Animator.h"
#include "platform/SceneComponents.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/AllTableDefines.h"
#include "tables/CCartTables.h"
#include "tables/CEffectTable.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameEffectMgr.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane::test {
namespace {

// Marks one hero unit: the last test gives this id the special weapon, and the hero built with the
// same id shows its effect.
constexpr int64_t kOnlyID = 5501;
// Has to differ from CPhotoPlayer::kPhotoLayer and from the 5 used in the layer test. If it
// equalled either, a check could not tell which of the two layers the copy took.
constexpr int32_t kWidgetLayer = 9;

// Rows: hero 12 (body scale 1) and 13 (no model), monster 31 (body scale
// 1.2), cart 2, equipment 2001 (a special weapon with effect 7). Every
// display model is the bone template "mdl_photo" with an animator and a
// character controller.
class PhotoModelTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        bones = std::make_shared<TemplateManager>(eRT_Bone);
        ResourceManagerFactory::RegManager(eRT_Bone, bones);
        auto entry = MakeEntry(0, "mdl_photo", eRT_Bone);
        ResInfosResource::AddDependResInfo(entry);
        auto model = platform::GameObject::Create("mdl_photo");
        auto& animator = model->AddComponent<platform::Animator>();
        animator.runtimeAnimatorController = std::make_shared<platform::RuntimeAnimatorController>();
        animator.runtimeAnimatorController->states = {{"Base Layer.stand", 0, {}, 1.0f},
                                                      {"Base Layer.train", 0, {}, 1.0f},
                                                      {"Base Layer.attack", 0, {}, 1.0f},
                                                      {"Base Layer.sit", 0, {}, 1.0f}};
        model->AddComponent<platform::CharacterController>();
        bones->templates["mdl_photo"] = model;
        const std::string res = std::to_string(entry->nResID);

        AllTableDefines::RegisteAllTables();
        TableText heroes(CHeroTable::eHer_ZiZhi + 1);
        heroes.Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_ResID, res}, {CHeroTable::eHer_BodyScaleRate, "1"}});
        heroes.Row({{CHeroTable::eHer_ID, "13"}, {CHeroTable::eHer_ResID, "0"}});
        Load<CHeroTable>(heroes);
        TableText monsters(CMonsterTable::eMon_AA + 1);
        // A scale other than 1 shows whether the row's body scale enters the window scale; hero 12
        // with its scale of 1 could not show that.
        monsters.Row({{CMonsterTable::eMon_ID, "31"},
                      {CMonsterTable::eMon_ResID, res},
                      {CMonsterTable::eMon_BodyScaleRate, "1.2"}});
        Load<CMonsterTable>(monsters);
        TableText carts(CCartTable::eCar_CartModelID + 1);
        carts.Row({{CCartTable::eCar_ID, "2"}, {CCartTable::eCar_CartModelID, res}});
        Load<CCartTable>(carts);
        LoadSpecialWeaponRows(AddModel("eff_weapon", eRT_Effect));
        // CPhotoCommon takes a resource id directly instead of a table id, so the tests need the
        // number itself.
        nModelRes = static_cast<int32_t>(entry->nResID);

        widget = platform::GameObject::Create("cell");
        widget->layer = kWidgetLayer;
    }

    template <class T>
    static void Load(TableText& rows) {
        test::LoadIntoRegistered<T>(rows);
    }
    // The loaded copy's scene object.
    static platform::GameObject* Copy(const CBiology& photo) {
        // There may be no copy entity, as after DestoryPhotoObject, and null is then passed on.
        // Otherwise the result is a borrowed pointer, good only as long as the copy's object
        // lives.
        DynamicEntity* copy = photo.GetCopyEntity();
        return copy ? copy->GetObject().get() : nullptr;
    }
    std::shared_ptr<TemplateManager> bones;
    std::shared_ptr<platform::GameObject> widget;
    int32_t nModelRes = 0;
};

// Runs the four kinds of display model through the same life: build, load, show, destroy. The
// expected scale is the product of the row's body scale, the photo scale passed in and a factor
// per kind. For the monster that is 1.2 x 3.0 x 30 = 108, for the cart 2.0 x 30 = 60, for the
// common model 0.5 x 90 = 45.
TEST_F(PhotoModelTest, EachModelHangsUnderItsWidgetAtItsWindowScaleOnceLoaded) {
    struct Case {
        const char* what;
        // A maker and not a finished creature, because building one already hides the shared
        // widget. That must happen inside the loop, just before the check for it.
        std::function<std::shared_ptr<CBiology>()> make;
        float fScale;
        int32_t nLayer;
        float fYaw;
    };
    const Case cases[] = {
        {"monster of body scale 1.2", [&] { return std::make_shared<CPhotoMonster>(31, widget, 40, false, 3.0f); },
         108.0f, kWidgetLayer, 180.0f},
        {"cart of photo scale 2", [&] { return std::make_shared<CPhotoCart>(2, widget, nullptr, 41, 2.0f); }, 60.0f,
         kWidgetLayer, 90.0f},
        {"standing hero of body scale 1",
         [&] { return std::make_shared<CPhotoPlayer>(12, widget, nullptr, 0, false, false, false); }, 60.0f,
         CPhotoPlayer::kPhotoLayer, 180.0f},
        {"hero taking the widget's layer",
         [&] { return std::make_shared<CPhotoPlayer>(12, widget, nullptr, 0, false, true, false); }, 60.0f,
         kWidgetLayer, 180.0f},
        {"common model of photo scale 0.5",
         [&] { return std::make_shared<CPhotoCommon>(0, widget, 42, nModelRes, 0, false, false, 0.5f, false); }, 45.0f,
         kWidgetLayer, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown explicitly before each build, otherwise the widget could be hidden already and the
        // next check would prove nothing.
        widget->SetActive(true);
        auto photo = c.make();
        EXPECT_FALSE(widget->activeSelf()) << "the widget waits hidden for the model";
        LoadAll();
        platform::GameObject* copy = Copy(*photo);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(widget->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &widget->transform());
        EXPECT_FLOAT_EQ(copy->transform().localScale.x, c.fScale);
        EXPECT_FLOAT_EQ(copy->transform().localScale.z, c.fScale);
        EXPECT_EQ(copy->layer, c.nLayer);
        EXPECT_NEAR(copy->transform().rotation.eulerAngles().y, c.fYaw, 1e-3f);
        EXPECT_FALSE(copy->GetComponent<platform::CharacterController>()->enabled);
        // Takes the copy away again, so that the next case starts with the shared widget free of
        // an old model.
        photo->DestoryPhotoObject(eRTBG_RoleProperty);
        EXPECT_EQ(photo->GetCopyEntity(), nullptr);
    }
}

TEST_F(PhotoModelTest, DestroyingTheCreatureDeletesItsDisplayCopy) {
    auto photo = std::make_shared<CPhotoMonster>(31, widget, 40, false, 3.0f);
    LoadAll();
    ASSERT_NE(Copy(*photo), nullptr);
    ASSERT_EQ(widget->transform().childCount(), 1);
    photo->Destroy();
    EXPECT_EQ(photo->GetCopyEntity(), nullptr);
    EXPECT_EQ(widget->transform().childCount(), 0) << "the copy's model left the window";
}

// Follows y through three drags. Each drag subtracts its dx, and the result is cut to the signed
// remainder by 360, so it can go negative. Seated models stay at 0 throughout.
TEST_F(PhotoModelTest, ADragTurnsTheWidgetByTheSignedRemainderUnlessSeated) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<CBiology>()> make;
        // The calls go through lambdas that cast to the concrete type. A static_cast checks
        // nothing here, so drag, clear and angles of a case must belong to the type that its make
        // builds.
        std::function<void(CBiology&, float)> drag;
        std::function<void(CBiology&)> clear;
        std::function<platform::Vector3(CBiology&)> angles;
        bool bTurns;
    };
    // bSit is copied into the returned lambda, as the parameter is gone by the time the maker
    // runs.
    const auto hero = [&](bool bSit) {
        return [&, bSit] { return std::make_shared<CPhotoPlayer>(12, widget, nullptr, 0, bSit, false, false); };
    };
    const auto common = [&](bool bSit) {
        return
            [&, bSit] { return std::make_shared<CPhotoCommon>(0, widget, 42, nModelRes, 0, false, bSit, 1.0f, false); };
    };
    auto heroDrag = [](CBiology& p, float dx) { static_cast<CPhotoPlayer&>(p).ChangeEulerAngles(dx, 5.0f); };
    auto heroClear = [](CBiology& p) { static_cast<CPhotoPlayer&>(p).ClearModelAngles(); };
    auto heroAngles = [](CBiology& p) { return static_cast<CPhotoPlayer&>(p).m_vecCurEulerAngles; };
    auto commonDrag = [](CBiology& p, float dx) { static_cast<CPhotoCommon&>(p).ChangeEulerAngles(dx, 5.0f); };
    auto commonClear = [](CBiology& p) { static_cast<CPhotoCommon&>(p).ClearModelAngles(); };
    auto commonAngles = [](CBiology& p) { return static_cast<CPhotoCommon&>(p).m_vecCurEulerAngles; };
    const Case cases[] = {
        {"standing hero", hero(false), heroDrag, heroClear, heroAngles, true},
        {"seated hero", hero(true), heroDrag, heroClear, heroAngles, false},
        {"common model", common(false), commonDrag, commonClear, commonAngles, true},
        {"seated common model", common(true), commonDrag, commonClear, commonAngles, false},
        {"monster", [&] { return std::make_shared<CPhotoMonster>(31, widget, 40, false, 1.0f); },
         [](CBiology& p, float dx) { static_cast<CPhotoMonster&>(p).ChangeEulerAngles(dx, 0.0f); },
         [](CBiology& p) { static_cast<CPhotoMonster&>(p).ClearModelAngles(); },
         [](CBiology& p) { return static_cast<CPhotoMonster&>(p).m_vecCurEulerAngles; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the shared widget turned, and the expected 340 is counted from no
        // rotation.
        widget->transform().rotation = platform::Quaternion::identity;
        auto photo = c.make();
        c.drag(*photo, -10.0f);  // y 10
        // 10 - 30 = -20 is what the creature keeps, while the widget's quaternion reports the same
        // angle as 340.
        c.drag(*photo, 30.0f);
        const float fExpected = c.bTurns ? -20.0f : 0.0f;
        EXPECT_FLOAT_EQ(c.angles(*photo).y, fExpected) << "not 340";
        if (c.bTurns) {
            EXPECT_NEAR(widget->transform().rotation.eulerAngles().y, 340.0f, 1e-3f) << "the widget turns with it";
        }
        // -20 - 400 = -420, and std::fmod keeps the sign, so -60 is expected and not 300.
        c.drag(*photo, 400.0f);
        EXPECT_FLOAT_EQ(c.angles(*photo).y, c.bTurns ? std::fmod(-420.0f, 360.0f) : 0.0f);
        c.clear(*photo);
        EXPECT_FLOAT_EQ(c.angles(*photo).y, 0.0f);
    }
    // A seated model ignores resets too: it keeps whatever angles it has.
    auto seated = std::make_shared<CPhotoPlayer>(12, widget, nullptr, 0, true, false, false);
    // Written straight to the field, since a drag cannot move a seated model away from 0.
    seated->m_vecCurEulerAngles.y = 33.0f;
    seated->ClearModelAngles();
    EXPECT_FLOAT_EQ(seated->m_vecCurEulerAngles.y, 33.0f);
    // A cart never turns.
    auto cart = std::make_shared<CPhotoCart>(2, widget, nullptr, 41, 1.0f);
    cart->ChangeEulerAngles(30.0f, 0.0f);
    EXPECT_FLOAT_EQ(cart->m_vecCurEulerAngles.y, 0.0f);
}

// With a weapon resource the copy is a component entity and m_bInitRes is set, and CheckLayer
// passes a new widget layer on. Without one the copy is a bone entity that keeps the layer it was
// loaded with.
TEST_F(PhotoModelTest, ACommonModelFollowsItsWidgetsLayerOnlyOnceItsWeaponIsOn) {
    for (const int32_t nWeapon : {0, nModelRes}) {
        SCOPED_TRACE(nWeapon);
        widget->layer = kWidgetLayer;
        auto photo = std::make_shared<CPhotoCommon>(0, widget, 42, nModelRes, nWeapon, false, false, 1.0f, false);
        LoadAll();
        DynamicEntity* copy = photo->GetCopyEntity();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetEntityType(), nWeapon > 0 ? eComponentEntity : eBoneEntity);
        EXPECT_EQ(photo->m_bInitRes, nWeapon > 0);
        // Changed after the load, so the copy still has layer 9 and only CheckLayer can bring the
        // 5 over.
        widget->layer = 5;
        photo->CheckLayer();
        EXPECT_EQ(copy->GetObject()->layer, nWeapon > 0 ? 5 : kWidgetLayer);
    }
}

TEST_F(PhotoModelTest, WithoutAWidgetOrARowNothingIsMadeAndALateModelIsIgnored) {
    auto none = std::make_shared<CPhotoPlayer>(12, nullptr, nullptr, kOnlyID, false, false, false);
    EXPECT_EQ(none->m_nHeroID, 0) << "nothing is set without a widget";
    EXPECT_EQ(none->GetCopyEntity(), nullptr);
    auto noMonster = std::make_shared<CPhotoMonster>(31, nullptr, 40, false, 1.0f);
    EXPECT_EQ(noMonster->m_nMonsterID, 0);

    // Row 13 exists but has resource 0, while monster 99 and cart 9 have no row at all; both
    // situations answer false.
    auto noModel = std::make_shared<CPhotoPlayer>(13, widget, nullptr, 0, false, false, false);
    EXPECT_FALSE(noModel->InitConfigureAndChangeModel());
    auto noRow = std::make_shared<CPhotoMonster>(99, widget, 40, false, 1.0f);
    EXPECT_FALSE(noRow->InitConfigureAndChangeModel());
    auto noCart = std::make_shared<CPhotoCart>(9, widget, nullptr, 41, 1.0f);
    EXPECT_FALSE(noCart->InitConfigureAndChangeModel());

    // The widget goes before the model has loaded: the model stays unhung.
    auto cell = platform::GameObject::Create("cell2");
    // Building starts the load while the widget still exists. The reference is dropped before
    // LoadAll, so the finished model finds no widget to hang under.
    auto late = std::make_shared<CPhotoMonster>(31, cell, 40, false, 1.0f);
    cell.reset();
    LoadAll();
    platform::GameObject* copy = Copy(*late);
    ASSERT_NE(copy, nullptr);
    // Hung in the window it would be 1.2 x 1.0 x 30 = 36.
    EXPECT_FLOAT_EQ(copy->transform().localScale.x, 1.0f) << "never scaled for the window";
    ASSERT_NE(copy->transform().parent(), nullptr);
    EXPECT_NE(copy->transform().parent()->gameObject().name, "cell2");
}

// The effect is prepared from several sides before the hero is made: the main role has the special
// weapon switched on, the unit with kOnlyID wears one, and the hero is built with that id and an
// effect object.
TEST_F(PhotoModelTest, TheHeroModelLoopsItsPoseAndRemovingItTakesTheSpecialWeaponEffect) {
    auto role = InstallMainRole({0.0f, 0.0f, 0.0f});
    role->SetIsOpenSpeWeapon(true);
    WearingSpecialWeapon(12, kOnlyID);
    auto effectAt = platform::GameObject::Create("eff_at");
    effectAt->transform().position = {1.0f, 2.0f, 3.0f};

    auto hero = std::make_shared<CPhotoPlayer>(12, widget, effectAt, kOnlyID, false, false, true);
    LoadAll();
    ASSERT_NE(hero->GetCopyEntity(), nullptr);
    EXPECT_EQ(hero->GetEntity(), hero->GetCopyEntity()) << "the copy is also the body";
    // Copied now because DestoryPhotoObject sets the field to 0, and the effect is looked up once
    // more at the end.
    const uint32_t uEffect = hero->m_uEffectOnlyID;
    ASSERT_NE(uEffect, 0u) << "the special weapon's effect shows at the effect object";
    ASSERT_NE(GameEffectMgr::GetInstance().GetEffect(uEffect), nullptr);

    // A fighting pose trains, a standing one stands.
    hero->Update(1.0f, 0.1f);
    platform::Animator* animator = hero->GetCopyEntity()->GetAnimator();
    ASSERT_NE(animator, nullptr);
    // 500 is the state number of the training pose, the same one the stake heroes reach while
    // training.
    EXPECT_EQ(animator->GetInteger(platform::StringToHash("iState")), 500);

    hero->DestoryPhotoObject(eRTBG_RoleProperty);
    EXPECT_EQ(hero->m_uEffectOnlyID, 0u);
    EXPECT_EQ(hero->m_nHeroID, 0);
    EXPECT_EQ(hero->GetCopyEntity(), nullptr);
    EXPECT_TRUE(GameEffectMgr::GetInstance().GetEffect(uEffect) == nullptr ||
                !GameEffectMgr::GetInstance().GetEffect(uEffect)->GetEntity()->IsActive())
        << "the effect is retired with the model";
}

}  // namespace
}  // namespace tolvane::test
