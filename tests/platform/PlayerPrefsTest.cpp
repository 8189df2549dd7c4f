// The preference store's file form: what one run hands its writer is what the
// next run starts from, whatever the keys and values hold.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"

namespace tolvane::platform {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    ~PlayerPrefsTest() override { ResetProcessState(); }

    // A run attached to a file that holds `saved`; the file's later texts
    // go to `writes`.
    int Start(const std::string& saved) {
        ResetProcessState();
        return PlayerPrefs::Attach(saved, [this](const std::string& text) { writes.push_back(text); });
    }

    std::vector<std::string> writes;
};

TEST_F(PlayerPrefsTest, WhatOneRunSavesTheNextFindsWithEveryKindOfText) {
    Start("");
    PlayerPrefs::SetFloat("camerazoom", 12.5f);
    PlayerPrefs::SetString("Sound", "False");
    PlayerPrefs::SetString("a=b", "line one\nline two \\ and = kept");
    PlayerPrefs::SetString("empty", "");
    ASSERT_FALSE(writes.empty());
    const std::string file = writes.back();

    EXPECT_EQ(Start(file), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("camerazoom"), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "False");
    EXPECT_EQ(PlayerPrefs::GetString("a=b"), "line one\nline two \\ and = kept");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::Serialize(), file);
}

TEST_F(PlayerPrefsTest, OnlyAChangeReachesTheFileAndADeletionIsOne) {
    Start("Sound=True\n");
    PlayerPrefs::SetString("Sound", "True");
    EXPECT_TRUE(writes.empty()) << "the same value again writes nothing";
    PlayerPrefs::DeleteKey("missing");
    EXPECT_TRUE(writes.empty());
    PlayerPrefs::DeleteKey("Sound");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes.back(), "");
}

TEST_F(PlayerPrefsTest, UnreadableLinesAreSkippedAndTheRestKept) {
    // No "=", a stray escape, an escape at the end; then a good line.
    EXPECT_EQ(Start("no separator\nbad\\q=1\nend=\\\nSound=False\n"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "False");
    EXPECT_FALSE(PlayerPrefs::HasKey("end"));
}

TEST_F(PlayerPrefsTest, KeysSetBeforeTheStoreIsAttachedStayAndARestartForgetsAll) {
    ResetProcessState();
    PlayerPrefs::SetString("VerPatch", "3");
    PlayerPrefs::Attach("VerPatch=1\nSound=False\n", [this](const std::string& text) { writes.push_back(text); });
    EXPECT_EQ(PlayerPrefs::GetString("VerPatch"), "3") << "set in this run, so newer than the file";
    EXPECT_EQ(PlayerPrefs::GetString("Sound"), "False");
    ResetProcessState();
    EXPECT_FALSE(PlayerPrefs::HasKey("Sound"));
    PlayerPrefs::SetString("Sound", "True");
    EXPECT_TRUE(writes.empty()) << "a store nothing attached keeps to the process";
}

}  // namespace
}  // namespace tolvane::platform
