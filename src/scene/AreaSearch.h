#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Vector3.h"

namespace tolvane {

// The kind of a terrain area, as the game uses it.
enum ColliderType : int32_t {
    UnSet = 0,
    BuildCollider = 1,
    Plants = 2,
    Task = 3,
    Building = 4,
    Fish = 5,
    Fly = 6,
    Guide = 7,
};

struct TerrainLayerInfo {
    int32_t LayerIndex = 0;
    std::string LayerName;
    int32_t BuildID = 0;
    ColliderType EventType = UnSet;
};

struct ColliderAreaData {
    int32_t LayerIndex = 0;
    std::string LayerName;
    int32_t BuildID = 0;
    ColliderType ContrlType = UnSet;
    std::shared_ptr<platform::GameObject> Go;
};

// The ids of one square: its terrain layer number first, then the ids of
// the areas covering it (area position + number of terrain layers).
struct LayerData {
    std::vector<int32_t> Ids;
};

// A control texture: square, `width` texels a row, texel (u, v) at
// u + v × width; each channel is the weight of one ground texture.
struct ControlTexture {
    int32_t width = 0;
    std::vector<platform::Color> pixels;
};

// What the area search reads of the terrain object: its collider's bounds,
// and its renderer's material: the shader name (whose second word is the
// number of ground textures) and the control textures "_Control" and
// "_Control2".
struct AreaSearchTerrain {
    platform::Bounds colliderBounds;
    bool hasRenderer = true;
    std::string shaderName;
    std::optional<ControlTexture> control;
    std::optional<ControlTexture> control2;
};

// For every one-unit square of the terrain, the ground texture that
// dominates there (its terrain layer) and, optionally, the named areas that
// cover it. Squares are numbered row by row from the terrain's minimum
// corner, square (a, c) at a + c × Width. The index is computed in a
// scene-preparation step; a query is one rounding and one lookup. It sits
// on an object below a scene block, where the scene finds it; a copy of the
// block carries it whole.
class AreaSearch : public platform::CloneableComponent<AreaSearch> {
public:
    std::shared_ptr<AreaSearchTerrain> TerrainGo;
    std::vector<TerrainLayerInfo> TerrainLayerNames;
    std::vector<ColliderAreaData> ColliderLayerNames;
    int32_t Width = 256;                               // must equal the terrain's width in whole units
    std::optional<std::vector<int32_t>> LayerIndex;    // single-layer index
    std::optional<std::vector<LayerData>> LayerDatas;  // multi-layer index
    platform::Bounds Bound;
    bool bUpdateBound = false;

    // When the component starts: takes the terrain's bounds, or logs that no
    // terrain is given.
    void Start();

    // Prepares the index arrays for the terrain's squares and fills them.
    void SaveTerrainLayerInfo(bool multiLayer);
    // Fills the terrain layer of every square from the control textures.
    // Answers false, done or not, as the preparation tool expects.
    bool SaveTerrainLayer(bool multiLayer);
    // The terrain layer at one point: the strongest channel of its control
    // texel (the lower layer winning ties), or with texelsPerUnit of 2 or more
    // the strongest channel summed over the texels of its square (the higher
    // layer winning ties). `layer` is left alone for a point outside the
    // texture.
    static void SaveTerrainLayer(const platform::Bounds& bounds, platform::Vector3 point, int32_t textureWidth,
                                 std::span<const platform::Color> control, std::span<const platform::Color> control2,
                                 int32_t& layer, int32_t texelsPerUnit);

    void InitLayerDatas(int32_t width, int32_t height);
    void SetLayerIndex(int32_t index, int32_t id, bool multiLayer);

    // The name of the terrain layer or area at a position, with its object,
    // build id and kind; "" outside the terrain.
    std::string GetTerrainLayerName(platform::Vector3 position, std::shared_ptr<platform::GameObject>& go,
                                    int32_t& buildId, ColliderType& kind);
    // The multi-layer lookup: the square's terrain layer (when valid) and the
    // areas that cover it, appended to `areas`.
    void GetTerrainLayerInfos(platform::Vector3 position, std::vector<ColliderAreaData>& areas,
                              std::optional<TerrainLayerInfo>& terrainInfo);

private:
    // The square index of a position, or -1 outside the index.
    int32_t SquareOf(platform::Vector3 position);
};

// The editor outline of a named area: a polygon of points given as offsets
// from the parent object's position.
class AreaSearchCollider {
public:
    std::string AreaName;
    int32_t BuildID = 0;
    ColliderType ContrlType = UnSet;
    int32_t LayerIndex = 0;
    std::vector<platform::Vector3> Points;
    bool InEditModel = false;
    bool AutoFindPoint = false;
    int32_t CurSelectPointIdx = -1;

    // Even-odd rule; a vertex exactly at the point's y counts as above it.
    static bool ContainsPoint(std::span<const platform::Vector2> polygon, platform::Vector2 point);
    // The same on the x and z of Points; an empty polygon holds nothing.
    bool ContainsPoint(platform::Vector3 point) const;
    // LayerIndex when the point lies inside, else -1.
    int32_t GetLayerIndex(platform::Vector3 point) const;

    // Draws the outline as debug lines at parentPosition + each point,
    // lifted by 0.3: red, green while selected; no closing edge while
    // editing; the selected point marked by a cube of edge 0.3.
    void DrawGizmos(platform::Vector3 parentPosition, bool selected) const;
};

extern template class platform::CloneableComponent<AreaSearch>;

}  // namespace tolvane
