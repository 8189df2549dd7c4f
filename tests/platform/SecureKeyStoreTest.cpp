/*
 * Runs the key store against a data folder of its own and checks what it returns, what it logs and
 * what it leaves on disk. Seal turns a secret into printable text under a key kept in one file,
 * and makes that file if it is missing. Unseal gives the secret back, or no value when the text or
 * the key does not fit. The key depends on two pieces of process-wide state, the persistent data
 * path and what Reset drops, so tests change the path or the file and then call the store again.
 * LooksSealed judges the form of a text alone.
 */
#include "platform/SecureKeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Storage.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane::platform {
namespace {

namespace fs = std::filesystem;

// The data path is global, so it is borrowed for each test and handed back in TearDown. The
// temporary folder is a member and outlives TearDown, so the global path no longer points into it
// when it is destroyed.
class SecureKeyStoreTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        test::ProcessStateTest::SetUp();
        // Read after the base class has set up, so the path restored later is the one that setup
        // left, and before the next line overwrites it.
        m_saved = GetPersistentDataPath();
        SetPersistentDataPath(m_folder.Path() / "data");
    }
    void TearDown() override {
        SetPersistentDataPath(m_saved);
        test::ProcessStateTest::TearDown();
    }
    fs::path KeyFile() const { return m_folder.Path() / "data" / SecureKeyStore::kKeyFileName; }
    // Keeps just the nine permission bits, so a result compares directly with 0600. A failed stat
    // is reported and yields 0, as the struct starts zeroed. EXPECT is used because ASSERT needs a
    // function that returns void.
    static unsigned Mode(const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0);
        return st.st_mode & 0777;
    }

    test::TempFolder m_folder{"keystore"};
    fs::path m_saved;
};

