/*
 * Checks three groups of LogicCommon helpers: functions that read or shorten text, the overview of
 * a generated map, and the placing of widgets beside the platform's button. The text functions are
 * static and need no state. The map and button tests build a small scene first, because the
 * methods find their objects through shared singletons: SceneManager for the map generator,
 * GameData for the UI camera, and LogicCommon itself for the button given to SetBtnCheckPos.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "LogicServiceFixture.h"
#include "character/WarOfFogDataInfo.h"
#include "frame/GameData.h"
#include "platform/Bounds.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/TransformPlacement.h"
#include "platform/UIWidgets.h"
#include "scene/SceneManager.h"
#include "world/CAdjustSceneInfo.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

class LogicCommonTextViewTest : public test::LogicServiceFixture {};

TEST_F(LogicCommonTextViewTest, LabelLinksMustBeWebAddresses) {
    struct Case {
        std::string label, link;
    };
    for (const Case& c : {
             Case{"请阅读[url=https://example.org/terms][u]用户协议[/u][/url]", "https://example.org/terms"},
             Case{"[url=http://a.example/x?y=1][u]x", "http://a.example/x?y=1"},
             Case{"请阅读[url=example.org/terms][u]用户协议[/u][/url]", ""},
             Case{"[url=javascript:alert(1)][u]x", ""},
             Case{"[url=file:///etc/passwd][u]x", ""},
             Case{"[url=https://example.org/terms]", ""},
             Case{"https://example.org][u]", ""},
             Case{"][u][url=https://example.org/terms", ""},
             Case{"[url=][u]", ""},
             Case{"", ""},
         })
        EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel(c.label), c.link) << c.label;
    platform::UILabel label;
    label.text = "[url=https://example.org/a][u]a";
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel(&label), "https://example.org/a");
    EXPECT_EQ(LogicCommon::AnalyzeURLFromUILabel(static_cast<const platform::UILabel*>(nullptr)), "");
}

// Length and character set are separate rules. In UTF-8 "abcdé1" is 7 bytes long and fits the
// length, so the ASCII rule alone rejects it; "aB3 dE9" fails on its space in the same way.
TEST_F(LogicCommonTextViewTest, AccountTextsAreSixToSixteenAsciiLettersOrDigits) {
    struct Case {
        std::string text;
        bool want;
    };
    for (const Case& c : {
             Case{"aB3dE9", true},
             Case{"aB3dE", false},              // 5
             Case{"0123456789abcdef", true},    // 16
             Case{"0123456789abcdefg", false},  // 17
             Case{"aB3dE9\n", false},           // a final line end is not part of the match
             Case{"\naB3dE9", false},
             Case{"aB3 dE9", false},
             Case{"aB3_dE9", false},
             Case{"ａｂｃｄｅｆ", false},  // full-width letters are not ASCII
             Case{"abcdé1", false},
             Case{"", false},
         })
        EXPECT_EQ(LogicCommon::IsDigitOrNumber(c.text), c.want) << c.text;
}

// Leading zeros pass, while a sign, a space or a line end fails. Digits of other scripts fail too,
// so a Unicode digit test would be too wide here.
TEST_F(LogicCommonTextViewTest, NumericTextsAreAsciiDigitsOnly) {
    struct Case {
        std::string text;
        bool want;
    };
    for (const Case& c : {Case{"12a", false}, Case{"000123", true}, Case{"7", true}, Case{"", false}, Case{"-1", false},
                          Case{" 1", false}, Case{"1\n", false}, Case{"１２", false}, Case{"٣", false}})
        EXPECT_EQ(LogicCommon::IsNumeric(c.text), c.want) << c.text;
}

// Shortening starts at 100000, not at 10000, and cuts the remainder off instead of rounding:
// 123456 / 10000 gives 12. Negative numbers are written out in full, whatever their size.
TEST_F(LogicCommonTextViewTest, LargeNumbersAreShownInTenThousands) {
    const std::string word = kTenThousand;
    struct Case {
        int32_t number;
        std::string text;
    };
    for (const Case& c : {Case{99999, "99999"}, Case{123456, "12" + word}, Case{100000, "10" + word}, Case{0, "0"},
                          Case{-500000, "-500000"}, Case{2147483647, "214748" + word}})
        EXPECT_EQ(LogicCommon::GetAbbrNumber(c.number), c.text) << c.number;
}

// A generated map's generator object with its ground layer, overview camera
// and fog plane, as the start-up scene carries them.
class GeneratedMapViewTest : public test::LogicServiceFixture {
protected:
    // InitMeshGenrator takes no argument, so the generator has to be in SceneObjects, with its
    // children attached, before the call.
    void SetUp() override {
        LogicServiceFixture::SetUp();
        generator = platform::GameObject::Create(SceneManager::kCaveGeneratorObject);
        layer = platform::GameObject::Create("Layer0");
        layer->AddComponent<platform::MeshRenderer>().setBounds(
            platform::Bounds({10.0f, 2.0f, 20.0f}, {300.0f, 4.0f, 200.0f}));
        layer->transform().SetParent(&generator->transform());
        camera = platform::GameObject::Create("FogOfWarCamera");
        camera->AddComponent<platform::SceneCamera>();
        camera->transform().position = {0.0f, 50.0f, 0.0f};
        camera->transform().SetParent(&generator->transform());
        plane = platform::GameObject::Create("FogOfWarPlane");
        plane->transform().SetParent(&generator->transform());
        platform::SceneObjects::Add(generator);
        SceneManager::GetInstance().InitMeshGenrator();
    }

    std::shared_ptr<platform::GameObject> generator, layer, camera, plane;
};

TEST_F(GeneratedMapViewTest, TheOverviewCameraSquaresTheMap) {
    Logic().ShowAutoGenMapFogOfWar(true, false);
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_FALSE(plane->activeSelf());
    Logic().ShowAutoGenMapFogOfWar(false, true);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(plane->activeSelf());

    // Both sizes are in-out arguments. The layer is 300 wide and 200 deep, and the larger side
    // replaces the 1024 in each, which makes the view square.
    float w = 1024.0f, h = 1024.0f;
    const platform::Vector3 pos = Logic().GetCamAdjusPosition(camera.get(), w, h);
    EXPECT_EQ(w, 300.0f);
    EXPECT_EQ(h, 300.0f);
    // x and z come from the centre of the layer, while y keeps the camera's own height of 50.
    EXPECT_EQ(pos, (platform::Vector3{10.0f, 50.0f, 20.0f}));
    const auto& info = GameLogicManager::GetInstance().m_curAdjustSceneInfo;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_vecSceneSize, (platform::Vector3{300.0f, 0.0f, 300.0f}));
    // Half the square's side is taken from the centre: 10 - 150 = -140 and 20 - 150 = -130. The y
    // of 2 is the centre's height, as the layer's lowest point would be 0.
    EXPECT_EQ(info->m_vecSceneMin, (platform::Vector3{-140.0f, 2.0f, -130.0f}));

    Logic().CaptureBigMiniMap(w, h, true, pos, 7);
    const auto* lens = camera->GetComponent<platform::SceneCamera>();
    // An orthographic size is half the height of the view, so 300 gives 150.
    EXPECT_EQ(lens->orthographicSize, 150.0f);
    EXPECT_TRUE(lens->orthographic);
    EXPECT_EQ(camera->transform().position, pos);
}

TEST_F(GeneratedMapViewTest, WithoutTheGroundLayerThePositionIsZeroAndTheSizeStays) {
    // The layer still exists but is no longer a child of the generator, so it is not found. The
    // unequal sizes would reveal a call that squared them anyway.
    layer->transform().SetParent(nullptr);
    float w = 1024.0f, h = 512.0f;
    EXPECT_EQ(Logic().GetCamAdjusPosition(camera.get(), w, h), platform::Vector3{});
    EXPECT_EQ(w, 1024.0f);
    EXPECT_EQ(h, 512.0f);
}

TEST_F(GeneratedMapViewTest, MapKeysAreStoredAndExploredPointsCleared) {
    auto record = Fog(12);
    record->m_lMapKey = 5;
    record->m_dicDone.Set(3, true);
    // The key fills more than 32 bits, so a narrowed copy on the way would change it.
    Logic().CheckMapKey(12, 0x1122334455667788LL, false);
    EXPECT_EQ(record->m_lMapKey, 0x1122334455667788LL);
    Logic().CheckMapKey(0, 9, false);
    Logic().CheckMapKey(99, 9, false);  // no record: nothing
    EXPECT_EQ(record->m_lMapKey, 0x1122334455667788LL);
    Logic().ClearMapPointInfo(12);
    EXPECT_EQ(record->m_dicDone.Count(), 0);
    Logic().ClearMapPointInfo(99);
}

// The platform's button widget under a moved UI root, and a widget of a
// window beside it; the UI camera the start-up makes.
class PlatformButtonTest : public test::LogicServiceFixture {
protected:
    void SetUp() override {
        LogicServiceFixture::SetUp();
        uiRoot = platform::GameObject::Create("UIRoot");
        // The root stands away from the origin so that local and world positions differ and cannot
        // be mistaken for each other.
        uiRoot->transform().position = {1000.0f, 500.0f, 0.0f};
        platform::SceneObjects::Add(uiRoot);
        Under(button, "PlatformButton", {300.0f, 200.0f, 0.0f});
        Under(widget, "Button_Close", {40.0f, 60.0f, 5.0f});
        widget->AddComponent<platform::UICollider>().size = {30.0f, 20.0f, 0.0f};
        camera = platform::GameObject::Create("GameMainUICamera");
        GameData::GetInstance().SetGameMainUICamera(&camera->AddComponent<platform::SceneCamera>());
        Logic().SetBtnCheckPos(300.0f, 200.0f, 0.0f, 80.0f, 40.0f, button);
    }
    // The parent is set before the position, so that `local` is measured from the UI root.
    void Under(std::shared_ptr<platform::GameObject>& obj, const char* name, platform::Vector3 local) {
        obj = platform::GameObject::Create(name);
        obj->transform().SetParent(&uiRoot->transform());
        platform::TransformPlacement::SetLocalPosition(obj->transform(), local);
    }
    static platform::Vector3 Local(const platform::GameObject& obj) {
        return platform::TransformPlacement::LocalPosition(obj.transform());
    }

    std::shared_ptr<platform::GameObject> uiRoot, button, widget, camera;
};

TEST_F(PlatformButtonTest, WidgetsMoveBesideThePlatformButton) {
    struct Case {
        const char* what;
        bool bY;
        // Chooses the source of the position. With true the widget keeps its z of 5; with false it
        // also takes the button's z of 0. The axis that is not moved keeps its 40 or 60 either
        // way.
        bool bTopRight;
        platform::Vector3 local;
    };
    // Apart by half the button (40 wide, 20 high), half the widget's touch
    // box (15 wide, 10 high) and 10.
    const Case cases[] = {
        {"left, from the button's reported x", false, true, {300.0f - 65.0f, 60.0f, 5.0f}},
        {"left, beside the button widget", false, false, {300.0f - 65.0f, 60.0f, 0.0f}},
        {"below, from the button's reported y", true, true, {40.0f, 200.0f - 40.0f, 5.0f}},
        {"below, beside the button widget", true, false, {40.0f, 200.0f - 40.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // Each case moves the widget, so it starts again from the same place.
        platform::TransformPlacement::SetLocalPosition(widget->transform(), {40.0f, 60.0f, 5.0f});
        if (c.bY) Logic().UpdatePlatShowPosY(widget.get(), c.bTopRight, false);
        else Logic().UpdatePlatShowPosX(widget.get(), c.bTopRight);
        EXPECT_EQ(Local(*widget), c.local) << c.what;
        // The next frame keeps it there, under its moved parent.
        platform::TransformPlacement::ComposeScene();
        EXPECT_EQ(widget->transform().position, uiRoot->transform().position + c.local) << c.what;
    }
}

TEST_F(PlatformButtonTest, NothingMovesWithoutTheTouchBoxTheButtonOrTheCamera) {
    const auto other = platform::GameObject::Create("Sprite_Bg");
    other->transform().SetParent(&uiRoot->transform());
    platform::TransformPlacement::SetLocalPosition(other->transform(), {1.0f, 2.0f, 3.0f});
    // This object has no UICollider, so there is no touch box to measure and it stays where it is.
    Logic().UpdatePlatShowPosX(other.get(), false);
    EXPECT_EQ(Local(*other), (platform::Vector3{1.0f, 2.0f, 3.0f}));
    Logic().UpdatePlatShowPosX(nullptr, false);

    GameData::GetInstance().SetGameMainUICamera(nullptr);
    Logic().UpdatePlatShowPosY(widget.get(), true, false);
    EXPECT_EQ(Local(*widget), (platform::Vector3{40.0f, 60.0f, 5.0f}));

    // The camera is put back so that the missing button is the one remaining reason not to move.
    // Even the variant that works from the reported x needs the button object.
    GameData::GetInstance().SetGameMainUICamera(camera->GetComponent<platform::SceneCamera>());
    Logic().m_checkObj.reset();
    Logic().UpdatePlatShowPosX(widget.get(), true);
    EXPECT_EQ(Local(*widget), (platform::Vector3{40.0f, 60.0f, 5.0f}));
}

}  // namespace
}  // namespace tolvane
