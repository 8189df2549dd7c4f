/*
 * Checks that a file write either replaces its target whole or leaves it as it was, both through
 * AtomicFile directly and through the block-file and CSV writers. Refusals by the device are
 * provoked with /dev/full and with a lowered file-size limit, and a listing of the test folder
 * then shows whether a temporary stayed behind. Further cases cover links, permissions and the
 * clean-up of temporaries whose writers have ended. The tests change process-wide state such as
 * the umask, the size limit and the data path, so each change has to be undone before the next
 * test.
 */
#include "core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/CsvExWrapper.h"
#include "core/DataBlockFile.h"
#include "core/FileStream.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// Makes every write past `bytes` into any file fail (EFBIG), as a full disk
// would: the refusal shows at the flush, after the writer thought its bytes
// were taken.
class FileSizeLimit {
public:
    // The limit holds for the whole process, not for one file, so an instance should live only
    // around the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        // The default action of SIGXFSZ ends the process; it has to be ignored before the limit
        // drops, so that write returns EFBIG instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard one, which the destructor relies on.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first; with the handler restored earlier, a write in between could
        // still end the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// A block with enough text that its file passes the size limit above.
class TextBlock : public DataBlock {
public:
    TextBlock() : DataBlock(strDBType::Name(eDB_Base), eDB_Base, &DataBlockFactoryManager::GetInstance()) {}
    // Returns true without looking at the results of WriteString, so a refused write has to be
    // noticed by the code that owns the file.
    bool WriteBlockData(StreamWrapper& stream) override {
        // Each string takes 4 length bytes and 30 characters, so 64 of them make 2176 bytes, far
        // above the 64-byte limit used below.
        for (int i = 0; i < 64; ++i) stream.WriteString("a line of the character's data");
        return true;
    }
};

class CharFile : public DataBlockFile {
public:
    CharFile() : DataBlockFile("char", 0, eDB_MaxData, nullptr) { CreateDataBlock(std::make_shared<TextBlock>()); }
    bool CheckType(int32_t iType) override { return iType == 0; }
};

class RowsTable : public CsvExWrapper {
protected:
    void _Save() override {
        // Emptying the table first keeps a repeated save from adding the same rows twice.
        m_csv.Clear();
        m_csv.SetCNameENameType({"编号", "名字"}, {"id", "name"}, {CsvEx::TypeInt, CsvEx::TypeString});
        // The names alone come to 64 times 18 characters, 1152 bytes, so the table passes the
        // limit too.
        for (int i = 0; i < 64; ++i) {
            const int32_t row = m_csv.AddRow();
            m_csv.SetData(row, 0, std::to_string(i + 1));
            m_csv.SetData(row, 1, "a row of the table");
        }
    }
};

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        m_dir = fs::temp_directory_path() / ("tolvane_atomic_" + std::to_string(::getpid()));
        // The process id keeps concurrent runs apart; this clears what a crashed run with the same
        // id may have left.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        platform::ResetProcessState();
    }

    fs::path PathOf(const char* name) const { return m_dir / name; }

    // A file that cannot be opened reads as an empty string, so this alone does not tell a missing
    // file from an empty one.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the caller goes on.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // Every name in the folder: a failed write must leave no new file behind.
    std::vector<std::string> Names() const {
        // A directory iterator promises no order, so tests compare the result only where a single
        // name is expected.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path m_dir;
};

// The name labels failed checks and also selects the entry that the full-device test skips, so
// renaming one means changing that comparison.
struct Writer {
    const char* name;
    std::function<bool(const std::string&)> write;
};

// Each call builds a new CharFile or RowsTable, so a failed write leaves no state for the next.
// The two table entries differ in the third argument of Save.
std::vector<Writer> Writers() {
    return {
        {"block file", [](const std::string& path) { return CharFile().WriteFile(path); }},
        {"csv table, new",
         [](const std::string& path) { return RowsTable().Save(path, TextEncoding::UTF8, true, false); }},
        {"csv table, rewrite",
         [](const std::string& path) { return RowsTable().Save(path, TextEncoding::UTF8, false, false); }},
    };
}

TEST_F(AtomicFileTest, AFileStreamReportsATailTheDeviceRefusesAtClose) {
    // /dev/full can be opened like any file but refuses written data with ENOSPC, which needs no
    // really full disk.
    auto file = FileStream::Create("/dev/full");
    ASSERT_NE(file, nullptr);
    const uint8_t bytes[16] = {};
    file->Write(bytes);  // buffered: the refusal comes with the flush
    EXPECT_FALSE(file->Close());
    // A second Close must repeat the failure; having nothing left to flush does not turn it into
    // success.
    EXPECT_FALSE(file->Close());

    auto ok = FileStream::Create(PathOf("fine.bin"));
    ok->Write(bytes);
    EXPECT_TRUE(ok->Close());
}

