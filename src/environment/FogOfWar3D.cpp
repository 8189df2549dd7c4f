/*
 * Keeps one square fog texture that starts opaque black and is cut clear around the viewer as
 * frames go by. Change begins a map's fog: it binds the texture to the scene's camera, plane and
 * minimap, blackens it on an ordinary entry, then lays the role's saved image over it. Update cuts
 * the hole and OnPostRender carries out a requested save. The cast projector is a separate path
 * whose steps build on each other: materials, projector, matrices, then UpdateParam. The small
 * components at the end fit camera and plane to the terrain and report a ground point to the
 * plane's material.
 */
#include "environment/FogOfWar3D.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>

#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/AtomicFile.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/CameraRender.h"
#include "platform/CameraViews.h"
#include "platform/ImageCodec.h"
#include "platform/Physics.h"
#include "platform/Projector.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Storage.h"
#include "platform/TransformPlacement.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/CAdjustSceneInfo.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const platform::Color kFogBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Goes through a temporary buffer with one colour per texel, 65536 entries for a 256 by 256
// texture, so it suits map changes rather than per-frame work.
void Fill(platform::Texture2D& texture, platform::Color color) {
    std::vector<platform::Color> colors(static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()),
                                        color);
    texture.SetPixels(colors);
}

// Looked up anew on each call, so the row follows the current map. Null when the table is not
// there; callers also treat a null row as a map without settings.
const CWorldMapCfgPair* CurMapRow() {
    const CWorldMapCfgTable* table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(GameLogicManager::GetInstance().CurMapID()) : nullptr;
}

// Null while there is no main role. The block is reached through the role's character info, so it
// is fetched for each use instead of being kept across a role change.
WarOfFogDataInfo* RoleFogBlock() {
    CMainRole* const role = GameMain::MainRole();
    return role ? role->GetCharInfo().m_waroffoginfo : nullptr;
}

}  // namespace

// The lock ends on return, so the raw pointer lives only as long as the scene keeps the object.
// Use it at once and do not store it.
platform::SceneCamera* FogOfWar3D::FogCamera() const {
    const auto obj = m_FogOfWarCamera.lock();
    return obj ? obj->GetComponent<platform::SceneCamera>() : nullptr;
}

// The texture has to exist before the first Change, because ChangeMapProcess hands out whatever
// m_warFogRTT holds at that moment.
void FogOfWar3D::Start() { CreateWarFogRTT(m_fogOfWarTexSize, m_fogOfWarTexSize, 1); }

void FogOfWar3D::CreateWarFogRTT(int32_t width, int32_t height, int32_t antiAliasing) {
    (void)antiAliasing;
    // A second call keeps the first texture, even for another size: the camera, plane and minimap
    // share this very object, and a new one would leave them showing the old fog.
    if (m_warFogRTT) return;
    m_warFogRTT = std::make_shared<platform::Texture2D>(width, height, platform::TextureFormat::RGBA32, false);
    m_warFogRTT->name = "Fog Of War RTT";
    m_warFogRTT->wrapMode = platform::TextureWrapMode::Clamp;
    Fill(*m_warFogRTT, kFogBlack);
}

void FogOfWar3D::OnDestroy() {
    m_warFogRTT.reset();
    m_perlinNoise.reset();
    // Destroy needs the object itself, so the handle is dropped only afterwards. The texture
    // resets above give up just this class's share.
    if (m_projectorFogCast) platform::GameObject::Destroy(m_projectorFogCast);
    m_projectorFogCast.reset();
}

// Hiding only switches the projector object off; the fog texture keeps its contents and its
// bindings. Showing runs the whole map change first, so the projector appears with the new map's
// fog.
void FogOfWar3D::Change(bool bShow, bool bFightToExplore) {
    if (bShow) ChangeMapProcess(bFightToExplore);
    if (m_projectorFogCast) m_projectorFogCast->SetActive(bShow);
}

