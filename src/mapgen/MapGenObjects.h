#pragma once

#include <cstddef>
#include <memory>

#include "mapgen/DungeonMap.h"
#include "platform/GameObject.h"

namespace tolvane {

// The two map-generator objects of the start-up scene, which the scene loader
// finds by name and drives through its generator interfaces:
// "ProducalMapGenerator" with the cave generator and its mesh builder, and
// "MapGenerator2D" with the room dungeon generator, its map builder and the
// local navigation-mesh builder a new map's navigation is baked by.
struct MapGenObjects {
    std::shared_ptr<platform::GameObject> cave;
    std::shared_ptr<platform::GameObject> dungeon;
};

// Makes both objects (each only when the scene has no active one of that name
// yet) and adds them to the scene's roots. A dungeon map without wall
// configurations gets DefaultWallCfg, so a headless client still builds walls.
MapGenObjects RegisterMapGenerators();

class MeshGenerator;

// The cave mesh builder's terrain: base, rim, noise and a splat layer that
// mixes its own texture with two more ground textures ("_Splat1" and
// "_Splat2"), so a map's ground texture resource holds kCaveTerrainLayers +
// kCaveSplatTextures - 1 textures.
constexpr size_t kCaveTerrainLayers = 4;
constexpr size_t kCaveSplatTextures = 3;

// What the builder shows its output with: the wall mesh holder and one mesh
// holder per terrain layer (the base one solid), each under `object`.
void GiveMeshBuilderItsParts(MeshGenerator& mesh, platform::GameObject& object);

// Eight wall templates around a square tile of 7.5 units, a piece at each
// side and corner, named by their side.
DungeonMap::MapCfg DefaultWallCfg();

}  // namespace tolvane
