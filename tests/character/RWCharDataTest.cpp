/*
 * Checks how the character save is written, read, moved aside and restored. Most tests place
 * save/charinfo.bytes, either through WriteCharData or as raw bytes, then call the RWCharData
 * singleton and look at both its answer and the files left in the folder. A written file starts
 * with a plain version number, followed by a scrambled digest, the key byte and the content; older
 * layouts are built by hand. State kept in the singleton matters between calls: after
 * DeleteAccount, ChangeAccount or CoverSaveData, ordinary saves answer eSave_Busy. The last tests
 * cover the server's copy, which arrives in chunks and is read into a separate scratch record.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "CharTestSupport.h"
#include "account/LoginNet.h"
#include "character/BaseDataInfo.h"
#include "character/OtherDataInfo.h"
#include "character/RWCharData.h"
#include "core/HashHelper.h"
#include "messages/CClientData.h"
#include "platform/Random.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

class RWCharDataTest : public CharDataTest {
protected:
    fs::path Save() const { return DataPath() / "save" / "charinfo.bytes"; }
    fs::path SaveFile(const std::string& name) const { return DataPath() / "save" / name; }

    static std::vector<uint8_t> Load(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Store(const fs::path& path, const std::vector<uint8_t>& bytes) {
        // Lets a test place a file before any save has created the folder.
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A saved character of the account.
    int32_t SaveAccount(const std::string& account) {
        CharInfo info;
        info.m_baseinfo->m_strAccountName = account;
        // Content besides the name, so that ChangeAccount can be seen to start from an empty
        // record.
        info.m_otherinfo->m_dicGuide.Add(1, 2);
        return RWCharData::GetInstance().WriteCharData(info, false);
    }
    std::string LoadedAccount() {
        CharInfo info;
        // The result is ignored, so a caller of this helper sees a failed load only through the
        // name it gets back.
        RWCharData::GetInstance().ReadCharData(info);
        return info.m_baseinfo->m_strAccountName;
    }
    // Undoes the XOR that a version 2 save applies from byte 4 on. The key can be read from byte
    // 40 because the plain value there is 0, and 0 ^ key is the key; afterwards that byte is 0
    // again. The file must have at least 41 bytes.
    static std::vector<uint8_t> Unscrambled(std::vector<uint8_t> bytes) {
        const uint8_t key = bytes[40];
        for (size_t i = 4; i < bytes.size(); ++i) bytes[i] ^= key;
        return bytes;
    }
};

// Records the range of every integer draw and answers its lower end.
class RecordingRandom final : public platform::IRandomSource {
public:
    std::vector<std::pair<int32_t, int32_t>> asked;
    // A negative value means that the lower end of the range is returned. Any other value is
    // returned as it stands, without a check against the range.
    int32_t answer = -1;
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        return answer >= 0 ? answer : minInclusive;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    float Value() override { return 0.0f; }
};

TEST_F(RWCharDataTest, AWrittenSaveCarriesItsDigestAndKeyWhereTheReaderLooks) {
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    const auto raw = Load(Save());
    // Guards the fixed offsets used below: the key at byte 40 and the content from byte 41.
    ASSERT_GT(raw.size(), 41u);
    // Version 2 as a little-endian number. It stays unscrambled, since the reader has to know the
    // format before it can look for a key.
    EXPECT_EQ((std::vector<uint8_t>(raw.begin(), raw.begin() + 4)), (std::vector<uint8_t>{2, 0, 0, 0}));
    const uint8_t key = raw[40];
    EXPECT_GE(key, 130);
    EXPECT_LE(key, 254);
    const auto plain = Unscrambled(raw);
    // The length of the digest string, 32, stored as four bytes ahead of its characters in bytes 8
    // to 39.
    EXPECT_EQ((std::vector<uint8_t>(plain.begin() + 4, plain.begin() + 8)), (std::vector<uint8_t>{32, 0, 0, 0}));
    const std::string digest(plain.begin() + 8, plain.begin() + 40);
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(plain[40], 0);
    // The digest covers only the unscrambled content from byte 41, so it does not depend on the
    // key. Hashing the bytes as they lie on disk would give a different value.
    EXPECT_EQ(digest, HashHelper::GetMD5(std::span<const uint8_t>(plain).subspan(41)));
    EXPECT_EQ(LoadedAccount(), "player");
}

TEST_F(RWCharDataTest, TheKeyIsDrawnFrom130Below255AndEachKeyScramblesDifferently) {
    auto random = std::make_shared<RecordingRandom>();
    // The source is held by shared pointer, so the test can keep changing its answer and reading
    // its record of draws after handing it over.
    platform::SetRandomSource(random);
    random->answer = 130;
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    const auto first = Load(Save());
    random->answer = 254;
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    const auto second = Load(Save());
    // Two saves, two draws: each save takes a new key and asks for no other integer.
    ASSERT_EQ(random->asked.size(), 2u);
    // The upper end is exclusive, so 254 is the largest key that can be drawn.
    EXPECT_EQ(random->asked[0], (std::pair<int32_t, int32_t>{130, 255}));
    EXPECT_EQ(first[40], 130);
    EXPECT_EQ(second[40], 254);
    EXPECT_NE(first, second);
    // The same record under keys 130 and 254 differs on disk but is identical once the XOR is
    // undone, the digest included.
    EXPECT_EQ(Unscrambled(first), Unscrambled(second));
}

TEST_F(RWCharDataTest, TheSaveFolderAndFileAreTheOwnersOnly) {
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    struct stat info {};
    ASSERT_EQ(::stat(Save().parent_path().c_str(), &info), 0);
    // The mask drops the file type bits that stat returns along with the permissions. The folder
    // needs the execute bit for its owner to enter it; the file does not.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(Save().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Nothing but the save is left in the folder.
    int32_t files = 0;
    for (const auto& entry : fs::directory_iterator(Save().parent_path())) files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(RWCharDataTest, AFlippedByteInAVersionTwoSaveStillLoadsAndAsksForTheServerCopy) {
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    auto raw = Load(Save());
    // The last byte belongs to the content, so the stored digest no longer matches while the
    // version, the key and the account name stay intact.
    raw.back() ^= 0x01;
    Store(Save(), raw);
    CapturedLog log;
    CharInfo info;
    // A digest mismatch does not fail a version 2 load: the record is filled, the mismatch is
    // logged and m_bUseServerData is set. A version 1 save with the same kind of damage is refused
    // and moved away.
    EXPECT_TRUE(RWCharData::GetInstance().ReadCharData(info));
    EXPECT_TRUE(log.Contains("RWCharData md5 err"));
    EXPECT_TRUE(LoginNet::GetInstance().m_bUseServerData);
    EXPECT_EQ(info.m_baseinfo->m_strAccountName, "player");
}

// Layout of the older format: the number 1, the digest as a string, then the blocks without
// scrambling. The digest is a separate argument so that a test can pair changed blocks with the
// digest of the unchanged ones.
std::vector<uint8_t> VersionOneSave(const std::vector<uint8_t>& blockFile, const std::string& digest) {
    MemoryStream memory;
    StreamWrapper out(&memory);
    out.WriteInt(1);
    out.WriteString(digest);
    out.Write(blockFile);
    return memory.ToArray();
}

TEST_F(RWCharDataTest, VersionOneSavesLoadAndAFlippedOneIsMovedAside) {
    CharInfo info;
    info.m_baseinfo->m_strAccountName = "old";
    const auto blocks = Write(info);
    Store(Save(), VersionOneSave(blocks, HashHelper::GetMD5(std::span<const uint8_t>(blocks))));
    EXPECT_EQ(LoadedAccount(), "old");

    auto flipped = blocks;
    flipped[flipped.size() - 5] ^= 0x40;
    // The digest is still taken from the unflipped blocks, which is what makes this file count as
    // damaged.
    Store(Save(), VersionOneSave(flipped, HashHelper::GetMD5(std::span<const uint8_t>(blocks))));
    // Occupies the first error name, so the damaged save has to go to charinfo_error1.bytes and
    // this file is not overwritten.
    Store(SaveFile("charinfo_error.bytes"), {1});
    CharInfo back;
    EXPECT_FALSE(RWCharData::GetInstance().ReadCharData(back));
    // A refused save must leave the caller's record empty, not partly filled.
    EXPECT_EQ(back.m_baseinfo->m_strAccountName, "");
    EXPECT_FALSE(fs::exists(Save()));
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_error1.bytes")));
}

TEST_F(RWCharDataTest, TheFirstNumberChoosesTheFormat) {
    CharInfo info;
    info.m_baseinfo->m_strAccountName = "bare";
    auto bare = Write(info);
    // Blocks without a version and digest in front are a valid format as well; their own first
    // number tells the reader so.
    Store(Save(), bare);
    EXPECT_EQ(LoadedAccount(), "bare");

    // Changes the low byte of the first number to 3, which matches no known format. The rest of
    // the file is still well formed, so the number alone causes the refusal.
    bare[0] = 3;
    Store(Save(), bare);
    CharInfo other;
    EXPECT_FALSE(RWCharData::GetInstance().ReadCharData(other));
    EXPECT_EQ(other.m_baseinfo->m_strAccountName, "");

    // The first file ends inside the version number; the second has a whole version 2 but ends
    // long before the key at byte 40.
    for (const std::vector<uint8_t>& shortFile : {std::vector<uint8_t>{2, 0}, std::vector<uint8_t>{2, 0, 0, 0, 9}}) {
        Store(Save(), shortFile);
        CharInfo cut;
        EXPECT_FALSE(RWCharData::GetInstance().ReadCharData(cut));
    }
}

// A save this client cannot read is set aside whole, said in one line, and
// the next save starts a new file beside it; a second one takes the next
// free name.
TEST_F(RWCharDataTest, AnUnreadableSaveIsSetAsideBeforeANewOneIsWritten) {
    CharInfo info;
    info.m_baseinfo->m_strAccountName = "newer";
    auto newer = Write(info);
    newer[0] = 3;  // a version this client does not know
    const std::vector<std::vector<uint8_t>> unreadable = {
        newer,
        {2, 0},                                         // too short for its version
        {2, 0, 0, 0, 9},                                // too short for its header
        {0x7f, 'E', 'L', 'F', 2, 1, 1, 0, 0, 0, 0, 0},  // another program's file
    };
    for (size_t i = 0; i < unreadable.size(); ++i) {
        SCOPED_TRACE(i);
        Store(Save(), unreadable[i]);
        CapturedLog log;
        CharInfo read;
        EXPECT_FALSE(RWCharData::GetInstance().ReadCharData(read));
        // Copies from earlier rounds stay in the folder, so the names move on:
        // charinfo_unreadable.bytes, then charinfo_unreadable1.bytes, charinfo_unreadable2.bytes
        // and charinfo_unreadable3.bytes.
        const std::string aside =
            i == 0 ? "charinfo_unreadable.bytes" : "charinfo_unreadable" + std::to_string(i) + ".bytes";
        EXPECT_EQ(Load(SaveFile(aside)), unreadable[i]) << "kept byte for byte";
        EXPECT_FALSE(fs::exists(Save()));
        EXPECT_TRUE(log.Contains("cannot be read; it is kept as " + SaveFile(aside).string()));
        ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
        EXPECT_EQ(Load(SaveFile(aside)), unreadable[i]) << "the new save leaves it alone";
        EXPECT_EQ(LoadedAccount(), "player");
    }
}

// A save that is too large to be one is set aside too, not read.
TEST_F(RWCharDataTest, ASaveTooLargeToBeOneIsSetAside) {
    fs::create_directories(Save().parent_path());
    {
        std::ofstream out(Save(), std::ios::binary);
        // Seeking past the end and writing one byte makes a large file without writing the gap.
        // The byte lands at offset 64 MiB + 1, so the size is 64 MiB + 2, as checked below.
        out.seekp(64ll * 1024 * 1024 + 1);
        out.put('x');
    }
    CharInfo read;
    EXPECT_FALSE(RWCharData::GetInstance().ReadCharData(read));
    EXPECT_EQ(fs::file_size(SaveFile("charinfo_unreadable.bytes")), 64ull * 1024 * 1024 + 2);
    EXPECT_FALSE(fs::exists(Save()));
}

// Having no save is the normal state of a first start, so neither a missing file nor one of zero
// bytes counts as an error.
TEST_F(RWCharDataTest, AnEmptyOrMissingSaveReadsAsSuccess) {
    CharInfo info;
    EXPECT_TRUE(RWCharData::GetInstance().ReadCharData(info));
    Store(Save(), {});
    EXPECT_TRUE(RWCharData::GetInstance().ReadCharData(info));
    EXPECT_FALSE(RWCharData::GetInstance().m_bReadOldData);
}

TEST_F(RWCharDataTest, ADamagedSaveGoesToTheFirstFreeErrorName) {
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    const auto saved = Load(Save());
    Store(SaveFile("charinfo_error.bytes"), {1});
    Store(SaveFile("charinfo_error1.bytes"), {2});
    // Despite its name, DeleteCharData moves the save. With charinfo_error.bytes and
    // charinfo_error1.bytes taken, it ends up as charinfo_error2.bytes, and the earlier copies
    // keep their content.
    RWCharData::GetInstance().DeleteCharData();
    EXPECT_FALSE(fs::exists(Save()));
    EXPECT_EQ(Load(SaveFile("charinfo_error2.bytes")), saved);
    EXPECT_EQ(Load(SaveFile("charinfo_error.bytes")), std::vector<uint8_t>{1});
}

TEST_F(RWCharDataTest, AfterDeleteAccountOrdinarySavesAreRefused) {
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    RWCharData::GetInstance().DeleteAccount();
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_del.bytes")));
    // The refusal comes from state in the singleton, not from the disk: the old save has already
    // been moved to charinfo_del.bytes. Passing true as the second argument, as below, gets past
    // it.
    EXPECT_EQ(SaveAccount("player"), RWCharData::eSave_Busy);
    EXPECT_FALSE(fs::exists(Save()));
    CharInfo info;
    EXPECT_EQ(RWCharData::GetInstance().WriteCharData(info, true), RWCharData::eSave_Ok);
}

TEST_F(RWCharDataTest, ChangeAccountWritesAFreshSaveForTheNewAccount) {
    ASSERT_EQ(SaveAccount("player"), RWCharData::eSave_Ok);
    EXPECT_EQ(RWCharData::GetInstance().ChangeAccount(77, "other", "pw-2"), RWCharData::eSave_Ok);
    // The password must not stand readable in the raw file, although reading the save returns it
    // unchanged.
    EXPECT_FALSE(Contains(Load(Save()), "pw-2"));
    CharInfo info;
    RWCharData::GetInstance().ReadCharData(info);
    EXPECT_EQ(info.m_baseinfo->m_strAccountName, "other");
    EXPECT_EQ(info.m_baseinfo->m_strPassword, "pw-2");
    EXPECT_EQ(info.m_baseinfo->GetOnlyID(), 77);
    EXPECT_FALSE(info.m_baseinfo->m_bFirstGame);
    // The guide entry saved for the first account is gone, so the new save is built from an empty
    // record and not from the old one with a new name.
    EXPECT_EQ(info.m_otherinfo->m_dicGuide.Count(), 0);
    // Ordinary saves stay refused after the change, so a record still held for the old account
    // cannot overwrite the new file.
    EXPECT_EQ(SaveAccount("player"), RWCharData::eSave_Busy);
}

TEST_F(RWCharDataTest, CheckFileCountDeletesOnlyTheOldestCopyBeyondTheLimit) {
    fs::create_directories(Save().parent_path());
    for (int i = 0; i < 101; ++i) {
        // 101 is prime and does not divide 7919, so the remainders run through 0 to 100 once each,
        // but out of order: 0, then 41, then 82. The stamps are therefore distinct, and the order
        // in which the files are created says nothing about the age in their names.
        const int64_t stamp = 1700000000000 + (i * 7919) % 101 * 1000;
        Store(SaveFile("charinfo_old_acc_1_" + std::to_string(stamp) + ".bytes"), {1});
    }
    Store(SaveFile("charinfo_old_acc_1_notanumber.bytes"), {1});
    // A limit of 102 is not exceeded by the files in the folder, so nothing may be deleted yet.
    RWCharData::GetInstance().CheckFileCount(102);
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_old_acc_1_1700000000000.bytes")));
    RWCharData::GetInstance().CheckFileCount(100);
    EXPECT_FALSE(fs::exists(SaveFile("charinfo_old_acc_1_1700000000000.bytes")));
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_old_acc_1_1700000001000.bytes")));
    // A name whose last part is not a number has no age to compare and is not picked for deletion.
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_old_acc_1_notanumber.bytes")));
    int32_t left = 0;
    for (const auto& entry : fs::directory_iterator(Save().parent_path())) left += entry.is_regular_file() ? 1 : 0;
    // 100 stamped copies and the one without a number.
    EXPECT_EQ(left, 101);
}

TEST_F(RWCharDataTest, ASetAsideSaveComesBackOnlyForItsOwnAccountAndServer) {
    ASSERT_EQ(SaveAccount("a_1"), RWCharData::eSave_Ok);
    // Moves the save to a name made of account, server and time. The underscore in the account is
    // encoded, so the copy is charinfo_old_a%5F1_2_1700000000000.bytes and its parts cannot run
    // into each other.
    ASSERT_TRUE(RWCharData::GetInstance().ChangOldDataName("a_1", 1700000000000, 2));
    EXPECT_FALSE(fs::exists(Save()));
    // With plain names, account "a" on server 1 would match this copy.
    EXPECT_FALSE(RWCharData::GetInstance().FindNewDataName("a", 1));
    EXPECT_FALSE(RWCharData::GetInstance().FindNewDataName("a_1", 1));
    EXPECT_FALSE(fs::exists(Save()));
    // Only the exact pair of account and server finds the copy and puts it back in the save's
    // place.
    EXPECT_TRUE(RWCharData::GetInstance().FindNewDataName("a_1", 2));
    EXPECT_EQ(LoadedAccount(), "a_1");
}

TEST_F(RWCharDataTest, ARestoredCopyNamingAnotherAccountIsRefused) {
    ASSERT_EQ(SaveAccount("eve"), RWCharData::eSave_Ok);
    // The file name claims bob on server 1 while the content belongs to eve. The name alone is not
    // enough: the copy is refused and stays where it is.
    fs::rename(Save(), SaveFile("charinfo_old_bob_1_1700000000000.bytes"));
    CapturedLog log;
    EXPECT_FALSE(RWCharData::GetInstance().FindNewDataName("bob", 1));
    EXPECT_FALSE(fs::exists(Save()));
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_old_bob_1_1700000000000.bytes")));
}

TEST_F(RWCharDataTest, AccountNamesArePercentEncodedAndCapped) {
    struct Case {
        std::string account;
        std::string encoded;
    };
    // Letters, digits and '-' stay as they are, while '_', '.', '/', '*' and '?' become % and two
    // hex digits. Encoding goes by byte, so one character of three UTF-8 bytes turns into three
    // codes.
    const Case cases[] = {
        {"Player-01", "Player-01"},    {"a_1", "a%5F1"}, {"../../etc", "%2E%2E%2F%2E%2E%2Fetc"}, {"x*?", "x%2A%3F"},
        {"\xE7\x8E\xA9", "%E7%8E%A9"},
    };
    for (const Case& c : cases) EXPECT_EQ(RWCharData::EncodeAccountName(c.account), c.encoded) << c.account;
    // Each slash becomes the three bytes %2F, 1200 in all before the cap. A length divisible by
    // three shows that the cut falls between codes and never inside one.
    const std::string longName = RWCharData::EncodeAccountName(std::string(400, '/'));
    EXPECT_LE(longName.size(), RWCharData::kMaxAccountNameBytes);
    EXPECT_EQ(longName.size() % 3, 0u);

    ASSERT_EQ(SaveAccount("../x"), RWCharData::eSave_Ok);
    ASSERT_TRUE(RWCharData::GetInstance().ChangOldDataName("../x", 5, 1));
    // With its dots and slash encoded, the account "../x" stays a single file name inside the save
    // folder instead of leading out of it.
    EXPECT_TRUE(fs::exists(SaveFile("charinfo_old_%2E%2E%2Fx_1_5.bytes")));
}

TEST_F(RWCharDataTest, MovingAsideTouchesNoSymbolicLink) {
    fs::create_directories(Save().parent_path());
    const fs::path outside = DataPath() / "outside.bytes";
    Store(outside, {5});
    // The link stands exactly where the save is expected. Both moves have to leave it alone: no
    // error copy appears, and the file it points to keeps its byte.
    fs::create_symlink(outside, Save());
    RWCharData::GetInstance().DeleteCharData();
    EXPECT_FALSE(RWCharData::GetInstance().ChangOldDataName("acc", 1, 1));
    EXPECT_TRUE(fs::is_symlink(Save()));
    EXPECT_FALSE(fs::exists(SaveFile("charinfo_error.bytes")));
    EXPECT_EQ(Load(outside), std::vector<uint8_t>{5});
}

TEST_F(RWCharDataTest, ASaveInTheOldFolderLoadsAndIsRetiredByTheNextSave) {
    // The old folder lies beside the current data folder and has the same save subfolder.
    const fs::path oldFolder = DataPath().parent_path() / "Morvessa";
    CharInfo info;
    info.m_baseinfo->m_strAccountName = "legacy";
    Store(oldFolder / "save" / "charinfo.bytes", Write(info));
    EXPECT_EQ(LoadedAccount(), "legacy");
    // Remembers that the record came from the old folder. The next successful save writes to the
    // new place, renames the old file to charinfo_old.bytes and clears the flag.
    EXPECT_TRUE(RWCharData::GetInstance().m_bReadOldData);
    ASSERT_EQ(SaveAccount("legacy"), RWCharData::eSave_Ok);
    EXPECT_TRUE(fs::exists(Save()));
    EXPECT_FALSE(fs::exists(oldFolder / "save" / "charinfo.bytes"));
    EXPECT_TRUE(fs::exists(oldFolder / "save" / "charinfo_old.bytes"));
    EXPECT_FALSE(RWCharData::GetInstance().m_bReadOldData);
}

// Files beyond the limit cannot grow; the signal a write past it raises is
// ignored so that the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Must come before the limit is lowered, because the default action of SIGXFSZ ends the
        // process.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order: the old limit is back before the signal can act again.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(RWCharDataTest, AWriteStoppedBeforeTheRenameLeavesThePreviousSaveReadable) {
    ASSERT_EQ(SaveAccount("first"), RWCharData::eSave_Ok);
    const auto before = Load(Save());
    CharInfo big;
    big.m_baseinfo->m_strAccountName = "second";
    // Adds 20,000 characters to the record, so that the write runs into a limit only 16 bytes
    // above the size of the previous save.
    for (int i = 0; i < 200; ++i) big.m_otherinfo->m_TLPlayedAnims.push_back(std::string(100, 'x'));
    int32_t result = 0;
    {
        // The limit applies to the whole process, so the inner scope ends before the checks below.
        FileSizeLimit limit(before.size() + 16);
        result = RWCharData::GetInstance().WriteCharData(big, false);
    }
    EXPECT_NE(result, RWCharData::eSave_Ok);
    // The saving flag has to be cleared on the failing path too.
    EXPECT_FALSE(RWCharData::GetInstance().m_bSaveing);
    EXPECT_EQ(Load(Save()), before);
    EXPECT_EQ(LoadedAccount(), "first");
    int32_t files = 0;
    // Counts every entry, not just regular files, so a partly written file left beside the save
    // would make it 2.
    for (const auto& entry : fs::directory_iterator(Save().parent_path())) files += entry.exists() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(RWCharDataTest, AFolderThatCannotBeMadeReportsOpenFailure) {
    Store(DataPath() / "save", {1});  // a file where the folder should be
    CapturedLog log;
    EXPECT_EQ(SaveAccount("player"), RWCharData::eSave_OpenFailed);
    EXPECT_TRUE(log.Contains(" save error!"));
    EXPECT_FALSE(RWCharData::GetInstance().m_bSaveing);
}

TEST_F(RWCharDataTest, ServerChunksAreTakenInOrderWithinTheAnnouncedLength) {
    struct Case {
        const char* name;
        int64_t total;
        bool taken;
    };
    // The announced total must be from 1 byte up to and including 4 MiB. It is checked on chunk 0,
    // and a refused total creates no buffer.
    for (const Case c : {Case{"zero", 0, false}, Case{"negative", -5, false},
                         Case{"above 4 MiB", 4 * 1024 * 1024 + 1, false}, Case{"4 MiB", 4 * 1024 * 1024, true}}) {
        CClientData data;
        CapturedLog log;
        const std::vector<uint8_t> chunk(3, 7);
        EXPECT_EQ(data.AddChunk(0, c.total, chunk), c.taken) << c.name;
        EXPECT_EQ(data.byServerData.has_value(), c.taken) << c.name;
    }
    CClientData data;
    const std::vector<uint8_t> part(4, 1);
    // A transfer can only begin with chunk 0.
    EXPECT_FALSE(data.AddChunk(1, 8, part));
    EXPECT_TRUE(data.AddChunk(0, 8, part));
    EXPECT_FALSE(data.AddChunk(2, 8, part));  // out of order
    EXPECT_TRUE(data.AddChunk(0, 8, part));   // chunk 0 starts the transfer over
    // Holds 4 and not 8, because the repeated chunk 0 dropped what had been received before.
    EXPECT_EQ(data.nCurLength, 4);
    // 4 bytes are held and 5 more would make 9 of the announced 8. The refusal leaves the transfer
    // as it was, so chunk 1 can still arrive with 4 bytes and complete it.
    EXPECT_FALSE(data.AddChunk(1, 8, std::vector<uint8_t>(5, 1)));
    EXPECT_TRUE(data.AddChunk(1, 8, part));
    EXPECT_TRUE(data.IsComplete());
    data.Clear();
    EXPECT_EQ(data.m_nIndex, -1);
    EXPECT_FALSE(data.byServerData.has_value());
}

TEST_F(RWCharDataTest, AServerCopyOfTheSaveIsReadIntoTheScratchRecordAndDiscarded) {
    RWCharData& rw = RWCharData::GetInstance();
    // Without a received copy there is nothing to read, and the answer is false.
    EXPECT_FALSE(rw.ReadClientData());
    ASSERT_EQ(SaveAccount("copy"), RWCharData::eSave_Ok);
    const auto image = Load(Save());
    // The whole file goes in as one chunk whose size equals the announced total, so the copy is
    // complete at once.
    ASSERT_TRUE(rw.m_pServerCharData.AddChunk(0, static_cast<int64_t>(image.size()), image));
    EXPECT_TRUE(rw.ReadClientData());
    // The server's copy goes into the singleton's own scratch record, so the caller passes none.
    EXPECT_EQ(rw.m_pTempCharInfo->m_baseinfo->m_strAccountName, "copy");
    // Drops both the received bytes and the scratch record. Ordinary saves are refused from here
    // on, as the last check shows.
    rw.CoverSaveData();
    EXPECT_FALSE(rw.m_pServerCharData.HasData());
    EXPECT_EQ(rw.m_pTempCharInfo->m_baseinfo->m_strAccountName, "");
    EXPECT_EQ(SaveAccount("copy"), RWCharData::eSave_Busy);
}

}  // namespace
}  // namespace tolvane::test
