/*
 * Runs the process-wide Config against a LoginConfig.ini in a temporary data folder and compares
 * both the values in memory and the exact bytes on disk. Values get in through SetValue, Load or
 * ParseIni, and SaveConfig writes them out with a byte-order mark and LF line ends. Load keeps
 * settings alone, while ParseIni also keeps comment, empty and sign-less lines under keys made of
 * "//" and a number. The password is plain in memory and sealed in the file. Restart stands
 * between a save and a load wherever a test has to show that a value really came from disk.
 */
#include "settings/Config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/SecureKeyStore.h"
#include "platform/Storage.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;
using Pairs = std::vector<std::pair<std::string, std::string>>;

class ConfigTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        test::ProcessStateTest::SetUp();
        // The old data path is kept here and put back in TearDown, before m_folder is destroyed
        // with the fixture, so the process is not left pointing at a folder that is gone.
        m_saved = platform::GetPersistentDataPath();
        platform::SetPersistentDataPath(m_folder.Path());
    }
    void TearDown() override {
        platform::SetPersistentDataPath(m_saved);
        test::ProcessStateTest::TearDown();
    }

    fs::path File() const { return m_folder.Path() / "LoginConfig.ini"; }
    // The stream is a temporary and closes at the end of the statement, so the bytes are in the
    // file before the next call reads it.
    void WriteFile(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static Pairs All() {
        Pairs out;
        // The views are copied into strings, so the result stays valid when Config changes. The
        // pairs keep the order of ForEach, which makes each comparison with All() a check of the
        // order as well.
        Config::GetInstance().ForEach([&](std::string_view k, std::string_view v) { out.emplace_back(k, v); });
        return out;
    }
    // As the next run of the client: nothing in memory, the files stay, and
    // the data folder is the same one.
    void Restart() const {
        // Tests call GetInstance again after this and don't hold a reference across it.
        platform::ResetProcessState();
        platform::SetPersistentDataPath(m_folder.Path());
    }

    test::TempFolder m_folder{"loginconfig"};
    fs::path m_saved;
};

TEST_F(ConfigTest, SettingLinesAreReadByTheLineRules) {
    struct Case {
        const char* name;
        std::string file;
        Pairs expected;
    };
    const std::vector<Case> cases = {
        {"spaces around the sign are trimmed", "ServerID = 12\n", {{"ServerID", "12"}}},
        {"a second sign drops the rest", "AccountName=ab=cd\n", {{"AccountName", "ab"}}},
        {"comments, empty and sign-less lines are skipped",
         "// remembered login\n\nno sign here\nIsAgree=1\n",
         {{"IsAgree", "1"}}},
        {"CR, LF and CR LF all end a line",
         "LastLoginType=NotTapTap\rServerID=3\r\nIsAgree=0\nTapNickName=x",
         {{"LastLoginType", "NotTapTap"}, {"ServerID", "3"}, {"IsAgree", "0"}, {"TapNickName", "x"}}},
        {"the byte-order mark is skipped", "\xEF\xBB\xBFServerID=7\n", {{"ServerID", "7"}}},
        {"ideographic spaces are trimmed too",
         "\xE3\x80\x80TapNickName\xE3\x80\x80=\xE3\x80\x80名字\xE3\x80\x80\n",
         {{"TapNickName", "名字"}}},
        {"a later line of a key replaces the value",
         "ServerID=1\nIsAgree=1\nServerID=2\n",
         {{"ServerID", "2"}, {"IsAgree", "1"}}},
        {"an empty value and an empty key are kept", "AccountName=\n=x\n", {{"AccountName", ""}, {"", "x"}}},
    };
    for (const auto& c : cases) {
        // Without this, keys from one case would still be in memory when the next one loads. In
        // the repeated-key case the new value takes the place of the first line: ServerID stays
        // ahead of IsAgree with the value 2.
        Restart();
        WriteFile(c.file);
        Config::GetInstance().Load();
        EXPECT_EQ(All(), c.expected) << c.name;
    }
}

TEST_F(ConfigTest, MissingFileLoadsNothingAndTheFirstSaveMakesIt) {
    Config& config = Config::GetInstance();
    config.Load();
    for (auto key : {Config::kLastLoginType, Config::kTapNickName, Config::kAccountName, Config::kAccountPassWord,
                     Config::kServerID, Config::kIsAgree})
        EXPECT_FALSE(config.GetValue(key).has_value()) << key;

    config.SetValue("LastLoginType", "NotTapTap");
    config.SetValue("ServerID", "12");
    config.SetValue("IsAgree", "1");
    config.SetValue("ServerID", "13");
    ASSERT_TRUE(config.SaveConfig());
    // Setting ServerID a second time changes it in place, so it is still written second, now as
    // 13.
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBFLastLoginType=NotTapTap\nServerID=13\nIsAgree=1\n");
}

