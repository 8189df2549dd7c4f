#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/WireRecord.h"

// Records that only binary messages carry: the chunks of the compressed
// character snapshot and the compressed JSON payloads.

namespace tolvane {

// Head of a snapshot chunk.
struct SRoleData : WireRecord<SRoleData> {
    int64_t n64AccountID = 0;
    int64_t n64CharacterID = 0;
    int32_t nVersion = 0;
    std::string strGameName;
    std::string strPassWrold;  // read with the record, never used or logged

    static constexpr auto Binary() {
        using S = SRoleData;
        using namespace wire::bin;
        return Layout(Field(&S::n64AccountID), Field(&S::n64CharacterID), Field(&S::nVersion),
                      Text<64>(&S::strGameName), Text<64>(&S::strPassWrold));
    }
};
static_assert(wire::BinarySize<SRoleData>() == 148);

// Where one chunk sits in the whole snapshot. The lengths are checked as
// they are read: a chunk that claims more than its 60,000-byte payload area,
// or a snapshot total above the 4 MiB it may have once uncompressed, fails
// the read (logged), so the chunk is dropped instead of joined.
struct SDBCharInfo : WireRecord<SDBCharInfo> {
    static constexpr uint32_t kMaxChunkData = 60000;
    static constexpr uint32_t kMaxTotalData = 4194304;

    int32_t m_nIndex = 0;           // 0 is the first chunk
    uint32_t m_nDataLength = 0;     // payload bytes of this chunk
    uint32_t m_nMAXDataLength = 0;  // length of the assembled payload

    static constexpr auto Binary() {
        using S = SDBCharInfo;
        using namespace wire::bin;
        return Layout(Field(&S::m_nIndex), Field(&S::m_nDataLength).AtMost(kMaxChunkData, "m_nDataLength"),
                      Field(&S::m_nMAXDataLength).AtMost(kMaxTotalData, "m_nMAXDataLength"));
    }
};
static_assert(wire::BinarySize<SDBCharInfo>() == 12);

// One chunk of the compressed character snapshot. The payload area always
// travels whole; its first m_charData.m_nDataLength bytes are payload.
struct SLoadRoleData : WireRecord<SLoadRoleData, SRoleData> {
    SDBCharInfo m_charData;
    std::vector<uint8_t> m_nDataInfo = std::vector<uint8_t>(SDBCharInfo::kMaxChunkData, 0);

    static constexpr auto Binary() {
        using S = SLoadRoleData;
        using namespace wire::bin;
        return Layout(Field(&S::m_charData), Bytes<SDBCharInfo::kMaxChunkData>(&S::m_nDataInfo));
    }
};
static_assert(wire::BinarySize<SLoadRoleData>() == 60160);

// A compressed JSON payload: the compressed bytes (none when nComLength is
// below 1; a count beyond the message fails the read) and the length the
// payload must have once uncompressed (below 1: any).
struct SCompressData : WireRecord<SCompressData> {
    int32_t nComLength = 0;
    int32_t nDataLength = 0;
    std::vector<uint8_t> m_nDataInfo;

    static constexpr auto Binary() {
        using S = SCompressData;
        using namespace wire::bin;
        return Layout(Field(&S::nComLength), Field(&S::nDataLength), BytesCountedBy(&S::nComLength, &S::m_nDataInfo));
    }
};

// The same layout for the hero shop's payload; no message carries it.
struct SCompressData_HeroShop : WireRecord<SCompressData_HeroShop, SCompressData> {};

// A pair of numbers with no wire form; no message carries it.
struct Control {
    int32_t m_nIndex = 0;
    int32_t m_nPerate = 0;
};

}  // namespace tolvane