void FogOfWar3D::ChangeMapProcess(bool bFightToExplore) {
    // The scene's fog camera and plane; without them the earlier ones stay
    // bound while they live (a map change destroys the old scene's objects).
    const auto cameraObj = platform::SceneObjects::Find("FogOfWarCamera");
    // The component is checked before the link is replaced, so an object with the right name but
    // no camera cannot push out a camera that still works.
    if (cameraObj && cameraObj->GetComponent<platform::SceneCamera>()) m_FogOfWarCamera = cameraObj;
    // Goes through the weak link rather than cameraObj, so a camera kept from an earlier call gets
    // the texture again as well.
    if (platform::SceneCamera* camera = FogCamera()) camera->targetTexture = m_warFogRTT;
    // The plane is looked up under the camera's parent. With no camera object, no parent or no
    // such child, the earlier plane link stays.
    if (cameraObj)
        if (platform::Transform* parent = cameraObj->transform().parent())
            if (platform::Transform* plane = parent->Find("FogOfWarPlane"))
                m_FogOfWarPlane = plane->gameObject().weak_from_this();
    if (const auto plane = m_FogOfWarPlane.lock())
        if (auto* renderer = plane->GetComponent<platform::MeshRenderer>())
            renderer->material().setMainTexture(m_warFogRTT);
    // The minimap gets the same texture object, so later reveals reach it without another call
    // here.
    if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) minimap->ChangeMask(m_warFogRTT);

    const CWorldMapCfgPair* row = CurMapRow();
    // With no table row the record of map 1 is used, and the texture is neither cleared nor is the
    // first-entry flag touched.
    const int32_t mapID = row ? row->m_nMapId : 1;
    if (row) {
        // Coming from a fight keeps what is already uncovered in the texture. An ordinary entry
        // has to blacken it first, or the last map's holes would show on this one.
        if (!bFightToExplore) {
            ClearRTT();
            // Such a map starts fully fogged on every ordinary entry.
            if (row->IsResetMapPoint() && !m_bFristEnterWorldIsExporeMap) return;
        }
        // The flag is good for one entry. On a map that resets, it is what lets the code get past
        // the return above and restore the saved image once; the next ordinary entry starts black.
        if (m_bFristEnterWorldIsExporeMap) m_bFristEnterWorldIsExporeMap = false;
    }
    // Read last because the texture is already bound and cleared by now: a role without a fog
    // block or a record simply keeps the fog as it stands.
    WarOfFogDataInfo* fog = RoleFogBlock();
    if (!fog) return;
    if (const auto record = fog->GetMapInfoPair(mapID))
        CreateMask(m_fogOfWarTexSize, m_fogOfWarTexSize, record->m_byte);
}

// The size arguments have no effect; the image is scaled to the size the texture really has. A
// record without bytes is normal for a map not saved yet and returns without a log line.
void FogOfWar3D::CreateMask(int32_t width, int32_t height, const std::optional<std::vector<uint8_t>>& bytes) {
    (void)width;
    (void)height;
    if (!bytes || bytes->empty() || !m_warFogRTT) return;
    // Decoded before the texture is touched, so a failure can leave the present fog in place.
    const auto image = platform::ImageCodec::Decode(*bytes, kMaxSavedImageSize);
    if (!image) {
        DebugCustom::LogError("FogOfWar3D.CreateMask: the saved fog image could not be read");
        return;
    }
    // Black goes in first so that no hole from before can remain under the restored image.
    Fill(*m_warFogRTT, kFogBlack);
    platform::ImageCodec::BlitScaled(*image, *m_warFogRTT);
}

// Replaces the caller's bytes, which for a manual save are those in the role's own map record.
// Without a texture they stay as they were.
void FogOfWar3D::Save(std::optional<std::vector<uint8_t>>& bytes, bool bManualSave) {
    if (!m_warFogRTT) return;
    // A read-back copy of the whole texture.
    platform::Texture2D copy(m_fogOfWarTexSize, m_fogOfWarTexSize, platform::TextureFormat::RGBA32, false);
    const auto pixels = m_warFogRTT->GetPixels(0, 0, m_fogOfWarTexSize, m_fogOfWarTexSize);
    // An empty read-back is skipped, so SetPixels gets a buffer only when there are texels to
    // copy.
    if (!pixels.empty()) copy.SetPixels(pixels);
    // The automatic form stops here: it fills the bytes and writes no file.
    if (!bManualSave) {
        bytes = platform::ImageCodec::EncodeToPNG(copy);
        return;
    }
    // The bytes are set before the file is opened, so a disk error costs the file but not the
    // record in memory.
    bytes = platform::ImageCodec::EncodeToJPG(copy);
    const std::filesystem::path file = platform::GetPersistentDataPath().string() + "/save/" +
                                       UIntToString(SceneManager::GetInstance().GetCurSceneID()) + ".jpg";
    // Kept with the save: made owner-only and never left half-written. The
    // writer logs what fails in it.
    if (auto out = AtomicFile::Begin(file)) {
        try {
            out->Stream().Write(std::span<const uint8_t>(bytes->data(), bytes->size()));
            // Reached only if the write did not throw. Commit is what makes the new file take the
            // place of the old one, so it has to stay last.
            out->Commit();
        } catch (const StreamError& e) {
            DebugCustom::LogError("FogOfWar3D.Save: could not write " + file.string() + ": " + e.what());
        }
    }
}

