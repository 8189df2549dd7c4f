#pragma once

// Character saves whose fog of war holds many records of the fewest bytes:
// the inputs that make a save reader keep the most for what it reads (the
// readers' memory benchmark and the character-save fuzz seeds).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "core/ByteStream.h"
#include "core/DataBlockFactoryManager.h"
#include "core/StreamWrapper.h"

namespace tolvane::test {

// A record of the version 1 layout: the map id (16 bits), whether its first
// task is done, no image, the mask count and each mask (id, flag).
constexpr size_t VersionOneFogRecordBytes(int32_t masks) { return 2 + 1 + 4 + 4 + 5 * static_cast<size_t>(masks); }

// A character save whose fog of war holds a record for each of `maps` maps
// from `firstMap` on, the smallest records it writes.
inline std::vector<uint8_t> CharSaveWithFogRecords(int32_t maps, int32_t firstMap) {
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    CharInfo info;
    for (int32_t id = firstMap; id < firstMap + maps; ++id) info.m_waroffoginfo->UnLock(id);
    MemoryStream memory;
    StreamWrapper stream(&memory);
    info.WriteFile(stream);
    return memory.ToArray();
}

// A character save whose fog block is in the version 1 layout, which has no
// map keys: `records` records of map ids from `firstMap` on (16 bits wide,
// so they repeat past 65,535), each with no image and `masks` masked points.
// A record of no masks is 11 bytes, the fewest a save's records take.
inline std::vector<uint8_t> CharSaveWithVersionOneFogRecords(size_t records, int32_t masks, int32_t firstMap) {
    const auto put32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    std::vector<uint8_t> save = CharSaveWithFogRecords(0, firstMap);
    CharInfo info;
    const std::string& name = info.m_waroffoginfo->GetBlockTypeName();
    const auto block = [&](uint32_t version, size_t count) {
        std::vector<uint8_t> out;
        put32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        put32(out, version);
        put32(out, static_cast<uint32_t>(count));
        return out;
    };
    const std::vector<uint8_t> empty = block(WarOfFogDataInfo::kCurVersion, 0);
    std::vector<uint8_t> fog = block(1, records);
    fog.reserve(fog.size() + records * VersionOneFogRecordBytes(masks));
    for (size_t i = 0; i < records; ++i) {
        const size_t id = static_cast<size_t>(firstMap) + i;
        fog.push_back(static_cast<uint8_t>(id));
        fog.push_back(static_cast<uint8_t>(id >> 8));
        fog.push_back(0);  // first task not done
        put32(fog, 0);     // no image
        put32(fog, static_cast<uint32_t>(masks));
        for (int32_t m = 0; m < masks; ++m) {
            put32(fog, static_cast<uint32_t>(m));
            fog.push_back(1);
        }
    }
    // The empty block of the current layout gives way to the old one.
    const auto at = std::search(save.begin(), save.end(), empty.begin(), empty.end());
    const auto from = save.erase(at, at + static_cast<std::ptrdiff_t>(empty.size()));
    save.insert(from, fog.begin(), fog.end());
    return save;
}

// Such a save filling about `bytes` (at most that many).
inline std::vector<uint8_t> CharSaveWithVersionOneFogRecordsOf(size_t bytes, int32_t masks, int32_t firstMap) {
    const size_t fixed = CharSaveWithVersionOneFogRecords(0, masks, firstMap).size();
    return CharSaveWithVersionOneFogRecords((bytes - fixed) / VersionOneFogRecordBytes(masks), masks, firstMap);
}

}  // namespace tolvane::test
