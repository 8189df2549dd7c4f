#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "messages/CClientData.h"

namespace tolvane {

class CharInfo;
class DataBlockFile;

// The local save of the character data, "/save/charinfo.bytes" under the
// persistent data folder. Format version 2 (the one written), little-endian:
//   0   int32 version 2, plain;
//   4   int32 32, then 32 lowercase hex characters: the MD5 of bytes 41 to
//       the end before scrambling;
//   40  one zero byte;
//   41  the character block file.
// Every byte from offset 4 on is XOR-ed with a key drawn for each save from
// 130 to 254; byte 40 therefore holds the key. Version 1 (int32 1, the digest
// text, the block file right behind it, unscrambled, a wrong digest moves the
// file aside) and version 0 (the bare block file) are still read.
//
// A save replaces the previous one only once it is whole on the device and
// reads back as written; damaged, deleted and other accounts' saves are moved
// aside under names of their own. The save folder is made 0700, its files
// 0600. Main thread only.
class RWCharData : public StaticInstance<RWCharData> {
public:
    // Result codes of WriteCharData and ChangeAccount.
    enum : int32_t {
        eSave_Ok = 0,
        eSave_OpenFailed = 1,
        eSave_WriteFailed = 2,
        eSave_VerifyFailed = 3,
        eSave_CopyFailed = 4,
        eSave_Busy = 5,
    };

    int32_t WriteCharData(CharInfo& charInfo, bool bServerData);
    // A save that cannot be read (an unknown version, too short or too
    // large, not a save at all) is set aside under the first free
    // "charinfo_unreadable" name, with one line saying so, before anything
    // new is written; when it cannot be moved, saving stays off.
    bool ReadCharData(CharInfo& charInfo);
    // Saves written whole and committed since start: a save's completion,
    // however fast it follows another.
    uint64_t SavesWritten() const { return m_nSavesWritten; }
    // Saves that could not be written since start (a busy or switched-off
    // save is none), and why the last of them failed: what a caller waiting
    // for a save learns instead of waiting for one that does not come.
    uint64_t SavesFailed() const { return m_nSavesFailed; }
    const std::string& LastSaveFailure() const { return m_strLastSaveFailure; }
    // Moves the save to the first free error name.
    void DeleteCharData();
    // Stop ordinary saving and move the save to the first free delete name.
    void DeleteAccount();
    void DeleteReal();
    // Replaces the device's save by a fresh one for another account.
    int32_t ChangeAccount(int64_t lOnlyID, const std::string& strAccount, const std::string& strPassword);
    // Sets the save aside for that account and server.
    bool ChangOldDataName(const std::string& strOldAccount, int64_t lTime, int32_t nServerID);
    // Brings back the set-aside save of that account and server; a copy whose
    // base record names another account is refused.
    bool FindNewDataName(const std::string& strAccount, int32_t nServerID);
    // Deletes the oldest set-aside save when more than nMax are kept.
    void CheckFileCount(int32_t nMax);
    bool HaveFileData() const;

    // A save image received from the server (no caller uses it yet).
    bool ReadClientData();
    void CoverSaveData();
    void CancelServerData();
    void ClearData() { m_pServerCharData.Clear(); }

    // The file name part an account name takes in set-aside names: every
    // byte outside A-Z, a-z, 0-9 and '-' percent-encoded, cut to at most
    // kMaxAccountNameBytes.
    static std::string EncodeAccountName(const std::string& strAccount);
    static constexpr size_t kMaxAccountNameBytes = 150;

    const std::string& GetPersistDataPath() const { return strpersistData; }
    std::string SavePath() const { return strpersistData + "/save/charinfo.bytes"; }

    int32_t m_nCurVersion = 2;
    int32_t m_nMainVersion = 0;
    bool m_bCanSave = true;
    bool m_bSaveing = false;
    bool m_bReadOldData = false;
    CClientData m_pServerCharData;
    std::unique_ptr<CharInfo> m_pTempCharInfo;

private:
    friend class StaticInstance<RWCharData>;
    RWCharData();

    // Reads a save image by its version into the record; with bSideEffects a
    // wrong digest sets the login's use-server-data flag (version 2) or moves
    // the save aside (version 1).
    bool ReadByVersion(std::vector<uint8_t>& bytes, DataBlockFile& file, bool bSideEffects);
    bool ReadFile(const std::filesystem::path& path, CharInfo& charInfo, bool& bEmpty);
    // The save's new path, or none when there was none to move or the move
    // failed.
    std::optional<std::filesystem::path> MoveAside(const std::string& strBase);
    void RetireOldData();
    const std::string& OldDataPath();
    std::vector<std::filesystem::path> ListSaveFolder(const std::string& strPrefix) const;

    std::string strpersistData;
    std::string strpersistDataOld;
    uint64_t m_nSavesWritten = 0;
    uint64_t m_nSavesFailed = 0;
    std::string m_strLastSaveFailure;

    int32_t WriteCharDataOnce(CharInfo& charInfo, bool bServerData);
};

extern template class StaticInstance<RWCharData>;

}  // namespace tolvane
