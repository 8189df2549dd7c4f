#pragma once

#include <cstdint>
#include <vector>

#include "core/DataBlock.h"

namespace tolvane {

// The terrain grids of a scene configuration. Their sizes come from
// downloaded files and table rows, so every size is checked: a side beyond
// kMaxUnits (or negative) is refused, sizes are multiplied in 64 bits, and a
// reader sizes its array from the dimensions in the data it reads (not from
// the ones the block was made with) after checking that the data holds them.
// The cap is well above the largest map (the collision scan expects at most
// 1024 half-unit nodes a side) and keeps the path finder's grid, built from
// the walkability block, within a few hundred megabytes at worst.

// Block "heights": the ground height at every whole-unit grid corner,
// sample (x, z) at x + z × m_nW, stored in hundredths of a unit.
class TerrainHeightData : public DataBlock {
public:
    static constexpr int32_t kMaxUnits = 1024;
    // The largest height the stored hundredths can hold.
    static constexpr float kMaxHeight = 655.35f;

    // A grid of w × h units has (w + 1) × (h + 1) corner samples.
    TerrainHeightData(DataBlockFactoryManager* creater, int32_t w, int32_t h);

    // Heights outside 0 to 655.35 (and NaN) cannot be stored: they are
    // written clamped to that range, with one warning for the block.
    bool WriteBlockData(StreamWrapper& stream) override;
    bool ReadBlockData(StreamWrapper& stream) override;

    // Coordinates outside the grid are ignored.
    void SetTerrainHeight(int32_t x, int32_t z, float height);
    // The ground height at world (x, z) from the four corners of its cell;
    // 0 with the warning "InterpolTerrainHeight not find point" when the
    // cell's far corner is not in the grid.
    float InterpolTerrainHeight(float x, float z) const;

    int32_t m_nW = 0;
    int32_t m_nH = 0;
    std::vector<float> m_fHeight;  // empty until first written or read

private:
    void EnsureArray();
};

// Block "block": the walkability of the scene on the half-unit grid, cell
// (x, z) at x + z × m_nDW, non-zero = blocked. Stored four consecutive cells
// to a byte (cell 4k + i in bit i + 1), so a scene of W × H units takes
// W × H bytes.
class TerrainBlockData : public DataBlock {
public:
    static constexpr int32_t kMaxUnits = 1024;
    static constexpr float nodesize = 0.5f;
    static constexpr float halfnodesize = 0.25f;

    TerrainBlockData(DataBlockFactoryManager* creater, int32_t w, int32_t h);

    bool WriteBlockData(StreamWrapper& stream) override;
    bool ReadBlockData(StreamWrapper& stream) override;

    // Cells outside the grid count as blocked.
    bool GetTerrainBlock(int32_t x, int32_t z) const;
    // Cells outside the grid are ignored.
    void SetTerrainBlock(int32_t x, int32_t z, uint8_t flag);
    // Takes a whole flag array laid out as the grid (x + z × m_nDW), as the
    // collision scan makes it; false when its size does not match.
    bool SetTerrainBlocks(const std::vector<uint8_t>& flags);

    int32_t m_nW = 0;
    int32_t m_nH = 0;
    int32_t m_nDW = 0;
    int32_t m_nDH = 0;
    std::vector<uint8_t> m_bBlock;  // empty until first written, read or set

protected:
    void SetUnits(int32_t w, int32_t h);
    void EnsureArray();
    // Reads and checks the unit sizes of the data; false (logged) when they
    // are out of range or the data is shorter than w × h bytes.
    bool ReadUnits(StreamWrapper& stream, int32_t& w, int32_t& h);
};

// The same data read as terrain type codes on the one-unit grid: one code
// per byte at x + z × m_nW. No block code makes one.
class TerrainTypeData : public TerrainBlockData {
public:
    using TerrainBlockData::TerrainBlockData;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    // 11 outside the grid.
    uint8_t GetTerrainType(int32_t x, int32_t z) const;

    std::vector<uint8_t> m_byType;
};

}  // namespace tolvane