TEST_F(ConfigTest, CommentsDoNotSurviveASave) {
    WriteFile("// first line\nIsAgree=1\n");
    Config::GetInstance().Load();
    ASSERT_TRUE(Config::GetInstance().SaveConfig());
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBFIsAgree=1\n");
}

TEST_F(ConfigTest, PasswordIsStoredSealedAndComesBackAsTyped) {
    // Written plainly, this text would not survive a load: the outer spaces would be trimmed and
    // everything from the second "=" on would be dropped. The non-ASCII part checks that the bytes
    // come back unchanged.
    const std::string password = " pa=ss;word 密码 ";
    Config::GetInstance().SetValue("AccountName", "player");
    Config::GetInstance().SetValue("AccountPassWord", password);
    ASSERT_TRUE(Config::GetInstance().SaveConfig());

    const std::string file = ReadFile();
    EXPECT_EQ(file.find("pa=ss"), std::string::npos);
    EXPECT_EQ(file.find("密码"), std::string::npos);
    const size_t at = file.find("AccountPassWord=");
    ASSERT_NE(at, std::string::npos);
    // 16 is the length of "AccountPassWord=", 15 letters and the sign; the value runs from there
    // to the line end.
    const std::string stored = file.substr(at + 16, file.find('\n', at) - at - 16);
    // A sign inside the sealed text would make the reader cut it short, so the stored form must
    // not contain one.
    EXPECT_EQ(stored.find('='), std::string::npos);
    EXPECT_TRUE(platform::SecureKeyStore::LooksSealed(stored));

    Restart();
    Config::GetInstance().Load();
    EXPECT_EQ(Config::GetInstance().GetValue("AccountPassWord"), password);
    EXPECT_EQ(Config::GetInstance().GetValue("AccountName"), "player");
}

TEST_F(ConfigTest, EmptyPasswordIsWrittenEmpty) {
    Config::GetInstance().SetValue("AccountPassWord", "");
    ASSERT_TRUE(Config::GetInstance().SaveConfig());
    // The literal is split because A is a hex digit and would otherwise be taken as part of the
    // \xBF escape.
    EXPECT_EQ(ReadFile(),
              "\xEF\xBB\xBF"
              "AccountPassWord=\n");
}

TEST_F(ConfigTest, PlainPasswordOfAnOlderFileIsReadOnceAndRewrittenSealed) {
    WriteFile("AccountName=player\r\nAccountPassWord=hunter2\r\nServerID=4\r\n");
    Config::GetInstance().Load();
    EXPECT_EQ(Config::GetInstance().GetValue("AccountPassWord"), "hunter2");
    // There is no SaveConfig call before this: Load itself rewrites the file as soon as it finds a
    // plain password. The CR LF ends turn into LF on the way.
    const std::string file = ReadFile();
    EXPECT_EQ(file.find("hunter2"), std::string::npos) << file;
    EXPECT_TRUE(
        file.starts_with("\xEF\xBB\xBF"
                         "AccountName=player\nAccountPassWord=s1."))
        << file;

    Restart();
    Config::GetInstance().Load();
    EXPECT_EQ(Config::GetInstance().GetValue("AccountPassWord"), "hunter2");
    EXPECT_EQ(Config::GetInstance().GetValue("ServerID"), "4");
}

TEST_F(ConfigTest, PasswordSealedUnderALostKeyIsForgottenNotOffered) {
    Config::GetInstance().SetValue("AccountPassWord", "secret");
    ASSERT_TRUE(Config::GetInstance().SaveConfig());
    const std::string sealedFile = ReadFile();
    // Without the key file the sealed text can't be opened any more, though the text itself is
    // intact.
    fs::remove(m_folder.Path() / std::string(platform::SecureKeyStore::kKeyFileName));

    Restart();
    test::CapturedLog log;
    Config::GetInstance().Load();
    // The key is still present with an empty value, and the sealed text is not handed out as if it
    // were the password. Load also leaves the file as it was, since there is no plain password to
    // seal.
    EXPECT_EQ(Config::GetInstance().GetValue("AccountPassWord"), "");
    EXPECT_TRUE(log.Contains("must be typed again"));
    EXPECT_EQ(ReadFile(), sealedFile) << "nothing to rewrite";
}

