#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Material.h"
#include "platform/Matrix4x4.h"
#include "platform/Texture2D.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace tolvane {

// The fog of war of explore maps, on the main game camera. It owns the fog
// texture (opaque black where the map is unexplored; a texel of alpha 0 is
// uncovered), binds it to the scene's fog camera, fog plane and the big
// minimap at each map change, restores it from the map's exploration record
// and saves it back as an image.
class FogOfWar3D : public platform::Behaviour {
public:
    static constexpr float m_fViewRate = 0.02f;
    // Saved images come from the character file: larger ones are refused.
    static constexpr int32_t kMaxSavedImageSize = 2048;

    void Start() override;
    void Update() override { RevealAroundViewer(); }
    void OnPostRender() override { ManualSaveInfo(); }
    void OnDestroy() override;

    void CreateWarFogRTT(int32_t width, int32_t height, int32_t antiAliasing);
    void Change(bool bShow, bool bFightToExplore);
    void ChangeMapProcess(bool bFightToExplore);
    void ChangeBrushSizeByView(float fTitleCount) { m_brushSize = fTitleCount * m_fViewRate; }
    // What the fog camera draws each frame: a disc m_brushSize of the fog
    // texture's width across, uncovered where the viewer stands in the
    // camera's top-down orthographic view (texture right is world +x, up is
    // world +z). Nothing without a viewer, a bound fog camera or a texture.
    void RevealAroundViewer();
    // The fog texture encoded: JPG (also written to "/save/<scene id>.jpg"
    // under the persistent-data folder) for a manual save, else PNG.
    void Save(std::optional<std::vector<uint8_t>>& bytes, bool bManualSave);
    void ClearRTT();
    bool IsMask(int32_t x, int32_t y) const;
    void ManualSaveInfo();
    // Decodes the saved image into the fog texture, scaled to fit; bad or
    // oversized data is logged and leaves the fog as it is.
    void CreateMask(int32_t width, int32_t height, const std::optional<std::vector<uint8_t>>& bytes);

    bool FristEnterWorldIsExporeMap() const { return m_bFristEnterWorldIsExporeMap; }
    void SetFristEnterWorldIsExporeMap(bool b) { m_bFristEnterWorldIsExporeMap = b; }
    bool ManualSave() const { return m_bManualSave; }
    void SetManualSave(bool b) { m_bManualSave = b; }

    // The cast projector path: a projector over the fogged area that casts
    // the fog texture, with its own view and orthographic projection.
    void CreateMaterial();
    void CreateCastProjecter();
    void CreateFogOfWarProjecterMatrix();
    static platform::Matrix4x4 CreateViewMatrix(platform::Vector3 right, platform::Vector3 up, platform::Vector3 look,
                                                platform::Vector3 position);
    static platform::Matrix4x4 CreateOrthogonalProjectMatrix(platform::Vector3 min, platform::Vector3 max);
    void UpdateParam();
    platform::Vector2 TransformWorldCoordToUVCoord(platform::Vector3 world) const;
    std::shared_ptr<platform::GameObject> GetProjectorFogCast() const { return m_projectorFogCast; }

    // The noise of the cast projector's texture.
    static float RandomNoise2D(int32_t x, int32_t y);
    static float SmoothRandomNoise2D(int32_t x, int32_t y);
    static float Interpolate(float a, float b, float t);
    static float InterpolateNoise2D(float x, float y);
    static float PerlinNoise2D(int32_t octaves, float amplitude, float x, float y);
    static std::shared_ptr<platform::Texture2D> CreatePerlinNoise(int32_t w, int32_t h, float f, float sx, float sy);

    std::weak_ptr<platform::GameObject> m_viewer;
    platform::Vector3 m_viewerCenter;
    int32_t m_fogCoverLayer = 0;
    int32_t m_fogOfWarTexSize = 256;
    platform::Vector3 m_projecterPosition;
    platform::Vector3 m_projecterEulerAngle{90.0f, 0.0f, 0.0f};
    float m_brushSize = 0.2f;
    float m_fogDensity = 1.0f;
    // The object of the scene's fog camera.
    std::weak_ptr<platform::GameObject> m_FogOfWarCamera;
    platform::SceneCamera* FogCamera() const;
    std::weak_ptr<platform::GameObject> m_FogOfWarPlane;
    std::shared_ptr<platform::Texture2D> m_warFogRTT;
    std::shared_ptr<platform::GameObject> m_projectorFogCast;
    std::shared_ptr<platform::Texture2D> m_perlinNoise;
    std::weak_ptr<platform::GameObject> m_topLeft, m_topRight, m_bottomLeft, m_bottomRight;
    platform::Matrix4x4 m_viewMatrix = platform::Matrix4x4::Identity();
    platform::Matrix4x4 m_projMatrix = platform::Matrix4x4::Identity();
    // The cast matrix the cast material projects with (its
    // "_MatCastViewProj"): the projection in render-target form times the
    // view. This renderer's render-target form is the matrix itself.
    platform::Matrix4x4 m_matCastViewProj = platform::Matrix4x4::Identity();
    std::shared_ptr<platform::Material> m_fogOfWarMaterial, m_fogOfWarCastMaterial, m_UIMaterial;
    std::array<platform::Vector3, 8> vertices{};
    float m_areaAspect = 1.0f;
    bool m_bFristEnterWorldIsExporeMap = false;
    bool m_bManualSave = false;
};

// On a camera that draws into a texture: clears it once, then keeps what was
// drawn (unless NoClearAfterStart).
class AutoClearRT : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<AutoClearRT>(*this); }
    void Start() override;
    void OnPostRender() override;
    bool NoClearAfterStart = false;
};

// On an object that lifts fog: tells the fog plane's material where the
// object stands on the ground (layer 8 under its screen point). A model
// (the main role's, say) cannot link a scene's plane: without a plane of its
// own it feeds the plane the fog of war bound for the current map.
class FogOfWarPlayer : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<FogOfWarPlayer>(*this); }
    void Update() override;
    std::weak_ptr<platform::GameObject> FogOfWarPlane;
    int32_t Number = 1;
};

// Fits the fog camera and the mask plane to the scene's terrain models.
class AdjusFogOfWar : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void Adjust();
    static float GetHeightByMapPoint() { return 0.0f; }

    std::vector<std::weak_ptr<platform::GameObject>> m_SceneModel;
    std::weak_ptr<platform::GameObject> m_Camera;
    std::weak_ptr<platform::GameObject> m_MaskPlane;
    platform::Vector3 m_vecOffset;

    // How a scene's set-up names its links, each found on the shown copy
    // when the component starts (a copied link would point into the
    // template): the camera and the plane among its own object's children,
    // the models among its object's siblings.
    std::string m_strCamera;
    std::string m_strMaskPlane;
    std::vector<std::string> m_strSceneModels;
};

}  // namespace tolvane