// Blackens the texture in place instead of making a new one, which keeps the bindings made in
// ChangeMapProcess valid.
void FogOfWar3D::ClearRTT() {
    if (m_warFogRTT) Fill(*m_warFogRTT, kFogBlack);
}

void FogOfWar3D::RevealAroundViewer() {
    const auto viewer = m_viewer.lock();
    // Held for the whole method: it keeps the camera object alive while the raw pointer from
    // FogCamera is in use. A camera found there also means this lock succeeded, so it needs no
    // test of its own.
    const auto cameraObj = m_FogOfWarCamera.lock();
    const platform::SceneCamera* camera = FogCamera();
    // The size test guards the division below, and a brush of zero or less has nothing to uncover.
    if (!viewer || !camera || !m_warFogRTT || camera->orthographicSize <= 0.0f || m_brushSize <= 0.0f) return;
    const int32_t width = m_warFogRTT->width();
    const int32_t height = m_warFogRTT->height();
    // The orthographic size is half the visible height in world units. With 256 texels and a size
    // of 64 the view is 128 units high, which gives 2 texels per unit.
    const float texelsPerUnit = static_cast<float>(height) / (2.0f * camera->orthographicSize);
    const platform::Vector3 offset = viewer->transform().position - cameraObj->transform().position;
    // The camera looks at the texture's middle. At 2 texels per unit, a viewer 10 units to +x of
    // the camera lands at 128 + 20 = 148.
    const float cx = static_cast<float>(width) * 0.5f + offset.x * texelsPerUnit;
    const float cy = static_cast<float>(height) * 0.5f + offset.z * texelsPerUnit;
    // The brush is a share of the width, halved for a radius: 0.2 of 256 texels gives 25.6. The
    // range test that follows is written as a negated "inside" because comparisons with NaN are
    // false; turned round, a NaN would pass and reach the integer casts.
    const float radius = m_brushSize * 0.5f * static_cast<float>(width);
    // A viewer off the fogged area uncovers nothing (a NaN position neither).
    if (!(cx + radius >= 0.0f && cx - radius <= static_cast<float>(width) && cy + radius >= 0.0f &&
          cy - radius <= static_cast<float>(height)))
        return;
    // Texel (x, y) covers [x, x + 1); its centre decides.
    const auto x0 = static_cast<int32_t>(std::max(0.0f, std::floor(cx - radius)));
    // The box is clamped to the texture, so SetPixel stays in range. A disc that just touches the
    // right edge can make x0 equal to the width; x0 is then above x1 and the loop does nothing.
    const auto x1 = static_cast<int32_t>(std::min(static_cast<float>(width - 1), std::ceil(cx + radius)));
    const auto y0 = static_cast<int32_t>(std::max(0.0f, std::floor(cy - radius)));
    const auto y1 = static_cast<int32_t>(std::min(static_cast<float>(height - 1), std::ceil(cy + radius)));
    // Alpha 0 is what IsMask looks for. The method writes no other colour, so holes add up from
    // frame to frame until a clear or a restored image.
    const platform::Color uncovered{0.0f, 0.0f, 0.0f, 0.0f};
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            // For a centre of 148, texel 150 has its own centre at 150.5, so dx is 2.5.
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            // Compares squares, which gives the same answer as comparing distances and spares a
            // square root per texel.
            if (dx * dx + dy * dy <= radius * radius) m_warFogRTT->SetPixel(x, y, uncovered);
        }
}

// True means uncovered, the reverse of what the name suggests. A missing texture and a point
// outside it both give false, the same answer as fog.
bool FogOfWar3D::IsMask(int32_t x, int32_t y) const {
    if (!m_warFogRTT) return false;
    if (x < 0 || y < 0 || x >= m_warFogRTT->width() || y >= m_warFogRTT->height()) return false;
    // Rows lie one after another: in a texture 256 wide, (3, 2) is entry 515. The alpha must be
    // exactly 0, so a half-clear texel still counts as fog.
    return m_warFogRTT->GetPixels32()[static_cast<size_t>(x + y * m_warFogRTT->width())].a == 0;
}

