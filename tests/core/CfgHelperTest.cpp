/*
 * Writes small configuration texts to a temporary file, loads them and checks which records each
 * section then gives, along with the errors and warnings logged on the way. A section has to be
 * opened before its values can be read.
 */
#include "core/CfgHelper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "testsupport/CapturedLog.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using platform::LogLevel;

class CfgHelperTest : public ::testing::Test {
protected:
    // Binary mode keeps the CR and LF bytes as given, and the temporary stream closes the file at
    // the end of its statement, before the load opens it.
    void Read(std::string_view text) {
        std::ofstream(m_path, std::ios::binary) << text;
        m_cfg.OpenAndReadFile(m_path.string());
    }
    // A missing key leaves the marker text in place, which tells it apart from a key with an empty
    // value.
    std::string Value(const std::string& title) {
        std::string out = "<unset>";
        m_cfg.GetValue(title, out);
        return out;
    }

    test::TempFolder m_folder{"tolvane_cfg"};
    // Built from the folder, so it must stay declared after it.
    std::filesystem::path m_path = m_folder.Path() / "cfg.txt";
    CfgHelper m_cfg;
};

TEST_F(CfgHelperTest, ReadsSectionsKeysAndValuesAsTheyAre) {
    test::CapturedLog log;
    Read("top=1\r\n// comment=x\n\n[ net ]\na = b\nx=1=2\nhost=h\nhost=again\r[game]\nnet =\n net =y\n");
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"x=1=2填写有误!", "host已经有过记录"}));
    // " net " names the section read before.
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{" net 已经有过对应的记录"});

    m_cfg.OpenSession(" net ");
    EXPECT_EQ(Value("a "), " b");
    EXPECT_EQ(Value("a"), "<unset>");
    EXPECT_EQ(Value("host"), "h");
    m_cfg.OpenSession("game");
    EXPECT_EQ(Value("net "), "");
    EXPECT_EQ(Value(" net "), "<unset>");
    EXPECT_EQ(Value("host"), "<unset>");
    m_cfg.OpenSession(" net ");
    EXPECT_EQ(Value("host"), "h");  // unchanged by opening another section
    m_cfg.OpenSession("");
    EXPECT_EQ(Value("top"), "1");

    m_cfg.OpenSession("no such");
    EXPECT_EQ(Value("top"), "<unset>");  // the open section was closed
    m_cfg.OpenSession("");
    m_cfg.CloseSession();
    EXPECT_EQ(Value("top"), "<unset>");
    m_cfg.CloseFile();
    m_cfg.OpenSession("");
    EXPECT_EQ(Value("top"), "<unset>");
}

// Key k may appear in both sections, but a key called a is refused because section a already
// exists.
TEST_F(CfgHelperTest, KeyNamingAnEarlierSectionIsSkippedWithAWarning) {
    test::CapturedLog log;
    Read("[a]\nk=1\n[b]\na=2\nk=3\n");
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"a已经有过对应的记录"});
    m_cfg.OpenSession("b");
    EXPECT_EQ(Value("a"), "<unset>");
    EXPECT_EQ(Value("k"), "3");
}

TEST_F(CfgHelperTest, RecordsAddedInCodeAndMissingFiles) {
    m_cfg.AddSessionRecord("s", {"k", "v"});
    m_cfg.OpenSession("s");
    EXPECT_EQ(Value("k"), "v");
    EXPECT_THROW(m_cfg.OpenAndReadFile((m_path.parent_path() / "tolvane_no_such_cfg").string()), std::system_error);
}

}  // namespace
}  // namespace tolvane