TEST_F(AtomicFileTest, WritesToAFullDeviceReportFailure) {
    for (const Writer& writer : Writers()) {
        if (std::string(writer.name) == "csv table, rewrite") continue;  // needs a regular file
        // A new capture for each writer, so a message logged by the previous one cannot satisfy
        // the check.
        test::CapturedLog log;
        EXPECT_FALSE(writer.write("/dev/full")) << writer.name;
        EXPECT_TRUE(log.Contains("/dev/full")) << writer.name;
        // A device is written in place, never replaced or removed.
        struct stat info {};
        ASSERT_EQ(::stat("/dev/full", &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode)) << writer.name;
    }

    // Eight bytes cannot hold the 64 rows. A caller's stream has no older file to keep, so the
    // result and the log line are all that tell of the failure.
    uint8_t room[8] = {};
    MemoryStream tooSmall{std::span<uint8_t>(room)};
    test::CapturedLog log;
    EXPECT_FALSE(RowsTable().Save(&tooSmall, TextEncoding::UTF8));
    EXPECT_TRUE(log.Contains("csv: write error!"));
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOlderFileByteIdentical) {
    const std::string old(300, 'o');
    for (const Writer& writer : Writers()) {
        const fs::path path = PathOf("target.dat");
        Put(path, old);
        bool ok = true;
        {
            test::CapturedLog log;
            // The block ends the limit before the checks run, as their own output may go to a
            // file, and before the same write is repeated in full.
            FileSizeLimit limit(64);
            ok = writer.write(path.string());
        }
        EXPECT_FALSE(ok) << writer.name;
        EXPECT_EQ(Read(path), old) << writer.name;
        EXPECT_EQ(Names(), std::vector<std::string>{"target.dat"}) << writer.name;

        // Without the limit the same write replaces the file.
        ASSERT_TRUE(writer.write(path.string())) << writer.name;
        EXPECT_NE(Read(path), old) << writer.name;
        EXPECT_EQ(Names(), std::vector<std::string>{"target.dat"}) << writer.name;
    }
}

TEST_F(AtomicFileTest, TheTargetShowsTheOldOrTheWholeNewContentNeverAHalf) {
    const fs::path path = PathOf("save.dat");
    Put(path, "old content");
    ::chmod(path.c_str(), 0640);
    {
        auto file = AtomicFile::Begin(path);
        ASSERT_NE(file, nullptr);
        StreamWrapper stream(&file->Stream());
        stream.WriteString("new content, first half");
        EXPECT_EQ(Read(path), "old content");  // mid-write
        stream.WriteString("second half");
        EXPECT_EQ(Read(path), "old content");
        ASSERT_TRUE(file->Commit());
        // A repeated Commit reports false and must leave the content just written in place, as the
        // read below confirms.
        EXPECT_FALSE(file->Commit());  // once only
    }
    const std::string written = Read(path);
    // Each string is stored as a 4-byte length and its characters: 23 for the first, 11 for the
    // second, 42 bytes in all.
    EXPECT_EQ(written.size(), 4u + 23u + 4u + 11u);
    EXPECT_NE(written.find("second half"), std::string::npos);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A writer that stops (or gives up) changes nothing.
    {
        // Leaving the block without Commit drops the new content; the target and the folder
        // listing are checked below.
        auto file = AtomicFile::Begin(path);
        StreamWrapper(&file->Stream()).WriteString("abandoned");
    }
    // The comma operator discards the result of WriteString and returns false, so the callback
    // gives up after writing.
    EXPECT_FALSE(AtomicFile::Write(path, [](StreamWrapper& s) { return s.WriteString("refused"), false; }));
    // Write turns the exception into false. The explicit return type is needed, since a body that
    // only throws would deduce void.
    EXPECT_FALSE(AtomicFile::Write(path, [](StreamWrapper&) -> bool { throw StreamError("disk gone"); }));
    EXPECT_EQ(Read(path), written);
    EXPECT_EQ(Names(), std::vector<std::string>{"save.dat"});
}

TEST_F(AtomicFileTest, ALinkKeepsPointingAtTheReplacedFile) {
    const fs::path real = PathOf("real.ini");
    const fs::path link = PathOf("link.ini");
    Put(real, "old");
    fs::create_symlink(real, link);
    // Renaming over the link itself would turn it into a regular file, so the replacement has to
    // happen at the file it points to.
    ASSERT_TRUE(AtomicFile::Write(link, [](StreamWrapper& s) { return s.WriteString("new"); }));
    EXPECT_TRUE(fs::is_symlink(link));
    // The length 7 is given because the text holds zero bytes: a little-endian 3 in four bytes,
    // then "new".
    EXPECT_EQ(Read(real), std::string("\x03\0\0\0new", 7));
}

TEST_F(AtomicFileTest, AFolderThatCannotTakeTheFileFailsAtOnce) {
    test::CapturedLog log;
    // Begin does not create missing folders; it logs and returns null, which callers must check
    // before using the stream.
    EXPECT_EQ(AtomicFile::Begin(PathOf("no/such/folder.dat")), nullptr);
    EXPECT_TRUE(log.Contains("AtomicFile: cannot create"));
    EXPECT_FALSE(CharFile().WriteFile(PathOf("no/such/folder.dat").string()));
}