// Runs after each render but acts only when SetManualSave(true) has asked for it.
void FogOfWar3D::ManualSaveInfo() {
    if (!m_bManualSave) return;
    // Cleared before the checks, so a request that cannot be met, such as one on a fight map, is
    // dropped and not tried again every frame.
    m_bManualSave = false;
    const CWorldMapCfgPair* row = CurMapRow();
    WarOfFogDataInfo* fog = RoleFogBlock();
    if (!row || !fog || row->IsFightMap() || GameLogicManager::GetInstance().IsAdventureMap()) return;
    // Passes the record's own bytes by reference, so the save updates the role's data as well as
    // the file.
    if (const auto record = fog->GetMapInfoPair(row->m_nMapId)) Save(record->m_byte, true);
}

// ---- cast projector ----

void FogOfWar3D::CreateMaterial() {
    // Call this before CreateCastProjecter, which takes over the cast material as it is at that
    // time. A later call makes new materials, and the existing projector keeps its old one.
    auto make = [](const char* shader) {
        auto material = std::make_shared<platform::Material>();
        material->shaderName = shader;
        return material;
    };
    m_fogOfWarMaterial = make("FogOfWar/FogOfWar");
    m_fogOfWarCastMaterial = make("FogOfWar/FogOfWarCast");
    m_UIMaterial = make("Custom/FogOfWar_UIMask");
}

void FogOfWar3D::CreateCastProjecter() {
    // One projector per component: later calls leave the existing one and its settings alone until
    // OnDestroy has dropped it.
    if (m_projectorFogCast) return;
    m_projectorFogCast = platform::GameObject::Create("FogOfWarCastProjector");
    platform::Transform& t = m_projectorFogCast->transform();
    t.rotation = platform::Quaternion::Euler(m_projecterEulerAngle);
    t.position = m_projecterPosition;
    auto& projector = m_projectorFogCast->AddComponent<platform::Projector>();
    projector.orthographic = true;
    // A starting value; CreateFogOfWarProjecterMatrix replaces it with the fog texture's size.
    projector.orthographicSize = 50.0f;
    // The near plane is negative, so the volume reaches 500 units to both sides of the projector
    // and its exact height matters little.
    projector.nearClipPlane = -500.0f;
    projector.farClipPlane = 500.0f;
    projector.material = m_fogOfWarCastMaterial;
    // The field is used as a bit mask, not as a layer number. Its complement is ignored, so the
    // set bits are the layers that receive the fog, and the default of 0 ignores all of them. Set
    // it before this method runs.
    projector.ignoreLayers = ~m_fogCoverLayer;
    projector.enabled = false;
}

// Builds a world-to-view matrix with the axes as rows and the translation in the last column. The
// axes are normalised but not made perpendicular, so the caller must pass them at right angles.
platform::Matrix4x4 FogOfWar3D::CreateViewMatrix(platform::Vector3 right, platform::Vector3 up, platform::Vector3 look,
                                                 platform::Vector3 position) {
    platform::Matrix4x4 view;
    const platform::Vector3 rows[3] = {platform::Vector3::Normalize(right), platform::Vector3::Normalize(up),
                                       platform::Vector3::Normalize(look)};
    for (int i = 0; i < 3; ++i) {
        // Subtracts the origin along the axis. With up (0, 1, 0) and a position at height 10 the
        // last entry is -10, so a point at height 12 comes out at 2.
        view.m[i] = {rows[i].x, rows[i].y, rows[i].z, -platform::Vector3::Dot(rows[i], position)};
    }
    view.m[3] = {0.0f, 0.0f, 0.0f, 1.0f};
    return view;
}

// Maps the box to -1..1 in x and y but to 0..1 in z. The extents are divisors, so max must exceed
// min on all three axes.
platform::Matrix4x4 FogOfWar3D::CreateOrthogonalProjectMatrix(platform::Vector3 min, platform::Vector3 max) {
    platform::Matrix4x4 proj;
    const float sx = 2.0f / (max.x - min.x);
    const float sy = 2.0f / (max.y - min.y);
    const float sz = 1.0f / (max.z - min.z);
    proj.m[0][0] = sx;
    proj.m[1][1] = sy;
    proj.m[2][2] = sz;
    // For x from 10 to 30, sx is 0.1 and this offset is -2, so 10 maps to -1 and 30 to 1.
    proj.m[0][3] = -(max.x + min.x) / 2.0f * sx;
    proj.m[1][3] = -(max.y + min.y) / 2.0f * sy;
    proj.m[2][3] = -min.z * sz;
    proj.m[3][3] = 1.0f;
    return proj;
}

