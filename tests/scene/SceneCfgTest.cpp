/*
 * Checks how a SceneCfg is written to a scene file, read back, and applied to the engine's camera,
 * light and render settings. The fixture's helpers feed one another: Write turns a configuration
 * into bytes, File assembles bytes by hand, and Read hands either to Initialize. Round trips are
 * paired with byte-exact comparisons, because a mistake made alike in writer and reader would
 * survive a round trip unnoticed. The tests with damaged input look for the same three things: a
 * refused read, a logged error, and values left as they were. Engine settings are static, so the
 * fixture resets them around the test body.
 */
#include "scene/SceneCfg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "platform/ProcessState.h"
#include "platform/RenderSettings.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SceneTestSupport.h"

namespace tolvane {
namespace {

using test::Bytes;
using test::Emit;
using test::PutInt;
using test::PutString;

// The helpers are static and keep no state; what a test shares with the next one is process-wide,
// which is why SetUp and TearDown both reset it.
class SceneCfgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes first and the block factories are registered on the clean state.
        // Swapping the two would let the reset run over a registration just made.
        platform::ResetProcessState();
        SceneCfg::RegBlockFactories();
    }
    // ApplyRenderSetting writes static fields such as RenderSettings::fog. Without this reset they
    // would still be set when a later test in the same process starts.
    void TearDown() override { platform::ResetProcessState(); }

    // A failed WriteFile is recorded as a test failure, but the bytes written so far are still
    // returned, so the caller carries on with a possibly short file.
    static Bytes Write(SceneCfg& cfg) {
        return Emit([&](StreamWrapper& sw) { EXPECT_TRUE(cfg.WriteFile(sw)); });
    }
    // Takes the bytes by value because StreamWrapper works on a mutable span and does not own it:
    // the copy lives until Initialize returns, and the caller's bytes can be reused for another
    // read.
    static bool Read(SceneCfg& cfg, Bytes bytes) {
        StreamWrapper sw{std::span<uint8_t>(bytes)};
        return cfg.Initialize(sw);
    }
    // A scene file made of the given blocks (name, version 1, body) and the
    // end marker.
    static Bytes File(const std::vector<std::pair<std::string, Bytes>>& blocks) {
        Bytes out;
        // The header is kind, name, an int of 1 and one flag byte. Initialize checks the kind
        // before it takes any block, so a file built here has to carry the right one.
        PutInt(out, 0x7FFFFFFF);
        PutString(out, "");
        PutInt(out, 1);
        out.push_back(0);
        for (const auto& [name, body] : blocks) {
            PutString(out, name);
            PutInt(out, 1);
            out.insert(out.end(), body.begin(), body.end());
        }
        // The end marker takes 11 bytes: a 4-byte length, three letters and a 4-byte zero. The
        // tests on short data count on this, since those bytes also count as "left" when a block's
        // size is checked.
        PutString(out, "end");
        PutInt(out, 0);
        return out;
    }
    // The name is derived from the id, so "prop2" read back for id 2 shows that the whole record
    // moved and not just its number.
    static std::shared_ptr<EntityBaseInfo> Entity(uint32_t resId, int32_t resType) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = resId;
        info->m_eResType = static_cast<ResType>(resType);
        info->m_strName = "prop" + std::to_string(resId);
        return info;
    }
};

// ---- File layout ------------------------------------------------------------

TEST_F(SceneCfgTest, NewConfigurationWritesTheSixDefaultBlocksInKeyOrder) {
    SceneCfg cfg;
    const Bytes bytes = Write(cfg);
    // StreamWrapper wants a mutable span, hence the const_cast. The test does nothing but read
    // through it, so the const bytes are not changed.
    StreamWrapper sw{std::span<uint8_t>(const_cast<uint8_t*>(bytes.data()), bytes.size())};
    EXPECT_EQ(sw.ReadInt(), 0x7FFFFFFF);
    std::optional<std::string> text;
    ASSERT_TRUE(sw.ReadString(text));
    EXPECT_FALSE(text.has_value());  // empty name
    EXPECT_EQ(sw.ReadInt(), 1);
    EXPECT_FALSE(sw.ReadBool());

    // The body sizes follow from the field widths. The shadow block, for example, is one 2-byte
    // mode and four 4-byte floats, 18 bytes. The entity list and the map points are empty here and
    // consist of their 4-byte count alone.
    const std::pair<const char*, int32_t> expected[] = {{"lights", 52},    {"shadow", 18},        {"cameradata", 125},
                                                        {"entityList", 4}, {"rendersetting", 59}, {"mapPoint", 4}};
    for (const auto& [name, bodySize] : expected) {
        ASSERT_TRUE(sw.ReadString(text));
        EXPECT_EQ(text.value_or(""), name);
        EXPECT_EQ(sw.ReadUInt(), 1u) << name;
        // Skipping by the expected size doubles as a check of it: if a body were longer or
        // shorter, the next ReadString would start in the wrong place and not give the next name.
        sw.Offset(bodySize);
    }
    ASSERT_TRUE(sw.ReadString(text));
    EXPECT_EQ(text.value_or(""), "end");
    EXPECT_EQ(sw.ReadInt(), 0);
    // Nothing may follow the end marker, otherwise trailing bytes would go unnoticed by the checks
    // above.
    EXPECT_EQ(sw.GetRest(), 0);
}

