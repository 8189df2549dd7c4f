#include "core/DataBlockFile.h"

#include <exception>
#include <optional>

#include "core/AtomicFile.h"
#include "core/ByteStream.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

constexpr const char* kEndMarker = "end";

}  // namespace

DataBlockFile::DataBlockFile(std::string strName, int32_t iType, int32_t iMaxDataIndex,
                             DataBlockFactoryManager* pCreate)
    : m_iType(iType),
      m_strName(std::move(strName)),
      m_nMaxIndex(iMaxDataIndex),
      m_pCreate(pCreate ? pCreate : &DataBlockFactoryManager::GetInstance()) {}

DataBlock* DataBlockFile::GetDataBlock(int32_t code) const {
    const auto* block = m_mapBlockData.Find(code);
    return block ? block->get() : nullptr;
}

DataBlock* DataBlockFile::CreateDataBlock(int32_t code, int32_t uExr1, int32_t uExr2) {
    if (DataBlock* existing = GetDataBlock(code)) return existing;
    const CreateBlock* factory = m_pCreate->GetFactoryByType(code);
    std::shared_ptr<DataBlock> block = factory && *factory ? (*factory)(uExr1, uExr2) : nullptr;
    if (!block) {
        DebugCustom::LogError(IntToString(code) + "miss datablock");
        return nullptr;
    }
    m_mapBlockData.Add(code, block);
    return block.get();
}

void DataBlockFile::CreateDataBlock(std::shared_ptr<DataBlock> block) {
    if (!block) return;
    const int32_t code = block->GetBlockType();
    m_mapBlockData.Set(code, std::move(block));
}

void DataBlockFile::DeleteDataBlock(int32_t code) { m_mapBlockData.Remove(code); }

bool DataBlockFile::Initialize(StreamWrapper& stream) {
    if (!ReadFileHeader(stream)) return false;
    m_bGood = ReadDataBlocks(stream);
    return m_bGood;
}

bool DataBlockFile::ReadFileHeader(StreamWrapper& stream) {
    int32_t kind = 0;
    if (stream.ReadInt(kind) < StreamWrapper::s_IntSize || !CheckType(kind)) return false;
    // Taken only once the whole header has arrived.
    std::optional<std::string> name;
    int32_t version = 0;
    bool flag = false;
    if (!stream.ReadString(name) || stream.ReadInt(version) < StreamWrapper::s_IntSize ||
        stream.ReadBool(flag) < StreamWrapper::s_BoolSize) {
        DebugCustom::LogError("DataBlockFile: the file ends inside its header");
        return false;
    }
    m_strName = name.value_or(std::string());
    m_iFileVersion = version;
    m_bRecoverFromOptimizedScene = flag;
    return true;
}

bool DataBlockFile::ReadDataBlocks(StreamWrapper& stream) {
    DataBlock header(std::string(), eDB_Error, m_pCreate);
    const auto incomplete = [&](const char* where) {
        DebugCustom::LogError(std::string("DataBlockFile: incomplete file, no end marker (") + where + ")");
        return false;
    };
    for (;;) {
        if (!DataBlock::ReadBlockHeader(stream, header)) return incomplete("cut off in a block header");
        // A writer never writes an empty type name: zeros here are a damaged
        // or cut-off file.
        if (header.m_strBlockType.empty()) return incomplete("empty block type");
        if (header.m_strBlockType == kEndMarker) return true;
        const int32_t code = m_pCreate->GetTrueEnum(header.m_strBlockType);
        // A block type this client does not know cannot be skipped; what was
        // read so far stands.
        if (code == -1) return true;
        // Every block is followed at least by the end marker.
        if (stream.GetRest() <= StreamWrapper::s_IntSize) return incomplete("cut off after a block header");
        DataBlock* block = GetDataBlock(code);
        if (!block) return true;
        const uint32_t own = block->m_uVersion;
        bool ok = true;
        if (own != header.m_uVersion) {
            // The block reads the layout of the version the file stored, then
            // takes back its own version for the next write.
            block->m_uVersion = header.m_uVersion;
            ok = block->ReadBlockData(stream);
            if (own != 0) block->m_uVersion = own;
        } else {
            ok = block->ReadBlockData(stream);
        }
        if (!ok) return incomplete("malformed block data");
    }
}

bool DataBlockFile::WriteFileHeader(StreamWrapper& stream) {
    stream.WriteInt(m_iType);
    stream.WriteString(m_strName);
    stream.WriteInt(m_iFileVersion);
    stream.WriteBool(m_bRecoverFromOptimizedScene);
    return true;
}

bool DataBlockFile::WriteDataBlocks(StreamWrapper& stream) {
    bool ok = true;
    for (int32_t code = 0; code < m_nMaxIndex && ok; ++code) {
        DataBlock* block = GetDataBlock(code);
        if (!block) continue;
        ok = block->WriteBlockHeader(stream) && block->WriteBlockData(stream);
    }
    stream.WriteString(kEndMarker);
    stream.WriteInt(0);
    return ok;
}

bool DataBlockFile::WriteFile(StreamWrapper& stream) {
    WriteFileHeader(stream);
    return WriteDataBlocks(stream);
}

bool DataBlockFile::WriteFile(const std::string& strPath) {
    try {
        // A block that fails to write leaves a file the reader would take as
        // good up to its end marker; the older file is kept instead.
        return AtomicFile::Write(strPath, [this](StreamWrapper& stream) { return WriteFile(stream); });
    } catch (const std::exception& e) {
        DebugCustom::LogError(std::string("DataBlockFile: writing ") + strPath + " failed: " + e.what());
        return false;
    }
}

}  // namespace tolvane