// Fits view and projection to the four corner objects. Needs the projector object, and must run
// before UpdateParam, which multiplies the two matrices made here.
void FogOfWar3D::CreateFogOfWarProjecterMatrix() {
    if (!m_projectorFogCast) return;
    platform::Transform& t = m_projectorFogCast->transform();
    const platform::Vector3 look = t.rotation * platform::Vector3{0.0f, 0.0f, -1.0f};
    const platform::Vector3 up = t.rotation * platform::Vector3{0.0f, 1.0f, 0.0f};
    // The order of the factors sets the sign: a look of (0, 1, 0) and an up of (0, 0, 1) give a
    // right of (1, 0, 0). Swapped, the fog would be mirrored.
    const platform::Vector3 right = platform::Vector3::Cross(look, up);
    // Uses the position from before the move below. That does no harm, since the box is measured
    // in this same view space and the projection's offsets cancel the choice of origin.
    m_viewMatrix = CreateViewMatrix(right, up, look, t.position);

    const std::weak_ptr<platform::GameObject>* corners[4] = {&m_topLeft, &m_bottomLeft, &m_bottomRight, &m_topRight};
    platform::Vector3 sum;
    for (int i = 0; i < 4; ++i) {
        const auto corner = corners[i]->lock();
        // A corner that is gone counts as the world origin, which stretches the box and shifts the
        // centre. Only the first four of the array's eight entries are filled.
        vertices[static_cast<size_t>(i)] = corner ? corner->transform().position : platform::Vector3::zero;
        sum += vertices[static_cast<size_t>(i)];
    }
    // The mean of the four corners; it puts the projector over the middle of the area.
    t.position = sum * 0.25f;
    if (auto* projector = m_projectorFogCast->GetComponent<platform::Projector>())
        projector->orthographicSize = static_cast<float>(m_fogOfWarTexSize);

    // Starting bounds that the first corner replaces. This holds while view-space coordinates stay
    // within 500000 of zero.
    platform::Vector3 lo{500000.0f, 500000.0f, 500000.0f};
    platform::Vector3 hi{-500000.0f, -500000.0f, -500000.0f};
    for (int i = 0; i < 4; ++i) {
        const platform::Vector3 v = m_viewMatrix.MultiplyPoint3x4(vertices[static_cast<size_t>(i)]);
        lo = platform::Vector3::Min(lo, v);
        hi = platform::Vector3::Max(hi, v);
    }
    m_projMatrix = CreateOrthogonalProjectMatrix(lo, hi);
    // Width over height of the area in view space: 200 by 100 units gives 2. UpdateParam passes it
    // to the fog material.
    m_areaAspect = (hi.x - lo.x) / (hi.y - lo.y);
}

void FogOfWar3D::UpdateParam() {
    // The view is applied first, then the projection. Call UpdateParam again after a change of the
    // matrices, because TransformWorldCoordToUVCoord reads this stored product.
    m_matCastViewProj = m_projMatrix * m_viewMatrix;
    if (m_projectorFogCast)
        if (auto* projector = m_projectorFogCast->GetComponent<platform::Projector>())
            if (projector->material) projector->material->SetTexture("_FogOfWarTex", m_warFogRTT);
    // Made once and kept. A texel takes 4 octaves of 4 lattice points with 9 samples, 144 in all,
    // so a 256 by 256 texture costs about 9.4 million samples.
    if (!m_perlinNoise) m_perlinNoise = CreatePerlinNoise(m_fogOfWarTexSize, m_fogOfWarTexSize, 2.0f, 0.0f, 0.0f);
    if (m_fogOfWarMaterial) {
        m_fogOfWarMaterial->SetTexture("_NoiseTex", m_perlinNoise);
        m_fogOfWarMaterial->SetFloat("_BufferAspect", m_areaAspect);
        m_fogOfWarMaterial->SetFloat("_FogDensity", m_fogDensity);
    }
}