TEST_F(ConfigTest, WithoutAKeyStoreThePasswordLineIsLeftOut) {
    // A folder where the key file belongs can be neither read nor replaced.
    fs::create_directory(m_folder.Path() / std::string(platform::SecureKeyStore::kKeyFileName));
    test::CapturedLog log;
    Config::GetInstance().SetValue("AccountName", "player");
    Config::GetInstance().SetValue("AccountPassWord", "secret");
    // The save succeeds without the password: the other settings are written, the line is left
    // out, and the plain text goes neither to the file nor to the log. Memory still holds it for
    // the rest of the run.
    ASSERT_TRUE(Config::GetInstance().SaveConfig());
    EXPECT_EQ(ReadFile(),
              "\xEF\xBB\xBF"
              "AccountName=player\n");
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_EQ(Config::GetInstance().GetValue("AccountPassWord"), "secret");
}

TEST_F(ConfigTest, WriteFailureKeepsTheValuesForTheNextSave) {
    fs::create_directory(File());  // the file's place is taken by a folder
    test::CapturedLog log;
    Config::GetInstance().SetValue("ServerID", "9");
    EXPECT_FALSE(Config::GetInstance().SaveConfig());
    EXPECT_FALSE(log.Texts(platform::LogLevel::Error).empty());

    // An unreadable file is an error too, and loads nothing.
    Config::GetInstance().Load();
    EXPECT_GE(log.Texts(platform::LogLevel::Error).size(), 2u);

    fs::remove(File());
    // ServerID has outlived both the failed save and the failed load, so the value can be written
    // once the path is free.
    ASSERT_TRUE(Config::GetInstance().SaveConfig());
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBFServerID=9\n");
}

TEST_F(ConfigTest, ParseIniKeepsCommentsInPlaceAndStopsAtARepeatedKey) {
    Config& config = Config::GetInstance();
    config.SetValue("Stale", "gone");
    TextReader reader("// head\nServerID=5\n\nno sign\nIsAgree=1\n");
    config.ParseIni(reader, TextEncoding::UTF8);
    // ParseIni starts by dropping what was in memory, so Stale is gone. The lines that are no
    // settings are numbered on their own from 0, whatever settings stand between them.
    EXPECT_EQ(All(), (Pairs{{"//0", "// head"}, {"ServerID", "5"}, {"//1", ""}, {"//2", "no sign"}, {"IsAgree", "1"}}));
    ASSERT_TRUE(config.SaveConfig());
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF// head\nServerID=5\n\nno sign\nIsAgree=1\n");

    // The standard file is read on top when anything was parsed.
    WriteFile("ServerID=6\n");
    TextReader again("IsAgree=0\n");
    config.ParseIni(again, TextEncoding::UTF8);
    // IsAgree comes from the parsed text and ServerID from the file read after it.
    EXPECT_EQ(All(), (Pairs{{"IsAgree", "0"}, {"ServerID", "6"}}));

    test::CapturedLog log;
    TextReader twice("ServerID=1\nServerID=2\nIsAgree=1\n");
    config.ParseIni(twice, TextEncoding::UTF8);
    // The parse stops at the second ServerID: the first value stays and IsAgree is not reached.
    // The standard file is not read on top this time, or its 6 would have replaced the 1.
    EXPECT_EQ(All(), (Pairs{{"ServerID", "1"}}));
    EXPECT_TRUE(log.Contains("same key"));
}

TEST_F(ConfigTest, AnOversizedFileIsRefusedWholeAndTheRememberedValuesStay) {
    WriteFile("ServerID=7\nIsAgree=1\n");
    Config& config = Config::GetInstance();
    // The line ends alone fill the cap, so the 11 bytes of the setting take the text over it. The
    // size is checked before anything is dropped, which is why ServerID is still 7 after ParseIni
    // as well.
    config.Load();
    // Beyond the cap: neither the standard file nor a parsed text changes a value.
    const std::string huge = "ServerID=8\n" + std::string(Config::kMaxFileBytes, '\n');
    WriteFile(huge);
    test::CapturedLog log;
    config.Load();
    TextReader reader(huge);
    config.ParseIni(reader, TextEncoding::UTF8);
    EXPECT_EQ(All(), (Pairs{{"ServerID", "7"}, {"IsAgree", "1"}}));
    EXPECT_TRUE(log.Contains("too large"));
}

TEST_F(ConfigTest, TheFileIsReadAsViewsOfItsLinesWithinSixteenTimesItsSize) {
    // Short lines of every kind up to the cap: comments, empty lines, lines
    // without "=" and one setting written again and again. Only the setting
    // is kept, so the read costs the text and the line views into it.
    const std::string pieces[] = {"//\n", "\n", "x\r\n", "ServerID=5\r", "IsAgree = 1 = 2\n"};
    std::string text;
    // The longest piece, "IsAgree = 1 = 2" with its line end, is 16 bytes, so the text stays below
    // the cap after any piece is added.
    for (size_t i = 0; text.size() + 16 < Config::kMaxFileBytes; ++i) text += pieces[i % 5];
    WriteFile(text);
    // Opened after the text is built, so the test's own string doesn't count towards the peak. The
    // bound below adds a fixed 64 KiB to the part that grows with the file.
    test::PeakHeap heap;
    Config::GetInstance().Load();
    if (test::PeakHeap::Available()) {
        EXPECT_LT(heap.Peak(), 16 * text.size() + (64u << 10)) << "bytes at the peak for " << text.size();
    }
    EXPECT_EQ(All(), (Pairs{{"ServerID", "5"}, {"IsAgree", "1"}}));
}