TEST_F(SceneCfgTest, NewConfigurationReadsBackToItsDefaults) {
    SceneCfg written;
    SceneCfg cfg;
    // Disturb every block first, so that the read has to restore the defaults.
    cfg.GetCamBlendSkyBoxData()->m_fFov = 90.0f;
    cfg.GetShadowData()->m_fSoftness = 0.0f;
    cfg.GetDirLightData()->m_uCookieSize = 0;
    cfg.GetRenderSettingBoxData()->m_nTerrainLightIndex = 5;
    // The file comes from an untouched configuration while the target holds changed values, so the
    // defaults checked below can have come from nowhere but the file.
    ASSERT_TRUE(Read(cfg, Write(written)));
    EXPECT_TRUE(cfg.IsGood());

    const CamBlendSkyBoxData& cam = *cfg.GetCamBlendSkyBoxData();
    EXPECT_EQ(cam.m_fFov, 45.0f);
    EXPECT_EQ(cam.m_fFar, 60.0f);
    EXPECT_EQ(cam.m_fNear, 1.0f);
    EXPECT_EQ(cam.m_fBlurSepred, 1.5f);
    EXPECT_EQ(cam.m_nBlurInterations, 2);
    EXPECT_TRUE(cam.m_colBGColor.Equals(platform::Color{0, 0, 0, 1}));
    EXPECT_TRUE(cam.HighLightColor.Equals(platform::Color{0, 0, 0, 1}));
    const ShadowData& shadow = *cfg.GetShadowData();
    EXPECT_EQ(shadow.m_uShadowMode, 1);
    EXPECT_EQ(shadow.m_fShadowStrength, 0.3f);
    EXPECT_EQ(shadow.m_fShadowBias, 0.05f);
    EXPECT_EQ(shadow.m_fSoftness, 4.0f);
    EXPECT_EQ(shadow.m_fSoftnessFade, 1.0f);
    EXPECT_EQ(cfg.GetDirLightData()->m_uCookieSize, 10u);
    EXPECT_EQ(cfg.GetDirLightData()->m_uLightMode, 2u);
    EXPECT_EQ(cfg.GetRenderSettingBoxData()->m_nTerrainLightIndex, -1);
    EXPECT_TRUE(cfg.GetEntityInfoListModel()->GetListEntity().empty());
    EXPECT_TRUE(cfg.GetMapPointDataBlock()->ListPoints->empty());
    // The two grid blocks are not part of a new configuration and reading a file without them does
    // not create them. Callers have to expect null from these getters until CreateDataBlock has
    // been called.
    EXPECT_EQ(cfg.GetTerrainHeightData(), nullptr);
    EXPECT_EQ(cfg.GetBlockData(), nullptr);
    // Written again, the same bytes.
    EXPECT_EQ(Write(cfg), Write(written));
}

// The expected bytes are put together from single stream writes, which fixes order and width of
// the fields. Changing either breaks files already stored, even if this program could still read
// what it writes.
TEST_F(SceneCfgTest, BlockBodiesAreByteExact) {
    SceneCfg cfg;
    auto& shadow = *cfg.GetShadowData();
    EXPECT_EQ(Emit([&](StreamWrapper& sw) { shadow.WriteBlockData(sw); }), Emit([](StreamWrapper& sw) {
                  sw.WriteUShort(1);
                  sw.WriteFloat(0.3f);
                  sw.WriteFloat(0.05f);
                  sw.WriteFloat(4.0f);
                  sw.WriteFloat(1.0f);
              }));
    auto& points = *cfg.GetMapPointDataBlock();
    // One map point takes 13 bytes: two floats, one byte and one int. The count in front of the
    // list is a 4-byte int.
    points.ListPoints->push_back({{1.5f, -2.0f}, 7, 300});
    EXPECT_EQ(Emit([&](StreamWrapper& sw) { points.WriteBlockData(sw); }), Emit([](StreamWrapper& sw) {
                  sw.WriteInt(1);
                  sw.WriteFloat(1.5f);
                  sw.WriteFloat(-2.0f);
                  sw.WriteByte(7);
                  sw.WriteInt(300);
              }));
}

