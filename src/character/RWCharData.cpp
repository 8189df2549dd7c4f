/*
 * Writes the character save, reads it back in three on-disk versions, and moves save files aside
 * when the account changes or a file cannot be used. A write builds the whole image in memory,
 * adds a digest, masks it with a key byte, checks what was stored and only then replaces the old
 * save. A read goes from ReadCharData through ReadFile to ReadByVersion, which undoes this
 * according to the version in the first four bytes. m_bCanSave links these paths: deleting or
 * changing an account turns ordinary saving off, and only writes marked as server data then pass.
 */
#include "character/RWCharData.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "account/LoginNet.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/OtherDataInfo.h"
#include "core/AtomicFile.h"
#include "core/ByteStream.h"
#include "core/CommonDefine.h"
#include "core/DataBlockType.h"
#include "core/DebugCustom.h"
#include "core/FileStream.h"
#include "core/HashHelper.h"
#include "core/NumberText.h"
#include "core/StreamWrapper.h"
#include "core/UnManagedHelper.h"
#include "features/activities/GameQuestMgr.h"
#include "platform/DeviceInfo.h"
#include "platform/Storage.h"
#include "resources/GlobleConfig_IP.h"
#include "settings/CommonXML.h"

namespace tolvane {

namespace fs = std::filesystem;

namespace {

// Version 2 layout: the version at 0, the digest's int32 length at 4, its 32 characters from 8 to
// 39, the key byte at 40 and the blocks from 41. The offsets depend on each other, so a digest of
// another length would move the key and the blocks.
constexpr int32_t kDigestOffset = 4;
constexpr int32_t kKeyOffset = 40;
constexpr int32_t kBlockOffset = 41;
constexpr int32_t kDigestLength = 32;
// No character file comes near this; a larger file is not a save.
constexpr uintmax_t kMaxSaveBytes = 64u * 1024u * 1024u;

// The path itself is looked at without following links, so a link is not a regular file here and
// the functions that move saves leave it alone.
bool IsRegularFile(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::regular;
}

// A dangling link counts as taken, and so does a path whose state cannot be read, because only a
// definite not-found makes a name free.
bool IsTaken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// The whole file, or nothing when it cannot be read or is too large.
std::optional<std::vector<uint8_t>> ReadAll(const fs::path& path) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > kMaxSaveBytes) {
        DebugCustom::LogError("RWCharData: " + path.string() + " is too large to be a save");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

int32_t ReadInt32(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<size_t>(i)];
    return static_cast<int32_t>(v);
}

void WriteInt32(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// The digest text at `at` (an int32 byte count and the characters) and the
// offset just past it.
std::string ReadDigest(std::vector<uint8_t>& bytes, size_t at, size_t& end) {
    StreamWrapper in(std::span<uint8_t>(bytes).subspan(at));
    std::optional<std::string> digest;
    in.ReadString(digest);
    end = at + static_cast<size_t>(std::max(in.GetOffset(), 0));
    return digest.value_or(std::string());
}

// Empty when the range starts past the end. The readers take an empty digest as a mismatch, so two
// empty ones do not pass as equal.
std::string DigestOf(const std::vector<uint8_t>& bytes, size_t from) {
    if (from > bytes.size()) return std::string();
    return HashHelper::GetMD5(std::span<const uint8_t>(bytes).subspan(from));
}

bool ReadBlockFile(std::vector<uint8_t>& bytes, size_t from, DataBlockFile& file) {
    if (from > bytes.size()) from = bytes.size();
    StreamWrapper in(std::span<uint8_t>(bytes).subspan(from));
    return file.Initialize(in);
}

// Only the base block of a save: enough to tell whose save it is, without
// touching any other character data (the generated-map table is shared by
// the whole process). Reading stops at the first block after it.
class BaseOnlyFile : public DataBlockFile {
public:
    BaseOnlyFile() : DataBlockFile(std::string(), CharInfo::kFileType, CharInfo::kSlotCount, nullptr) {
        CreateDataBlock(CharInfo::CreateDataBlock_Base(0, 0));
    }
    bool CheckType(int32_t iType) override { return iType == CharInfo::kFileType; }
    const BaseDataInfo* Base() const { return dynamic_cast<const BaseDataInfo*>(GetDataBlock(eDB_Base)); }
};

// Clears the under-way mark on every return.
struct SavingMark {
    explicit SavingMark(bool& flag) : m_flag(flag) { m_flag = true; }
    ~SavingMark() { m_flag = false; }
    bool& m_flag;
};

}  // namespace

RWCharData::RWCharData()
    : m_pTempCharInfo(std::make_unique<CharInfo>()), strpersistData(platform::GetPersistentDataPath().string()) {}

// Turns an account name into part of a file name. The underscore is escaped too, so a_b becomes
// a%5Fb and the underscores of a set-aside name only separate its fields. A long name stops before
// the character that would not fit, not inside a %XX, so names with the same long beginning can
// come out alike.
std::string RWCharData::EncodeAccountName(const std::string& strAccount) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : strAccount) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        const size_t need = plain ? 1 : 3;
        if (out.size() + need > kMaxAccountNameBytes) break;
        if (plain) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

