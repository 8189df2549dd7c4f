#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DataBlock.h"
#include "core/DataBlockFactoryManager.h"
#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"

namespace tolvane {

// A binary file of typed, versioned blocks. Layout, little-endian: int32
// file kind, text name, int32 file version, one-byte flag; then per block,
// in increasing code order, its type name, uint32 version and data; closed
// by the type name "end" and an int32 0. There is no block count or length:
// the reader gets past a block only by reading it with the file's block
// object of that code.
//
// A file class sets its kind and version, makes its blocks in its
// constructor and overrides CheckType to accept only its own kind.
class DataBlockFile {
public:
    // The registry must outlive the file; null means the shared registry.
    DataBlockFile(std::string strName, int32_t iType, int32_t iMaxDataIndex, DataBlockFactoryManager* pCreate);
    virtual ~DataBlockFile() = default;
    DataBlockFile(const DataBlockFile&) = delete;
    DataBlockFile& operator=(const DataBlockFile&) = delete;

    // Writes the whole file and only then puts it in place of an existing one
    // (AtomicFile). False when the file cannot be made, a block fails to
    // write, or the bytes do not reach the device; the older file then stays
    // as it was.
    virtual bool WriteFile(const std::string& strPath);
    virtual bool WriteFile(StreamWrapper& stream);
    // Reads the header and then the blocks. A header of another kind (or one
    // cut short) returns false and leaves IsGood as it was; otherwise IsGood
    // becomes whether the blocks were read up to the end marker. Reading stops
    // early, the file still good, at a type name that no factory registered or
    // at a block this file has no object for (its data cannot be skipped).
    virtual bool Initialize(StreamWrapper& stream);
    virtual bool IsGood() const { return m_bGood; }
    virtual DataBlock* GetDataBlock(int32_t code) const;
    // Makes the block of the code with its registered factory unless the file
    // has one already; logs the code followed by "miss datablock" when no
    // factory is registered. Returns the file's block of the code, or null.
    virtual DataBlock* CreateDataBlock(int32_t code, int32_t uExr1, int32_t uExr2);
    virtual void DeleteDataBlock(int32_t code);
    // Stores the block under its own code, replacing any block there.
    virtual void CreateDataBlock(std::shared_ptr<DataBlock> block);
    virtual bool WriteFileHeader(StreamWrapper& stream);
    virtual bool ReadFileHeader(StreamWrapper& stream);
    virtual bool ReadDataBlocks(StreamWrapper& stream);
    // Whether a file of this kind is one this class reads; the base accepts
    // none.
    virtual bool CheckType(int32_t iType) {
        (void)iType;
        return false;
    }
    virtual bool WriteDataBlocks(StreamWrapper& stream);

    const std::string& GetName() const { return m_strName; }
    int32_t GetDBType() const { return m_iType; }
    void SetVersion(int32_t iVersion) { m_iFileVersion = iVersion; }
    int32_t GetVersion() const { return m_iFileVersion; }
    void SetRecoverFromOptimizeScence(bool bRecover) { m_bRecoverFromOptimizedScene = bRecover; }
    bool IsRecoverFromOptiomizeScene() const { return m_bRecoverFromOptimizedScene; }

protected:
    DictionaryView<int32_t, std::shared_ptr<DataBlock>> m_mapBlockData;
    int32_t m_iType;
    std::string m_strName;
    bool m_bGood = false;
    int32_t m_iFileVersion = 1;
    int32_t m_nMaxIndex;
    DataBlockFactoryManager* m_pCreate;
    bool m_bRecoverFromOptimizedScene = false;
};

}  // namespace tolvane