// Sets values that differ from the defaults in five of the blocks. A field that the writer or
// reader left out would come back with its default and fail its check; the shadow mode, for
// example, would be 1 and not 2.
TEST_F(SceneCfgTest, EveryBlockRoundTripsItsFields) {
    SceneCfg cfg("scene");
    cfg.GetDirLightData()->m_Color = {0.25f, 0.5f, 0.75f, 1.0f};
    cfg.GetDirLightData()->m_fIntensity = 1.25f;
    cfg.GetDirLightData()->m_quat = {0.1f, 0.2f, 0.3f, 0.9f};
    cfg.GetShadowData()->m_uShadowMode = 2;
    cfg.GetCamBlendSkyBoxData()->m_bBlendMode = true;
    cfg.GetCamBlendSkyBoxData()->fCutOff = 0.4f;
    cfg.GetRenderSettingBoxData()->m_bFog = true;
    cfg.GetRenderSettingBoxData()->m_fogMode = 3;
    cfg.GetRenderSettingBoxData()->m_fHaloStrength = 0.7f;
    cfg.GetMapPointDataBlock()->ListPoints->push_back({{3.0f, 4.0f}, 2, 9});

    SceneCfg back;
    ASSERT_TRUE(Read(back, Write(cfg)));
    EXPECT_EQ(back.GetName(), "scene");
    EXPECT_TRUE(back.GetDirLightData()->m_Color.Equals(platform::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(back.GetDirLightData()->m_fIntensity, 1.25f);
    EXPECT_EQ(back.GetDirLightData()->m_quat.w, 0.9f);
    EXPECT_EQ(back.GetShadowData()->m_uShadowMode, 2);
    EXPECT_TRUE(back.GetCamBlendSkyBoxData()->m_bBlendMode);
    EXPECT_EQ(back.GetCamBlendSkyBoxData()->fCutOff, 0.4f);
    EXPECT_TRUE(back.GetRenderSettingBoxData()->m_bFog);
    EXPECT_EQ(back.GetRenderSettingBoxData()->m_fogMode, 3);
    EXPECT_EQ(back.GetRenderSettingBoxData()->m_fHaloStrength, 0.7f);
    ASSERT_EQ(back.GetMapPointDataBlock()->ListPoints->size(), 1u);
    EXPECT_EQ(back.GetMapPointDataBlock()->ListPoints->at(0).index, 9);
}

// The file carries a field of view of 70, so finding 45 afterwards shows that the refusal came
// before any block was read, and not after part of the file had been taken over.
TEST_F(SceneCfgTest, FileOfAnotherKindIsRefusedAndDefaultsStay) {
    SceneCfg written;
    written.GetCamBlendSkyBoxData()->m_fFov = 70.0f;
    Bytes bytes = Write(written);
    // Integers are stored with the low byte first, so clearing byte 0 changes the lowest eight
    // bits of the kind and leaves the rest of the file intact.
    bytes[0] = 0;  // kind 0x7FFFFF00
    SceneCfg cfg;
    EXPECT_FALSE(Read(cfg, bytes));
    EXPECT_FALSE(cfg.IsGood());
    EXPECT_EQ(cfg.GetCamBlendSkyBoxData()->m_fFov, 45.0f);
}

TEST_F(SceneCfgTest, GridBlocksAreReadOnlyWhereTheReaderMadeThem) {
    SceneCfg cfg;
    // Sizes are given in units, and the two grids derive different dimensions from them: 2 units
    // give 4 walkability cells per side but 3 height samples, since samples sit on the corners.
    ASSERT_NE(cfg.CreateDataBlock(eDB_Block, 2, 2), nullptr);
    ASSERT_NE(cfg.CreateDataBlock(eDB_Heights, 2, 2), nullptr);
    cfg.GetBlockData()->SetTerrainBlock(3, 1, 1);
    cfg.GetTerrainHeightData()->SetTerrainHeight(2, 2, 3.5f);
    cfg.GetMapPointDataBlock()->ListPoints->push_back({});
    const Bytes bytes = Write(cfg);

    SceneCfg prepared;
    // The reader creates both grids before reading and deliberately makes them smaller than those
    // in the file, so a read that kept the old size would show up in the checks below.
    prepared.CreateDataBlock(eDB_Block, 1, 1);
    prepared.CreateDataBlock(eDB_Heights, 1, 1);
    ASSERT_TRUE(Read(prepared, bytes));
    // Sized from the file, not from the sizes the reader made them with.
    EXPECT_EQ(prepared.GetBlockData()->m_nDW, 4);
    EXPECT_TRUE(prepared.GetBlockData()->GetTerrainBlock(3, 1));
    EXPECT_EQ(prepared.GetTerrainHeightData()->m_nW, 3);
    // Sample (2, 2) of a grid 3 wide lies at index 2 + 2 * 3 = 8. The height went through whole
    // hundredths, 350 here, so the comparison allows for float rounding.
    EXPECT_FLOAT_EQ(prepared.GetTerrainHeightData()->m_fHeight[8], 3.5f);
    EXPECT_EQ(prepared.GetMapPointDataBlock()->ListPoints->size(), 1u);

    // Without them, reading stops at the first grid block (its data cannot be
    // skipped): the map points after it keep their defaults.
    SceneCfg plain;
    // The result of this read is not checked. What counts is that the map point in the file does
    // not reach the configuration once reading has stopped.
    Read(plain, bytes);
    EXPECT_TRUE(plain.GetMapPointDataBlock()->ListPoints->empty());
}

// ---- Walkability and heights ------------------------------------------------

TEST_F(SceneCfgTest, WalkabilityPacksFourCellsToAByte) {
    TerrainBlockData block(nullptr, 1, 1);
    EXPECT_EQ(block.m_nDW, 2);
    EXPECT_EQ(block.m_nDH, 2);
    block.SetTerrainBlock(0, 0, 1);  // cell 0
    block.SetTerrainBlock(1, 1, 1);  // cell 3
    const Bytes body = Emit([&](StreamWrapper& sw) { block.WriteBlockData(sw); });
    // The first eight bytes are width and height in units, 1 and 1, not in cells. The four cells
    // follow in a single byte.
    EXPECT_EQ(body, (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0x12}));

    // Made with no size at all, so both the dimensions and the cell storage have to come from the
    // stream.
    TerrainBlockData back(nullptr, 0, 0);
    Bytes copy = body;
    StreamWrapper sw{std::span<uint8_t>(copy)};
    ASSERT_TRUE(back.ReadBlockData(sw));
    EXPECT_EQ(back.m_bBlock, (std::vector<uint8_t>{1, 0, 0, 1}));
}

// Treating the outside as blocked lets callers probe neighbours at the edge without a range check
// of their own. With 2 x 1 units valid x runs from 0 to 3, and m_nDW itself is already outside.
TEST_F(SceneCfgTest, CellsOutsideTheWalkabilityGridAreBlocked) {
    TerrainBlockData block(nullptr, 2, 1);
    EXPECT_TRUE(block.GetTerrainBlock(-1, 0));
    EXPECT_TRUE(block.GetTerrainBlock(block.m_nDW, 0));
    EXPECT_TRUE(block.GetTerrainBlock(0, block.m_nDH));
    EXPECT_FALSE(block.GetTerrainBlock(0, 0));
    block.SetTerrainBlock(-1, 0, 1);  // ignored
    // The cell storage is still empty at this point, so the in-range query above was answered
    // without any stored cells: a block that has had nothing set counts as open.
    EXPECT_TRUE(block.m_bBlock.empty());
}

// Terrain types are stored one byte per cell, so the 2 x 1 grid here is two bytes long. A position
// outside the grid, on either axis, answers with the code 11 and not with an error.
TEST_F(SceneCfgTest, TerrainTypeDataReadsTheBytesAsCodes) {
    Bytes body;
    PutInt(body, 2);
    PutInt(body, 1);
    body.push_back(4);
    body.push_back(9);
    TerrainTypeData types(nullptr, 0, 0);
    StreamWrapper sw{std::span<uint8_t>(body)};
    ASSERT_TRUE(types.ReadBlockData(sw));
    EXPECT_EQ(types.GetTerrainType(1, 0), 9);
    EXPECT_EQ(types.GetTerrainType(2, 0), 11);
    EXPECT_EQ(types.GetTerrainType(0, -1), 11);
}

// A height is multiplied by 100 and cut off, not rounded: 12.345 becomes 1234. The float nearest
// to 655.35 lies slightly below it, so it becomes 65534 and not 65535. Switching to rounding would
// change the stored bytes.
TEST_F(SceneCfgTest, HeightsAreStoredInHundredths) {
    TerrainHeightData heights(nullptr, 1, 0);  // 2 x 1 samples
    heights.SetTerrainHeight(0, 0, 12.345f);
    heights.SetTerrainHeight(1, 0, 655.35f);
    Bytes body = Emit([&](StreamWrapper& sw) { heights.WriteBlockData(sw); });
    EXPECT_EQ(body, (Bytes{2, 0, 0, 0, 1, 0, 0, 0, 0xD2, 0x04, 0xFE, 0xFF}));  // 1234, 65534

    TerrainHeightData back(nullptr, 0, 0);
    StreamWrapper sw{std::span<uint8_t>(body)};
    ASSERT_TRUE(back.ReadBlockData(sw));
    // Exact equality is meant here: the reader is expected to multiply the stored number by 0.01f,
    // and dividing by 100 could give a float that differs in its last bit.
    EXPECT_EQ(back.m_fHeight[0], 1234 * 0.01f);
    EXPECT_FLOAT_EQ(back.m_fHeight[0], 12.34f);
}

// A stored height is an unsigned 16-bit number of hundredths, so 655.35 is the upper end.
// Converting a negative, huge or NaN float directly to that type is undefined in C++, so the
// limits have to be applied before the cast.
TEST_F(SceneCfgTest, HeightsOutsideTheStoredRangeAreClampedWithAWarning) {
    struct Case {
        float height;
        uint16_t stored;
    };
    const Case cases[] = {{-1.0f, 0}, {700.0f, 65535}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1e30f, 65535}};
    for (const Case& c : cases) {
        // A fresh capture for this height, so that the warning found below cannot be one left from
        // an earlier case.
        test::CapturedLog log;
        TerrainHeightData heights(nullptr, 0, 0);
        heights.SetTerrainHeight(0, 0, c.height);
        const Bytes body = Emit([&](StreamWrapper& sw) { heights.WriteBlockData(sw); });
        // Eight bytes of dimensions and two for the single sample. The assertion also guards the
        // indexing of bytes 8 and 9 on the next line.
        ASSERT_EQ(body.size(), 10u);
        EXPECT_EQ(body[8] | (body[9] << 8), c.stored) << c.height;
        EXPECT_TRUE(log.Contains("heights outside 0..655.35 were clamped")) << c.height;
    }
    test::CapturedLog quiet;
    TerrainHeightData inRange(nullptr, 0, 0);
    // Zero is the lower end of the range and still valid, so it must not trigger the warning.
    inRange.SetTerrainHeight(0, 0, 0.0f);
    Emit([&](StreamWrapper& sw) { inRange.WriteBlockData(sw); });
    EXPECT_TRUE(quiet.Lines().empty());
}

