/*
 * Bakes a terrain's painted ground textures into a grid of layer ids, then answers which layer or
 * collider area lies under a position. SaveTerrainLayerInfo allocates the grid and has
 * SaveTerrainLayer sample the control textures for each square; SetLayerIndex can then put area
 * ids on top. Lookups turn a position into a square through SquareOf and resolve the id stored
 * there. One numbering covers both kinds: ids below the size of TerrainLayerNames are terrain
 * layers, and higher ones index ColliderLayerNames after subtracting that size. AreaSearchCollider
 * supplies the polygon test and the debug drawing for a single area.
 */
#include "scene/AreaSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/DebugDraw.h"

namespace tolvane {

namespace {

// The channel values of one texel of each control texture, layers 0 to 7.
void AddChannels(std::array<float, 8>& sums, std::span<const platform::Color> control,
                 std::span<const platform::Color> control2, size_t texel) {
    // Adds instead of assigning, so one call reads a texel and repeated calls sum a window. The
    // caller must ensure that texel lies inside control; only control2 is checked here.
    const platform::Color& c = control[texel];
    sums[0] += c.r;
    sums[1] += c.g;
    sums[2] += c.b;
    sums[3] += c.a;
    if (texel < control2.size()) {
        const platform::Color& d = control2[texel];
        sums[4] += d.r;
        sums[5] += d.g;
        sums[6] += d.b;
        sums[7] += d.a;
    }
}

// Index of the largest of the first count values. Ties go to the lower index, or to the higher one
// when higherWinsTies is set: {0.5, 0.5, 0, 0} gives 0 or 1 respectively.
int32_t Strongest(const std::array<float, 8>& values, int32_t count, bool higherWinsTies) {
    int32_t best = 0;
    for (int32_t i = 1; i < count; ++i)
        if (higherWinsTies ? values[i] >= values[best] : values[i] > values[best]) best = i;
    return best;
}

// The number of ground textures: the second word of the shader's name.
int32_t GroundTextureCount(const std::string& shaderName) {
    // For "T4M 4 Textures" the spaces are at 3 and 5, so the word is the one character "4".
    // Without a second space the word runs to the end of the name.
    const size_t first = shaderName.find(' ');
    if (first != std::string::npos) {
        const size_t second = shaderName.find(' ', first + 1);
        const std::string_view word =
            std::string_view(shaderName)
                .substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        int32_t count = 0;
        if (TryParseInt32(word, count)) return count;
    }
    DebugCustom::LogError("请注意地表的shader名，需要如 T4M 4 Textures，以此决定地表到底用了几层贴图");
    return 4;
}

}  // namespace

void AreaSearch::Start() {
    if (!TerrainGo) {
        DebugCustom::LogError("未指定地形");
        return;
    }
    Bound = TerrainGo->colliderBounds;
}

void AreaSearch::InitLayerDatas(int32_t width, int32_t height) {
    // Negative sizes count as zero, and widening before the multiplication keeps a large grid from
    // overflowing 32 bits. Any earlier grid is discarded.
    LayerDatas.emplace(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)));
}

void AreaSearch::SaveTerrainLayerInfo(bool multiLayer) {
    if (!TerrainGo || !TerrainGo->hasRenderer) return;
    const platform::Vector3 size = TerrainGo->colliderBounds.size();
    const int32_t w = SaturatingFloatToInt32(size.x);
    const int32_t h = SaturatingFloatToInt32(size.z);
    if (multiLayer) {
        InitLayerDatas(w, h);
        LayerIndex.reset();
    } else {
        // Single-layer mode keeps one id per square, starting at 0, the first terrain layer.
        LayerIndex.emplace(static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0)), 0);
    }
    SaveTerrainLayer(multiLayer);
}

