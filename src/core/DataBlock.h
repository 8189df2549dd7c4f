#pragma once

#include <cstdint>
#include <string>

#include "core/DataBlockType.h"
#include "core/StreamWrapper.h"

namespace tolvane {

class DataBlockFactoryManager;

// One typed, versioned block of a block file. A block class writes and reads
// its own data area; the file stores no length for it, so a reader can only
// get past a block by reading it with its class. m_uVersion is the layout a
// block class writes; while it reads, m_uVersion holds the version the file
// stored, so ReadBlockData can read older layouts.
class DataBlock {
public:
    DataBlock(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
        : m_strBlockType(std::move(strType)), m_eBlockType(iType), m_pCreate(creater) {}
    virtual ~DataBlock() = default;

    // The data area; the base class has none. A block class returns false
    // when its data is malformed (a count beyond the bytes left).
    virtual bool ReadBlockData(StreamWrapper& stream) {
        (void)stream;
        return true;
    }
    // The type name and the version.
    virtual bool WriteBlockHeader(StreamWrapper& stream);
    virtual bool WriteBlockData(StreamWrapper& stream) {
        (void)stream;
        return true;
    }
    // Copies k's type name, code, version and registry into this block.
    virtual void CloneTo(const DataBlock* k);

    int32_t GetBlockType() const { return m_eBlockType; }
    const std::string& GetBlockTypeName() const { return m_strBlockType; }
    uint32_t GetVersion() const { return m_uVersion; }
    void SetVersion(uint32_t uVersion) { m_uVersion = uVersion; }

    // Reads a block header into `header`: the type name and, unless the name
    // is missing or "end", the version. A missing name becomes "". False when
    // the stream ends inside the header or a name's byte count passes the
    // bytes left.
    static bool ReadBlockHeader(StreamWrapper& stream, DataBlock& header);

    // For block classes: reads an int32 element count and checks it against
    // the bytes left, each element taking at least elementBytes (at least 1). False
    // (logged) for a negative count or one the rest of the stream cannot hold.
    static bool ReadCount(StreamWrapper& stream, int32_t elementBytes, int32_t& count);

    std::string m_strBlockType;
    int32_t m_eBlockType;
    uint32_t m_uVersion = 1;
    DataBlockFactoryManager* m_pCreate;
};

}  // namespace tolvane