// Interpolation needs the samples on both sides of a position. Column 2 is the last of three, so x
// = 2.0 has no right-hand neighbour and counts as outside, although a sample exists exactly there.
TEST_F(SceneCfgTest, InterpolTerrainHeightUsesTheCellsTriangles) {
    TerrainHeightData heights(nullptr, 2, 2);  // 3 x 3 samples
    heights.SetTerrainHeight(0, 0, 0.0f);
    heights.SetTerrainHeight(1, 0, 2.0f);
    heights.SetTerrainHeight(0, 1, 4.0f);
    heights.SetTerrainHeight(1, 1, 6.0f);
    EXPECT_FLOAT_EQ(heights.InterpolTerrainHeight(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(heights.InterpolTerrainHeight(0.5f, 0.25f), 2.0f);  // lower triangle: 0 + 0.5*2 + 0.25*4
    EXPECT_FLOAT_EQ(heights.InterpolTerrainHeight(0.25f, 0.5f), 2.5f);  // upper: 0 + 0.25*2 + 0.5*4

    test::CapturedLog log;
    EXPECT_EQ(heights.InterpolTerrainHeight(2.0f, 0.5f), 0.0f);  // last sample column
    EXPECT_EQ(heights.InterpolTerrainHeight(0.5f, 2.5f), 0.0f);  // beyond the last row
    EXPECT_EQ(heights.InterpolTerrainHeight(-1.5f, 0.5f), 0.0f);
    // A miss returns 0, which is also a valid height, so the warning is what tells the two apart.
    // Three misses log three identical lines, and the queries inside the grid log none.
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning),
              (std::vector<std::string>(3, "InterpolTerrainHeight not find point")));
}