bool AreaSearch::SaveTerrainLayer(bool multiLayer) {
    if (!TerrainGo || !TerrainGo->hasRenderer) return false;
    const int32_t textures = GroundTextureCount(TerrainGo->shaderName);
    if (!TerrainGo->control) return false;
    const ControlTexture& control = *TerrainGo->control;
    std::span<const platform::Color> second;
    // The second texture holds layers 4 to 7, so it is used only when the shader declares more
    // than four; otherwise the span stays empty.
    if (textures > 4 && TerrainGo->control2) second = TerrainGo->control2->pixels;

    const platform::Bounds& bounds = TerrainGo->colliderBounds;
    const platform::Vector3 size = bounds.size();
    const int32_t w = SaturatingFloatToInt32(size.x);
    const int32_t h = SaturatingFloatToInt32(size.z);
    // Integer division: a 512-texel texture over 100 units gives 5. A zero-width terrain gives 0,
    // which avoids the division and turns window averaging off.
    const int32_t texelsPerUnit = w > 0 ? control.width / w : 0;
    const platform::Vector3 lo = bounds.min();
    for (int32_t c = 0; c < h; ++c) {
        for (int32_t a = 0; a < w; ++a) {
            // Layer 0 stands when the sampler returns early without choosing one.
            int32_t layer = 0;
            SaveTerrainLayer(bounds, {lo.x + a, bounds.center.y, lo.z + c}, control.width, control.pixels, second,
                             layer, texelsPerUnit);
            // The row stride is Width, the same as in SquareOf. Both must keep using it, or
            // lookups would read other squares than the ones written here.
            const int64_t index = int64_t{a} + int64_t{c} * Width;
            if (multiLayer) {
                if (!LayerDatas || index < 0 || index >= static_cast<int64_t>(LayerDatas->size())) {
                    DebugCustom::LogError("out bound  layer index");
                    continue;
                }
                // Slot 0 belongs to the terrain layer and area ids follow it, as
                // GetTerrainLayerInfos expects. The terrain therefore has to be baked before
                // SetLayerIndex appends areas, since an area id already in slot 0 would be
                // overwritten.
                auto& ids = (*LayerDatas)[static_cast<size_t>(index)].Ids;
                if (ids.empty()) ids.push_back(layer);
                else ids[0] = layer;
            } else {
                SetLayerIndex(static_cast<int32_t>(index), layer, false);
            }
        }
    }
    return false;
}

// Picks the dominant layer at a point, first from the single texel there and then, with at least
// two texels per unit, from a window around it that replaces the first answer. The layer is left
// untouched on unusable sizes or too few pixels. The texture is taken as square, so textureWidth
// scales both axes; point.y is not used.
void AreaSearch::SaveTerrainLayer(const platform::Bounds& bounds, platform::Vector3 point, int32_t textureWidth,
                                  std::span<const platform::Color> control, std::span<const platform::Color> control2,
                                  int32_t& layer, int32_t texelsPerUnit) {
    const platform::Vector3 lo = bounds.min();
    const platform::Vector3 size = bounds.size();
    if (textureWidth <= 0 || size.x == 0.0f || size.z == 0.0f) return;
    // The offset into the bounds becomes a fraction of the texture: 25 units into 100, at 512
    // texels, is texel 128.
    const int32_t u = SaturatingFloatToInt32((point.x - lo.x) / size.x * textureWidth);
    const int32_t v = SaturatingFloatToInt32((point.z - lo.z) / size.z * textureWidth);
    const size_t texels = static_cast<size_t>(textureWidth) * static_cast<size_t>(textureWidth);
    if (control.size() < texels) return;
    // The second texture counts only if it covers every texel; a shorter one is ignored as a
    // whole, so the comparison never mixes partial data.
    const int32_t channels = control2.size() >= texels ? 8 : 4;
    const auto texelAt = [textureWidth](int32_t x, int32_t y) {
        return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(textureWidth);
    };
    if (u >= 0 && v >= 0 && u < textureWidth && v < textureWidth) {
        std::array<float, 8> one{};
        AddChannels(one, control, channels == 8 ? control2 : std::span<const platform::Color>(), texelAt(u, v));
        layer = Strongest(one, channels, false);
    }
    if (texelsPerUnit >= 2) {
        const int32_t k = texelsPerUnit / 2;
        std::array<float, 8> sums{};
        // The window is 2k texels wide: with u = 128 and 5 texels per unit, k is 2 and x runs from
        // 126 to 129. Texels beyond the texture's edge are skipped, so border squares sum fewer.
        for (int32_t y = v - k; y <= v + k - 1; ++y)
            for (int32_t x = u - k; x <= u + k - 1; ++x)
                if (x >= 0 && y >= 0 && x < textureWidth && y < textureWidth)
                    AddChannels(sums, control, channels == 8 ? control2 : std::span<const platform::Color>(),
                                texelAt(x, y));
        layer = Strongest(sums, channels, true);
    }
}

