/*
 * Checks the fog of war: a texture whose texels start opaque black and turn transparent where the
 * viewer has been, together with its storage per map and the helpers that project, size and lift
 * the fog. The fixture starts FogOfWar3D on the main camera; Change then binds the texture to the
 * fog camera and plane and either restores the map's saved image, clears the fog or keeps it. Save
 * and the manual save go the other way, from the texture into the map record's m_byte. Painting
 * texels by hand stands in for drawing, except where a Frame moves the real brush.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "EnvTestSupport.h"
#include "character/WarOfFogDataInfo.h"
#include "environment/FogOfWar3D.h"
#include "platform/Camera.h"
#include "platform/ImageCodec.h"
#include "platform/Physics.h"
#include "platform/Projector.h"
#include "platform/SceneComponents.h"
#include "platform/Storage.h"
#include "scene/SceneManager.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

using platform::Color;
using platform::Color32;

constexpr int32_t kExploreMap = 20;
// Shares fight-back code 5 with kExploreMap and differs in the reset flag alone, so a different
// outcome on this map comes from that flag.
constexpr int32_t kResetMap = 21;
constexpr int32_t kFightMap = 22;

class FogOfWarTest : public EnvFixture {
protected:
    // The map table, the unlocked records and the current map are in place before StartAll runs
    // the fog's start. After that the texture exists, but the camera and plane are bound only when
    // a test calls Change.
    void SetUp() override {
        EnvFixture::SetUp();
        LoadWorldMaps({{kExploreMap, 5, false}, {kResetMap, 5, true}});
        fogBlock = role->GetCharInfo().m_waroffoginfo;
        ASSERT_NE(fogBlock, nullptr);
        fogBlock->UnLock(kExploreMap);
        fogBlock->UnLock(kResetMap);
        GameLogicManager::GetInstance().SetCurMapID(kExploreMap);

        // The explore scene's fog set-up: the fog camera and the plane beside it.
        auto set = Root("FogSet");
        cameraObj = platform::GameObject::Create("FogOfWarCamera");
        fogCamera = &cameraObj->AddComponent<platform::SceneCamera>();
        cameraObj->transform().SetParent(&set->transform());
        plane = platform::GameObject::Create("FogOfWarPlane");
        plane->AddComponent<platform::MeshRenderer>();
        plane->transform().SetParent(&set->transform());

        mainCamera = Root("GameMainCamera");
        fog = &mainCamera->AddComponent<FogOfWar3D>();
        platform::BehaviourLoop::StartAll(*mainCamera);
    }

    // Reads m_warFogRTT afresh at each call and dereferences it unchecked, so the fog must have
    // been started.
    platform::Texture2D& Texture() { return *fog->m_warFogRTT; }

    // Uncovers a square of the fog, as the fog camera's drawing does.
    void Paint(int32_t x0, int32_t y0, int32_t size) {
        // Alpha 0 is what IsMask reports as uncovered. The square is not clipped, so callers keep
        // it inside the 256 by 256 texels.
        for (int32_t y = y0; y < y0 + size; ++y)
            for (int32_t x = x0; x < x0 + size; ++x) Texture().SetPixel(x, y, Color{0.0f, 0.0f, 0.0f, 0.0f});
    }

    // Compares all four channels exactly, so a half-transparent or tinted texel also counts as not
    // fogged.
    bool AllFogged() {
        for (const Color32 c : Texture().GetPixels32())
            if (!(c == Color32{0, 0, 0, 255})) return false;
        return true;
    }

    // The record's m_byte is an optional: empty means that no image was saved for the map,
    // otherwise it holds the encoded PNG or JPG bytes.
    std::shared_ptr<CMapInfo> Record(int32_t id) { return fogBlock->GetMapInfoPair(id); }

    WarOfFogDataInfo* fogBlock = nullptr;
    // This reference and the one to the plane keep both objects alive apart from the scene. A test
    // that wants them destroyed must drop them as well as the set.
    std::shared_ptr<platform::GameObject> cameraObj;
    platform::SceneCamera* fogCamera = nullptr;
    std::shared_ptr<platform::GameObject> plane;
    std::shared_ptr<platform::GameObject> mainCamera;
    FogOfWar3D* fog = nullptr;
};

TEST_F(FogOfWarTest, TheFirstTextureIsOpaqueBlackAndNothingIsUncovered) {
    ASSERT_NE(fog->m_warFogRTT, nullptr);
    EXPECT_EQ(Texture().width(), 256);
    EXPECT_EQ(Texture().height(), 256);
    EXPECT_EQ(Texture().name, "Fog Of War RTT");
    EXPECT_TRUE(AllFogged());
    bool any = false;
    for (int32_t y = 0; y < 256; ++y)
        for (int32_t x = 0; x < 256; ++x) any = any || fog->IsMask(x, y);
    EXPECT_FALSE(any);
    Paint(10, 20, 1);
    EXPECT_TRUE(fog->IsMask(10, 20));
    EXPECT_FALSE(fog->IsMask(11, 20));
}

TEST_F(FogOfWarTest, EnteringAMapBindsTheTextureAndRestoresItsPngExactly) {
    Paint(5, 5, 30);
    // A half-transparent texel makes the comparison below cover partial alpha too, not just fully
    // clear and fully opaque texels.
    Texture().SetPixel(200, 100, Color{0.0f, 0.0f, 0.0f, 0.5f});
    // A copy is needed, because ClearRTT overwrites the texture before the comparison.
    const auto painted = std::vector<Color32>(Texture().GetPixels32().begin(), Texture().GetPixels32().end());
    // Leaving stores the texture as PNG, and the map change clears it.
    fog->Save(Record(kExploreMap)->m_byte, false);
    fog->ClearRTT();
    ASSERT_TRUE(Record(kExploreMap)->m_byte.has_value());
    const auto& bytes = *Record(kExploreMap)->m_byte;
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_TRUE(AllFogged());

    // The first argument shows or hides the fog and the second marks a return from a fight. This
    // is an ordinary entry, so the picture can come only from the record's bytes.
    fog->Change(true, false);
    EXPECT_EQ(fogCamera->targetTexture, fog->m_warFogRTT);
    EXPECT_EQ(plane->GetComponent<platform::MeshRenderer>()->material().mainTexture(), fog->m_warFogRTT);
    const auto restored = std::vector<Color32>(Texture().GetPixels32().begin(), Texture().GetPixels32().end());
    EXPECT_EQ(restored, painted);
}

TEST_F(FogOfWarTest, AMapWithoutAFogCameraKeepsTheLiveOneAndForgetsADestroyedOne) {
    fog->Change(true, false);
    auto set = platform::SceneObjects::Find("FogSet");
    // The next scene has no fog set-up: the bound camera stays bound.
    platform::SceneObjects::Remove(set.get());
    // Unbinding the target by hand makes the rebinding visible. In the same way, the single
    // painted texel below shows that the entry really cleared the fog.
    fogCamera->targetTexture = nullptr;
    Paint(1, 1, 1);
    fog->Change(true, false);
    EXPECT_EQ(fogCamera->targetTexture, fog->m_warFogRTT);
    EXPECT_TRUE(AllFogged());

    // Once the old scene is destroyed nothing is bound any more.
    cameraObj.reset();
    plane.reset();
    // The set, the camera and the plane are all let go before FogCamera is asked, since a
    // reference kept here would leave the old objects alive.
    platform::GameObject::Destroy(set);
    set.reset();
    EXPECT_EQ(fog->FogCamera(), nullptr);
    Record(kExploreMap)->m_byte = platform::ImageCodec::EncodeToPNG(Texture());
    fog->Change(true, false);
    EXPECT_TRUE(AllFogged());
}

TEST_F(FogOfWarTest, ReturningFromAFightWithoutASavedImageKeepsTheFogPaintedBefore) {
    Paint(40, 40, 8);
    // The record has no bytes yet, so there is nothing to restore. The fight flag alone decides
    // between keeping the texture and clearing it.
    fog->Change(true, true);
    EXPECT_TRUE(fog->IsMask(41, 41));
    // An ordinary entry starts from full fog.
    fog->Change(true, false);
    EXPECT_TRUE(AllFogged());
}

TEST_F(FogOfWarTest, AMapWithResettingPointsStartsFullyFoggedUnlessTheWorldWasJustEntered) {
    Paint(0, 0, 16);
    // The image goes straight into the other map's record while kExploreMap is still current. The
    // reset map therefore has a saved picture that its first entry must pass over.
    fog->Save(Record(kResetMap)->m_byte, false);
    GameLogicManager::GetInstance().SetCurMapID(kResetMap);
    fog->Change(true, false);
    EXPECT_TRUE(AllFogged());

    // The flag works for one entry: Change uses the saved image despite the reset setting and then
    // clears the flag. That the image still appears also shows that the earlier entry left the
    // stored bytes alone.
    fog->SetFristEnterWorldIsExporeMap(true);
    fog->Change(true, false);
    EXPECT_TRUE(fog->IsMask(3, 3));
    EXPECT_FALSE(fog->FristEnterWorldIsExporeMap());
}

TEST_F(FogOfWarTest, AManualSaveWritesTheJpgFileKeepsItsBytesAndTheNextEntryRestoresThem) {
    TempFolder folder("fogsave");
    platform::SetPersistentDataPath(folder.Path());
    std::filesystem::create_directories(folder.Path() / "save");
    Paint(64, 64, 64);
    // The request only sets a flag. The save itself happens in the post-render callback, which
    // also clears the flag, so one request gives one save.
    fog->SetManualSave(true);
    platform::BehaviourLoop::PostRender(*mainCamera);
    EXPECT_FALSE(fog->ManualSave());
    ASSERT_TRUE(Record(kExploreMap)->m_byte.has_value());
    const auto bytes = *Record(kExploreMap)->m_byte;
    ASSERT_GE(bytes.size(), 3u);
    // FF D8 opens a JPG stream. The manual save differs here from Save with false, which stored a
    // PNG in the earlier test.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    // The file is named after the scene's ID, not after the map ID that selects the record.
    const auto file =
        folder.Path().string() + "/save/" + std::to_string(SceneManager::GetInstance().GetCurSceneID()) + ".jpg";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.good()) << file;
    const std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, bytes);

    // A JPG has no alpha: the restored image is opaque, its colours kept.
    fog->Change(true, false);
    EXPECT_FALSE(fog->IsMask(0, 0));
    EXPECT_EQ(Texture().GetPixels32()[0].a, 255);
}

TEST_F(FogOfWarTest, AMissingSaveFolderIsLoggedWithTheBytesKeptAndAnAdventureSavesNothing) {
    TempFolder folder("fogsave");
    platform::SetPersistentDataPath(folder.Path() / "missing");
    CapturedLog log;
    fog->SetManualSave(true);
    fog->ManualSaveInfo();
    // The bytes reach the record even though the file cannot be written, so a later entry can
    // still restore them; the failed write costs one logged error.
    EXPECT_TRUE(Record(kExploreMap)->m_byte.has_value());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);

    // Emptied so that bytes from the first half cannot be taken for a save made during the
    // adventure.
    Record(kExploreMap)->m_byte.reset();
    GameLogicManager::GetInstance().m_nCurRandAdventureID = 1;
    role->SetIsOpenAdventure(true);
    fog->SetManualSave(true);
    fog->ManualSaveInfo();
    // The request is used up although nothing was stored, so it does not linger and fire after the
    // adventure ends.
    EXPECT_FALSE(fog->ManualSave());
    EXPECT_FALSE(Record(kExploreMap)->m_byte.has_value());
}

TEST_F(FogOfWarTest, CorruptOrOversizedSavedImagesAreLoggedAndLeaveTheFogAsItIs) {
    platform::Texture2D huge(3000, 1, platform::TextureFormat::RGBA32, false);
    huge.SetPixel(0, 0, Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto png = platform::ImageCodec::EncodeToPNG(huge);
    std::vector<uint8_t> truncated = png;
    truncated.resize(truncated.size() / 2);
    // In turn: a valid PNG that is too wide, the same file cut in half, a PNG signature with
    // almost nothing behind it, and the opening bytes of a JPG without a picture.
    const std::vector<std::vector<uint8_t>> cases{png, truncated, {0x89, 'P', 'N', 'G', 1, 2}, {0xFF, 0xD8, 0xFF, 0}};
    for (const auto& bytes : cases) {
        Paint(1, 1, 2);
        // A new log for each case keeps the count at one error per image instead of adding up over
        // the loop.
        CapturedLog log;
        Record(kExploreMap)->m_byte = bytes;
        // The fight flag avoids the clearing of an ordinary entry, so the painted texel would
        // vanish only if a rejected image had been written into the texture.
        fog->Change(true, true);
        EXPECT_TRUE(fog->IsMask(1, 1));
        EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);
    }
}

TEST_F(FogOfWarTest, ASmallerSavedImageIsScaledToFitTheTexture) {
    platform::Texture2D small(64, 64, platform::TextureFormat::RGBA32, false);
    std::vector<Color> colors(64 * 64, Color{0.0f, 0.0f, 0.0f, 1.0f});
    for (int32_t x = 0; x < 32; ++x)
        for (int32_t y = 0; y < 64; ++y) colors[static_cast<size_t>(x + y * 64)] = Color{0.0f, 0.0f, 0.0f, 0.0f};
    small.SetPixels(colors);
    Record(kExploreMap)->m_byte = platform::ImageCodec::EncodeToPNG(small);
    fog->Change(true, false);
    // Each saved texel covers 4 by 4 here, so the clear columns 0 to 31 become 0 to 127. Column
    // 120 falls in the clear half and 140 in the opaque one, both well away from the edge at 128,
    // where scaling might blend.
    EXPECT_TRUE(fog->IsMask(10, 200));
    EXPECT_TRUE(fog->IsMask(120, 10));
    EXPECT_FALSE(fog->IsMask(140, 10));
}

TEST_F(FogOfWarTest, TheViewersBrushUncoversADiscAndALargerViewUncoversMore) {
    // 256 texels over 100 units: 2.56 texels a unit; the viewer stands 64
    // texels right of the centre.
    fogCamera->orthographicSize = 50.0f;
    fog->Change(true, false);
    auto viewer = Root("role");
    // The orthographic size is half the visible height, so 50 gives the 100 units across. At 2.56
    // texels a unit, x = 25 lands on 128 + 64 = 192, and z = 0 on row 128.
    viewer->transform().position = platform::Vector3{25.0f, 0.0f, 0.0f};
    fog->m_viewer = viewer;
    auto uncovered = [&] {
        int32_t n = 0;
        for (int32_t y = 0; y < 256; ++y)
            for (int32_t x = 0; x < 256; ++x) n += fog->IsMask(x, y) ? 1 : 0;
        return n;
    };

    // View 10: a brush 0.2 of the texture across, a radius of 25.6 texels.
    fog->ChangeBrushSizeByView(10.0f);
    Frame(0.1f);
    EXPECT_TRUE(fog->IsMask(192, 128));
    EXPECT_TRUE(fog->IsMask(192 + 24, 128));
    EXPECT_TRUE(fog->IsMask(192, 128 - 24));
    EXPECT_FALSE(fog->IsMask(192 + 27, 128));
    EXPECT_FALSE(fog->IsMask(128, 128));
    const int32_t small = uncovered();
    // The exact disc area is about 2059 texels; the tolerance of 60 allows for whole texels along
    // the rim.
    EXPECT_NEAR(small, 3.14159f * 25.6f * 25.6f, 60.0f);

    // View 20 on a fresh fog: twice the radius, four times the area.
    fog->ClearRTT();
    fog->ChangeBrushSizeByView(20.0f);
    Frame(0.1f);
    EXPECT_TRUE(fog->IsMask(192 + 48, 128));
    EXPECT_FALSE(fog->IsMask(192 + 53, 128));
    const int32_t large = uncovered();
    // The larger radius is 51.2 texels, so the disc ends near column 243, inside the texture. Were
    // it cut off at the border, the area ratio would fall short of 4.
    EXPECT_NEAR(static_cast<float>(large) / static_cast<float>(small), 4.0f, 0.1f);

    // Walking on keeps what was uncovered and uncovers the new ground, along
    // world z as the texture's rows.
    viewer->transform().position = platform::Vector3{-25.0f, 0.0f, 25.0f};
    Frame(0.1f);
    EXPECT_TRUE(fog->IsMask(192, 128));
    EXPECT_TRUE(fog->IsMask(64, 192));
    // This texel mirrors the viewer's row about the centre, so it would be uncovered if world z
    // ran down the rows instead of up.
    EXPECT_FALSE(fog->IsMask(64, 64));

    // Off the fogged area, or with the fog hidden, nothing more is uncovered.
    const int32_t walked = uncovered();
    viewer->transform().position = platform::Vector3{1000.0f, 0.0f, 0.0f};
    Frame(0.1f);
    EXPECT_EQ(uncovered(), walked);
    viewer->transform().position = platform::Vector3{0.0f, 0.0f, -25.0f};
    fog->enabled = false;
    Frame(0.1f);
    // x = 0 and z = -25 map to column 128 and row 64, which neither earlier disc reached. The
    // texel can be cleared only by a brush stroke made at this position.
    EXPECT_FALSE(fog->IsMask(128, 64));
    fog->enabled = true;
    Frame(0.1f);
    EXPECT_TRUE(fog->IsMask(128, 64));
}

TEST_F(FogOfWarTest, TheNoiseWrapsInThirtyTwoBits) {
    // 1376312589 / 1073741824 is about 1.2818, which gives about -0.2818 at the origin. The large
    // coordinates below push the integer arithmetic past 32 bits, and the result must still stay
    // above -1 and at most 1.
    EXPECT_FLOAT_EQ(FogOfWar3D::RandomNoise2D(0, 0), 1.0f - 1376312589.0f / 1073741824.0f);
    EXPECT_NEAR(FogOfWar3D::RandomNoise2D(0, 0), -0.2818f, 1e-4f);
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {123456, -98765}, {INT32_MAX, 7}}) {
        const float v = FogOfWar3D::RandomNoise2D(x, y);
        EXPECT_GT(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
    EXPECT_FLOAT_EQ(FogOfWar3D::Interpolate(2.0f, 4.0f, 0.5f), 3.0f);
    const auto noise = FogOfWar3D::CreatePerlinNoise(8, 8, 2.0f, 0.0f, 0.0f);
    EXPECT_EQ(noise->width(), 8);
    EXPECT_EQ(noise->GetPixels32()[0].a, 255);
}

TEST_F(FogOfWarTest, TheCastProjectorMapsTheFoggedAreaOntoTheTexture) {
    // The layer mask and the material are set before the projector is created, because it takes
    // both over. It ignores the complement of the mask, which leaves layer 9 as the only one it
    // projects onto.
    fog->m_fogCoverLayer = 1 << 9;
    fog->CreateMaterial();
    fog->CreateCastProjecter();
    const auto projectorObj = fog->GetProjectorFogCast();
    ASSERT_NE(projectorObj, nullptr);
    EXPECT_EQ(projectorObj->name, "FogOfWarCastProjector");
    const auto* projector = projectorObj->GetComponent<platform::Projector>();
    ASSERT_NE(projector, nullptr);
    EXPECT_FALSE(projector->enabled);
    EXPECT_TRUE(projector->orthographic);
    EXPECT_EQ(projector->ignoreLayers, ~(1 << 9));
    EXPECT_EQ(projector->material->shaderName, "FogOfWar/FogOfWarCast");
    // A second call keeps the existing projector, so repeated set-up does not pile up objects.
    fog->CreateCastProjecter();
    EXPECT_EQ(fog->GetProjectorFogCast(), projectorObj);

    // The fogged area: 20 wide, 10 deep, on uneven ground.
    auto corner = [&](const char* name, float x, float y, float z) {
        auto obj = Root(name);
        obj->transform().position = platform::Vector3{x, y, z};
        return obj;
    };
    auto tl = corner("tl", -10.0f, 0.0f, 5.0f), bl = corner("bl", -10.0f, 2.0f, -5.0f),
         br = corner("br", 10.0f, 0.0f, -5.0f), tr = corner("tr", 10.0f, 1.0f, 5.0f);
    fog->m_topLeft = tl;
    fog->m_bottomLeft = bl;
    fog->m_bottomRight = br;
    fog->m_topRight = tr;
    fog->CreateFogOfWarProjecterMatrix();
    EXPECT_FLOAT_EQ(fog->m_areaAspect, 2.0f);
    // The position is the mean of the four corners: the heights 0, 2, 0 and 1 average to 0.75,
    // while x and z cancel out. The aspect above is the width of 20 over the depth of 10.
    EXPECT_EQ(projectorObj->transform().position, (platform::Vector3{0.0f, 0.75f, 0.0f}));
    EXPECT_FLOAT_EQ(projector->orthographicSize, 256.0f);

    fog->m_fogOfWarTexSize = 16;  // a small noise texture is enough here
    fog->UpdateParam();
    const platform::Vector2 uvTopLeft = fog->TransformWorldCoordToUVCoord(tl->transform().position);
    const platform::Vector2 uvBottomRight = fog->TransformWorldCoordToUVCoord(br->transform().position);
    const platform::Vector2 uvCentre = fog->TransformWorldCoordToUVCoord(platform::Vector3{0.0f, 0.0f, 0.0f});
    // Across the area u runs from 0 at x = -10 to 1 at x = 10, and v from 0 at z = -5 to 1 at z =
    // 5. The top left corner is therefore (0, 1) and the bottom right (1, 0).
    EXPECT_NEAR(uvTopLeft.x, 0.0f, 1e-5f);
    EXPECT_NEAR(uvTopLeft.y, 1.0f, 1e-5f);
    EXPECT_NEAR(uvBottomRight.x, 1.0f, 1e-5f);
    EXPECT_NEAR(uvBottomRight.y, 0.0f, 1e-5f);
    EXPECT_NEAR(uvCentre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(uvCentre.y, 0.5f, 1e-5f);
    EXPECT_EQ(projector->material->GetTexture("_FogOfWarTex"), fog->m_warFogRTT);
    ASSERT_NE(fog->m_perlinNoise, nullptr);
    EXPECT_EQ(fog->m_fogOfWarMaterial->GetTexture("_NoiseTex"), fog->m_perlinNoise);
    EXPECT_FLOAT_EQ(fog->m_fogOfWarMaterial->floats.at("_BufferAspect"), 2.0f);
    EXPECT_FLOAT_EQ(fog->m_fogOfWarMaterial->floats.at("_FogDensity"), 1.0f);

    // Showing and hiding the fog shows and hides the projector's object.
    fog->Change(false, false);
    EXPECT_FALSE(projectorObj->activeSelf());
}

TEST_F(FogOfWarTest, TheClearOnceCameraClearsOnlyBeforeItsFirstRender) {
    for (const bool keepClearing : {false, true}) {
        auto obj = Root("RTCamera");
        auto& camera = obj->AddComponent<platform::SceneCamera>();
        // True means that the camera goes on clearing to the solid colour after its first render.
        // With false it switches to clearing depth only, so what was drawn into the colour target
        // stays.
        obj->AddComponent<AutoClearRT>().NoClearAfterStart = keepClearing;
        platform::BehaviourLoop::StartAll(*obj);
        EXPECT_EQ(camera.clearFlags, platform::CameraClearFlags::SolidColor);
        platform::BehaviourLoop::PostRender(*obj);
        EXPECT_EQ(camera.clearFlags,
                  keepClearing ? platform::CameraClearFlags::SolidColor : platform::CameraClearFlags::Depth);
    }
}

TEST_F(FogOfWarTest, OneTerrainModelSizesTheFogCameraAndSeveralDoNot) {
    auto makeModel = [&](const std::string& name, platform::Vector3 centre, platform::Vector3 size) {
        auto obj = Root(name);
        obj->transform().position = centre;
        obj->AddComponent<platform::MeshRenderer>().setBounds(platform::Bounds(centre, size));
        return obj;
    };
    auto terrain = makeModel("terrain", {10.0f, 0.0f, 20.0f}, {40.0f, 1.0f, 60.0f});
    auto maskPlane = makeModel("mask", {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 10.0f});
    // Adjust writes the scene size into this object, so it has to exist before the call.
    GameLogicManager::GetInstance().m_curAdjustSceneInfo = std::make_shared<CAdjustSceneInfo>();
    auto setup = Root("fogadjust");
    auto& adjust = setup->AddComponent<AdjusFogOfWar>();
    adjust.m_SceneModel = {terrain};
    adjust.m_Camera = cameraObj;
    adjust.m_MaskPlane = maskPlane;
    adjust.m_vecOffset = {1.0f, 0.0f, 2.0f};
    adjust.Adjust();
    // Half of the terrain's 60 units along z, since an orthographic size counts from the centre to
    // the edge.
    EXPECT_FLOAT_EQ(fogCamera->orthographicSize, 30.0f);
    EXPECT_EQ(cameraObj->transform().position, (platform::Vector3{10.0f, 0.0f, 20.0f}));
    // The plane sits at the terrain's centre minus the offset. Its scale is terrain size over
    // plane size, 40 / 10 and 60 / 10; the plane has no height to divide by, and y keeps a scale
    // of 1.
    EXPECT_EQ(maskPlane->transform().position, (platform::Vector3{9.0f, 0.0f, 18.0f}));
    EXPECT_EQ(maskPlane->transform().localScale, (platform::Vector3{4.0f, 1.0f, 6.0f}));
    EXPECT_EQ(GameLogicManager::GetInstance().m_curAdjustSceneInfo->m_vecSceneSize,
              (platform::Vector3{40.0f, 0.0f, 60.0f}));

    // An arbitrary size that no terrain here would produce, so finding it again shows that Adjust
    // left it alone. The camera still moves, to x = 30, midway between the centres at 10 and 50.
    fogCamera->orthographicSize = 5.0f;
    auto second = makeModel("terrain2", {50.0f, 0.0f, 20.0f}, {40.0f, 1.0f, 60.0f});
    adjust.m_SceneModel = {terrain, second};
    adjust.Adjust();
    EXPECT_FLOAT_EQ(fogCamera->orthographicSize, 5.0f);
    EXPECT_EQ(cameraObj->transform().position, (platform::Vector3{30.0f, 0.0f, 20.0f}));
}

TEST_F(FogOfWarTest, AFogLifterTellsThePlaneMaterialWhereItStandsOnTheGround) {
    auto camera = std::make_shared<platform::Camera>();
    camera->position = platform::Vector3{0.0f, 20.0f, -20.0f};
    platform::Camera::SetMain(camera);
    // Centred at -0.5 with a height of 1, the box has its top face at y = 0, which is the height
    // expected of the hit.
    auto ground = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, -0.5f, 0.0f},
                                                          platform::Vector3{100.0f, 1.0f, 100.0f});
    ground->layer = 8;
    platform::Physics::AddCollider(ground);
    // A trigger volume on the static layer between the camera and the
    // lifter is no ground: the ray passes through it.
    auto volume = std::make_shared<platform::BoxCollider>(platform::Vector3{1.0f, 10.0f, -8.0f},
                                                          platform::Vector3{6.0f, 6.0f, 6.0f});
    // It shares the ground's layer, so the trigger flag is all that keeps the ray from stopping
    // here. Halfway to the lifter the ray is at (1, 10.5, -8.5), well inside the box.
    volume->layer = 8;
    volume->isTrigger = true;
    platform::Physics::AddCollider(volume);
    auto lifter = Root("lifter");
    lifter->transform().position = platform::Vector3{2.0f, 1.0f, 3.0f};
    auto& player = lifter->AddComponent<FogOfWarPlayer>();
    player.FogOfWarPlane = plane;
    // The number becomes part of the material property's name, here _Player2_Pos, so lifters that
    // share a plane need different numbers.
    player.Number = 2;
    Frame(0.1f);
    auto& material = plane->GetComponent<platform::MeshRenderer>()->material();
    ASSERT_EQ(material.vectors.count("_Player2_Pos"), 1u);
    const platform::Vector4 hit = material.vectors.at("_Player2_Pos");
    EXPECT_NEAR(hit.y, 0.0f, 1e-4f);
    EXPECT_EQ(hit.w, 0.0f);
    // On the line from the camera through the lifter.
    EXPECT_NEAR(hit.x, 2.0f * 20.0f / 19.0f, 1e-3f);

    // Off layer 8 nothing is hit and the material keeps its value.
    ground->layer = 0;
    // The lifter moves to x = 0, so a hit would now change the stored x; the old value can remain
    // only if the material was not written.
    lifter->transform().position = platform::Vector3{0.0f, 1.0f, 0.0f};
    Frame(0.1f);
    EXPECT_NEAR(material.vectors.at("_Player2_Pos").x, hit.x, 1e-6f);
}

}  // namespace
}  // namespace tolvane::test