// ---- Entity list --------------------------------------------------------------

TEST_F(SceneCfgTest, BoneRecordsInTheMainListMoveToTheBoneListOnRead) {
    SceneCfg cfg;
    auto& list = cfg.GetEntityInfoListModel()->GetListEntity();
    list = {Entity(1, 3), Entity(2, EntityBaseInfo::kResTypeBone), Entity(3, 3), Entity(4, 7)};
    const Bytes body = Emit([&](StreamWrapper& sw) { cfg.GetEntityInfoListModel()->WriteBlockData(sw); });
    // The low byte of the count. It covers the four records, so the bone is still in the main list
    // when written.
    EXPECT_EQ(body[0], 4);

    SceneCfg back;
    ASSERT_TRUE(Read(back, Write(cfg)));
    const auto& main = back.GetEntityInfoListModel()->GetListEntity();
    const auto& bones = back.GetEntityInfoListModel()->GetListBoneEntity();
    ASSERT_EQ(main.size(), 3u);
    ASSERT_EQ(bones.size(), 1u);
    EXPECT_EQ(main[0]->m_nResID, 1u);
    EXPECT_EQ(main[2]->m_nResID, 4u);
    EXPECT_EQ(bones[0]->m_nResID, 2u);
    EXPECT_EQ(bones[0]->m_strName, "prop2");
}