// Multi-layer mode appends, so setting the same id twice stores it twice; single-layer mode
// overwrites the square's id. An index outside the grid, or a grid that was not allocated, is
// logged and changes nothing.
void AreaSearch::SetLayerIndex(int32_t index, int32_t id, bool multiLayer) {
    if (multiLayer) {
        if (LayerDatas && index >= 0 && static_cast<size_t>(index) < LayerDatas->size()) {
            (*LayerDatas)[static_cast<size_t>(index)].Ids.push_back(id);
            return;
        }
    } else if (LayerIndex && index >= 0 && static_cast<size_t>(index) < LayerIndex->size()) {
        (*LayerIndex)[static_cast<size_t>(index)] = id;
        return;
    }
    DebugCustom::LogError("out bound  layer index");
}

int32_t AreaSearch::SquareOf(platform::Vector3 position) {
    // The bounds are read from the terrain on the first lookup and then kept while bUpdateBound
    // stays set, so a terrain moved later is not noticed until the flag is cleared.
    if (!bUpdateBound && TerrainGo) {
        Bound = TerrainGo->colliderBounds;
        bUpdateBound = true;
    }
    const platform::Vector3 lo = Bound.min();
    const int32_t a = RoundHalfEvenToInt32(position.x - lo.x);
    const int32_t c = RoundHalfEvenToInt32(position.z - lo.z);
    // Each axis is checked separately because a column equal to Width would otherwise land on
    // column 0 of the next row. With Width 100, column 3 of row 2 is square 203.
    if (a < 0 || c < 0 || a >= Width || c >= Width) return -1;
    const int64_t index = int64_t{a} + int64_t{c} * Width;
    return index <= INT32_MAX ? static_cast<int32_t>(index) : -1;
}

// Works on the single-layer grid. An empty name means nothing was found, and then no output is
// written. A terrain hit sets buildId and kind but leaves go as the caller passed it; only an area
// hit sets go.
std::string AreaSearch::GetTerrainLayerName(platform::Vector3 position, std::shared_ptr<platform::GameObject>& go,
                                            int32_t& buildId, ColliderType& kind) {
    const int32_t square = SquareOf(position);
    if (square < 0 || !LayerIndex || static_cast<size_t>(square) >= LayerIndex->size()) return std::string();
    const int32_t n = (*LayerIndex)[static_cast<size_t>(square)];
    const int32_t terrainLayers = static_cast<int32_t>(TerrainLayerNames.size());
    if (n < 0) return std::string();
    if (n < terrainLayers) {
        const TerrainLayerInfo& info = TerrainLayerNames[static_cast<size_t>(n)];
        buildId = info.BuildID;
        kind = UnSet;
        return info.LayerName;
    }
    // With 4 terrain layers, id 6 is area 2.
    const size_t area = static_cast<size_t>(n - terrainLayers);
    if (area >= ColliderLayerNames.size()) return std::string();
    const ColliderAreaData& data = ColliderLayerNames[area];
    go = data.Go;
    buildId = data.BuildID;
    kind = data.ContrlType;
    return data.LayerName;
}

// Reads the multi-layer grid. Areas are appended without clearing the vector first, and
// terrainInfo keeps its old value when slot 0 names no terrain layer.
void AreaSearch::GetTerrainLayerInfos(platform::Vector3 position, std::vector<ColliderAreaData>& areas,
                                      std::optional<TerrainLayerInfo>& terrainInfo) {
    const int32_t square = SquareOf(position);
    if (square < 0 || !LayerDatas || static_cast<size_t>(square) >= LayerDatas->size()) return;
    const std::vector<int32_t>& ids = (*LayerDatas)[static_cast<size_t>(square)].Ids;
    if (ids.empty()) return;
    const int32_t terrainLayers = static_cast<int32_t>(TerrainLayerNames.size());
    if (ids[0] >= 0 && ids[0] < terrainLayers) terrainInfo = TerrainLayerNames[static_cast<size_t>(ids[0])];
    for (size_t i = 1; i < ids.size(); ++i) {
        // Subtracting in 64 bits keeps a very negative id from wrapping round to a valid area.
        const int64_t area = int64_t{ids[i]} - terrainLayers;
        if (area >= 0 && area < static_cast<int64_t>(ColliderLayerNames.size()))
            areas.push_back(ColliderLayerNames[static_cast<size_t>(area)]);
    }
}