int32_t RWCharData::WriteCharData(CharInfo& charInfo, bool bServerData) {
    const int32_t nResult = WriteCharDataOnce(charInfo, bServerData);
    const char* why = nullptr;
    switch (nResult) {
        case eSave_OpenFailed: why = "its new file could not be made"; break;
        case eSave_WriteFailed: why = "it could not be written"; break;
        case eSave_VerifyFailed: why = "it did not read back as written"; break;
        case eSave_CopyFailed: why = "it could not replace the old save"; break;
        default: return nResult;
    }
    ++m_nSavesFailed;
    m_strLastSaveFailure = SavePath() + ": " + why + " (save result " + std::to_string(nResult) + ")";
    return nResult;
}

int32_t RWCharData::WriteCharDataOnce(CharInfo& charInfo, bool bServerData) {
    if (m_bSaveing || (!m_bCanSave && !bServerData)) return eSave_Busy;
    SavingMark mark(m_bSaveing);
    m_nMainVersion = m_nCurVersion;

    const fs::path folder = strpersistData + "/save";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    const std::string savePath = SavePath();
    auto file = AtomicFile::Begin(savePath);
    if (!file) {
        DebugCustom::LogError(savePath + " save error!");
        return eSave_OpenFailed;
    }

    // The whole image is made in memory, then written once.
    MemoryStream memory;
    StreamWrapper out(&memory);
    out.WriteInt(m_nCurVersion);
    // Room for the digest and the key, 37 bytes, filled in once the blocks behind it are known.
    for (int32_t i = kDigestOffset; i < kBlockOffset; ++i) out.WriteByte(0);
    if (!charInfo.WriteFile(out)) {
        DebugCustom::LogError("Write file fail");
        return eSave_WriteFailed;
    }
    std::vector<uint8_t> image = memory.ToArray();
    // Taken over the plain blocks, before masking, so a reader has to unmask first and compare
    // afterwards.
    const std::string digest = DigestOf(image, kBlockOffset);
    if (digest.size() != kDigestLength) {
        DebugCustom::LogError("Write file fail");
        return eSave_WriteFailed;
    }
    WriteInt32(image, kDigestOffset, kDigestLength);
    std::copy(digest.begin(), digest.end(), image.begin() + kDigestOffset + 4);
    // Byte 40 is still 0, so masking it leaves the key itself there: 0 ^ 200 is 200. The loop
    // starts at 4 to keep the version readable without a key.
    const auto key = static_cast<uint8_t>(UnManagedHelper::rand(130, 255));
    for (size_t i = kDigestOffset; i < image.size(); ++i) image[i] ^= key;

    std::vector<uint8_t> readBack(image.size());
    try {
        IByteStream& stream = file->Stream();
        stream.Write(image);
        if (auto* onDisk = dynamic_cast<FileStream*>(&stream); onDisk && !onDisk->Sync()) {
            DebugCustom::LogError("Write file fail");
            return eSave_WriteFailed;
        }
        stream.SetPosition(0);
        // Cut to the bytes that really came back, so a short read gives another digest and fails
        // the check below.
        readBack.resize(stream.Read(readBack));
    } catch (const StreamError&) {
        DebugCustom::LogError("Write file fail");
        return eSave_WriteFailed;
    }
    const std::string written = HashHelper::GetMD5(std::span<const uint8_t>(image));
    const std::string stored = HashHelper::GetMD5(std::span<const uint8_t>(readBack));
    if (written.empty() || stored.empty() || written != stored) return eSave_VerifyFailed;
    if (!file->Commit()) {
        DebugCustom::LogError("save err, copy fail");
        return eSave_CopyFailed;
    }
    fs::permissions(savePath, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    // Done only once it is where the next start reads it: a data folder
    // taken away under the run leaves a rename that reached nowhere.
    std::error_code sizeError;
    if (fs::file_size(savePath, sizeError) != image.size() || sizeError) {
        DebugCustom::LogError("RWCharData: the save is not at " + savePath + " after it was written");
        return eSave_CopyFailed;
    }
    // Only now, with the new save in place, may the older copy go; done earlier, a failed write
    // could leave the character in no file that ReadCharData looks at.
    RetireOldData();
    ++m_nSavesWritten;
    return eSave_Ok;
}

// Decodes bytes in place and lets file parse the blocks. bSideEffects is false when a set-aside
// copy is merely inspected: then neither the login's server flag nor the current save is touched.
// The version found stays in m_nMainVersion until a write sets it back to m_nCurVersion.
bool RWCharData::ReadByVersion(std::vector<uint8_t>& bytes, DataBlockFile& file, bool bSideEffects) {
    if (bytes.size() < 4) {
        DebugCustom::LogError("RWCharData: the save is too short to hold its header");
        return false;
    }
    const int32_t version = ReadInt32(bytes, 0);
    m_nMainVersion = version;
    switch (version) {
        case 2: {
            if (bytes.size() < static_cast<size_t>(kBlockOffset)) {
                DebugCustom::LogError("RWCharData: the save is too short to hold its header");
                return false;
            }
            // The key is taken out first because the loop also masks byte 40 with itself, which
            // turns it to 0.
            const uint8_t key = bytes[kKeyOffset];
            for (size_t i = kDigestOffset; i < bytes.size(); ++i) bytes[i] ^= key;
            size_t end = 0;
            const std::string digest = ReadDigest(bytes, kDigestOffset, end);
            const size_t blocks = end + 1;
            const std::string actual = DigestOf(bytes, blocks);
            if (digest.empty() || actual.empty() || digest != actual) {
                // Still read: the server's copy replaces it at login.
                if (bSideEffects) LoginNet::GetInstance().m_bUseServerData = true;
                DebugCustom::LogError("RWCharData md5 err");
            }
            ReadBlockFile(bytes, blocks, file);
            return true;
        }
        // Version 1 has no key byte and no masking: the blocks start right after the digest.
        // Unlike in version 2, a wrong digest stops the read.
        case 1: {
            size_t end = 0;
            const std::string digest = ReadDigest(bytes, 4, end);
            const std::string actual = DigestOf(bytes, end);
            if (digest.empty() || actual.empty() || digest != actual) {
                DebugCustom::LogError("RWCharData md5 err");
                if (bSideEffects) MoveAside("/save/charinfo_error");
                return false;
            }
            ReadBlockFile(bytes, end, file);
            return true;
        }
        // Version 0 has no header of its own: the four bytes just read belong to the block file,
        // which is parsed from the start and without a digest.
        case 0: ReadBlockFile(bytes, 0, file); return true;
        default: DebugCustom::LogError("RWCharData: unknown save version " + IntToString(version)); return false;
    }
}

bool RWCharData::ReadFile(const fs::path& path, CharInfo& charInfo, bool& bEmpty) {
    bEmpty = false;
    auto bytes = ReadAll(path);
    if (!bytes) {
        DebugCustom::LogError("RWCharData: " + path.string() + " cannot be read");
        return false;
    }
    if (bytes->empty()) {
        bEmpty = true;
        return true;
    }
    return ReadByVersion(*bytes, charInfo, true);
}

bool RWCharData::ReadCharData(CharInfo& charInfo) {
    const fs::path save = SavePath();
    std::error_code ec;
    bool empty = false;
    if (fs::exists(save, ec)) {
        // A wrong version 1 digest can already have moved the file away inside this call, so
        // afterwards the path may be free with nothing left to set aside.
        const bool ok = ReadFile(save, charInfo, empty);
        // A save this client cannot read may be a newer client's or hold
        // what can still be rescued: it is kept, never written over.
        if (!ok && IsTaken(save)) {
            if (const auto kept = MoveAside("/save/charinfo_unreadable")) {
                DebugCustom::LogError("RWCharData: the save " + save.string() + " cannot be read; it is kept as " +
                                      kept->string() + " and a new save starts");
            } else {
                m_bCanSave = false;
                DebugCustom::LogError("RWCharData: the save " + save.string() +
                                      " cannot be read and cannot be set aside; nothing is saved over it");
            }
        }
        return empty ? true : ok;
    }
    // There is no save yet, so an older data folder is tried. Its file stays where it is for now;
    // m_bReadOldData makes the next successful write retire it.
    const std::string& old = OldDataPath();
    if (old.empty()) return true;
    const fs::path oldSave = old + "/save/charinfo.bytes";
    if (!IsRegularFile(oldSave) || fs::file_size(oldSave, ec) == 0) return true;
    if (!ReadFile(oldSave, charInfo, empty)) return false;
    if (!empty) m_bReadOldData = true;
    return true;
}

// The older folder lies beside strpersistData: the last path part is swapped, and the result is
// kept after the first call. Without a slash past the first character it stays empty, which
// callers take as no old data.
const std::string& RWCharData::OldDataPath() {
    if (strpersistDataOld.empty()) {
        const size_t slash = strpersistData.rfind('/');
        if (slash != std::string::npos && slash > 0)
            strpersistDataOld = strpersistData.substr(0, slash + 1) + "Morvessa";
    }
    return strpersistDataOld;
}

void RWCharData::RetireOldData() {
    if (!m_bReadOldData) return;
    const std::string& old = OldDataPath();
    if (old.empty()) return;
    const fs::path oldSave = old + "/save/charinfo.bytes";
    if (!IsRegularFile(oldSave)) return;
    const fs::path retired = old + "/save/charinfo_old.bytes";
    std::error_code ec;
    // A link there is replaced itself, never the file it names.
    fs::rename(oldSave, retired, ec);
    // The data already stands in the new save, so the old file is deleted if it cannot be renamed.
    // Left in place, it would be read again whenever the current save is missing.
    if (ec) {
        DebugCustom::LogError("ReNameOldData, copy fail");
        fs::remove(oldSave, ec);
    }
    m_bReadOldData = false;
}

// Sets the current save aside under the first free name: charinfo_error.bytes, then
// charinfo_error1.bytes, then charinfo_error2.bytes. The search matters because a POSIX rename
// replaces an existing target. Gives nothing when there is no regular save or the rename fails.
std::optional<fs::path> RWCharData::MoveAside(const std::string& strBase) {
    const fs::path save = SavePath();
    if (!IsRegularFile(save)) return std::nullopt;
    const std::string base = strpersistData + strBase;
    fs::path target = base + ".bytes";
    for (int64_t n = 1; IsTaken(target); ++n) target = base + IntToString(n) + ".bytes";
    std::error_code ec;
    fs::rename(save, target, ec);
    if (ec) {
        DebugCustom::LogError("ErrorData, copy fail");
        return std::nullopt;
    }
    return target;
}

void RWCharData::DeleteCharData() { MoveAside("/save/charinfo_error"); }

void RWCharData::DeleteAccount() {
    // Turned off before the move, so that an ordinary write cannot put the deleted character back.
    m_bCanSave = false;
    MoveAside("/save/charinfo_del");
}

void RWCharData::DeleteReal() {
    m_bCanSave = false;
    MoveAside("/save/charinfo_del");
}

// Replaces the save by a fresh record carrying the given account's identity. Ordinary saving goes
// off first, so the write has to be marked as server data or it would answer eSave_Busy. A save
// that must survive has to be moved away beforehand, as ChangOldDataName does.
int32_t RWCharData::ChangeAccount(int64_t lOnlyID, const std::string& strAccount, const std::string& strPassword) {
    m_bCanSave = false;
    m_pTempCharInfo = std::make_unique<CharInfo>();
    CharInfo& record = *m_pTempCharInfo;
    if (BaseDataInfo* base = record.m_baseinfo) {
        base->m_bFirstGame = false;
        base->SetOnlyID(lOnlyID, false);
        base->m_strAccountName = strAccount;
        base->m_strPassword = strPassword;
        base->m_strIDFA = CommonDefine::m_strIDFA;
        base->m_strProjectName = GlobleConfig_IP::m_strProjectName;
        base->m_strDeviceID = platform::DeviceUniqueIdentifier();
    }
    // The other account's guide starts over: the server keeps its counter.
    GameQuestMgr::GetInstance().SetQuestCount(CommonXML::Instance().m_nGuildQuestID, -1, true);
    if (record.m_otherinfo) record.m_otherinfo->m_dicGuide.Clear();
    return WriteCharData(record, true);
}

bool RWCharData::ChangOldDataName(const std::string& strOldAccount, int64_t lTime, int32_t nServerID) {
    const fs::path save = SavePath();
    if (!IsTaken(save)) return true;
    const fs::path target = strpersistData + "/save/charinfo_old_" + EncodeAccountName(strOldAccount) + "_" +
                            IntToString(nServerID) + "_" + IntToString(lTime) + ".bytes";
    // Only a regular file is moved, and never over another copy.
    std::error_code ec;
    if (IsRegularFile(save) && !IsTaken(target)) fs::rename(save, target, ec);
    // Success is judged by the path being free, not by the rename's error: a link at the path, or
    // a target name already taken, leaves the save where it is and answers false.
    if (IsTaken(save)) {
        DebugCustom::LogError("ChangOldDataName, copy fail");
        return false;
    }
    return true;
}

// Directory order is unspecified, so the paths are sorted by text to make the result repeatable. A
// missing folder gives an empty list.
std::vector<fs::path> RWCharData::ListSaveFolder(const std::string& strPrefix) const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(strpersistData + "/save", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, strPrefix.size(), strPrefix) == 0 && IsRegularFile(it->path())) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool RWCharData::FindNewDataName(const std::string& strAccount, int32_t nServerID) {
    // The closing underscore keeps server 1 from matching the copies of server 12.
    const auto copies =
        ListSaveFolder("charinfo_old_" + EncodeAccountName(strAccount) + "_" + IntToString(nServerID) + "_");
    if (copies.empty()) return false;
    const fs::path& copy = copies.front();
    // A cut-down name can stand for several accounts: the copy must be this
    // account's own.
    auto bytes = ReadAll(copy);
    BaseOnlyFile owner;
    if (!bytes || bytes->empty() || !ReadByVersion(*bytes, owner, false) || !owner.Base() ||
        owner.Base()->m_strAccountName != strAccount) {
        DebugCustom::LogError("FindNewDataName: the set-aside save belongs to another account");
        return false;
    }
    std::error_code ec;
    fs::rename(copy, SavePath(), ec);
    if (ec) {
        DebugCustom::LogError("FindNewDataName, copy fail");
        return false;
    }
    return true;
}