// The stream has a single count and no separate bone section, so bones from either list travel
// with the other records and are told apart by their type on read. Dropping them from the write
// would lose them on the first save after a load.
TEST_F(SceneCfgTest, ReadAndRewriteKeepsTheBoneList) {
    SceneCfg cfg;
    cfg.GetEntityInfoListModel()->GetListEntity() = {Entity(1, 3)};
    cfg.GetEntityInfoListModel()->GetListBoneEntity() = {Entity(8, EntityBaseInfo::kResTypeBone),
                                                         Entity(9, EntityBaseInfo::kResTypeBone)};
    SceneCfg once;
    ASSERT_TRUE(Read(once, Write(cfg)));
    EXPECT_EQ(once.GetEntityInfoListModel()->GetListEntity().size(), 1u);
    ASSERT_EQ(once.GetEntityInfoListModel()->GetListBoneEntity().size(), 2u);
    EXPECT_EQ(once.GetEntityInfoListModel()->GetListBoneEntity()[1]->m_nResID, 9u);
    // The rewrite of what was read is the same file.
    EXPECT_EQ(Write(once), Write(cfg));
}

// Fields the test leaves alone, such as the scale of (1, 1, 1), appear in the expected bytes with
// their defaults, so changing a default in EntityBaseInfo breaks this test as well.
TEST_F(SceneCfgTest, EntityRecordStreamFormIsByteExact) {
    EntityBaseInfo info;
    info.m_vPos = {1, 2, 3};
    info.m_vRotate = {0.5f, 0.25f, 0.125f, 0.75f};
    // The count and the three lists belong together: entry i of the lists describes light map i.
    // In the stream they are interleaved as name, scale, index per light map and not written list
    // after list.
    info.m_nLmCount = 2;
    info.m_strLmName = {"a", "bc"};
    info.m_vLmScale = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    info.m_nLm = {10, 11};
    info.m_bCastShadow = true;
    info.m_nResID = 77;
    info.m_strName = "rock";
    info.m_eResType = eRT_Model;
    info.ilayer = 8;
    info.m_vSize = {2, 4, 6};
    info.m_vCenter = {1, 1, 1};
    const Bytes bytes = Emit([&](StreamWrapper& sw) { info.Save(sw); });
    const Bytes expected = Emit([](StreamWrapper& sw) {
        sw.WriteVector3(1, 2, 3);
        sw.WriteVector3(1, 1, 1);
        sw.WriteVector4(0.5f, 0.25f, 0.125f, 0.75f);
        sw.WriteInt(2);
        sw.WriteString("a");
        sw.WriteVector4(1, 2, 3, 4);
        sw.WriteInt(10);
        sw.WriteString("bc");
        sw.WriteVector4(5, 6, 7, 8);
        sw.WriteInt(11);
        for (bool b : {true, true, true, false}) sw.WriteBool(b);
        sw.WriteUInt(77);
        sw.WriteString("rock");
        sw.WriteInt(3);
        sw.WriteInt(8);
        sw.WriteVector3(2, 4, 6);
        sw.WriteVector3(1, 1, 1);
    });
    EXPECT_EQ(bytes, expected);
    // The rotation is stored x, y, z, w after position and scale.
    float rotation[4];
    // Position and scale are three floats each, so the rotation starts at byte 2 * 12 = 24. memcpy
    // avoids reading floats through a byte pointer.
    std::memcpy(rotation, bytes.data() + 24, sizeof rotation);
    EXPECT_EQ(rotation[0], 0.5f);
    EXPECT_EQ(rotation[3], 0.75f);

    EntityBaseInfo back;
    Bytes copy = bytes;
    StreamWrapper sw{std::span<uint8_t>(copy)};
    ASSERT_TRUE(back.Load(sw));
    EXPECT_EQ(back.m_strLmName, info.m_strLmName);
    EXPECT_EQ(back.m_nLm, info.m_nLm);
    // The bounds are not a field of their own in the stream; Load rebuilds them from the stored
    // size and centre.
    EXPECT_EQ(back.m_bound.size(), (platform::Vector3{2, 4, 6}));
    EXPECT_EQ(Emit([&](StreamWrapper& s) { back.Save(s); }), bytes);
}

