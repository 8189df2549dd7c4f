// The saved layout of a generated map as the character file holds it (cave
// grid, brush noise, base paint block, decorations, dungeon record), then
// the cave and the room dungeon rebuilt from it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "SavedMapCfg.h"
#include "core/StreamWrapper.h"
#include "mapgen/DungeonMap.h"
#include "mapgen/Generator2D.h"
#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "scene/GeneratedMapDungeon.h"
#include "scene/SavedMapGrid.h"

namespace {

using namespace tolvane;

// Wall templates around one tile of side 2.
DungeonMap::MapCfg SquareCfg() {
    DungeonMap::MapCfg cfg;
    // The eight points go round the tile from -x by way of +z, +x and -z. Even indices are the
    // middles of the sides, odd ones the corners, and index d fills walls[d], so the order
    // matters.
    const platform::Vector3 at[8] = {{-1, 0, 0}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                                     {1, 0, 0},  {1, 0, -1}, {0, 0, -1}, {-1, 0, -1}};
    for (size_t d = 0; d < 8; ++d)
        cfg.walls[d] = {"Wall", at[d], platform::Bounds({0, 0, 0}, {0.2f, 1, 0.2f}), nullptr};
    return cfg;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::ResetProcessState();
    std::vector<uint8_t> bytes(data, data + size);
    // The wrapper takes a mutable span, so it reads from a copy of the const input.
    StreamWrapper stream{std::span<uint8_t>(bytes)};
    std::shared_ptr<IntGrid> grid;
    std::shared_ptr<FloatGrid> noise;
    // The reads follow the saved order; the noise is tried only when the grid was read.
    if (!ReadSavedGrid(stream, grid) || !ReadSavedGrid(stream, noise)) return 0;
    std::shared_ptr<std::vector<int32_t>> block;
    int32_t length = 0;
    if (stream.GetRest() < 4) return 0;
    stream.ReadInt(length);
    // The length counts four-byte values. Dividing the rest, rather than multiplying the length,
    // cannot overflow: with 10 bytes left, 2 values pass and 3 are refused.
    if (length < 0 || length > stream.GetRest() / 4) return 0;
    // A length of zero leaves the block null, and RecoverMap gets it so.
    if (length > 0) {
        block = std::make_shared<std::vector<int32_t>>(static_cast<size_t>(length));
        for (int32_t& v : *block) stream.ReadInt(v);
    }
    auto decorations = std::make_shared<MapGameObjeInfoList>();
    if (!ReadSavedDecorations(stream, *decorations)) return 0;
    auto dungeon = std::make_shared<DungeonRecoverData>();
    // A dungeon record that can't be read does not end the run: the cave is still rebuilt, and
    // just the dungeon part is skipped.
    const bool haveDungeon = ReadSavedDungeon(stream, *dungeon);

    {
        auto object = platform::GameObject::Create("ProducalMapGenerator");
        MapGenerator& cave = object->AddComponent<MapGenerator>();
        object->AddComponent<MeshGenerator>();
        cave.SetMapMeshCfg(fuzz::SavedMapCfg());
        // A fixed seed in place of a random one, so that the same input rebuilds the same way.
        cave.useRandomSeed = false;
        cave.seed = "fuzz";
        cave.RecoverMap(4, 2, grid, block, noise, decorations);
    }
    if (haveDungeon) {
        auto object = platform::GameObject::Create("MapGenerator2D");
        object->AddComponent<Generator2D>();
        DungeonMap& map = object->AddComponent<DungeonMap>();
        map.MapCfgs = {SquareCfg()};
        map.RecoverMap(dungeon, 0, {16, 16}, 16, 0.5f);
    }
    return 0;
}