// Removes at most one file per call, the copy with the smallest time: with nMax 3 and five copies,
// four remain. The time is the text between the last underscore and the last dot, compared as a
// number because as text 100 would sort before 99.
void RWCharData::CheckFileCount(int32_t nMax) {
    const auto copies = ListSaveFolder("charinfo_old_");
    if (static_cast<int64_t>(copies.size()) <= nMax) return;
    const fs::path* oldest = nullptr;
    int64_t oldestTime = 0;
    for (const fs::path& copy : copies) {
        const std::string path = copy.string();
        const size_t underscore = path.rfind('_');
        const size_t dot = path.rfind('.');
        if (underscore == std::string::npos || dot == std::string::npos || dot <= underscore) continue;
        int64_t time = 0;
        if (!TryParseInt64(std::string_view(path).substr(underscore + 1, dot - underscore - 1), time)) continue;
        if (!oldest || time < oldestTime) {
            oldest = &copy;
            oldestTime = time;
        }
    }
    std::error_code ec;
    if (oldest) fs::remove(*oldest, ec);
}

bool RWCharData::HaveFileData() const {
    std::error_code ec;
    return fs::is_directory(strpersistData + "/save", ec);
}

bool RWCharData::ReadClientData() {
    if (!m_pServerCharData.HasData()) return false;
    m_pTempCharInfo->Clear();
    // ReadByVersion unmasks in place, so it works on a copy and the received bytes stay as they
    // came.
    std::vector<uint8_t> bytes = *m_pServerCharData.byServerData;
    return ReadByVersion(bytes, *m_pTempCharInfo, true);
}

// With server bytes held, ordinary saving goes off before they are dropped; without them nothing
// changes. CancelServerData drops the same data but leaves saving as it is.
void RWCharData::CoverSaveData() {
    if (!m_pServerCharData.HasData()) return;
    m_bCanSave = false;
    m_pTempCharInfo->Clear();
    m_pServerCharData.Clear();
}

void RWCharData::CancelServerData() {
    m_pTempCharInfo->Clear();
    m_pServerCharData.Clear();
}

template class StaticInstance<RWCharData>;

}  // namespace tolvane