// ---- Downloaded files are checked ---------------------------------------------

TEST_F(SceneCfgTest, CountsBeyondTheBytesLeftEndTheReadWithAnError) {
    struct Case {
        const char* what;
        std::string block;
        Bytes body;
    };
    Bytes hugeEntities;
    PutInt(hugeEntities, 50'000'000);
    Bytes hugePoints;
    PutInt(hugePoints, 3);  // three points need 39 bytes; 20 and the end marker are left
    // After the count, 20 bytes of body and the 11 of the end marker remain. That makes 31, enough
    // for two points of 13 bytes but not for three.
    hugePoints.resize(hugePoints.size() + 20, 0);
    Bytes negative;
    PutInt(negative, -1);
    Bytes lightMaps = Emit([](StreamWrapper& sw) {
        sw.WriteInt(1);
        EntityBaseInfo info;
        info.Save(sw);
    });
    // The record's light-map count (after position, scale and rotation).
    lightMaps[4 + 40] = 0xFF;
    lightMaps[4 + 41] = 0xFF;
    lightMaps[4 + 42] = 0xFF;
    lightMaps[4 + 43] = 0x0F;
    const Case cases[] = {
        {"entity count", "entityList", hugeEntities},
        {"negative count", "entityList", negative},
        {"map point count", "mapPoint", hugePoints},
        {"light-map count", "entityList", lightMaps},
    };
    for (const Case& c : cases) {
        test::CapturedLog log;
        SceneCfg cfg;
        EXPECT_FALSE(Read(cfg, File({{c.block, c.body}}))) << c.what;
        EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty()) << c.what;
        // A refused list has to stay empty and not keep the records read before the error. In the
        // light-map case the entity count of 1 is fine and the fault lies inside the record.
        EXPECT_TRUE(cfg.GetEntityInfoListModel()->GetListEntity().empty()) << c.what;
        EXPECT_TRUE(cfg.GetMapPointDataBlock()->ListPoints->empty()) << c.what;
    }
}

// A height sample takes two bytes. A walkability unit has 2 x 2 cells packed into one byte, so w x
// h units take w * h bytes: 4 x 4 units need 16. Both products must be computed in 64 bits, as
// 65536 * 65536 becomes 0 in 32.
TEST_F(SceneCfgTest, GridSizesAreCheckedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        std::string block;
        int32_t w, h;
        size_t bodyBytes;
    };
    const Case cases[] = {
        {"heights larger than the data", "heights", 3, 3, 4},       // needs 18, 4 + 11 left
        {"heights of 65536 x 65536", "heights", 65536, 65536, 64},  // 2^33 bytes: beyond 32 bits
        {"heights negative", "heights", -2, 4, 64},
        {"block larger than the data", "block", 4, 4, 2},  // needs 16, 2 + 11 left
        {"block wider than the cap", "block", TerrainBlockData::kMaxUnits + 1, 1, 8192},
        {"block product wraps in 32 bits", "block", 65536, 65536, 64},
    };
    for (const Case& c : cases) {
        test::CapturedLog log;
        SceneCfg cfg;
        // Both grids must exist, because the reader stops at a grid block that it has no object
        // for, and the size checks would then not be reached.
        cfg.CreateDataBlock(eDB_Heights, 1, 1);
        cfg.CreateDataBlock(eDB_Block, 1, 1);
        Bytes body;
        PutInt(body, c.w);
        PutInt(body, c.h);
        body.resize(body.size() + c.bodyBytes, 0);
        EXPECT_FALSE(Read(cfg, File({{c.block, body}}))) << c.what;
        EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty()) << c.what;
        // The blocks keep the sizes they were made with.
        EXPECT_EQ(cfg.GetTerrainHeightData()->m_nW, 2) << c.what;
        EXPECT_EQ(cfg.GetBlockData()->m_nW, 1) << c.what;
    }
}

// Three of the four sizes are out of range, which gives the three errors; the 2 is accepted and
// becomes 3 samples. Capping has to come before the extra sample is added, since INT32_MAX + 1
// overflows.
TEST_F(SceneCfgTest, GridSizesGivenToTheFactoriesAreCapped) {
    test::CapturedLog log;
    SceneCfg cfg;
    cfg.CreateDataBlock(eDB_Block, 100000, -3);
    cfg.CreateDataBlock(eDB_Heights, INT32_MAX, 2);
    EXPECT_EQ(cfg.GetBlockData()->m_nW, TerrainBlockData::kMaxUnits);
    EXPECT_EQ(cfg.GetBlockData()->m_nH, 0);
    EXPECT_EQ(cfg.GetTerrainHeightData()->m_nW, TerrainHeightData::kMaxUnits + 1);
    EXPECT_EQ(cfg.GetTerrainHeightData()->m_nH, 3);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 3u);
}

