/*
 * Stores the height, block and type grids of a scene and converts them to and from their packed
 * file form. Every reader takes the same path: the two sides are checked against a limit and the
 * bytes left, the body is read into a temporary buffer, and only then are sides and cells
 * replaced, so a failed read leaves the block's grid as it was. Cells lie row by row, at x + z *
 * width. Height and block arrays may stay unallocated until a write or a single-cell setter needs
 * them, so getters check the array length as well as the sides.
 */
#include "scene/TerrainBlocks.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "core/MathEx.h"
#include "core/NumberText.h"
#include "core/Rounding.h"

namespace tolvane {

namespace {

// A side read from a file or given by a table row, kept within 0..maxSide.
int32_t CheckedSide(int64_t side, int32_t maxSide, const char* block) {
    // The side comes in 64 bits so that a caller's sum can be judged before it is narrowed. A side
    // of -3 becomes 0, and one above the limit becomes maxSide.
    if (side >= 0 && side <= maxSide) return static_cast<int32_t>(side);
    DebugCustom::LogError(std::string("SceneCfg: ") + block + " side " + IntToString(side) + " is outside 0.." +
                          IntToString(maxSide));
    return side < 0 ? 0 : maxSide;
}

// Both sides are widened before multiplying, so the product is not formed in 32 bits. Callers pass
// sides already known not to be negative.
size_t Area(int32_t w, int32_t h) { return static_cast<size_t>(w) * static_cast<size_t>(h); }

// Reads the two int32 sides at the start of a grid body, each checked
// against maxSide, and that the body then holds bytesPerUnit × w × h bytes.
bool ReadSides(StreamWrapper& stream, int32_t maxSide, int64_t bytesPerUnit, const DataBlock& block, int32_t& w,
               int32_t& h) {
    if (stream.GetRest() < 2 * StreamWrapper::s_IntSize) {
        DebugCustom::LogError("SceneCfg: block " + block.m_strBlockType + " ends inside its size");
        return false;
    }
    stream.ReadInt(w);
    stream.ReadInt(h);
    if (w < 0 || h < 0 || w > maxSide || h > maxSide) {
        DebugCustom::LogError("SceneCfg: block " + block.m_strBlockType + " size " + IntToString(w) + " x " +
                              IntToString(h) + " is outside 0.." + IntToString(maxSide));
        return false;
    }
    // Checked before any buffer is allocated, so a short file that claims a huge grid fails here.
    // A 3 x 3 height grid at 2 bytes needs 18; more bytes than needed are accepted.
    const int64_t need = static_cast<int64_t>(w) * static_cast<int64_t>(h) * bytesPerUnit;
    if (need > stream.GetRest()) {
        DebugCustom::LogError("SceneCfg: block " + block.m_strBlockType + " of " + IntToString(w) + " x " +
                              IntToString(h) + " needs " + IntToString(need) + " bytes, " +
                              IntToString(stream.GetRest()) + " are left");
        return false;
    }
    return true;
}

bool ReadRaw(StreamWrapper& stream, std::vector<uint8_t>& raw) {
    // A grid with a zero side has no body and counts as read without touching the stream.
    if (raw.empty()) return true;
    return stream.Read(std::span<uint8_t>(raw), static_cast<int32_t>(raw.size())) == static_cast<int32_t>(raw.size());
}

}  // namespace

// ---- TerrainHeightData ------------------------------------------------------

TerrainHeightData::TerrainHeightData(DataBlockFactoryManager* creater, int32_t w, int32_t h)
    : DataBlock(strDBType::Name(eDB_Heights), eDB_Heights, creater) {
    // The corner counts are one more than the unit sizes, summed in 64 bits
    // so that a huge size cannot wrap.
    m_nW = CheckedSide(int64_t{w} + 1, kMaxUnits + 1, "heights");
    m_nH = CheckedSide(int64_t{h} + 1, kMaxUnits + 1, "heights");
}

void TerrainHeightData::EnsureArray() {
    if (m_fHeight.size() != Area(m_nW, m_nH)) m_fHeight.resize(Area(m_nW, m_nH), 0.0f);
}

bool TerrainHeightData::WriteBlockData(StreamWrapper& stream) {
    EnsureArray();
    stream.WriteInt(m_nW);
    stream.WriteInt(m_nH);
    std::vector<uint8_t> raw(m_fHeight.size() * 2);
    int64_t clamped = 0;
    for (size_t i = 0; i < m_fHeight.size(); ++i) {
        // Hundredths, truncated toward zero; what would not fit 16 bits is
        // clamped instead of wrapping to an unrelated height.
        const float scaled = m_fHeight[i] * 100.0f;
        int64_t value = std::isnan(scaled) ? 0 : SaturatingFloatToInt64(scaled);
        // NaN has to be tested again: its value was set to 0 above, which would pass as a valid
        // height and not be counted.
        if (std::isnan(scaled) || value < 0 || value > 65535) {
            ++clamped;
            // A height of -2 gives -200 and is stored as 0; 700 gives 70000 and is stored as
            // 65535.
            value = value < 0 || std::isnan(scaled) ? 0 : 65535;
        }
        // Low byte first: a height of 300 becomes 30000, or 0x7530, and is written as 0x30, 0x75.
        raw[2 * i] = static_cast<uint8_t>(value & 0xFF);
        raw[2 * i + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
    if (clamped > 0)
        DebugCustom::LogWarning("TerrainHeightData: " + IntToString(clamped) +
                                " heights outside 0..655.35 were clamped");
    stream.Write(std::span<const uint8_t>(raw));
    return true;
}

bool TerrainHeightData::ReadBlockData(StreamWrapper& stream) {
    int32_t w = 0, h = 0;
    // The stored sides count corners, so the limit is one above the unit limit, and each corner
    // takes two bytes.
    if (!ReadSides(stream, kMaxUnits + 1, 2, *this, w, h)) return false;
    std::vector<uint8_t> raw(Area(w, h) * 2);
    if (!ReadRaw(stream, raw)) return false;
    m_nW = w;
    m_nH = h;
    m_fHeight.resize(Area(w, h));
    for (size_t i = 0; i < m_fHeight.size(); ++i) {
        // Joins the bytes in the order WriteBlockData stores them: 0x30 and 0x75 give 30000, which
        // becomes a height of about 300.
        const uint16_t value = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
        m_fHeight[i] = value * 0.01f;
    }
    return true;
}

void TerrainHeightData::SetTerrainHeight(int32_t x, int32_t z, float height) {
    if (x < 0 || z < 0 || x >= m_nW || z >= m_nH) return;
    EnsureArray();
    m_fHeight[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(m_nW)] = height;
}

float TerrainHeightData::InterpolTerrainHeight(float x, float z) const {
    const int32_t cx = SaturatingFloatToInt32(x);
    const int32_t cz = SaturatingFloatToInt32(z);
    // The cell needs a corner on its far side too: with three corners across, columns 0 and 1 pass
    // and 2 fails. The sum is made in 64 bits because a saturated coordinate may be the largest
    // int32. The length test covers an array not yet allocated, which a const method cannot
    // create.
    if (cx < 0 || cz < 0 || int64_t{cx} + 1 >= m_nW || int64_t{cz} + 1 >= m_nH || m_fHeight.size() < Area(m_nW, m_nH)) {
        DebugCustom::LogWarning("InterpolTerrainHeight not find point");
        return 0.0f;
    }
    const size_t w = static_cast<size_t>(m_nW);
    const size_t i = static_cast<size_t>(cx) + w * static_cast<size_t>(cz);
    // The order is (x, z), (x, z+1), (x+1, z), (x+1, z+1); the corners are told apart only by
    // their place, so it must match what GetGroundHeight expects.
    const std::array<float, 4> corners = {m_fHeight[i], m_fHeight[i + w], m_fHeight[i + 1], m_fHeight[i + w + 1]};
    return MathEx::GetGroundHeight(x, z, corners);
}

// ---- TerrainBlockData -------------------------------------------------------

TerrainBlockData::TerrainBlockData(DataBlockFactoryManager* creater, int32_t w, int32_t h)
    : DataBlock(strDBType::Name(eDB_Block), eDB_Block, creater) {
    SetUnits(CheckedSide(w, kMaxUnits, "block"), CheckedSide(h, kMaxUnits, "block"));
}

void TerrainBlockData::SetUnits(int32_t w, int32_t h) {
    m_nW = w;
    m_nH = h;
    // Each unit is split into two cells a side, so 10 x 20 units hold 20 x 40 cells.
    m_nDW = static_cast<int32_t>(w * 2.0);
    m_nDH = static_cast<int32_t>(h * 2.0);
}

void TerrainBlockData::EnsureArray() {
    if (m_bBlock.size() != Area(m_nDW, m_nDH)) m_bBlock.resize(Area(m_nDW, m_nDH), 0);
}

bool TerrainBlockData::WriteBlockData(StreamWrapper& stream) {
    EnsureArray();
    stream.WriteInt(m_nW);
    stream.WriteInt(m_nH);
    // 4 × W × H cells, four to a byte.
    std::vector<uint8_t> raw(Area(m_nW, m_nH), 0);
    // Cells use bits 1 to 4 of their byte, and bit 0 stays clear: cell 5 goes to byte 1, bit 2.
    // Any flag other than 0 is stored as one set bit, so a flag of 3 reads back as 1.
    for (size_t i = 0; i < m_bBlock.size(); ++i)
        if (m_bBlock[i] != 0) raw[i / 4] |= static_cast<uint8_t>(1u << (i % 4 + 1));
    stream.Write(std::span<const uint8_t>(raw));
    return true;
}

bool TerrainBlockData::ReadUnits(StreamWrapper& stream, int32_t& w, int32_t& h) {
    // One byte per unit fits both grids read through here: four packed block cells or one type
    // value.
    return ReadSides(stream, kMaxUnits, 1, *this, w, h);
}

bool TerrainBlockData::ReadBlockData(StreamWrapper& stream) {
    int32_t w = 0, h = 0;
    if (!ReadUnits(stream, w, h)) return false;
    std::vector<uint8_t> raw(Area(w, h));
    if (!ReadRaw(stream, raw)) return false;
    // Must come before the assign below, which takes its length from the doubled sides set here.
    SetUnits(w, h);
    m_bBlock.assign(Area(m_nDW, m_nDH), 0);
    for (size_t i = 0; i < m_bBlock.size(); ++i) m_bBlock[i] = (raw[i / 4] >> (i % 4 + 1)) & 1u;
    return true;
}

bool TerrainBlockData::GetTerrainBlock(int32_t x, int32_t z) const {
    // Outside the grid counts as blocked, while a cell inside whose array is not yet allocated
    // counts as free.
    if (x < 0 || z < 0 || x >= m_nDW || z >= m_nDH) return true;
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(m_nDW);
    return i < m_bBlock.size() && m_bBlock[i] != 0;
}

void TerrainBlockData::SetTerrainBlock(int32_t x, int32_t z, uint8_t flag) {
    if (x < 0 || z < 0 || x >= m_nDW || z >= m_nDH) return;
    EnsureArray();
    m_bBlock[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(m_nDW)] = flag;
}

bool TerrainBlockData::SetTerrainBlocks(const std::vector<uint8_t>& flags) {
    // A list of the wrong length is refused whole and the old cells stay; 10 x 20 units need
    // exactly 800 flags.
    if (flags.size() != Area(m_nDW, m_nDH)) return false;
    m_bBlock = flags;
    return true;
}

// ---- TerrainTypeData --------------------------------------------------------

bool TerrainTypeData::ReadBlockData(StreamWrapper& stream) {
    int32_t w = 0, h = 0;
    if (!ReadUnits(stream, w, h)) return false;
    std::vector<uint8_t> raw(Area(w, h));
    if (!ReadRaw(stream, raw)) return false;
    SetUnits(w, h);
    m_byType = std::move(raw);
    return true;
}

bool TerrainTypeData::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(m_nW);
    stream.WriteInt(m_nH);
    // Brings the array to the length the two sides promise, filling with 0, so that a reader finds
    // a full body.
    m_byType.resize(Area(m_nW, m_nH), 0);
    stream.Write(std::span<const uint8_t>(m_byType));
    return true;
}

uint8_t TerrainTypeData::GetTerrainType(int32_t x, int32_t z) const {
    if (x < 0 || z < 0 || x >= m_nW || z >= m_nH) return 11;
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(m_nW);
    // A cell the array does not reach gives the same answer as one outside the grid.
    return i < m_byType.size() ? m_byType[i] : 11;
}

}  // namespace tolvane