// A file the writer makes is its owner's only, whatever the umask lets
// through; a replaced one keeps its mode (above).
TEST_F(AtomicFileTest, ANewFileIsTheOwnersOnly) {
    // Under this umask an ordinary creation mode of 0666 would give 0644, so the 0600 expected
    // below has to come from the writer. The old mask returns before the assertions, since a fatal
    // one leaves the test.
    const mode_t old = ::umask(022);
    const bool written = AtomicFile::Write(PathOf("new.ini"), [](StreamWrapper& stream) {
        stream.WriteString("a=1");
        return true;
    });
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(fs::status(PathOf("new.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// What interrupted writes left (their writer is gone) goes at start; the
// files they stood for, other hidden files, another live writer's new file
// and a link stay.
TEST_F(AtomicFileTest, StaleTemporariesOfGoneWritersAreRemoved) {
    // A process that has ended: its id is free until it is reaped.
    const pid_t gone = ::fork();
    // _exit skips the exit handlers and stdio buffers inherited from the test process, which would
    // otherwise run or be flushed twice.
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    // Waiting reaps the child; as a zombie it would still count as an existing process.
    int status = 0;
    ::waitpid(gone, &status, 0);
    const std::string goneId = std::to_string(gone);
    fs::create_directories(m_dir / "save");
    Put(PathOf("LoginConfig.ini"), "kept");
    Put(m_dir / (".LoginConfig.ini.tmp-" + goneId + "-0"), "half");
    // Lies one folder down, so the sweep has to descend into subfolders to reach the count of 2.
    Put(m_dir / "save" / (".charinfo.bytes.tmp-" + goneId + "-12"), "half");
    // The parent process is still running during the test, so its id stands for a live writer.
    Put(m_dir / (".Check.ini.tmp-" + std::to_string(::getppid()) + "-1"), "a live writer's");
    Put(PathOf(".hidden"), "kept");
    Put(PathOf(".x.tmp-abc-1"), "not a writer's name");
    // The name matches and its writer is gone, so only being a link keeps this entry.
    fs::create_symlink(PathOf("LoginConfig.ini"), m_dir / (".link.tmp-" + goneId + "-2"));
    test::CapturedLog log;
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(m_dir), 2);
    EXPECT_TRUE(log.Contains("removed 2 stale temporary files of interrupted writes"));
    EXPECT_FALSE(fs::exists(m_dir / (".LoginConfig.ini.tmp-" + goneId + "-0")));
    EXPECT_FALSE(fs::exists(m_dir / "save" / (".charinfo.bytes.tmp-" + goneId + "-12")));
    EXPECT_EQ(Read(PathOf("LoginConfig.ini")), "kept");
    EXPECT_TRUE(fs::exists(m_dir / (".Check.ini.tmp-" + std::to_string(::getppid()) + "-1")));
    EXPECT_TRUE(fs::exists(PathOf(".hidden")));
    EXPECT_TRUE(fs::exists(PathOf(".x.tmp-abc-1")));
    EXPECT_TRUE(fs::is_symlink(m_dir / (".link.tmp-" + goneId + "-2")));
    // A folder that does not exist counts as nothing to remove, not as an error.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(m_dir / "missing"), 0);

    // An older client's install-key temporary names no writer: it goes.
    Put(PathOf("install.key.new-q3Zx_0-Ab1k"), "half a key");
    Put(PathOf("install.key.new-"), "no tag: not one");
    // The count is 1 although the earlier survivors are still there, so a second sweep spares them
    // again.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(m_dir), 1);
    EXPECT_FALSE(fs::exists(PathOf("install.key.new-q3Zx_0-Ab1k")));
    EXPECT_TRUE(fs::exists(PathOf("install.key.new-")));
}

// In the data folder every file written is its owner's only, also one an
// older client left open to others; the folders a write makes there are too.
TEST_F(AtomicFileTest, InTheDataFolderEveryFileAndFolderIsTheOwnersOnly) {
    // From here m_dir is the data folder. This location changes the rule for modes: elsewhere a
    // replaced file keeps its mode, here 0666 is narrowed to 0600.
    platform::SetPersistentDataPath(m_dir);
    const fs::path settings = PathOf("LoginConfig.ini");
    Put(settings, "old");
    ::chmod(settings.c_str(), 0666);
    const mode_t old = ::umask(022);
    const bool written = AtomicFile::Write(settings, [](StreamWrapper& stream) { return stream.WriteString("new"); });
    const bool made = AtomicFile::MakeOwnerFolders(m_dir / "downloadcache" / "res");
    ::umask(old);
    ASSERT_TRUE(written);
    ASSERT_TRUE(made);
    EXPECT_EQ(fs::status(settings).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Both levels are checked, since the umask alone would leave a new folder at 0755 and a parent
    // made on the way is easily missed.
    for (const fs::path& folder : {m_dir / "downloadcache", m_dir / "downloadcache" / "res"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
}

}  // namespace
}  // namespace tolvane