platform::Vector2 FogOfWar3D::TransformWorldCoordToUVCoord(platform::Vector3 world) const {
    const platform::Vector3 p = m_matCastViewProj.MultiplyPoint(world);
    // Moves -1..1 to 0..1, so 0.5 becomes 0.75. Points outside the corner area give values outside
    // 0..1; nothing is clamped.
    return {p.x * 0.5f + 0.5f, p.y * 0.5f + 0.5f};
}

// ---- noise ----

float FogOfWar3D::RandomNoise2D(int32_t x, int32_t y) {
    // Wrapping 32-bit arithmetic, as the noise was designed for.
    uint32_t n = static_cast<uint32_t>(x) + 57u * static_cast<uint32_t>(y);
    n = n ^ (n << 13);
    const uint32_t v = (n * (n * n * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    // The mask leaves 31 bits, and dividing by 2^30 gives 0..2, so the result lies in -1..1. At
    // (0, 0) v is 1376312589, which gives about -0.28.
    return 1.0f - static_cast<float>(v) / 1073741824.0f;
}

// Averages the point with its eight neighbours. The weights, 4/16 for the corners, 4/8 for the
// sides and 1/4 for the middle, add up to 1, so the range stays -1..1.
float FogOfWar3D::SmoothRandomNoise2D(int32_t x, int32_t y) {
    const float corners = (RandomNoise2D(x - 1, y - 1) + RandomNoise2D(x + 1, y - 1) + RandomNoise2D(x - 1, y + 1) +
                           RandomNoise2D(x + 1, y + 1)) /
                          16.0f;
    const float sides =
        (RandomNoise2D(x - 1, y) + RandomNoise2D(x + 1, y) + RandomNoise2D(x, y - 1) + RandomNoise2D(x, y + 1)) / 8.0f;
    return RandomNoise2D(x, y) / 4.0f + sides + corners;
}

float FogOfWar3D::Interpolate(float a, float b, float t) {
    // A fade curve that is flat at both ends, which hides the seams between lattice cells. It
    // gives 0.5 at t = 0.5 but only about 0.104 at t = 0.25.
    const float e = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    return a + (b - a) * e;
}

float FogOfWar3D::InterpolateNoise2D(float x, float y) {
    // The cast cuts towards zero, so coordinates must not be negative, or the fraction would be
    // negative too. For 2.25 the cell is 2 and the fraction 0.25.
    const auto ix = static_cast<int32_t>(x);
    const auto iy = static_cast<int32_t>(y);
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    const float v1 = SmoothRandomNoise2D(ix, iy);
    const float v2 = SmoothRandomNoise2D(ix + 1, iy);
    const float v3 = SmoothRandomNoise2D(ix, iy + 1);
    const float v4 = SmoothRandomNoise2D(ix + 1, iy + 1);
    return Interpolate(Interpolate(v1, v2, fx), Interpolate(v3, v4, fx), fy);
}

float FogOfWar3D::PerlinNoise2D(int32_t octaves, float amplitude, float x, float y) {
    (void)amplitude;
    float sum = 0.0f;
    for (int32_t i = 0; i < octaves; ++i) {
        // Octaves use frequencies 1, 2, 4, 8 and are weighted by the inverse. Four of them can
        // therefore sum to at most 1.875 in size, not 1. The amplitude argument takes no part.
        const float frequency = std::ldexp(1.0f, i);
        sum += InterpolateNoise2D(x * frequency, y * frequency) / frequency;
    }
    return sum;
}

std::shared_ptr<platform::Texture2D> FogOfWar3D::CreatePerlinNoise(int32_t w, int32_t h, float f, float sx, float sy) {
    auto texture = std::make_shared<platform::Texture2D>(w, h, platform::TextureFormat::RGBA32, false);
    texture->wrapMode = platform::TextureWrapMode::Repeat;
    for (int32_t c = 0; c < w; ++c)
        for (int32_t r = 0; r < h; ++r) {
            // f is the number of lattice cells the first octave spreads over the texture: with f =
            // 2 the fourth octave, at frequency 8, spans 16.
            const float n = PerlinNoise2D(4, 1.0f, sx + static_cast<float>(r) / static_cast<float>(w) * f,
                                          sy + static_cast<float>(c) / static_cast<float>(h) * f);
            // Shifts the signed noise to a grey level: -0.4 becomes 0.3.
            const float g = n * 0.5f + 0.5f;
            texture->SetPixel(c, r, platform::Color{g, g, g, 1.0f});
        }
    texture->Apply();
    return texture;
}

// ---- AutoClearRT, FogOfWarPlayer ----

void AutoClearRT::Start() {
    if (auto* camera = gameObject().GetComponent<platform::SceneCamera>())
        camera->clearFlags = platform::CameraClearFlags::SolidColor;
}

void AutoClearRT::OnPostRender() {
    // With the flag set the switch is skipped, so the camera stays on SolidColor and goes on
    // clearing.
    if (NoClearAfterStart) return;
    if (auto* camera = gameObject().GetComponent<platform::SceneCamera>())
        camera->clearFlags = platform::CameraClearFlags::Depth;
}

// Going to the screen and back gives the ray from the main camera through this object. Where that
// ray meets layer 8 is the reported point, which need not be straight below the object.
void FogOfWarPlayer::Update() {
    const auto camera = platform::Camera::main();
    if (!camera) return;
    const platform::Ray ray = platform::CameraRays::ScreenPointToRay(
        *camera, platform::CameraProjection::WorldToScreenPoint(*camera, gameObject().transform().position));
    // The ray passes through trigger volumes, as the ground pick's does: a
    // volume is no ground to stand on.
    const platform::RaycastHit* hit = nullptr;
    // Must outlive the loop, because hit points into this vector. The loop looks for the smallest
    // distance itself and does not rely on the order of the hits.
    const std::vector<platform::RaycastHit> hits =
        platform::Physics::RaycastAll(ray.origin(), ray.direction(), 1000.0f, 1 << 8);
    for (const platform::RaycastHit& candidate : hits)
        if (candidate.collider && !candidate.collider->isTrigger && (!hit || candidate.distance < hit->distance))
            hit = &candidate;
    // Without ground under the ray the material keeps the last point it was given.
    if (!hit) return;
    std::shared_ptr<platform::GameObject> plane = FogOfWarPlane.lock();
    if (!plane)
        if (const FogOfWar3D* fog = GameData::GetInstance().GetFogOfWar()) plane = fog->m_FogOfWarPlane.lock();
    if (!plane) return;
    // The number becomes part of the property name, so 1 writes "_Player1_Pos". Two objects on one
    // plane need different numbers or they overwrite each other.
    if (auto* renderer = plane->GetComponent<platform::Renderer>())
        renderer->material().SetVector("_Player" + IntToString(Number) + "_Pos",
                                       platform::Vector4{hit->point.x, hit->point.y, hit->point.z, 0.0f});
}

// ---- AdjusFogOfWar ----

std::unique_ptr<platform::Component> AdjusFogOfWar::Clone() const {
    // Copies field by field, so a new setting has to be added here or copies lose it. The three
    // weak links stay empty, which is what makes Start look them up by name.
    auto copy = std::make_unique<AdjusFogOfWar>();
    copy->enabled = enabled;
    copy->m_vecOffset = m_vecOffset;
    copy->m_strCamera = m_strCamera;
    copy->m_strMaskPlane = m_strMaskPlane;
    copy->m_strSceneModels = m_strSceneModels;
    return copy;
}

void AdjusFogOfWar::Start() {
    const platform::Transform& self = gameObject().transform();
    auto named = [](const platform::Transform* under, const std::string& name) {
        // An empty name or a child that is not found gives an empty link, which later steps see as
        // expired.
        const platform::Transform* found = under && !name.empty() ? under->Find(name) : nullptr;
        return found ? found->gameObject().weak_from_this() : std::weak_ptr<platform::GameObject>();
    };
    if (m_Camera.expired()) m_Camera = named(&self, m_strCamera);
    if (m_MaskPlane.expired()) m_MaskPlane = named(&self, m_strMaskPlane);
    // Links set beforehand win over names. A model that is not found still takes a place in the
    // list, so it counts in the size that Adjust branches on and divides by.
    if (m_SceneModel.empty())
        for (const std::string& model : m_strSceneModels) m_SceneModel.push_back(named(self.parent(), model));
    // Has to follow the lookups: Adjust returns at once when camera, plane or the model list is
    // missing.
    Adjust();
}

void AdjusFogOfWar::Adjust() {
    const auto cameraObj = m_Camera.lock();
    const auto plane = m_MaskPlane.lock();
    if (m_SceneModel.empty() || !cameraObj || !plane) return;
    auto boundsOf = [](const std::shared_ptr<platform::GameObject>& obj) -> std::optional<platform::Bounds> {
        if (!obj) return std::nullopt;
        const auto* renderer = obj->GetComponent<platform::Renderer>();
        if (!renderer) return std::nullopt;
        return renderer->bounds();
    };
    // Measured before the plane is rescaled, since the new scale is worked out from the present
    // size.
    const std::optional<platform::Bounds> planeBounds = boundsOf(plane);
    const float planeWidth = planeBounds ? planeBounds->size().x : 0.0f;
    const float planeDepth = planeBounds ? planeBounds->size().z : 0.0f;
    auto scalePlane = [&](float width, float depth) {
        platform::Vector3& s = plane->transform().localScale;
        // Corrects the present scale by a ratio: a plane 10 wide at scale 1 goes to 5 for a model
        // 50 wide. A flat or missing extent leaves the scale alone and avoids dividing by zero.
        if (planeWidth != 0.0f) s.x = width / planeWidth * s.x;
        if (planeDepth != 0.0f) s.z = depth / planeDepth * s.z;
    };
    // Placed relative to their parents, as a scene's set-up lays them out.
    platform::Transform& camT = cameraObj->transform();
    platform::Transform& planeT = plane->transform();
    using platform::TransformPlacement::LocalPosition;
    using platform::TransformPlacement::SetLocalPosition;

    if (m_SceneModel.size() == 1) {
        const auto model = m_SceneModel.front().lock();
        // The centre is the model's own local position, not the middle of its bounds.
        const platform::Vector3 centre = model ? LocalPosition(model->transform()) : platform::Vector3::zero;
        const std::optional<platform::Bounds> b = boundsOf(model);
        const float width = b ? b->max().x - b->min().x : 0.0f;
        const float depth = b ? b->max().z - b->min().z : 0.0f;
        // Publishes the scene's size and lowest corner for other code. The info object is
        // optional, and the branch for several models does not fill it.
        if (auto& info = GameLogicManager::GetInstance().m_curAdjustSceneInfo) {
            info->m_vecSceneSize = platform::Vector3{width, 0.0f, depth};
            if (b) info->m_vecSceneMin = b->min();
        }
        // Half the depth, because the orthographic size is half the view's height: a scene 100
        // deep gives 50. RevealAroundViewer works out its scale from this value on the camera it
        // is bound to.
        if (auto* camera = cameraObj->GetComponent<platform::SceneCamera>()) camera->orthographicSize = depth * 0.5f;
        // Only x and z move; the camera keeps its own height, as the plane does below.
        SetLocalPosition(camT, {centre.x, LocalPosition(camT).y, centre.z});
        SetLocalPosition(planeT, {centre.x - m_vecOffset.x, LocalPosition(planeT).y, centre.z - m_vecOffset.z});
        scalePlane(width, depth);
        return;
    }
    float sumX = 0.0f, sumZ = 0.0f;
    // These starting values suit scenes that lie in positive coordinates: the maximum cannot come
    // out below 0, nor the minimum above 9999.
    float maxX = 0.0f, maxZ = 0.0f, minX = 9999.0f, minZ = 9999.0f;
    for (const auto& weak : m_SceneModel) {
        const auto model = weak.lock();
        if (model) {
            const platform::Vector3 at = LocalPosition(model->transform());
            sumX += at.x;
            sumZ += at.z;
        }
        // Bounds are gathered apart from positions, so a model without a renderer still counts
        // towards the centre but not towards the size.
        if (const std::optional<platform::Bounds> b = boundsOf(model)) {
            if (b->max().x >= maxX) maxX = b->max().x;
            if (b->max().z >= maxZ) maxZ = b->max().z;
            if (b->min().x < minX) minX = b->min().x;
            if (b->min().z < minZ) minZ = b->min().z;
        }
    }
    // Divides by the number of list places, lost models included. Two models at x 10 and 30 give a
    // centre of 20.
    const auto count = static_cast<float>(m_SceneModel.size());
    const float cx = sumX / count, cz = sumZ / count;
    SetLocalPosition(camT, {cx, LocalPosition(camT).y, cz});
    // Unlike the single-model case, the plane goes to local height 0 and m_vecOffset is not
    // applied.
    SetLocalPosition(planeT, {cx, 0.0f, cz});
    scalePlane(maxX - minX, maxZ - minZ);
}

}  // namespace tolvane