// True for an empty text, so callers check the prefix separately. The ranges are spelled out and
// do not depend on the locale.
bool OnlyUrlAlphabet(std::string_view s) {
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

TEST_F(SecureKeyStoreTest, SealedValuesRoundTripInTheFileSafeAlphabet) {
    // Lengths 0 to 3 go through every remainder modulo three, so the last base64 group takes each
    // of its shapes. The last entry passes its length of 10, since without it the string would end
    // at the embedded nul after three characters.
    const std::vector<std::string> secrets = {"",
                                              "a",
                                              "ab",
                                              "abc",
                                              "hunter2",
                                              "pa=ss;word #1",
                                              "密码 with spaces\r\n",
                                              std::string(1000, 'x'),
                                              std::string("nul\0inside", 10)};
    for (const auto& secret : secrets) {
        const std::string sealed = SecureKeyStore::Seal(secret);
        // Fatal on purpose: a failed Seal returns an empty string, and substr(3) on that would
        // throw.
        ASSERT_TRUE(sealed.starts_with("s1.")) << sealed;
        EXPECT_TRUE(OnlyUrlAlphabet(std::string_view(sealed).substr(3))) << sealed;
        EXPECT_TRUE(SecureKeyStore::LooksSealed(sealed));
        EXPECT_EQ(SecureKeyStore::Unseal(sealed), secret);
        // A secret of one or two letters can turn up in the sealed text by pure chance, so only
        // longer ones are searched for.
        if (secret.size() >= 4) {
            EXPECT_EQ(sealed.find(secret), std::string::npos);
        }
    }
}

TEST_F(SecureKeyStoreTest, EqualSecretsSealDifferently) {
    const std::string a = SecureKeyStore::Seal("same");
    const std::string b = SecureKeyStore::Seal("same");
    // Equal texts would show anyone reading the stored values which secrets are the same.
    EXPECT_NE(a, b);
    EXPECT_EQ(SecureKeyStore::Unseal(a), "same");
    EXPECT_EQ(SecureKeyStore::Unseal(b), "same");
}

TEST_F(SecureKeyStoreTest, KeyFileIsMadeOnFirstUseOwnerOnlyAndKeptAcrossProcesses) {
    EXPECT_FALSE(SecureKeyStore::Unseal("s1.AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA").has_value());
    EXPECT_FALSE(fs::exists(KeyFile())) << "opening must not make a key";

    const std::string sealed = SecureKeyStore::Seal("kept");
    ASSERT_TRUE(fs::exists(KeyFile()));
    // The key is 32 raw bytes with no header, so the size alone tells a whole file from a cut one.
    EXPECT_EQ(fs::file_size(KeyFile()), 32u);
    EXPECT_EQ(Mode(KeyFile()), 0600u);

    SecureKeyStore::Reset();  // as a new run of the client
    EXPECT_EQ(SecureKeyStore::Unseal(sealed), "kept");
    // Nothing but the key file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(KeyFile().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SecureKeyStoreTest, AnotherInstallationCannotOpenTheValue) {
    const std::string sealed = SecureKeyStore::Seal("mine");
    test::TempFolder other{"keystore-other"};
    SetPersistentDataPath(other.Path());
    // Without this key the next check would pass merely because the folder has none. Now a key
    // exists and it is the wrong one.
    SecureKeyStore::Seal("theirs");  // a key of its own
    EXPECT_FALSE(SecureKeyStore::Unseal(sealed).has_value());
    EXPECT_TRUE(SecureKeyStore::LooksSealed(sealed));
    // Back to the first folder with no Reset between: the key used has to follow the path at each
    // call.
    SetPersistentDataPath(m_folder.Path() / "data");
    EXPECT_EQ(SecureKeyStore::Unseal(sealed), "mine");
}

TEST_F(SecureKeyStoreTest, AnyAlteredOrCutValueIsRefused) {
    const std::string sealed = SecureKeyStore::Seal("secret");
    for (size_t i = 0; i < sealed.size(); ++i) {
        std::string bad = sealed;
        // Picks a letter that differs from the one in place, so every round really alters the
        // text, the prefix included.
        bad[i] = bad[i] == 'A' ? 'B' : 'A';
        EXPECT_FALSE(SecureKeyStore::Unseal(bad).has_value()) << "position " << i;
    }
    // Starts at length 0 and stops one short of the whole, so the empty text and the bare prefix
    // are cut forms too.
    for (size_t n = 0; n < sealed.size(); ++n)
        EXPECT_FALSE(SecureKeyStore::Unseal(sealed.substr(0, n)).has_value()) << "length " << n;
    EXPECT_FALSE(SecureKeyStore::Unseal(sealed + "A").has_value());
    EXPECT_FALSE(SecureKeyStore::Unseal(sealed + "=").has_value());
}

TEST_F(SecureKeyStoreTest, PlainValuesAreToldApart) {
    // With a key in place, a refusal below comes from the value itself.
    SecureKeyStore::Seal("make the key");
    // The near misses each break one part of the form: a capital in the prefix, the + and / of the
    // ordinary base64 alphabet, padding, and a body of 20 characters, which is 15 bytes and too
    // short.
    const std::vector<std::string> plain = {"",
                                            "hunter2",
                                            "s1.",
                                            "s1",
                                            "S1.abcdabcdabcdabcdabcdabcdabcdabcdabcd",
                                            "s1.abc+/abcdabcdabcdabcdabcdabcdabcdabcd",
                                            "s1.====",
                                            "s1.abcdabcdabcdabcdabcd"};
    for (const auto& value : plain) {
        EXPECT_FALSE(SecureKeyStore::Unseal(value).has_value()) << value;
        EXPECT_FALSE(SecureKeyStore::LooksSealed(value)) << value;
    }
}

TEST_F(SecureKeyStoreTest, WideKeyFileIsTightened) {
    const std::string sealed = SecureKeyStore::Seal("x");
    ::chmod(KeyFile().c_str(), 0644);
    // Makes the next call go back to the file, where it meets the widened mode.
    SecureKeyStore::Reset();
    test::CapturedLog log;
    EXPECT_EQ(SecureKeyStore::Unseal(sealed), "x");
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    EXPECT_TRUE(log.Contains("readable by others"));
}

TEST_F(SecureKeyStoreTest, DamagedKeyFileIsReplacedAndOldValuesAreLost) {
    const std::string sealed = SecureKeyStore::Seal("old");
    // The temporary stream closes at the end of this statement, so the five bytes are on disk
    // before the store looks again.
    std::ofstream(KeyFile(), std::ios::binary | std::ios::trunc) << "short";
    SecureKeyStore::Reset();
    test::CapturedLog log;
    EXPECT_FALSE(SecureKeyStore::Unseal(sealed).has_value());
    EXPECT_TRUE(log.Contains("is damaged"));
    // Sealing recovers by itself: the file is back to 32 bytes, while values sealed under the lost
    // key stay closed.
    const std::string fresh = SecureKeyStore::Seal("new");
    EXPECT_EQ(fs::file_size(KeyFile()), 32u);
    EXPECT_EQ(Mode(KeyFile()), 0600u);
    EXPECT_EQ(SecureKeyStore::Unseal(fresh), "new");
}

TEST_F(SecureKeyStoreTest, NoKeyNoSealAndNothingInTheClear) {
    // A folder below a plain file can never be made, whoever runs the test.
    std::ofstream(m_folder.Path() / "file") << "x";
    SetPersistentDataPath(m_folder.Path() / "file" / "data");
    test::CapturedLog log;
    // An empty result means failure. It cannot be mistaken for a sealed empty secret, which still
    // starts with the prefix.
    EXPECT_EQ(SecureKeyStore::Seal("secret"), "");
    EXPECT_TRUE(log.Contains("the key file"));
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(SecureKeyStoreTest, InstallationsStartingTogetherAgreeOnOneKey) {
    // Several processes making the first key at once: whichever links its
    // key file first wins, and the others take that key, so every value
    // sealed in the race opens afterwards.
    constexpr int kProcesses = 4;
    std::vector<int> pipes;
    std::vector<pid_t> children;
    // The parent closes each write end before the next fork, so later children do not inherit it
    // and the reader meets end of file once that one child is gone.
    for (int i = 0; i < kProcesses; ++i) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, which skips destructors and exit handlers, so the
        // fixture's cleanup runs in the parent alone.
        if (pid == 0) {
            ::close(fds[0]);
            const std::string sealed = SecureKeyStore::Seal("value " + std::to_string(i));
            const bool ok = ::write(fds[1], sealed.data(), sealed.size()) == static_cast<ssize_t>(sealed.size());
            ::_exit(ok ? 0 : 1);
        }
        ::close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    std::vector<std::string> sealed(kProcesses);
    for (int i = 0; i < kProcesses; ++i) {
        char buffer[256];
        // Reads until end of file before waiting, so a child can never be stuck on a full pipe
        // while the parent waits for it.
        for (ssize_t n; (n = ::read(pipes[i], buffer, sizeof buffer)) > 0;) sealed[i].append(buffer, n);
        ::close(pipes[i]);
        int status = 0;
        ::waitpid(children[i], &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int i = 0; i < kProcesses; ++i) EXPECT_EQ(SecureKeyStore::Unseal(sealed[i]), "value " + std::to_string(i));
    // The losers of the race must also clear away whatever they wrote on the way.
    EXPECT_EQ(std::distance(fs::directory_iterator(KeyFile().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SecureKeyStoreTest, KeyLinkIsNotFollowed) {
    fs::create_directories(KeyFile().parent_path());
    // Exactly 32 bytes, the length of a real key, so the size cannot be the reason for the
    // refusal; only the link is.
    std::ofstream(m_folder.Path() / "elsewhere", std::ios::binary) << std::string(32, 'k');
    fs::create_symlink(m_folder.Path() / "elsewhere", KeyFile());
    test::CapturedLog log;
    EXPECT_EQ(SecureKeyStore::Seal("secret"), "");
    EXPECT_TRUE(log.Contains("cannot read the key file"));
}

}  // namespace
}  // namespace tolvane::platform
