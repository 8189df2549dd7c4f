#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Bounds.h"
#include "platform/GameObject.h"
#include "platform/Texture2D.h"
#include "scene/GeneratedMapGrid.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

// The measured sizes of decoration resources, one record per resource id for
// the whole run: the scene measures a loaded model once and every later map
// reuses the size.
class DecorationResBounds {
public:
    // Measures the object with its children and records it under iResID; an
    // id already recorded logs "<id> already has bound" and keeps the first.
    static void SetResBounds(const platform::Transform& transform, int32_t iResID);
    // True and the recorded box when the id is known.
    static bool GetResBounds(int32_t iResID, platform::Bounds& bound);
    // The record of an id, or null.
    static const BoundInfo* Find(int32_t iResID);
    // A zero box at the origin grown over the world box of every renderer of
    // the object and its active children; so it always holds the origin.
    static platform::Bounds CalcBoundWithChild(const platform::Transform& transform);
    // |max.x − min.x|.
    static float GetBoundSize(const platform::Bounds& bound);
    // Forgets every size (process reset).
    static void Reset();
};

// The resource ids a generated map's decorations may use, without repeats, in
// the order the scene loads them: every id of m_lstResIDs, then the ids above
// 0 of every border group, then the ids above 0 of GroundResIDs.
std::vector<int32_t> CollectDecorationResIDs(const AutoSceneCfgInfo& cfg);

// The decoration layout of the cave mesh builder as the scene manager drives
// it once every decoration resource is measured. The scene sits below map
// generation, so it reaches the builder through this interface.
class ICaveMapDecorations {
public:
    virtual ~ICaveMapDecorations() = default;

    // Lays out the decorations of the current map (once per map; a map
    // built from saved records keeps them).
    virtual void LayOutBorderGameObjects(AutoSceneCfgInfo& cfg) = 0;
    // The records of the current map, shared with the saved-map record and
    // marked planted by the scene.
    virtual std::shared_ptr<MapGameObjeInfoList> GetBorderGameObjects() const = 0;
    // The cave walls object (hidden while another map is shown), or null.
    virtual std::shared_ptr<platform::GameObject> GetWalls() const = 0;
    // The ground layer textures and the heights that separate the layers.
    virtual void SetLayerData(const std::vector<std::shared_ptr<platform::Texture2D>>* tex,
                              const std::vector<float>& fHeightCmp) = 0;
    // The paint records saved with the map (the builder's own arrays).
    virtual std::shared_ptr<FloatGrid> GetBrushNoiseMap() const = 0;
    virtual std::shared_ptr<std::vector<int32_t>> GetBaseBrushBlock() const = 0;
};

}  // namespace tolvane