TEST_F(ConfigTest, ATextAtTheCapIsParsedWithinSixteenTimesItsSize) {
    // The costliest texts the reader accepts (with room for the byte-order
    // mark of the save): every byte an empty line of its own, or every line a
    // new short setting; each line is kept in place for the save.
    std::string settings;
    for (int i = 0; settings.size() + 8 < Config::kMaxFileBytes; ++i) settings += "k" + std::to_string(i) + "=\n";
    const struct {
        const char* name;
        std::string text;
        int32_t count;
    } cases[] = {
        {"empty lines", std::string(Config::kMaxFileBytes - 8, '\n'), static_cast<int32_t>(Config::kMaxFileBytes - 8)},
        {"short settings", settings, static_cast<int32_t>(std::count(settings.begin(), settings.end(), '\n'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file saved by the case before has to go, because ParseIni reads the standard file on
        // top and would add its settings to the count.
        fs::remove(File());
        test::PeakHeap heap;
        TextReader reader(c.text);
        Config::GetInstance().ParseIni(reader, TextEncoding::UTF8);
        if (test::PeakHeap::Available()) {
            EXPECT_LT(heap.Peak(), 16 * c.text.size() + (64u << 10)) << "bytes at the peak for " << c.text.size();
        }
        EXPECT_EQ(Config::GetInstance().Count(), c.count);
        // What is kept is written back as it was read.
        ASSERT_TRUE(Config::GetInstance().SaveConfig());
        EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF" + c.text);
        // The file read back holds the settings alone.
        Restart();
        test::PeakHeap again;
        Config::GetInstance().Load();
        if (test::PeakHeap::Available()) {
            EXPECT_LT(again.Peak(), 16 * c.text.size() + (64u << 10)) << "bytes at the peak for " << c.text.size();
        }
        // Load skips empty lines, so the first text comes back with no entries, and the second
        // with every setting.
        EXPECT_EQ(Config::GetInstance().Count(), c.text == settings ? c.count : 0);
    }
}

TEST_F(ConfigTest, ParsedCommentLinesAreKeysOfTheirOwn) {
    Config& config = Config::GetInstance();
    // The second line is trimmed to the key "//1" and is a setting because it has a sign. The
    // first empty line would be "//1" too and is dropped, but its number is used up, so the next
    // one becomes "//2".
    TextReader reader("// head\n //1 = taken\n\n\nServerID=5\n");
    config.ParseIni(reader, TextEncoding::UTF8);
    // The second comment line's key was already a setting's: the setting stays
    // and the line is left out.
    EXPECT_EQ(All(), (Pairs{{"//0", "// head"}, {"//1", "taken"}, {"//2", ""}, {"ServerID", "5"}}));
    // A comment's key reaches its line, in place; "//02" is another key.
    config.SetValue("//0", "// a longer head than before");
    config.SetValue("//2", "x");
    config.SetValue("//02", "y");
    config.SetValue("ServerID", "6");
    EXPECT_EQ(config.GetValue("//2"), "x");
    EXPECT_EQ(All(), (Pairs{{"//0", "// a longer head than before"},
                            {"//1", "taken"},
                            {"//2", "x"},
                            {"ServerID", "6"},
                            {"//02", "y"}}));
    ASSERT_TRUE(config.SaveConfig());
    // Keys that begin with "//" are written as their value alone, without key and sign. This holds
    // for "taken", which was read as a setting, and for the new key "//02".
    EXPECT_EQ(ReadFile(), "\xEF\xBB\xBF// a longer head than before\ntaken\nx\nServerID=6\ny\n");

    // A comment's key given as a setting of the text is a repeated key.
    test::CapturedLog log;
    // The empty first line takes the key "//0", so the setting of that name after it is a repeat
    // and ends the parse before IsAgree.
    TextReader twice("\n //0 = 1\nIsAgree=1\n");
    config.ParseIni(twice, TextEncoding::UTF8);
    EXPECT_EQ(All(), (Pairs{{"//0", ""}}));
    EXPECT_TRUE(log.Contains("same key"));
}

}  // namespace
}  // namespace tolvane
