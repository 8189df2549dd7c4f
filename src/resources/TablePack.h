#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/StreamWrapper.h"

namespace tolvane {

// The data packs: one binary stream per pack, little-endian, each entry one
// file, AES-enciphered with the file key over its gzip-compressed UTF-8 text.
// A string is an int32 byte count and that many UTF-8 bytes.
//
//   CSV pack   int32 count, then per entry: uint32 table id, string name
//              (Base64 of the name's AES ciphertext), int32 length L, L bytes
//   INI pack   int32 count, then per entry: uint32 INI id, int32 L, L bytes
//   quest pack int32 count, then per entry: uint32 quest id, int32 L, L bytes
//   XML pack   int32 count, then per entry: int32 N, N bytes (Base64 of the
//              file name's AES ciphertext), int32 L, L bytes
//
// The readers hand each file to the data manager that registered its id or
// name (CsvManager, IniManager, QuestManager, XMLManager). A pack is outside
// input: a count, length or name that does not fit the bytes left, a name or
// entry that does not decipher, or an entry that inflates beyond
// kMaxEntryBytes ends the reading with a logged error, never a crash or an
// unbounded allocation.
namespace datapack {

// The most one pack entry may inflate to; the largest shipped table is a
// small fraction of it.
inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;
// The data buffer's first size; it grows to the longest entry met.
inline constexpr std::size_t kFirstBufferBytes = 2000;

}  // namespace datapack

// The reading state of one CSV table pack. The pack is read in slices of at
// most LoopCount entries per call with the stream kept open between calls,
// so that a pack of any size can be spread over frames.
class CsvListPack {
public:
    enum class eState {
        Reading,   // more entries to read (or none read yet)
        Finished,  // every entry was read; the bytes are released
        Failed,    // no bytes, or a damaged pack: reading ended with an error
    };

    static constexpr int32_t LoopCount = 188;

    // bytes: the pack's content as kept from its text asset (empty: none).
    explicit CsvListPack(std::vector<uint8_t> bytes);
    // The open stream reads the pack's bytes in place.
    CsvListPack(const CsvListPack&) = delete;
    CsvListPack& operator=(const CsvListPack&) = delete;

    // Reads up to LoopCount further entries. True once the whole pack has
    // been read (a pack of 0 entries included), and from then on; false when
    // no bytes were kept, when the pack is damaged, or when the slice ended
    // at the per-call limit with entries left (State() tells which).
    bool ParsedCSVList();

    // Loose local files instead of a pack: walks the registered id -> file
    // name map of CsvManager in its order, skipping the first iLastIdx ids,
    // and loads each created table from strFolder + "/" + name + ".csv" with
    // the system's text encoding. Slices and return value as ParsedCSVList.
    bool ParsedCSVListLocalRaw(const std::string& strFolder);

    eState State() const { return m_eState; }
    int32_t LastIndex() const { return iLastIdx; }
    int32_t OrigCount() const { return m_nOrigCount; }
    std::size_t DataBufferSize() const { return uData.size(); }

    // Set when the last entry of a pack has been read; the launch and the
    // boot object's waiting routine poll it.
    static bool ResParsed() { return s_bResParsed; }
    // The pack has arrived; the reader itself never sets it.
    static inline bool s_bResLoaded = false;
    static void Reset();

private:
    bool Fail(const std::string& what);
    bool Finish();

    std::vector<uint8_t> m_bytes;
    std::unique_ptr<StreamWrapper> lf;
    std::vector<uint8_t> uData;
    int32_t iLastIdx = 0;
    int32_t m_nOrigCount = 0;
    eState m_eState = eState::Reading;

    static inline bool s_bResParsed = false;
};

// The INI pack: every entry whose id IniManager creates an INI for is
// loaded; others are skipped by their length and logged.
class IniPack {
public:
    // False when no bytes were given or the pack is damaged (logged).
    static bool Read(std::span<const uint8_t> bytes);
    // Loose local files: every registered id -> name whose INI is made loads
    // strFolder + "/" + name + ".pak" (a name holding "item", in the system's
    // text encoding) or + ".ini" (UTF-8).
    static bool ReadLocalRaw(const std::string& strFolder);
};

// The quest pack: the quest store of id 3101 is created first; every entry
// whose id has a store is loaded, others are skipped by their length.
class QuestPack {
public:
    static constexpr uint32_t kMainQuestId = 3101;
    static bool Read(std::span<const uint8_t> bytes);
    // Loose local files: every registered id -> name whose store is made
    // loads strFolder + "/" + name + ".quest".
    static bool ReadLocalRaw(const std::string& strFolder);
};

// The XML pack: every entry goes into the installed XML store under its
// deciphered name; without a store nothing is read.
class XmlPack {
public:
    static bool Read(std::span<const uint8_t> bytes);
    // Loose local files: every registered key -> file loads
    // strFolder + "/config/" + file into the store under the key.
    static bool ReadLocalRaw(const std::string& strFolder);
    // Loose local files only, while no file is stored under the empty key:
    // the monster configuration of a map (level 0: "Scene-{id}.monstercfg.xml",
    // else "Scene-{id}.M{level}.monstercfg.xml" under World/Scene-{id}/Scene-{id}/
    // of strFolder + "/config") goes into the store under the empty key; true
    // when it was loaded.
    static bool LoadResourceWhenEnterScene(const std::string& strFolder, uint32_t uMapID, uint32_t uMapLevel);
};

// Builds packs in the format above under the current file key (the packing
// tool and the tests).
class DataPackWriter {
public:
    void AddCsv(uint32_t uTableId, std::string_view strName, std::string_view strText);
    void AddIni(uint32_t uIniId, std::string_view strText);
    void AddQuest(uint32_t uQuestId, std::string_view strText);
    void AddXml(std::string_view strName, std::string_view strText);
    // An entry whose data is given as is (already enciphered, or damaged on
    // purpose).
    void AddRawCsv(uint32_t uTableId, std::string_view strName, std::span<const uint8_t> data);

    // The pack: the entry count, then the entries in the order added.
    std::vector<uint8_t> Build() const;
    int32_t Count() const { return m_nCount; }

    // The AES ciphertext of the gzip form of the text.
    static std::vector<uint8_t> SealData(std::string_view strText);

private:
    StreamWrapper& Body();

    std::unique_ptr<StreamWrapper> m_body;
    int32_t m_nCount = 0;
};

}  // namespace tolvane