// Even-odd test: counts the edges crossed by a ray from the point towards larger x, and an odd
// count means inside. In the square (0,0) (4,0) (4,4) (0,4), the point (1,2) crosses only the edge
// at x = 4, so it is inside.
bool AreaSearchCollider::ContainsPoint(std::span<const platform::Vector2> polygon, platform::Vector2 point) {
    bool inside = false;
    const size_t n = polygon.size();
    // Starting j at the last vertex includes the closing edge. For an empty polygon n - 1 wraps,
    // but the loop body never runs.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const platform::Vector2& pi = polygon[i];
        const platform::Vector2& pj = polygon[j];
        // Comparing both ends with >= counts a vertex lying on the ray consistently for its two
        // edges. It also rules out horizontal edges, so the division that follows is never by
        // zero.
        if ((pi.y >= point.y) != (pj.y >= point.y) && point.x < (pj.x - pi.x) * (point.y - pi.y) / (pj.y - pi.y) + pi.x)
            inside = !inside;
    }
    return inside;
}

// Tests on the ground plane, with x and z as the two axes and height ignored. The point must be in
// the same space as Points, which DrawGizmos treats as offsets from the parent position; no offset
// is applied here.
bool AreaSearchCollider::ContainsPoint(platform::Vector3 point) const {
    if (Points.empty()) return false;
    std::vector<platform::Vector2> polygon;
    polygon.reserve(Points.size());
    for (const platform::Vector3& p : Points) polygon.push_back({p.x, p.z});
    return ContainsPoint(polygon, {point.x, point.z});
}

int32_t AreaSearchCollider::GetLayerIndex(platform::Vector3 point) const {
    return ContainsPoint(point) ? LayerIndex : -1;
}

void AreaSearchCollider::DrawGizmos(platform::Vector3 parentPosition, bool selected) const {
    auto& draw = platform::DebugDraw::GetInstance();
    const platform::Color color = selected ? platform::Color::green : platform::Color::red;
    const platform::Vector3 lift{0.0f, 0.3f, 0.0f};
    const size_t n = Points.size();
    // Written as i + 1 < n because n - 1 would wrap for an empty list.
    for (size_t i = 0; i + 1 < n; ++i)
        draw.DrawLine(parentPosition + Points[i] + lift, parentPosition + Points[i + 1] + lift, color);
    // The outline stays open while InEditModel is set.
    if (n > 1 && !InEditModel)
        draw.DrawLine(parentPosition + Points[n - 1] + lift, parentPosition + Points[0] + lift, color);
    if (CurSelectPointIdx < 0 || static_cast<size_t>(CurSelectPointIdx) >= n) return;
    // The cube's twelve edges around the selected point.
    const platform::Vector3 c = parentPosition + Points[static_cast<size_t>(CurSelectPointIdx)] + lift;
    const float e = 0.15f;
    // Bits 0, 1 and 2 of i choose the side on x, y and z: corner 5 is at +x, -y, +z.
    const auto corner = [&](int i) {
        return c + platform::Vector3{(i & 1) ? e : -e, (i & 2) ? e : -e, (i & 4) ? e : -e};
    };
    // Cube edges join corners that differ in one bit; drawing only from the corner where that bit
    // is clear draws each edge once.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) draw.DrawLine(corner(i), corner(i | bit), platform::Color::red);
}

// An explicit instantiation may be defined only once in a program, so it belongs in this source
// file and not in a header.
template class platform::CloneableComponent<AreaSearch>;

}  // namespace tolvane