TEST_F(SceneCfgTest, FixedSizeBlockCutShortReadsNothing) {
    Bytes shadow(10, 0xAB);
    test::CapturedLog log;
    SceneCfg cfg;
    Bytes file = File({{"shadow", shadow}});
    // A shadow block needs 18 bytes. With the end marker in place 10 + 11 = 21 would be left and
    // the size check would pass, so the marker has to go for the shortage to show.
    file.resize(file.size() - 11);  // drop the end marker too
    EXPECT_FALSE(Read(cfg, file));
    // The strength lies at bytes 2 to 5 of the body and is therefore present in the short file.
    // That it keeps its default shows that the size is checked up front and not field by field.
    EXPECT_EQ(cfg.GetShadowData()->m_fShadowStrength, 0.3f);
    EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty());
}

// ---- Applying -----------------------------------------------------------------

TEST_F(SceneCfgTest, ApplyDataSetsCameraShadowAndLight) {
    SceneCfg cfg;
    cfg.GetCamBlendSkyBoxData()->m_fNear = 1.0f;
    // Near and far are equal, so their difference of 0 is below the 0.1 limit. ApplyData reports
    // this but still passes both values to the camera.
    cfg.GetCamBlendSkyBoxData()->m_fFar = 1.0f;
    cfg.GetDirLightData()->m_fIntensity = 0.8f;
    cfg.GetDirLightData()->m_uCullMask = 1;
    cfg.GetDirLightData()->m_uLightMode = 1;
    cfg.GetShadowData()->m_uShadowMode = 2;
    platform::Camera camera;
    auto lightObject = platform::GameObject::Create("Directional Light");
    platform::Light& light = lightObject->AddComponent<platform::Light>();

    test::CapturedLog log;
    cfg.ApplyData(&camera, &light);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{"Camera Far - Near < 0.1f"});
    EXPECT_EQ(camera.nearClipPlane, 1.0f);
    EXPECT_EQ(camera.farClipPlane, 1.0f);
    EXPECT_TRUE(camera.backgroundColor.Equals(platform::Color{0, 0, 0, 1}));
    EXPECT_EQ(light.intensity, 0.8f);
    // The light's direction is not a property of the light itself: ApplyData writes the rotation
    // to the transform of the object that carries it.
    EXPECT_TRUE(lightObject->transform().rotation.Equals(cfg.GetDirLightData()->m_quat));
    EXPECT_EQ(light.renderMode, platform::LightRenderMode::ForcePixel);
    EXPECT_EQ(light.shadows, platform::LightShadows::Soft);
    EXPECT_EQ(light.shadowStrength, 0.3f);
    // The stored mask of 1 does not reach the light unchanged. The cast is needed because the top
    // bit is set, which makes the value negative as a signed int.
    EXPECT_EQ(static_cast<uint32_t>(light.cullingMask), 0xE008BF11u);

    auto untouchedObject = platform::GameObject::Create("Other Light");
    platform::Light& untouched = untouchedObject->AddComponent<platform::Light>();
    // Without a camera nothing is applied, not even to a light that was given: its intensity stays
    // at 1 and does not become 0.8.
    cfg.ApplyData(nullptr, &untouched);
    EXPECT_EQ(untouched.intensity, 1.0f);
}

TEST_F(SceneCfgTest, ApplyRenderSettingAndMapPoints) {
    SceneCfg cfg;
    auto& rs = *cfg.GetRenderSettingBoxData();
    rs.m_bFog = true;
    rs.m_fFogDensity = 0.2f;
    rs.m_fFogStartDistance = 5.0f;
    rs.m_fogMode = 1;
    cfg.ApplyRenderSetting();
    EXPECT_TRUE(platform::RenderSettings::fog);
    EXPECT_EQ(platform::RenderSettings::fogDensity, 0.2f);
    EXPECT_EQ(platform::RenderSettings::fogStartDistance, 5.0f);
    EXPECT_EQ(platform::RenderSettings::fogMode, platform::FogMode::Linear);

    std::shared_ptr<std::vector<MapPoint>> points;
    cfg.ApplyMapPoint(points);
    // The pointer is handed out and the list is not copied, so a change made through it also
    // changes the configuration.
    EXPECT_EQ(points, cfg.GetMapPointDataBlock()->ListPoints);  // the same list
}

}  // namespace
}  // namespace tolvane
