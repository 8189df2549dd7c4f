#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "LogicServiceFixture.h"
#include "character/WarOfFogDataInfo.h"
#include "platform/Bounds.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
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

TEST_F(LogicCommonTextViewTest, NumericTextsAreAsciiDigitsOnly) {
    struct Case {
        std::string text;
        bool want;
    };
    for (const Case& c : {Case{"12a", false}, Case{"000123", true}, Case{"7", true}, Case{"", false}, Case{"-1", false},
                          Case{" 1", false}, Case{"1\n", false}, Case{"１２", false}, Case{"٣", false}})
        EXPECT_EQ(LogicCommon::IsNumeric(c.text), c.want) << c.text;
}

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

    float w = 1024.0f, h = 1024.0f;
    const platform::Vector3 pos = Logic().GetCamAdjusPosition(camera.get(), w, h);
    EXPECT_EQ(w, 300.0f);
    EXPECT_EQ(h, 300.0f);
    EXPECT_EQ(pos, (platform::Vector3{10.0f, 50.0f, 20.0f}));
    const auto& info = GameLogicManager::GetInstance().m_curAdjustSceneInfo;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_vecSceneSize, (platform::Vector3{300.0f, 0.0f, 300.0f}));
    EXPECT_EQ(info->m_vecSceneMin, (platform::Vector3{-140.0f, 2.0f, -130.0f}));

    Logic().CaptureBigMiniMap(w, h, true, pos, 7);
    const auto* lens = camera->GetComponent<platform::SceneCamera>();
    EXPECT_EQ(lens->orthographicSize, 150.0f);
    EXPECT_TRUE(lens->orthographic);
    EXPECT_EQ(camera->transform().position, pos);
}

TEST_F(GeneratedMapViewTest, WithoutTheGroundLayerThePositionIsZeroAndTheSizeStays) {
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
    Logic().CheckMapKey(12, 0x1122334455667788LL, false);
    EXPECT_EQ(record->m_lMapKey, 0x1122334455667788LL);
    Logic().CheckMapKey(0, 9, false);
    Logic().CheckMapKey(99, 9, false);  // no record: nothing
    EXPECT_EQ(record->m_lMapKey, 0x1122334455667788LL);
    Logic().ClearMapPointInfo(12);
    EXPECT_EQ(record->m_dicDone.Count(), 0);
    Logic().ClearMapPointInfo(99);
}

}  // namespace
}  // namespace tolvane
